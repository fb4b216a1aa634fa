// What the checks before generation leave filled whatever they find: the
// keys resolved again, the class-hour tables, the order entries with their
// usable slots and ConnectionSizeWeight. Without the data window this is
// all the ordering runs; with it, the full checks run it after their rules.
#pragma once

// 0 when the keys cannot be resolved. Needs the tables that
// OrderByDifficulty allocates; leaves KeysDirty set.
int FillCheckTables();
