// Availability strings and condition lists: what each character and
// condition means when sessions are placed, and the checks built on them.
#pragma once

#include "kernel/model_records.h"

char SessionLengthAt(const char* text, int i);
void ApplyConditions(char* dst, const char* list, int withMarks);
// What a timetable shows of an entity's slot: its conditions (soft kinds
// too), else its own availability character; ' ' outside the week.
char AvailabilityAt(const TEntityRec& entity, int slot);
void MergeAvailability(char* dst, const char* src, int layer);
void MergeConditions(char* dst, const char* list, int layer);
void BuildAssignmentAvailability(const TAssignmentRec* assignment, char* dst, int layer);
int CountUsableSlots(const char* availability, const char* list);
int RoomCapacityAt(const char* availability, int start, int length);
int CheckEntityConditions(const int* grid, const char* list, int slot, char minKind);
int CheckAssignmentConditions(const TSessionRec* session, const char* list, int slot, char minKind);
int CountConditionViolations(const int* grid, const char* list);
int CheckAlternation(const TSessionRec* session, int slot, unsigned char mode);
void CountGapsAndViolations(const TEntityRec* entities, int index, int* gaps, int* onForbidden,
                            int* offPreference);

// Shared by the routines above.

// The week as the strings and grids hold it: DayCount kept to 0..7 and
// HourCount to 1..20, so every slot of the week lies below 280.
struct WeekShape {
  int days;
  int daySlots;  // half slots of a day
  int slots;     // half slots of the week
};
WeekShape CurrentWeek();

constexpr int ConditionEntryCount = 10;

// One entry of a coded condition list, as bytes.
struct ConditionEntry {
  unsigned char day;
  unsigned char kind;
  unsigned char from;
  unsigned char to;

  bool IsCounting() const { return day >= '1' && day <= '9'; }
  int Days() const { return day - '0'; }
  // 0..6 for 'A'..'G', else -1 ('@', digits, 'T', anything else).
  int DayIndex() const { return day >= 'A' && day <= 'G' ? day - 'A' : -1; }
};

// Entry k of a list read as its 40 bytes; an empty entry for a null list
// or k outside 0..9.
ConditionEntry ConditionEntryAt(const char* list, int k);
// A bound character as half slots, kept to 0..daySlots.
int ConditionBound(unsigned char bound, int daySlots);

// A condition list as the checks read it: the entries a check can fail on
// (counting, either-or with its 'i' partner, block), in list order. The
// search decodes each list once; an empty set costs one test.
struct TConditionSet {
  int count = 0;
  ConditionEntry entries[ConditionEntryCount];
  ConditionEntry partners[ConditionEntryCount];  // of the either-or entries

  bool Empty() const { return count == 0; }
};
TConditionSet DecodeConditions(const char* list);
int CheckEntityConditions(const int* grid, const TConditionSet& set, int slot, char minKind);
int CheckAssignmentConditions(const TSessionRec* session, const TConditionSet& set, int slot,
                              char minKind);
int CountConditionViolations(const int* grid, const TConditionSet& set);
