// The placement rules shared by manual edits and the generator: whether a
// ring, or a free text, may be put at a slot, which rings would have to
// make room for it, and the rooms it could take.
#pragma once

#include "kernel/model_records.h"

// How the room dialog answers within one analysis: -1 not asked yet, 0 ask
// for each session, 1 take the first free candidate without asking.
extern int AnyRoomChosen;
// The free text a manual edit is about to put (its Slot >= 0).
extern TFreeTextRec FreeTextToPlace;

constexpr int DisplacedListSize = 40;  // entries 0..19 are used
constexpr int CandidateRoomSlots = 400;

// CheckPlacement's flags, returned as flags * 256 + rings listed.
constexpr int SameDayFlag = 1;
constexpr int NoFitFlag = 2;
constexpr int PinnedFlag = 4;
constexpr int DayMaximumFlag = 8;
constexpr int BreakFlag = 16;
constexpr int TeacherBuildingFlag = 32;
constexpr int GroupBuildingFlag = 64;

// The rules for the ring member `session` put with its ring at `slot`
// (the ring not placed). May ask for a room and may choose teachers and
// rooms of the ring's members.
int CheckPlacement(int session, int slot, int* list);
// Rooms the member may take over span half slots from slot (-1 = none);
// the number of entries written before the filters.
int CandidateRooms(int session, int slot, int span, int* list);
// CandidateRooms from what it looks up: the room of a placed sister lesson
// (-1 none) and the rooms matching the codes, in list order.
int FilterCandidateRooms(int session, int slot, int span, int sisterRoom, const int* matching,
                         int count, int* list);
// The sessions under FreeTextToPlace at slot: 1024 when one is fixed or
// locked, else the number of list entries in use.
int CollectSessionsUnderFreeText(int slot, int* list);
// 1, or the first reason (-1..-13) the cells or conditions refuse.
int CheckAvailability(int session, int slot);
int CheckFreeTextAvailability(int slot);
// which = 1: the working record only; else every record. Both leave
// CombinationCount 0.
void ClearCombinations(int which);
