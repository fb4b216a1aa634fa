#include "kernel/checks/regeneration.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kernel/check_data.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/difficulty_order.h"
#include "kernel/rings.h"
#include "kernel/session_building.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"
#include "tests/kernel/checks/rebuild_fixture.h"

namespace {

int CheckDataFails() { return 0; }

// A week of five days of six hours, one teacher per line, every lesson an
// hour long, so that placements are easy to read back.
class RegenerationTest : public RebuildTest {
 protected:
  void SetUp() override {
    RebuildTest::SetUp();
    AskBeforeChecks = 1;
    AddSubject("MA");
    AddSubject("LE");
    AddSubject("IN");
    AddGroup("G1");
    AddGroup("G2");
    AddTeacher("T1");
    AddTeacher("T2");
    AddTeacher("T3");
    AddRoom("R1");
  }
  void TearDown() override {
    CheckDataRoutine = FillCheckTables;
    RebuildTest::TearDown();
  }
  static int StartOf(int line, int lesson = 0) { return Sessions[SessionOf(line, lesson)].Start; }
  static int Unplaced() {
    int n = 0;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment < AssignmentCapacity && Sessions[i].Start < 0) ++n;
    return n;
  }

  // Every placed session is in its group's and teacher's grid at each of
  // its slots, and every grid cell names a placed session that covers it.
  static void ExpectGridsMatchSessions() {
    for (int i = 0; i <= LastSession; ++i) {
      const TSessionRec& s = Sessions[i];
      if (s.Start < 0 || s.Assignment >= AssignmentCapacity) continue;
      for (int slot = s.Start; slot < s.Start + s.Length; ++slot) {
        if (IsRealGroup(s.Group)) {
          EXPECT_EQ(GridOf(Groups[s.Group])[slot], i) << "slot " << slot;
        }
        if (IsRealTeacher(s.Teacher)) {
          EXPECT_EQ(GridOf(Teachers[s.Teacher])[slot], i) << "slot " << slot;
        }
      }
    }
    for (const auto& [records, count] : {std::pair{Groups, GroupCount}, {Teachers, TeacherCount}})
      for (int e = 0; e < count; ++e)
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
          const int i = GridOf(records[e])[slot];
          if (i < 0) continue;
          const TSessionRec& s = Sessions[i];
          EXPECT_TRUE(s.Start >= 0 && slot >= s.Start && slot < s.Start + s.Length)
              << "cell " << slot << " names session " << i;
        }
  }
};

TEST_F(RegenerationTest, WithoutEditsEveryPlacementAndChoiceIsKept) {
  AddLine("MA", "G1", "T1", "2", "11", "R1");
  AddLine("LE", "G1", "T2", "1", "1");
  AddLine("IN", "G2", "T3", "1", "1");
  Build();
  PlaceChain(SessionOf(0, 0), 0);
  PlaceChain(SessionOf(0, 1), 12);
  PlaceChain(SessionOf(1), 2);
  Sessions[SessionOf(1)].Flags = 3;
  Sessions[SessionOf(1)].ChosenRoom = 0;
  const std::vector<TSessionRec> before(Sessions, Sessions + LastSession + 1);

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  ASSERT_EQ(LastSession + 1, static_cast<int>(before.size()));
  for (int i = 0; i <= LastSession; ++i) {
    EXPECT_EQ(Sessions[i].Start, before[i].Start) << i;
    EXPECT_EQ(Sessions[i].Flags, before[i].Flags) << i;
    EXPECT_EQ(Sessions[i].ChosenRoom, before[i].ChosenRoom) << i;
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(SessionsInStep, 1);
  EXPECT_EQ(AskBeforeChecks, 1);
  ExpectGridsMatchSessions();
}

TEST_F(RegenerationTest, NoSessionIndexOfTheOldNumberingSurvives) {
  AddLine("MA", "G1", "T1", "2", "11", "R1");
  Build();
  PlaceChain(SessionOf(0, 1), 12);
  SelectedSession = PanelSession = SessionToPlace = SessionOf(0, 1);
  PermutationList[1] = {SessionOf(0, 1), 12};
  for (TCellLayout& layout : CellLayouts) layout.CurrentSession = SessionOf(0, 1);

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(SelectedSession, -1);
  EXPECT_EQ(PanelSession, -1);
  EXPECT_EQ(SessionToPlace, -1);
  EXPECT_EQ(PermutationList[1].Session, -1);
  for (const TCellLayout& layout : CellLayouts) EXPECT_EQ(layout.CurrentSession, -1);
}

TEST_F(RegenerationTest, ChangedLessonsAreLeftUnplacedAndTheUserIsTold) {
  struct Case {
    unsigned char autoReorganize;
    bool secondSentence;
  };
  for (Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.autoReorganize);
    HeadlessKernelWindow().Clear();
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", "2", "11");
    AddLine("LE", "G1", "T2", "1", "1");
    Build();
    PlaceChain(SessionOf(0, 0), 0);
    PlaceChain(SessionOf(0, 1), 12);
    PlaceChain(SessionOf(1), 2);
    AutoReorganize = c.autoReorganize;
    CopyField(Assignments[0].Sessions, sizeof Assignments[0].Sessions, "2");  // one two-hour lesson

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_LT(StartOf(0), 0);
    EXPECT_EQ(StartOf(1), 2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].Text.find("Se han quitado algunas sesiones"), std::string::npos);
    EXPECT_EQ(Boxes()[0].Text.find("Tenga en cuenta") != std::string::npos, c.secondSentence);
    ExpectGridsMatchSessions();
  }
}

