/*
 * Holds one program-wide counter; it wraps to zero, so compare readings for equality, not order.
 */
#include "platform/forms/input_count.h"

namespace {
unsigned long inputs = 0;
}  // namespace

unsigned long UserInputCount() { return inputs; }
void CountUserInput() { ++inputs; }
