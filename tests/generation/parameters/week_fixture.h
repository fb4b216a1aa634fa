// A small school on the default week of 5 days of 6 hours, with lessons
// placed by hand through the ring routines, and a check that the grids and
// the sessions tell the same timetable.
#pragma once

#include <gtest/gtest.h>

#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/room_loads.h"
#include "kernel/text_helpers.h"
#include "kernel/window_services.h"
#include "storage/settings.h"

class WeekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    LastSession = -1;
    HalfHourMode = 0;
    SolutionExists = 1;
    DataModified = SolutionModified = 0;
    UsePrGrAsView = UsePreferenceMacros = LockNames = 0;
    HasUndeterminedTeachers = HasRoomLists = HasFlexibleConnections = 0;
    HeadlessKernelWindow().Clear();
  }
  void TearDown() override {
    FreeModel();
    HalfHourMode = 0;
    SolutionExists = DataModified = SolutionModified = 0;
    UsePrGrAsView = UsePreferenceMacros = LockNames = 0;
    HasUndeterminedTeachers = HasRoomLists = HasFlexibleConnections = 0;
    HeadlessKernelWindow().Clear();
  }

  static int AddEntity(TEntityRec* records, int& count, const char* abbrev) {
    const int i = count++;
    records[i].Id = i;
    CopyField(records[i].Abbrev, sizeof records[i].Abbrev, abbrev);
    return i;
  }
  static int AddGroup(const char* abbrev) { return AddEntity(Groups, GroupCount, abbrev); }
  static int AddTeacher(const char* abbrev) { return AddEntity(Teachers, TeacherCount, abbrev); }
  static int AddRoom(const char* abbrev) { return AddEntity(Rooms, RoomCount, abbrev); }

  static int AddLine(int group, int teacher, int room) {
    const int i = AssignmentCount++;
    TAssignmentRec& a = Assignments[i];
    a.Id = i;
    a.Subject = NoneId;
    a.Group = group;
    a.Teacher = teacher;
    a.Room = room;
    a.Connection = a.FlexConnection = NoneId;
    return i;
  }

  // A lesson of `units` one-hour units of line a as one ring, placed at
  // slot (-1: left unplaced); returns its first index.
  static int AddLesson(int a, int slot, int units = 1, int halfSlotsEach = 2) {
    const int first = LastSession + 1;
    for (int t = 0; t < units; ++t) {
      TSessionRec& s = Sessions[++LastSession];
      ResetSessionRecord(s);
      s.Start = -1;
      s.Assignment = a;
      s.Group = Assignments[a].Group;
      s.Teacher = Assignments[a].Teacher;
      s.Room = Assignments[a].Room;
      s.Length = static_cast<uint8_t>(halfSlotsEach);
      s.UnitIndex = static_cast<int16_t>(t);
      s.UnitCount = static_cast<int16_t>(units);
      s.Next = units < 2 ? LastSession : t == 0 ? first + units - 1 : LastSession - 1;
    }
    if (slot >= 0) PlaceChain(first, slot);
    return first;
  }

  static int AddFreeText(int teacher, int slot) {
    const int i = FreeTextCount++;
    FreeTexts[i].Slot = static_cast<int16_t>(slot);
    FreeTexts[i].Teacher = teacher;
    FreeTexts[i].Group = FreeTexts[i].Room = NoneId;
    CopyField(FreeTexts[i].Lines[0], sizeof FreeTexts[i].Lines[0], "Guardia");
    return i;
  }

  // Day d (from 0), hour h (from 0) of the current week.
  static int Slot(int day, int hour) { return day * HourCount * 2 + hour * 2; }
};

namespace week_check {

inline bool Covers(const TSessionRec& s, int slot) {
  return s.Start >= 0 && s.Start <= slot && slot < s.Start + s.Length;
}

// Every cell of the grid, in every layer and beyond the week too, is free
// or names a placed session of that entity covering it.
inline void ExpectGridHoldsPlacedSessions(const TEntityRec* records, int count, int layers, char kind,
                                          int TSessionRec::*entity) {
  const int week = DayCount * HourCount * 2;
  for (int e = 0; e < count; ++e) {
    const int* grid = GridOf(records[e]);
    ASSERT_TRUE(grid);
    for (int layer = 0; layer < layers; ++layer)
      for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        const int s = grid[layer * SlotsPerWeek + slot];
        if (s < 0) continue;
        ASSERT_TRUE(SessionAt(s)) << kind << e << " at " << slot;
        EXPECT_TRUE(slot < week && Covers(Sessions[s], slot) && Sessions[s].*entity == e)
            << kind << e << " layer " << layer << " at " << slot << " holds session " << s;
      }
  }
}

// The cells of a placed session hold it, in some layer for a room.
inline bool Holds(const TEntityRec* records, int e, int layers, int slot, int s) {
  const int* grid = GridOf(records[e]);
  for (int layer = 0; layer < layers; ++layer)
    if (grid[layer * SlotsPerWeek + slot] == s) return true;
  return false;
}

}  // namespace week_check

// The grids and the sessions agree, rings are placed whole and inside one
// day, free texts lie in the week, and the rooms' loads match their grids.
inline void ExpectConsistentTimetable() {
  using namespace week_check;
  const int daySlots = HourCount * 2;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    EXPECT_EQ(r.Start >= 0, Sessions[ChainHead(s)].Start >= 0) << "ring of session " << s << " split";
    if (r.Start < 0) continue;
    EXPECT_LT(r.Start / daySlots, DayCount) << "session " << s;
    EXPECT_LE(r.Start % daySlots + r.Length, daySlots) << "session " << s;
    for (int slot = r.Start; slot < r.Start + r.Length; ++slot) {
      EXPECT_TRUE(Holds(Groups, r.Group, 1, slot, s)) << "session " << s << " at " << slot;
      EXPECT_TRUE(Holds(Teachers, r.Teacher, 1, slot, s)) << "session " << s << " at " << slot;
      EXPECT_TRUE(Holds(Rooms, r.Room, RoomLayers, slot, s)) << "session " << s << " at " << slot;
    }
  }
  ExpectGridHoldsPlacedSessions(Groups, GroupCount, 1, 'G', &TSessionRec::Group);
  ExpectGridHoldsPlacedSessions(Teachers, TeacherCount, 1, 'T', &TSessionRec::Teacher);
  ExpectGridHoldsPlacedSessions(Rooms, RoomCount, RoomLayers, 'R', &TSessionRec::Room);
  for (int i = 0; i < FreeTextCapacity; ++i) {
    const int slot = FreeTexts[i].Slot;
    EXPECT_TRUE(slot == -1 || (slot >= 0 && slot < DayCount * daySlots)) << "free text " << i;
  }
  for (int room = 0; room < RoomCount; ++room) {
    const int* grid = GridOf(Rooms[room]);
    int load = 0;
    for (int slot = 0; slot < SlotsPerWeek; ++slot) load += grid[slot] >= 0;
    EXPECT_EQ(RoomFirstLayerLoad(room), load) << "room " << room;
  }
}