TEST_F(RegenerationTest, ALessonGivenToAnotherTeacherKeepsItsPlace) {
  AddLine("MA", "G1", "T1", "1", "1");
  AddLine("LE", "G2", "T2", "1", "1");
  Build();
  PlaceChain(SessionOf(0), 6);
  PlaceChain(SessionOf(1), 6);
  CopyField(Assignments[0].TeacherCode, sizeof Assignments[0].TeacherCode, "T3");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(StartOf(0), 6);
  EXPECT_EQ(GridOf(Teachers[2])[6], SessionOf(0));
  EXPECT_EQ(GridOf(Teachers[0])[6], -1);
  EXPECT_TRUE(Boxes().empty());
}

// Two lines without teacher or room share "none" only: the placed lessons
// of the one given a teacher stay its own, whichever comes first.
TEST_F(RegenerationTest, AnEditedLineKeepsItsLessonsFromLinesSharingNothing) {
  for (int placed : {0, 1}) {
    SCOPED_TRACE(placed);
    AssignmentCount = 0;
    AddLine("LE", "G1", "", "2", "11");
    AddLine("MA", "G2", "", "2", "11");
    Build();
    PlaceChain(SessionOf(placed, 0), 6);
    PlaceChain(SessionOf(placed, 1), 12);
    CopyField(Assignments[placed].TeacherCode, sizeof Assignments[placed].TeacherCode, "T1");

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_EQ(StartOf(placed, 0), 6);
    EXPECT_EQ(StartOf(placed, 1), 12);
    EXPECT_EQ(StartOf(1 - placed, 0), -1);
    EXPECT_EQ(StartOf(1 - placed, 1), -1);
    ExpectGridsMatchSessions();
  }
}

// Two identical lines without teacher (an imported school); one of them is
// given T1, whose own lesson lies at the other one's hour. The edited line
// no longer matches itself exactly, the other line would: its lessons still
// go back to it, so nothing swaps and T1's lesson stays.
TEST_F(RegenerationTest, AnEditedLineTakesItsLessonsBackBeforeAnIdenticalLine) {
  for (int edited : {0, 1}) {
    SCOPED_TRACE(edited);
    HeadlessKernelWindow().Clear();
    AssignmentCount = 0;
    AddLine("MA", "G1", "", "1", "1");
    AddLine("MA", "G1", "", "1", "1");
    AddLine("LE", "G2", "T1", "1", "1");
    Build();
    const int other = 1 - edited;
    PlaceChain(SessionOf(edited), 6);
    PlaceChain(SessionOf(other), 12);
    PlaceChain(SessionOf(2), 12);
    CopyField(Assignments[edited].TeacherCode, sizeof Assignments[edited].TeacherCode, "T1");

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_EQ(StartOf(edited), 6);
    EXPECT_EQ(StartOf(other), 12);
    EXPECT_EQ(StartOf(2), 12);
    EXPECT_EQ(Unplaced(), 0);
    EXPECT_TRUE(Boxes().empty());
    ExpectGridsMatchSessions();
  }
}

