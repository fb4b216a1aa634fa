// Reshaping the timetable to another number of days and hours: everything
// kept in half slots of the week is carried over day by day and half slot
// by half slot, and whatever no longer fits is dropped.
#pragma once

// The placed sessions that would not lie whole inside one day of a week
// of days x hours (the current week's placements, read with its shape).
int SessionsOutsideWeek(int days, int hours);

// Makes days x hours the model's week (DayCount, HourCount, the day
// blocks): availability strings, occupancy grids (every room layer), free
// texts and placed sessions keep their day and half slot. A ring with a
// member that does not fit is taken out whole, a free text outside the new
// week is cleared. Returns 0, changing nothing, unless 1 <= days <= 7 and
// 1 <= hours <= 20.
int Redimensiona(int days, int hours);
