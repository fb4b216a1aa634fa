/*
 * Throws the cancellation exception from one function that returns to no caller.
 */
#include "platform/core/abort.h"

void Abort() { throw EAbort(); }