TEST_F(RegenerationTest, ALessonGivenToABusyTeacherIsDropped) {
  AddLine("MA", "G1", "T1", "1", "1");
  AddLine("LE", "G2", "T2", "1", "1");
  Build();
  PlaceChain(SessionOf(0), 6);
  PlaceChain(SessionOf(1), 7);  // overlaps the first lesson's second half hour
  Sessions[SessionOf(1)].Start = 7;
  CopyField(Assignments[1].TeacherCode, sizeof Assignments[1].TeacherCode, "T1");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(Unplaced(), 1);
  ExpectGridsMatchSessions();
}

TEST_F(RegenerationTest, ARemovedLineIsSilent) {
  AddLine("MA", "G1", "T1", "1", "1");
  AddLine("LE", "G1", "T2", "1", "1");
  Build();
  PlaceChain(SessionOf(0), 0);
  PlaceChain(SessionOf(1), 2);
  Assignments[0].Id = NoneId;

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(StartOf(1), 2);
  EXPECT_EQ(Unplaced(), 0);
  EXPECT_TRUE(Boxes().empty());
  ExpectGridsMatchSessions();
}

TEST_F(RegenerationTest, AClashDropsTheLaterRingAndTheGridsFollowThePlacedSessions) {
  AddLine("MA", "G1", "T1", "1", "1");
  AddLine("LE", "G2", "T2", "1", "1");
  Build();
  PlaceChain(SessionOf(0), 4);
  PlaceChain(SessionOf(1), 4);
  // The second line moves to the first one's group: both now teach G1 at 4.
  CopyField(Assignments[1].GroupCode, sizeof Assignments[1].GroupCode, "G1");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  const int first = SessionOf(0) < SessionOf(1) ? 0 : 1;
  EXPECT_EQ(StartOf(first), 4);
  EXPECT_LT(StartOf(1 - first), 0);
  ExpectGridsMatchSessions();
}

// The flexible lesson takes its old record back, but its group's cell is
// now held by a lesson that stayed: its ring goes out whole.
TEST_F(RegenerationTest, AFlexibleLessonWhoseCellsAreTakenGoesOutWhole) {
  AddLine("MA", "G2", "T2", "1", "1");
  ConnectFlexible(AddLine("LE", "G1", "T1", "1", "1"), 7, 1, "1");
  Build();
  int flexible = -1, plain = -1;
  for (int i = 0; i <= LastSession; ++i) {
    if (Sessions[i].FlexConnection == 7) flexible = i;
    if (Sessions[i].Assignment == 0) plain = i;
  }
  ASSERT_GE(flexible, 0);
  ASSERT_GE(plain, 0);
  PlaceChain(plain, 4);
  PlaceChain(flexible, 4);
  CopyField(Assignments[0].GroupCode, sizeof Assignments[0].GroupCode, "G1");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  int placed = 0;
  for (int i = 0; i <= LastSession; ++i)
    if (Sessions[i].Assignment < AssignmentCapacity && Sessions[i].Start >= 0) ++placed;
  EXPECT_EQ(placed, 1);
  ExpectGridsMatchSessions();
}

