/*
 * Checks the session lists and the teacher figures: which sessions a named list takes, the texts
 * of a row, and a teacher's hours, gaps and daily limits. A list is produced by putting its name
 * to MeetsListCriterion for each session in turn, and SessionListFields then turns a session into
 * pairs of field name and text. A lesson of several units appears once, through its first unit,
 * with the length of the whole. The criteria read the placements, flags and availability marks in
 * the global tables, so tests that loop over cases undo their changes before the next one.
 */
#include <map>
#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "kernel/text_lookup.h"
#include "solution/session_list_rows.h"
#include "storage/settings.h"

namespace {

class SessionListRowsTest : public OneLessonTest {
 public:
  void SetUp() override {
    OneLessonTest::SetUp();
    const char* days[] = {"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
    for (int d = 0; d < 7; ++d) CopyField(DayNames[d], sizeof DayNames[d], days[d]);
    // The alternation list needs the weekly session count of a line, which is kept in this
    // separate table and set by LineOfSessions.
    AssignmentWork = static_cast<TAssignmentWork*>(ModelAlloc(sizeof(TAssignmentWork) * AssignmentCapacity));
    ASSERT_NE(AssignmentWork, nullptr);
  }
  void TearDown() override {
    // The daily limits are global defaults and would otherwise carry over into the next test.
    DefaultMaxPerDay = DefaultMinPerDay = 0;
    OneLessonTest::TearDown();
  }

  // Walks the sessions by index, so the result is in ascending order and expected lists have to be
  // written that way.
  static std::vector<int> Listed(const char* list) {
    std::vector<int> sessions;
    for (int s = 0; s <= LastSession; ++s)
      if (MeetsListCriterion(list, s)) sessions.push_back(s);
    return sessions;
  }
  // The map drops the order of the fields but keeps the difference between a field that is missing
  // and one that is empty.
  static std::map<std::string, std::string> Fields(int session) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, text] : SessionListFields(session)) fields[name] = text;
    return fields;
  }
  // A line of MAT with n weekly sessions for a group of its own.
  int LineOfSessions(int n) {
    const int a = AddLine(mat, AddGroup(("A" + std::to_string(n)).c_str()), t2, r2);
    AssignmentWork[a].TotalSessions = n;
    return a;
  }
};

TEST_F(SessionListRowsTest, EachListTakesTheFirstUnitOfTheLessonsItsCriterionNames) {
  const int unplaced = lesson;
  const int placed = Place(line, Slot(0, 0));
  const int fixed = Place(line, Slot(0, 1), 1);
  const int marked = Place(line, Slot(0, 2), 2);
  const int reassigned = AddLesson(line);
  Sessions[reassigned].ReassignedRoom = r2;
  // Three units are placed, yet the lists below name just the first.
  const int split = Place(line, Slot(1, 0), 0, 3);
  const int forbidden = Place(line, Slot(2, 0));
  // The mark lies on the second half of the lesson's hour, so a check of the starting slot alone
  // would miss it.
  Teachers[t1].Availability[Slot(2, 0) + 1] = 'x';
  const int against = Place(line, Slot(3, 0));
  Groups[g1].Availability[Slot(3, 0)] = 'p';
  Sessions[AddLesson(line)].Assignment = NoneId;  // a placeholder is no lesson

  // The lists overlap: a fixed or marked lesson is also a placed one, and so is one that breaks a
  // rule. "libres" takes the lesson with a reassigned room, and an unknown name such as "otra"
  // takes nothing.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"sincolocar", {unplaced, reassigned}},
      {"colocadas", {placed, fixed, marked, split, forbidden, against}},
      {"fijas", {fixed}},
      {"marcadas", {marked}},
      {"libres", {reassigned}},
      {"noprohib", {forbidden}},
      {"nopref", {against}},
      {"otra", {}},
  };
  for (const auto& [list, expected] : cases) EXPECT_EQ(Listed(list), expected) << list;
}

// The marks 'x' and 'z' belong to the forbidden list and 'p' to the preference list, whether they
// stand with the group, the teacher or the room. Each case must appear in one list and be absent
// from the other.
TEST_F(SessionListRowsTest, TheRuleListsTakeTheAvailabilityOfTheirKind) {
  const struct {
    TEntityRec* rows;
    int index;
    char mark;
    const char* list;
  } cases[] = {{Groups, g1, 'x', "noprohib"}, {Teachers, t1, 'z', "noprohib"}, {Rooms, r1, 'x', "noprohib"},
               {Groups, g1, 'p', "nopref"},   {Teachers, t1, 'p', "nopref"},   {Rooms, r1, 'p', "nopref"}};
  for (const auto& c : cases) {
    const int s = Place(line, Slot(1, 0));
    char& cell = c.rows[c.index].Availability[Slot(1, 0)];
    const char before = cell;
    cell = c.mark;
    for (const char* list : {"noprohib", "nopref"})
      EXPECT_EQ(MeetsListCriterion(list, s), std::string(list) == c.list) << c.mark << " " << list;
    // The mark and the lesson are both taken away, or the next case would find two causes in the
    // same slot.
    cell = before;
    RemoveChain(s);
  }
}

