/*
 * Gives every assignment line a weight and sorts AssignmentOrder by it, lightest first.
 * OrderByDifficulty resolves the keys, allocates the tables and runs the check routine before any
 * weight is computed, because the weights read load ratios and FreeSlots from those tables. Each
 * weight adds a session term, group, teacher and room terms and an hours term.
 */
#include "kernel/difficulty_order.h"

#include <algorithm>
#include <cstring>

#include "kernel/busy_status.h"
#include "kernel/check_data.h"
#include "kernel/class_hours.h"
#include "kernel/difficulty_tables.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"
#include "kernel/sorting.h"
#include "kernel/text_helpers.h"

int (*CheckDataRoutine)() = FillCheckTables;

namespace {

// A real index below the table's count whose record is in use.
bool NamesRecord(const TEntityRec* records, int index, int count) {
  return records && index >= 0 && index < ChooseId && index < count && records[index].Id != NoneId;
}

bool AnyRoomPattern(const TAssignmentRec& a) {
  // The whole field is searched because a code may fill its width without a terminator.
  for (const auto& code : a.RoomCodes)
    if (std::memchr(code, '*', sizeof code)) return true;
  return false;
}

float GroupTerm(const TAssignmentRec& a) {
  if (!a.GroupCode[0] || !NamesRecord(Groups, a.Group, GroupCount)) return 0;
  return GroupLoadRatio[a.Group];
}

float TeacherTerm(const TAssignmentRec& a) {
  // Tested first because NamesRecord rejects ChooseId, which would turn this middle value into 0.
  if (a.Teacher == ChooseId) return 0.5f;
  if (!a.TeacherCode[0] || a.TeacherCode[0] == '*' || !NamesRecord(Teachers, a.Teacher, TeacherCount))
    return 0;
  return TeacherLoadRatio[a.Teacher];
}

float RoomTerm(const TAssignmentRec& a) {
  if (a.Room == ChooseId) return 0.5f;
  if (!a.RoomCodes[0][0] || AnyRoomPattern(a) || !NamesRecord(Rooms, a.Room, RoomCount)) return 0;
  return RoomLoadRatio[a.Room];
}

// How much of its usable time the line needs, and how big its connections are.
float HoursTerm(const TAssignmentRec& a, int freeSlots) {
  // For 6 half hours, 20 free slots give q = 0.3 and h = 0.6, 10 give 0.6 and 6, 5 give 1.2 and
  // 24. Zero free slots divide by 1, so h becomes 120.
  const float q = static_cast<float>(ParseHalfHours(a.Hours)) / (freeSlots == 0 ? 1 : freeSlots);
  float h = q >= 1 ? q * 20 : q >= 0.5f ? q * 10 : q * 2;
  if (InConnectionTable(a.Connection)) h += ConnectionSizeWeight[a.Connection];
  if (InConnectionTable(a.FlexConnection)) h += 2 * ConnectionSizeWeight[a.FlexConnection];
  return h;
}

float AssignmentWeight(int i) {
  // Index i must mean the same line in both arrays, so the weights are computed before the sort
  // moves entries.
  const TAssignmentRec& a = Assignments[i];
  return SessionWeight(i) + GroupTerm(a) + TeacherTerm(a) + RoomTerm(a) +
         HoursTerm(a, AssignmentOrder[i].FreeSlots);
}

void ClearUsedCounts() {
  for (int r = 0; TeacherAssignments && r < TeacherAssignmentCapacity; ++r)
    std::memset(TeacherAssignments[r].Used, 0, sizeof TeacherAssignments[r].Used);
}

void FillGroupWeightLevels() {
  for (int g = 0; g < std::clamp(GroupCount, 0, GroupCapacity); ++g)
    GroupWeightLevel[g] =
        static_cast<unsigned char>(std::min(AverageSubjectLoad(g, GroupHoursTable[g]), 255));
}

}  // namespace

float SessionWeight(int assignment) {
  const TAssignmentWork* w = AssignmentWorkAt(assignment);
  if (!w) return 0;
  const int days = std::max(DayCount, 1);
  const char* lengths = w->SessionLengths;
  const int count = static_cast<int>(strnlen(lengths, SessionEntries));
  // Lengths 2, 2, 2 over 5 days give 3 / 5 + 2 * 5 * 2 = 20.6; lengths 2, 2, 3 give 30.6, which
  // the odd length raises to 306.
  float weight = static_cast<float>(count) / days;
  weight += *std::max_element(lengths, lengths + 7) * days * 2;
  if (std::any_of(lengths, lengths + SessionEntries, [](char e) { return e % 2 != 0; }))
    weight *= 10;
  int p = 0;
  // The opening parenthesis counts twice and each later entry once, up to the closing one: ( 2 2 )
  // takes p through 2, 3, 4, 5, a factor of 50.
  for (int i = 0; i < SessionEntries; ++i) {
    if (w->ConnLengths[i] == '(') ++p;
    if (p != 0) ++p;
    if (w->ConnLengths[i] == ')') break;
  }
  if (p != 0) weight *= 10.0f * p;
  return weight;
}

int CompareOrder(int i, int j) {
  const float a = AssignmentOrder[i].Weight;
  const float b = AssignmentOrder[j].Weight;
  return a == b ? 0 : b > a ? -1 : 1;
}

void SwapOrder(int i, int j) { std::swap(AssignmentOrder[i], AssignmentOrder[j]); }

int OrderByDifficulty() {
  if (!ResolveAssignmentKeys()) return 0;
  ShowBusyStatus(OrganizingStatus, " 1");
  if (!AllocateKeptTables() || !AllocateOrderTables()) {
    EndBusyStatus();
    return 0;
  }
  ClearUsedCounts();
  if (!CheckDataRoutine()) {
    FreeDifficultyTables();
    EndBusyStatus();
    return 0;
  }
  ShowBusyStatus(OrganizingStatus, " 2");
  FillGroupWeightLevels();
  const int lines = AssignmentLines();
  for (int i = 0; i < lines; ++i) AssignmentOrder[i].Weight = AssignmentWeight(i);
  ShellSort(lines, CompareOrder, SwapOrder);
  // The weights already contain the ratios; AssignmentOrder and the kept tables stay allocated.
  FreeRatioTables();
  return 1;
}