// The carry-over gives the placed later column's lesson to the first ring
// of the connection, which then takes back its own cell's record,
// unplaced: the later column's ring takes its placement back all the same.
TEST_F(RegenerationTest, AFlexibleColumnKeepsItsPlacementWhenAnEarlierOneIsUnplaced) {
  AddRoom("R2");
  ConnectFlexible(AddLine("MA", "G1", "T1", "2", "11", "R1"), 7, 1, "11");
  ConnectFlexible(AddLine("LE", "G2", "T2", "2", "11", "R2"), 7, 2, "11");
  Build();
  std::map<int, std::vector<int>> columns;  // column -> its sessions
  for (int i = 0; i <= LastSession; ++i) columns[Sessions[i].GridColumn].push_back(i);
  ASSERT_EQ(columns.size(), 2u);
  ASSERT_EQ(columns[1].size(), 2u);
  ASSERT_TRUE(SameChain(columns[1][0], columns[1][1]));
  PlaceChain(columns[1][0], 4);

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  for (int i = 0; i <= LastSession; ++i)
    EXPECT_EQ(Sessions[i].Start, Sessions[i].GridColumn == 1 ? 4 : -1) << "session " << i;
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
  ExpectGridsMatchSessions();
}

// A room that holds two classes at once keeps a flexible lesson beside
// another one: the lesson takes the room's second layer back.
TEST_F(RegenerationTest, AFlexibleLessonSharesARoomOfTwoClasses) {
  const int room = AddRoom("R2");
  std::memset(Rooms[room].Availability, '2', SlotsPerWeek);
  AddLine("MA", "G1", "T1", "1", "1", "R2");
  ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1", "R2"), 7, 1, "1");
  Build();
  PlaceChain(SessionOf(0), 4);
  PlaceChain(SessionOf(1), 4);
  ASSERT_EQ(StartOf(1), 4);

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(StartOf(0), 4);
  EXPECT_EQ(StartOf(1), 4);
  EXPECT_TRUE(Boxes().empty());
  ExpectGridsMatchSessions();
}

