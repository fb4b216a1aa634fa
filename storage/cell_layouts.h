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

// The hours of the default week, which every layout's defaults show.
constexpr int DefaultWeekHours = 6;
// Brings the six layouts to the week of HourCount after it changed from
// `previousHours` (a project opened, the week resized): a layout that
// showed the whole previous week, the default week's hours or more than
// this week shows the whole of it; a first hour past the week becomes 1.
// A range chosen inside the week is kept.
void FitCellLayoutsToWeek(int previousHours);
