// Which free text sits in a cell of a teacher's, group's or room's week.
#pragma once

#include "kernel/model_records.h"

// The first free text placed at half slot `halfSlot` of day `day` whose
// teacher (entities = Teachers), group (Groups) or room (Rooms) is the
// entity at `index`; -1 when none, when entities is none of the three
// arrays, when the cell lies outside the day, or when the entity is not a
// record in use (its Id is not real).
int FindFreeText(int day, int halfSlot, const TEntityRec* entities, int index);