TEST_F(RegenerationTest, AFailureBringsTheOldTimetableBack) {
  AddLine("MA", "G1", "T1", "2", "11");
  Build();
  PlaceChain(SessionOf(0, 0), 0);
  PlaceChain(SessionOf(0, 1), 14);
  const std::vector<TSessionRec> before(Sessions, Sessions + LastSession + 1);
  const int blocks = LiveModelBlocks();

  struct Case {
    const char* what;
    void (*arrange)();
    int boxes;
  };
  const Case cases[] = {
      {"checks stop", [] { CheckDataRoutine = CheckDataFails; }, 0},
      {"no memory for the copy", [] { FailModelAllocAt(1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessKernelWindow().Clear();
    AskBeforeChecks = 0;
    c.arrange();
    EXPECT_EQ(RegenerateAfterEdit(), 0);
    CheckDataRoutine = FillCheckTables;
    FailModelAllocAt(0);
    EXPECT_EQ(static_cast<int>(Boxes().size()), c.boxes);
    EXPECT_EQ(AskBeforeChecks, 0);
    ASSERT_EQ(LastSession + 1, static_cast<int>(before.size()));
    EXPECT_EQ(std::memcmp(Sessions, before.data(), sizeof(TSessionRec) * before.size()), 0);
    EXPECT_LE(LiveModelBlocks(), blocks);  // the failed order frees its tables
    ExpectGridsMatchSessions();
    EXPECT_EQ(GridOf(Teachers[0])[14], SessionOf(0, 1));
  }
}

TEST_F(RegenerationTest, OlderProjectsAreRaisedToTheCurrentLayout) {
  AddLine("MA", "G1", "T1", "1", "1");
  Build();
  for (auto [from, to] : {std::pair{'J', 'K'}, {'K', 'K'}, {'M', 'M'}}) {
    FileVersion = from;
    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_EQ(FileVersion, to) << from;
  }
}

// A ring that closes stays whole whatever its size; a session whose walk
// leaves the list or runs into another ring becomes a ring of one.
TEST_F(RegenerationTest, OnlyRingsThatDoNotComeBackAreBrokenUp) {
  const auto ring = [](int first, int size) {
    for (int i = first; i < first + size; ++i) Sessions[i].Next = i == first ? first + size - 1 : i - 1;
  };
  LastSession = 1299;
  ring(0, 1000);    // a connection of 100 lines of ten hours
  ring(1000, 250);  // of 50 lines of five hours
  ring(1250, 10);
  Sessions[1255].Next = 5000;  // out of the list
  ring(1260, 5);
  Sessions[1260].Next = 7;  // into the first ring
  ring(1265, 35);
  for (int i = 0; i <= LastSession; ++i) Sessions[i].UnitCount = 5;
  RepairBrokenRings();
  const struct {
    int first, last;
    bool kept;
  } cases[] = {{0, 999, true}, {1000, 1249, true}, {1250, 1259, false}, {1260, 1264, false}, {1265, 1299, true}};
  for (const auto& c : cases)
    for (int i = c.first; i <= c.last; ++i) {
      EXPECT_EQ(Sessions[i].Next == i, !c.kept) << i;
      EXPECT_EQ(Sessions[i].Split, c.kept ? 0 : 1) << i;
      EXPECT_EQ(Sessions[i].UnitCount, c.kept ? 5 : 1) << i;
    }
  EXPECT_EQ(Sessions[0].Next, 999);
  EXPECT_EQ(Sessions[1000].Next, 1249);
}

// A lesson given at the same time to many groups is one ring of every
// unit of every line; an edit of another line leaves it whole where it
// was, and the user is told nothing.
struct TConnectedLesson {
  int lines;
  const char* hours;
  const char* sessions;
  const char* connSessions;
  int units;  // of every line
  int hoursPerDay;
};

class ConnectedLessonTest : public RegenerationTest, public ::testing::WithParamInterface<TConnectedLesson> {};

TEST_P(ConnectedLessonTest, StaysOneRingWhereItWasAfterAnEdit) {
  const TConnectedLesson c = GetParam();
  HourCount = c.hoursPerDay;
  AddSubject("OP");
  for (int k = 0; k < c.lines; ++k) {
    const std::string group = "C" + std::to_string(k), teacher = "P" + std::to_string(k);
    AddGroup(group.c_str());
    AddTeacher(teacher.c_str());
    Connect(AddLine("OP", group.c_str(), teacher.c_str(), c.hours, c.sessions), 7, c.connSessions);
  }
  TAssignmentRec& other = AddLine("MA", "G1", "T1", "1", "1");
  Build();
  int member = 0;
  while (Sessions[member].Connection != 7) ++member;
  PlaceChain(member, 0);
  const auto ringOf = [](int session) {
    std::vector<int> members;
    ForEachRingMember(session, [&](int m) { return members.push_back(m), true; });
    return members;
  };
  ASSERT_EQ(static_cast<int>(ringOf(member).size()), c.lines * c.units);
  std::map<std::pair<int, int>, int> unitCounts;  // by grid cell
  for (int m : ringOf(member)) unitCounts[{Sessions[m].GridRow, Sessions[m].GridColumn}] = Sessions[m].UnitCount;

  CopyField(other.TeacherCode, sizeof other.TeacherCode, "T2");
  ASSERT_EQ(RegenerateAfterEdit(), 1);
  member = 0;
  while (Sessions[member].Connection != 7) ++member;
  const std::vector<int> ring = ringOf(member);
  EXPECT_EQ(static_cast<int>(ring.size()), c.lines * c.units);
  int connected = 0;
  for (int i = 0; i <= LastSession; ++i) connected += Sessions[i].Connection == 7;
  EXPECT_EQ(connected, c.lines * c.units);
  for (int m : ring) {
    EXPECT_EQ(Sessions[m].Start, Sessions[m].GridColumn * 2) << m;
    EXPECT_EQ(Sessions[m].Split, 0) << m;
    EXPECT_EQ(Sessions[m].UnitCount, (unitCounts[{Sessions[m].GridRow, Sessions[m].GridColumn}])) << m;
  }
  for (const TRecordedBox& box : Boxes()) ADD_FAILURE() << box.Text;
  ExpectGridsMatchSessions();
}

INSTANTIATE_TEST_SUITE_P(Lines, ConnectedLessonTest,
                         ::testing::Values(TConnectedLesson{50, "5", "5", "5", 5, 6},
                                           TConnectedLesson{65, "5", "5", "5", 5, 6},
                                           TConnectedLesson{99, "11", "551", "(551)", 11, 12}));

}  // namespace
