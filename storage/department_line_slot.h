// The model slot a new department line takes.
#pragma once

class TTable;

// The lowest slot free in the model and held by no row of the lines' file.
// -1 when every slot is taken.
int FreeDepartmentLineSlot(const TTable* lines);
