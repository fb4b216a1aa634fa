// Defaults of the six timetable cell layouts (CellLayouts, in the order
// group, all groups, teacher, all teachers, room, all rooms).
#pragma once

#include "kernel/model_records.h"

// What a layout's RowArray holds: a tag naming the model array whose rows
// the view shows, never a handle or a pointer.
enum TRowArray : THandle {
  RowArrayNone = 0,
  RowArrayGroups = 1,
  RowArrayTeachers = 2,
  RowArrayRooms = 3,
};

// The array of the tag; null for any other value.
TEntityRec* RowArrayOf(const TCellLayout& layout);
// The tag of layout index 0..5.
THandle RowArrayOfKind(int layoutIndex);

// The defaults common to every view; fonts, Orientation, CurrentRow,
// RowArray and the unused bytes are left as they are.
void InitCellLayout(TCellLayout& layout);
// InitCellLayout, then the defaults of view kind 0..5.
void SetDefaultCellLayout(int layoutIndex);
