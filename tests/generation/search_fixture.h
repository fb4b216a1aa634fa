// A school entered record by record on the default week of 5 days of 6
// hours, with sessions made by hand, and the generation's globals at their
// start values. Incidents are recorded in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/incidents.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "kernel/difficulty_tables.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/random.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "kernel/window_services.h"

class SearchTest : public ::testing::Test {
 protected:
  std::vector<std::pair<int, std::string>> incidents;

  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    LastSession = -1;
    HalfHourMode = 0;
    SetGenerationDefaults();
    HeadlessGenerationWindow().Clear();
    HeadlessKernelWindow().Clear();
    SetIncidentWriter([this](int a, const char* text) { incidents.emplace_back(a, text); });
  }
  void TearDown() override {
    SetIncidentWriter(nullptr);
    FailModelAllocAt(0);
    FreeModel();
    HalfHourMode = 0;
    for (int& b : BreakHours) b = 0;
    SetGenerationDefaults();
    HeadlessGenerationWindow().Clear();
    HeadlessKernelWindow().Clear();
  }

  static void SetGenerationDefaults() {
    Potencia = 2;
    PondMin = PondMax = AltMin = AltMax = ContigMin = ContigMax = PrefMin = PrefMax = 0;
    ProhibitionsOn = 1;
    ShowChanges = 0;
    HighWeightPlace = '?';
    BuildingChangeAtBreaks = 1;
    MinSessionsPerTeacher = 0;
    AdvancedGeneration = 0;
    HalfHourStarts = 0;
    PlacingMode = 1;
    GenerationState = RunGoing;
    CurrentSession = 0;
    SecondPass = 0;
    SearchMemory = 0;
    CurrentMinSessionsLevel = 0;
    CurrentPowerLevel = 0;
    SearchRoot = nullptr;
    ModeName = "PonerTodas";
    StopStamp = NoStopStamp;
  }

  // Call after the entities are in: the run's tables, sized for them.
  static void StartRun(uint32_t seed = 7) {
    ASSERT_EQ(AllocateKeptTables(), 1);
    for (int g = 0; g < GroupCount; ++g) GroupWeightLevel[g] = 2;
    PrepareGenerationRun("PonerTodas");
    SeedRandom(seed);
  }

  static int AddSubject(const char* abbrev, int weighting = 1) {
    const int i = SubjectNameCount++;
    SubjectNames[i].Id = i;
    CopyField(SubjectNames[i].Abbrev, sizeof SubjectNames[i].Abbrev, abbrev);
    SubjectNames[i].Weighting = static_cast<uint8_t>(weighting);
    return i;
  }
  static int AddEntity(TEntityRec* records, int& count, const char* abbrev, int maxPerDay = 12) {
    const int i = count++;
    records[i].Id = i;
    records[i].MaxPerDay = maxPerDay;
    CopyField(records[i].Abbrev, sizeof records[i].Abbrev, abbrev);
    return i;
  }
  static int AddGroup(const char* abbrev) { return AddEntity(Groups, GroupCount, abbrev); }
  static int AddTeacher(const char* abbrev, int maxPerDay = 12) {
    return AddEntity(Teachers, TeacherCount, abbrev, maxPerDay);
  }
  // A room's MaxPerDay is its pupil capacity (0 = no limit).
  static int AddRoom(const char* abbrev, int pupils = 0) {
    return AddEntity(Rooms, RoomCount, abbrev, pupils);
  }

  static int AddLine(int subject, int group, int teacher, int room, const char* roomCode = "") {
    const int i = AssignmentCount++;
    TAssignmentRec& a = Assignments[i];
    a.Id = i;
    a.Subject = subject;
    a.Group = group;
    a.Teacher = teacher;
    a.Room = room;
    a.Connection = a.FlexConnection = NoneId;
    CopyField(a.SubjectCode, sizeof a.SubjectCode, subject >= 0 ? SubjectNames[subject].Abbrev : "");
    CopyField(a.RoomCodes[0], sizeof a.RoomCodes[0], roomCode);
    return i;
  }

  // A lesson of `units` consecutive units (one session each) of line a,
  // as one ring on consecutive indices; returns its lowest index.
  static int AddLesson(int a, int units = 1) {
    const int first = LastSession + 1;
    const int u = 2 - HalfHourMode;
    for (int t = 0; t < units; ++t) {
      TSessionRec& s = Sessions[++LastSession];
      ResetSessionRecord(s);
      s.Start = -1;
      s.Assignment = a;
      s.Subject = Assignments[a].Subject;
      s.Group = Assignments[a].Group;
      s.Teacher = Assignments[a].Teacher;
      s.Room = Assignments[a].Room;
      s.Pupils = Assignments[a].Pupils;
      s.Type = Assignments[a].Type;
      s.Length = static_cast<uint8_t>(u);
      s.UnitIndex = static_cast<int16_t>(t);
      s.UnitCount = static_cast<int16_t>(units);
      s.Block = units > 1 ? 1 : NoneId;
      s.Next = units < 2 ? LastSession : t == 0 ? first + units - 1 : LastSession - 1;
    }
    return first;
  }

  // The same lesson as one session of `halfSlots` half slots.
  static int AddLongLesson(int a, int halfSlots) {
    const int s = AddLesson(a, 1);
    Sessions[s].Length = static_cast<uint8_t>(halfSlots);
    return s;
  }

  static int Slot(int day, int hour) { return day * HourCount * 2 + hour * 2; }
  static const int* GridOfGroup(int g) { return GridOf(Groups[g]); }
  static const int* GridOfTeacher(int t) { return GridOf(Teachers[t]); }
  static const int* GridOfRoom(int r) { return GridOf(Rooms[r]); }
  static THeadlessGenerationWindow& Window() { return HeadlessGenerationWindow(); }

  // Every grid entry of the model, for before/after comparisons.
  static std::vector<int> AllGrids() {
    std::vector<int> all;
    auto add = [&](const TEntityRec* records, int count, int slots) {
      for (int i = 0; i < count; ++i) {
        const int* g = GridOf(records[i]);
        if (g) all.insert(all.end(), g, g + slots);
      }
    };
    add(Groups, GroupCount, SlotsPerWeek);
    add(Teachers, TeacherCount, SlotsPerWeek);
    add(Rooms, RoomCount, SlotsPerWeek * RoomLayers);
    return all;
  }
};

