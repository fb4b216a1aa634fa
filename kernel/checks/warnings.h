// The capacity warnings the checks add on request, under the heading
// "ADVERTENCIAS": too few slots for the class hours of an entity or a line.
#pragma once

// 0 when the check must stop at once (the keys cannot be resolved, or no
// memory for the counts); the warnings found leave HasErrors set.
int RunWarnings();
