// Whether a ring can start at a slot, and which rings would have to make
// room: the hard test of every member and the soft tests that the search
// relaxes level by level.
#pragma once

constexpr int DisplacementListSize = 20;
constexpr int SlotImpossible = 11;

// CheckSlotFeasibility's refusals; 0..20 is the number of rings listed.
constexpr int SameLessonThere = 31;
constexpr int OutsideDay = 32;
constexpr int PinnedInTheWay = 33;
constexpr int OverDayMaximum = 34;
constexpr int NoRoomChoice = 35;
constexpr int NoTeacherChoice = 36;

// 0 the slot is free, 1..10 the rings listed must leave (their heads in
// list), 11 impossible.
int EvaluatePosition(int session, int slot, int ponderation, int alternation, int contiguity,
                     int preference, int* list);
int CheckSlotFeasibility(int member, int slot, int* list, int preference);
// 1 passes, 0 fails.
int CheckHighWeighting(int member, int slot, int level);
// 1 passes, 0 fails; level 100 is the strictest form.
int CheckContiguity(int member, int slot, int level);
// 0 fails, 1 passes, 2 passes on a preferred cell.
int CheckPreferences(int member, int slot, int level);
// teacher -1 for the member's own; member -1 for none; slot -1 for none.
int CheckTeacherDayLoad(int teacher, int member, int slot, int on);
int LightestDay(int session);
int PrepareRoomChoice(int member);
// The room choice of the hard test for a member whose room is to be
// chosen; 0 when no room of its list can be had.
int ChooseRoom(int member, int start, int span, int preference);
