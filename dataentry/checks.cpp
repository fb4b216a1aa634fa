/*
 * Empty bodies let callers link and run with no effect.
 */
#include "dataentry/checks.h"

void CheckSubjectNames() {}
void CheckEntities(const char*, int) {}
void CheckAssignments() {}
void CheckTeacherAssignments() {}