// Two subjects, two groups, two teachers and two rooms, and one lesson of
// MAT for G1 by T1 in R1: the session the placement tests try.
class OneLessonTest : public SearchTest {
 public:
  int mat = 0, len = 0, g1 = 0, g2 = 0, t1 = 0, t2 = 0, r1 = 0, r2 = 0;
  int line = 0;
  int lesson = 0;

  void SetUp() override {
    SearchTest::SetUp();
    mat = AddSubject("MAT");
    len = AddSubject("LEN");
    g1 = AddGroup("G1");
    g2 = AddGroup("G2");
    t1 = AddTeacher("T1");
    t2 = AddTeacher("T2");
    r1 = AddRoom("R1");
    r2 = AddRoom("R2");
    line = AddLine(mat, g1, t1, r1);
    lesson = AddLesson(line);
  }
  // A new lesson of line a placed at slot, every unit with those flags.
  static int Place(int a, int slot, uint8_t flags = 0, int units = 1) {
    const int s = AddLesson(a, units);
    PlaceChain(s, slot);
    for (int u = 0; u < units; ++u) Sessions[s + u].Flags = flags;
    return s;
  }
  // Each case on a school of its own: the case's set-up, a run, then what
  // the fixture's Check gives at the case's slot.
  template <class Fixture, class Case, std::size_t N>
  static void RunCases(Fixture& fixture, const Case (&cases)[N]) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      fixture.TearDown();
      fixture.SetUp();
      c.setUp(fixture);
      StartRun();
      EXPECT_EQ(fixture.Check(c.slot), c.expected);
    }
  }
};