// With 5 days only lines of 2 sessions (neighbouring days) and 3 sessions
// (three days in a row) break the alternation; 4 sessions never take part.
TEST_F(SessionListRowsTest, AlternationListsLinesOfTwoAndThreeSessionsOnly) {
  // Each line at an hour of its own: they share the teacher.
  const auto placeOnDays = [&](int a, int hour, std::vector<int> days) {
    std::vector<int> sessions;
    for (int d : days) sessions.push_back(Place(a, Slot(d, hour)));
    return sessions;
  };
  // Days 0 and 1 are neighbours, which is enough for a line of two sessions to be listed, with
  // both of its sessions.
  const std::vector<int> two = placeOnDays(LineOfSessions(2), 0, {0, 1});
  placeOnDays(LineOfSessions(3), 1, {0, 1, 3});  // neighbours, but not three days in a row
  placeOnDays(LineOfSessions(4), 2, {0, 1, 2, 3});
  const std::vector<int> three = placeOnDays(LineOfSessions(3), 3, {2, 3, 4});
  std::vector<int> expected = two;
  expected.insert(expected.end(), three.begin(), three.end());
  EXPECT_EQ(Listed("noalter"), expected);
}

TEST_F(SessionListRowsTest, ARowNamesTheSessionsEntitiesAndItsPlace) {
  // The lesson starts half an hour into the third hour of day 2, giving "Miercoles (3.5)". Its
  // three units of one hour give "3.0", and the reassigned teacher has a field of its own beside
  // the original.
  const int split = Place(line, Slot(2, 2) + 1, 0, 3);
  Sessions[split].ReassignedTeacher = t2;
  Sessions[split].Type = 'G';
  Assignments[line].Connection = 12;
  Assignments[line].FlexLevel = 2;
  const std::map<std::string, std::string> expected = {
      {"POSICION", std::to_string(split)}, {"ASIG", "MAT"},   {"PROF", "T1"},    {"PROFR", "T2"},
      {"GRUP", "G1"},   {"GRUPR", ""},    {"AULA", "R1"},    {"AULAR", ""},     {"SESION", "3.0"},
      {"TIPO", "G"},    {"CON", "12"},    {"CONFLEX", ""},   {"NIVELCON", "2"}, {"DIAHORA", "Miercoles (3.5)"}};
  EXPECT_EQ(Fields(split), expected);
}

struct TLengthCase {
  int halfHourMode;
  int length;  // half slots of the session
  int units;
  const char* expected;
};

// The text is the units times the half slots of each, divided by two: 3 units of 1 half slot give
// 1.5, as does 1 unit of 3.
TEST_F(SessionListRowsTest, TheLengthIsTheWholeLessonsInHours) {
  const TLengthCase cases[] = {
      {0, 2, 1, "1.0"}, {0, 4, 1, "2.0"}, {0, 2, 3, "3.0"}, {1, 1, 3, "1.5"}, {1, 3, 1, "1.5"}, {0, 0, 1, ""}};
  for (const TLengthCase& c : cases) {
    HalfHourMode = c.halfHourMode;
    const int s = AddLesson(line, c.units);
    for (int u = 0; u < c.units; ++u) Sessions[s + u].Length = static_cast<uint8_t>(c.length);
    // The case without length also loses its unit, so that there is nothing to measure and the
    // text is empty rather than "0.0".
    if (c.units == 1 && c.length == 0) Sessions[s].UnitCount = 0;
    EXPECT_EQ(LessonLengthText(s), c.expected) << c.halfHourMode << " " << c.length << " " << c.units;
  }
}

TEST_F(SessionListRowsTest, MissingEntitiesLeaveTheirFieldsEmpty) {
  Sessions[lesson].Teacher = ChooseId;
  Sessions[lesson].ChosenTeacher = t2;
  Sessions[lesson].Room = NoneId;
  Sessions[lesson].ChosenRoom = NoneId;
  Sessions[lesson].Group = -5;
  // This is the first index past the subject names. An invalid subject leaves its field out of the
  // row, while an invalid group leaves the field there but empty.
  Sessions[lesson].Subject = SubjectNameCapacity;
  const std::map<std::string, std::string> fields = Fields(lesson);
  EXPECT_EQ(fields.count("ASIG"), 0u);
  EXPECT_EQ(fields.at("PROF"), "T2");
  EXPECT_EQ(fields.at("AULA"), "");
  EXPECT_EQ(fields.at("GRUP"), "");
  EXPECT_EQ(fields.at("CON"), "");
  EXPECT_EQ(fields.at("DIAHORA"), ".......");
  EXPECT_EQ(DayHourText(0), "Lunes (1.0)");
  EXPECT_EQ(DayHourText(1), "Lunes (1.5)");
}

