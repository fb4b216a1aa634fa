// The checks before generation. This version runs only what the checks do
// for a faultless data set when no question is asked: it resolves the keys
// again and fills the class-hour tables, the order entries with their
// usable slots and ConnectionSizeWeight; it writes no error list.
#pragma once

// 1 when the generation may go on, 0 when it must stop. Needs the tables
// that OrderByDifficulty allocates; leaves KeysDirty set.
int CheckData();
