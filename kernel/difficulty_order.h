// The difficulty order: every assignment line weighed by how hard it is to
// place, sorted from the easiest to the hardest into AssignmentOrder.
#pragma once

// Resolves the keys, allocates the difficulty tables, runs the checks and
// sorts AssignmentOrder by ascending weight; 1 when the checks passed.
int OrderByDifficulty();

// The checks OrderByDifficulty runs (1 go on, 0 stop): FillCheckTables, or
// the full CheckData while the data window exists, or a test's routine.
extern int (*CheckDataRoutine)();

// Weight comparison of entries i and j of AssignmentOrder: 0 equal, -1
// when j weighs more, 1 when j weighs less.
int CompareOrder(int i, int j);
void SwapOrder(int i, int j);
// The weight the lesson lengths of a line give it (many, long, half-hour
// or parenthesised lessons weigh more).
float SessionWeight(int assignment);