// Five days of six hours give 30 free hours. The first half of MaxMin is the maximum, kept by an
// empty day; the second is the minimum of one hour, which is not. An unused teacher gets no
// figures.
TEST_F(SessionListRowsTest, ATeacherWithoutLessons) {
  DefaultMinPerDay = 1;
  DefaultMaxPerDay = 6;
  TTeacherFigures f;
  ASSERT_TRUE(TeacherFigures(t2, f));
  EXPECT_EQ(f.Placed, 0);
  EXPECT_EQ(f.Gaps, 0);
  EXPECT_EQ(f.TimeAtSchool, 0);
  EXPECT_EQ(f.FreeOutside, 30);
  EXPECT_EQ(f.MaxMin, "Si / No");
  Teachers[t2].Id = NoneId;
  EXPECT_FALSE(TeacherFigures(t2, f));
}

// These figures are in hours. Day 0 runs from hour 0 to 2 with one gap, so 3 hours; day 1 adds 2,
// which makes 5 at school and 25 of the 30 outside.
TEST_F(SessionListRowsTest, GapsInsideABlockButNotAcrossABreak) {
  BreakHours[0] = 3;
  Place(line, Slot(0, 0));
  Place(line, Slot(0, 2));  // a free hour between, in one block
  Place(line, Slot(1, 2));
  Place(line, Slot(1, 3));  // the break lies between these two: no gap
  TTeacherFigures f;
  ASSERT_TRUE(TeacherFigures(t1, f));
  EXPECT_EQ(f.Placed, 4);
  EXPECT_EQ(f.Gaps, 1);
  EXPECT_EQ(f.TimeAtSchool, 5);
  EXPECT_EQ(f.FreeOutside, 30 - 5);
}

// A day's load is the half slots its lessons hold, each counted once and
// type 'G' left out; the limits are the default hours per day.
struct TMaxMinCase {
  int halfHourMode;
  int maxPerDay, minPerDay;
  const char* expected;
};

TEST_F(SessionListRowsTest, MaxMinCountsEachLessonsHalfSlotsOnceInBothModes) {
  // The load is two hours a day, so a maximum of 2 is kept and 1 is broken, in either mode. Taking
  // the lesson's 4 half slots for hours would break both.
  const TMaxMinCase cases[] = {
      {0, 2, 0, "Si / Si"}, {0, 1, 0, "No / Si"}, {1, 2, 0, "Si / Si"}, {1, 1, 0, "No / Si"}};
  for (const TMaxMinCase& c : cases) {
    HalfHourMode = c.halfHourMode;
    DefaultMaxPerDay = c.maxPerDay;
    DefaultMinPerDay = c.minPerDay;
    for (int d = 0; d < 5; ++d) {
      const int two = AddLongLesson(line, 4);  // a two-hour lesson each day
      PlaceChain(two, Slot(d, 0));
    }
    // If this type 'G' lesson counted, day 0 would exceed two hours and the cases with a maximum
    // of 2 would fail.
    const int games = Place(line, Slot(0, 4));
    Sessions[games].Type = 'G';
    TTeacherFigures f;
    ASSERT_TRUE(TeacherFigures(t1, f));
    EXPECT_EQ(f.MaxMin, c.expected) << c.halfHourMode << " max " << c.maxPerDay;
    // The next case places its lessons in the same slots, so the grids have to be empty again.
    ClearAllGrids();
  }
}

TEST_F(SessionListRowsTest, AnHourIsFreeWhenBothItsHalvesAre) {
  Place(line, Slot(1, 2));
  const int half = AddLongLesson(line, 1);
  // The lesson holds just the second half of the hour, and that alone makes the whole hour not
  // free.
  PlaceChain(half, Slot(2, 4) + 1);
  EXPECT_TRUE(TeacherFreeAt(t1, 1, 1));
  EXPECT_FALSE(TeacherFreeAt(t1, 1, 2));
  EXPECT_FALSE(TeacherFreeAt(t1, 2, 4));
  // The field joins a letter for the day with the hour counted from 1, so hour index 19 is written
  // as 20.
  EXPECT_EQ(FreePeriodField(0, 0), "L1");
  EXPECT_EQ(FreePeriodField(6, 19), "D20");
}

}  // namespace
