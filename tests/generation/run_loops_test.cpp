// The runs of every mode, headless: which rings each hands to the search,
// how it stops and resumes, and how it ends. Every result is checked from
// the sessions' starts alone.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/school_generator.h"
#include "generation/run_loops.h"
#include "generation/ring_steps.h"
#include "kernel/check_data.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/session_building.h"
#include "kernel/text_helpers.h"
#include "platform/core/message_box.h"
#include "platform/system/scoped_temp_folder.h"
#include "platform/text/cp1252.h"
#include "search_fixture.h"
#include "storage/project_file.h"
#include "storage/seams.h"
#include "storage/settings.h"
#include "timetable_check.h"
#include "small_school.h"

namespace {

// Installed as CheckDataRoutine, its 0 makes a run see errors in the data, whatever the data
// holds. TearDown puts the real routine back.
int FailingChecks() { return 0; }

class RunLoopsTest : public SearchTest {
 protected:
  // The folder lives as long as the fixture object, which is destroyed after TearDown; by then the
  // process has already moved back to previousFolder.
  TScopedTempFolder folder;
  std::filesystem::path previousFolder;

  // The backup copy lands in the current folder.
  void SetUp() override {
    SearchTest::SetUp();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // These are globals that outlive a test, so each test starts with no stop recorded, an empty
    // list of displaced assignments (-1 ends it at once) and no solution.
    StoppedByUser = 0;
    StopStamp = NoStopStamp;
    RegeneratingRun = 0;
    LastAttemptedSession = -1;
    DisplacedAssignments[0] = -1;
    SolutionExists = SolutionModified = 0;
    AutoReorganize = 0;
    HeadlessStorageWindow().CaptionUpdates = 0;
  }
  // Also called in the middle of a test by those that run several cases, so it has to undo
  // everything a case may have replaced and leave SetUp able to run again.
  void TearDown() override {
    std::filesystem::current_path(previousFolder);
    CheckDataRoutine = FillCheckTables;
    DisplacedAssignments[0] = -1;
    AutoReorganize = 1;
    SearchTest::TearDown();
  }

  static void BuildSmallSchool() { BuildSchool(SmallSchool()); }
  // The small school after a fresh "PonerTodas" run with a fixed seed.
  static void FreshTimetable() {
    BuildSmallSchool();
    PrepareGenerationRun("PonerTodas");
    SeedRandom(12345);
    StartFreshRun();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(CountUnplaced(), 0);
    // Clears what this run showed, so that later expectations on labels, buttons, progress and
    // boxes see only the run under test.
    HeadlessGenerationWindow().Clear();
    HeadlessKernelWindow().Clear();
  }
  // Counts sessions, not rings: an unplaced lesson of two units adds 2.
  static int CountUnplaced() {
    int n = 0;
    for (int s = 0; s <= LastSession; ++s)
      if (HasRealAssignment(Sessions[s]) && Sessions[s].Start < 0) ++n;
    return n;
  }
  // The ring heads of the timetable, every step-th one.
  static std::vector<int> SomeRings(int step) {
    std::vector<int> rings;
    int k = 0;
    // Each ring is met once, at the member where the downward walk enters it. Only rings with a
    // real assignment advance k, so a step of 7 takes the 1st, 8th, 15th and so on, counted from
    // the top.
    for (int s = LastSession; s >= 0; s = SkipToPrevChain(s))
      if (HasRealAssignment(Sessions[s]) && k++ % step == 0) rings.push_back(s);
    return rings;
  }
  // A new walk of mode, from the last session down.
  static void NewWalk(const char* mode) {
    ModeName = mode;
    GenerationState = RunGoing;
    // Both start at the top because a resumed run continues from LoopResumeSession, not from
    // wherever CurrentSession was left. The sessions must be built before this is called.
    CurrentSession = LoopResumeSession = LastSession;
  }
  // Runs loop and resumes it after every stop, as the window's timer
  // does; returns the number of stops.
  static int RunToTheEnd(void (*loop)()) {
    int stops = 0;
    loop();
    // FinishedUnplaced stays at -1 until a run reports its end, which tells a stop from a finish.
    // The limit on stops keeps a loop that never finishes from hanging the test.
    while (GenerationState == RunStop && Window().FinishedUnplaced == -1 && stops <= LastSession) {
      ++stops;
      CurrentSession = LoopResumeSession;
      loop();
    }
    return stops;
  }
  static std::string LastBoxText() {
    const auto& boxes = HeadlessKernelWindow().Boxes;
    // The box texts are in code page 1252; they are converted so that accented messages can be
    // compared with the UTF-8 literals of this file.
    return boxes.empty() ? "" : Cp1252ToUtf8(boxes.back().Text);
  }
  // A run that leaves lessons unplaced ends with the same sound, label, buttons and backup as a
  // complete one; only the number reported differs.
  static void ExpectFinished(int unplaced) {
    EXPECT_EQ(Window().FinishedUnplaced, unplaced);
    EXPECT_EQ(Window().Buttons, TGenButtons::Finished);
    EXPECT_EQ(Window().SoundPlaying, "eureka.wav");
    EXPECT_EQ(Window().Label(TGenLabel::TextoGen), " \n* * *   F I N   * * * ");
    EXPECT_EQ(SolutionModified, 1);
    EXPECT_TRUE(std::filesystem::exists(std::string(AutosaveName) + ".DAT"));
  }
};

TEST_F(RunLoopsTest, FreshRunPlacesEverySessionAndWritesTheBackup) {
  BuildSmallSchool();
  PrepareGenerationRun("PonerTodas");
  SeedRandom(12345);
  StartFreshRun();
  const int placed = CheckTimetable(true);
  EXPECT_GT(placed, 300);
  ExpectFinished(0);
  EXPECT_EQ(SessionsInStep, 1);
  EXPECT_EQ(KeysDirty, 1);
  EXPECT_EQ(HeadlessStorageWindow().CaptionUpdates, 1);
  EXPECT_EQ(Window().ProgressShown.front(), LastSession) << "the walk starts at the top";

  // Kept in a local because reading the backup replaces the global it is compared with.
  const int lastSession = LastSession;
  ASSERT_EQ(ReadDataFile((std::string(AutosaveName) + ".DAT").c_str(), false), 1);
  EXPECT_EQ(LastSession, lastSession);
  EXPECT_EQ(CheckTimetable(true), placed) << "the backup holds the timetable";
}

TEST_F(RunLoopsTest, FreshRunRefusals) {
  struct Case {
    const char* name;
    int answer;  // to the save question
    bool failKeys;
    bool failChecks;
    TGenButtons buttons;
    int saves, closes, dataWindows;
    bool built;
  };
  // In the first three cases the run gives up before any session is built. The last one is the
  // contrast: the answer is yes, the project is saved once and the run goes through to its end.
  const Case cases[] = {
      {"save cancelled", IDCANCEL, false, false, TGenButtons::Stopped, 0, 0, 0, false},
      {"keys not resolved", IDNO, true, false, TGenButtons::Stopped, 0, 0, 0, false},
      {"errors in the data", IDNO, false, true, TGenButtons::Stopped, 0, 1, 1, false},
      {"saved first", IDYES, false, false, TGenButtons::Finished, 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp for the test, so each case first tears that state
    // down and then gets a fresh folder and model.
    TearDown();
    SetUp();
    BuildSmallSchool();
    PrepareGenerationRun("PonerTodas");
    SeedRandom(12345);
    // Unsaved changes are what bring up the save question that the queued answer replies to.
    SolutionModified = 1;
    HeadlessKernelWindow().Answers = {c.answer};
    if (c.failChecks) CheckDataRoutine = FailingChecks;
    if (c.failKeys) FailModelAllocAt(2);  // the first keeps the timetable
    StartFreshRun();
    // Switches the forced allocation failure off again, in case the run ended before reaching it;
    // otherwise it could hit the next case.
    FailModelAllocAt(0);
    EXPECT_EQ(Window().Buttons, c.buttons);
    EXPECT_EQ(Window().ProjectSaves, c.saves);
    EXPECT_EQ(Window().WindowCloses, c.closes);
    EXPECT_EQ(Window().DataWindowShows, c.dataWindows);
    EXPECT_EQ(LastSession > 0, c.built);
  }
}

// A generated timetable and a placed free text, not saved; the run
// stops before it places anything: the timetable and the free text are
// as they were, in the grids and in the file saved afterwards.
TEST_F(RunLoopsTest, AFreshRunStoppedBeforePlacingKeepsTheTimetable) {
  const struct {
    const char* name;
    bool failKeys, failChecks;
  } cases[] = {
      {"errors in the data", false, true},
      {"keys not resolved", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    FreshTimetable();
    FreeTexts[0].Slot = 3;
    FreeTexts[0].Teacher = 0;
    CopyField(FreeTexts[0].Lines[0], sizeof FreeTexts[0].Lines[0], "TUTORIA");
    // A copy by value of all sessions, the measure for both comparisons below.
    const std::vector<TSessionRec> before(Sessions, Sessions + LastSession + 1);
    const int placed = CheckTimetable(true);
    PrepareGenerationRun("PonerTodas");
    HeadlessKernelWindow().Answers = {IDNO};
    if (c.failChecks) CheckDataRoutine = FailingChecks;
    if (c.failKeys) FailModelAllocAt(2);
    StartFreshRun();
    FailModelAllocAt(0);

    // Used twice: right after the stopped run, and again after the project has been written,
    // cleared and read back.
    const auto expectKept = [&] {
      // The sizes must agree before the loop, which reads the copy at every session index.
      ASSERT_EQ(LastSession + 1, static_cast<int>(before.size()));
      for (int i = 0; i <= LastSession; ++i) {
        EXPECT_EQ(Sessions[i].Start, before[i].Start) << i;
        EXPECT_EQ(Sessions[i].Next, before[i].Next) << i;
        EXPECT_EQ(Sessions[i].Assignment, before[i].Assignment) << i;
      }
      EXPECT_EQ(CheckTimetable(true), placed);
      EXPECT_EQ(FreeTexts[0].Slot, 3);
      EXPECT_STREQ(FreeTexts[0].Lines[0], "TUTORIA");
    };
    expectKept();
    EXPECT_EQ(SolutionExists, 1);
    const std::string saved = folder / "kept.dat";
    ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
    // Empties the timetable first, so that what the second comparison finds can only come from the
    // file.
    ResetSessions(1);
    ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
    expectKept();
  }
}

TEST_F(RunLoopsTest, PlaceUnplacedAfterTheReorganisation) {
  FreshTimetable();
  // Every seventh ring is taken out, which leaves gaps spread over the whole session list.
  const std::vector<int> removed = SomeRings(7);
  for (int s : removed) RemoveChain(s);
  ASSERT_GT(CountUnplaced(), 10);
  NewWalk("PonerNoColocadas");
  ASSERT_EQ(CheckAndReorganize(), 1);
  EXPECT_EQ(RegeneratingRun, 1);
  // Collected after the reorganisation and before the loop, so it holds the indexes the loop works
  // with. Every session shown in the progress must be among them: rings already placed are not
  // searched again.
  std::vector<int> searchable;
  for (int s = 0; s <= LastSession; ++s)
    if (HasRealAssignment(Sessions[s]) && Sessions[s].Start < 0) searchable.push_back(s);
  const int stops = RunToTheEnd(RunUnplacedLoop);
  CheckTimetable(false);
  // The bound grows with the stops: after 3 stops up to 6 sessions may be left, after none the
  // timetable must be complete.
  EXPECT_LE(CountUnplaced(), 2 * stops) << "a stop leaves a lesson of at most two units";
  ExpectFinished(CountUnplaced());
  for (int s : Window().ProgressShown)
    EXPECT_TRUE(std::find(searchable.begin(), searchable.end(), s) != searchable.end()) << s;
}

TEST_F(RunLoopsTest, PlaceDisplacedTakesOnlyTheListedAssignments) {
  FreshTimetable();
  const std::vector<int> rings = SomeRings(11);
  ASSERT_GE(rings.size(), 3u);
  const int listed[] = {Sessions[rings[0]].Assignment, Sessions[rings[1]].Assignment};
  const int other = Sessions[rings[2]].Assignment;
  ASSERT_TRUE(other != listed[0] && other != listed[1]);
  for (int s = 0; s <= LastSession; ++s) {
    const int a = Sessions[s].Assignment;
    // RemoveChain takes out the whole ring, so the test on Start keeps the ring's other members
    // from removing it a second time.
    if ((a == listed[0] || a == listed[1] || a == other) && Sessions[s].Start >= 0) RemoveChain(s);
  }
  int otherSessions = 0;
  // All sessions of this assignment were just removed. If they are exactly the ones unplaced at
  // the end, both listed assignments were placed in full and this one was not touched.
  for (int s = 0; s <= LastSession; ++s) otherSessions += Sessions[s].Assignment == other;

  DisplacedAssignments[0] = listed[0];
  DisplacedAssignments[1] = listed[1];
  DisplacedAssignments[2] = -1;
  DisplacedAssignments[3] = other;  // after the end: not read
  NewWalk("PonerDesplazadas");
  RunDisplacedLoop();
  CheckTimetable(false);
  EXPECT_EQ(CountUnplaced(), otherSessions);
  for (int s = 0; s <= LastSession; ++s)
    if (Sessions[s].Assignment == other) {
      EXPECT_EQ(Sessions[s].Start, -1);
    }
  ExpectFinished(otherSessions);
}

// The walk does not stop because the first listed assignment happens to
// equal the session it starts from.
TEST_F(RunLoopsTest, PlaceDisplacedWhenTheFirstEntryEqualsTheStartSession) {
  const int line = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  AddLesson(line);
  StartRun();
  // Makes sure the coincidence really exists: with a single line and a single session both indexes
  // are 0, and so is the first list entry.
  ASSERT_EQ(LastSession, line);
  DisplacedAssignments[0] = line;
  DisplacedAssignments[1] = -1;
  NewWalk("PonerDesplazadas");
  RunDisplacedLoop();
  EXPECT_GE(Sessions[0].Start, 0);
  ExpectFinished(0);
}

// Four lessons of one group in a row, the two lower ones by T1, the upper
// ones by T2 on cells against T2's preference, the top one fixed.
TEST_F(RunLoopsTest, MoveUnfitMovesOnlyTheSessionsBreakingAConditionAndKeepsFixedOnes) {
  const int g = AddGroup("G1");
  const int t1 = AddTeacher("T1");
  const int t2 = AddTeacher("T2");
  // Elements in braces are evaluated from left to right, so the four lessons become sessions 0 to
  // 3 in the order written.
  const int fit[] = {AddLesson(AddLine(AddSubject("MAT"), g, t1, NoneId)),
                     AddLesson(AddLine(AddSubject("FIS"), g, t1, NoneId))};
  const int unfit = AddLesson(AddLine(AddSubject("LEN"), g, t2, NoneId));
  const int fixedUnfit = AddLesson(AddLine(AddSubject("ING"), g, t2, NoneId));
  // The hour serves as session index too: session 0 goes to hour 0, up to session 3 at hour 3.
  for (int hour = 0; hour < 4; ++hour) PlaceChain(hour, Slot(0, hour));
  // Marked after the placing, so both lessons of T2 already stand on cells that break the
  // preference when the run starts.
  Teachers[t2].Availability[Slot(0, 2)] = Teachers[t2].Availability[Slot(0, 3)] = 'p';
  // Bit 1 of Flags fixes the session: it breaks the same condition as the one below it, yet must
  // stay at hour 3.
  Sessions[fixedUnfit].Flags |= 1;
  PrefMin = PrefMax = 1;
  StartRun();
  NewWalk("MoverNoCondic");
  RunMoveUnfitLoop();
  EXPECT_EQ(Window().ProgressShown, std::vector<int>{unfit});
  EXPECT_EQ(Sessions[fit[0]].Start, Slot(0, 0));
  EXPECT_EQ(Sessions[fit[1]].Start, Slot(0, 1));
  EXPECT_EQ(Sessions[fixedUnfit].Start, Slot(0, 3));
  ASSERT_GE(Sessions[unfit].Start, 0);
  EXPECT_EQ(Teachers[t2].Availability[Sessions[unfit].Start], '.') << "moved off the cell against preference";
  CheckTimetable(true);
  ExpectFinished(0);
}

TEST_F(RunLoopsTest, MoveMarkedMovesThePlacedMarkedRingsAndSkipsUnplacedOnes) {
  FreshTimetable();
  const std::vector<int> rings = SomeRings(9);
  ASSERT_GE(rings.size(), 4u);
  const int unplacedMarked = rings[0];
  RemoveChain(unplacedMarked);
  // Bit 2 marks a session. The comma expression sets it and then yields true, which keeps the walk
  // going round the ring, so every member is marked.
  for (int s : rings) ForEachRingMember(s, [](int m) { return Sessions[m].Flags |= 2, true; });
  const int unplaced = CountUnplaced();
  NewWalk("MoverMarcadas");
  RunToTheEnd(RunMoveMarkedLoop);
  for (int s : Window().ProgressShown) EXPECT_TRUE(Sessions[s].Flags & 2) << s;
  // Each marked ring that was placed is searched once, and the removed one not at all; with 10
  // rings that makes 9 entries.
  EXPECT_EQ(Window().ProgressShown.size(), rings.size() - 1);
  EXPECT_EQ(Sessions[unplacedMarked].Start, -1) << "not put back outside the week";
  EXPECT_EQ(CountUnplaced(), unplaced);
  CheckTimetable(false);
  ExpectFinished(unplaced);
}

TEST_F(RunLoopsTest, MoveEditedFindsANewPlace) {
  const int g = AddGroup("G1");
  const int s = AddLesson(AddLine(AddSubject("MAT"), g, AddTeacher("T1"), NoneId));
  AddLesson(AddLine(AddSubject("LEN"), g, AddTeacher("T2"), NoneId));
  PlaceChain(s, Slot(2, 5));
  PlaceChain(s + 1, Slot(2, 4));
  // The cell turns against the preference only once the lesson stands on it, which gives the
  // search a reason to look elsewhere.
  Groups[g].Availability[Slot(2, 5)] = 'p';
  PrefMin = PrefMax = 1;
  StartRun();
  NewWalk("MoverEditada");
  MoveEditedSession(s);
  EXPECT_GE(Sessions[s].Start, 0);
  EXPECT_NE(Sessions[s].Start, Slot(2, 5));
  // PlacingMode 0 stands for moving; the failure message reads it to say MOVER instead of COLOCAR.
  EXPECT_EQ(PlacingMode, 0);
  EXPECT_EQ(Window().ProgressShown, std::vector<int>{s});
  CheckTimetable(true);
  ExpectFinished(0);
}

// With no other cell open the ring goes back to its old start, with the
// room it had chosen; the run cannot resume by itself.
TEST_F(RunLoopsTest, MoveEditedThatFindsNoPlaceGoesBack) {
  const int g = AddGroup("G1");
  const int room = AddRoom("R1");
  const int s = AddLesson(AddLine(AddSubject("MAT"), g, AddTeacher("T1"), ChooseId, "R1"));
  for (int slot = 0; slot < WeekSlots(); ++slot) Groups[g].Availability[slot] = 'x';
  // Reopens only the ring's present start and the slot after it, so the search finds no other
  // start in the whole week.
  Groups[g].Availability[Slot(1, 3)] = Groups[g].Availability[Slot(1, 3) + 1] = '.';
  Sessions[s].ChosenRoom = room;
  PlaceChain(s, Slot(1, 3));
  StartRun();
  NewWalk("MoverEditada");
  MoveEditedSession(s);
  EXPECT_EQ(Sessions[s].Start, Slot(1, 3));
  EXPECT_EQ(Sessions[s].ChosenRoom, room);
  // The room's grid is checked besides the session's own fields, because a ring put back must be
  // entered in both.
  EXPECT_EQ(GridOfRoom(room)[Slot(1, 3)], s);
  // Set although nobody pressed Parar: a move that failed once would fail again in the same way if
  // the run were resumed.
  EXPECT_EQ(StoppedByUser, 1);
  EXPECT_NE(Window().Label(TGenLabel::TextoGen).find("NO PUEDO MOVER"), std::string::npos);
  EXPECT_EQ(Window().Buttons, TGenButtons::Stopped);
  EXPECT_EQ(Window().FinishedUnplaced, -1);
  CheckTimetable(true);
}

TEST_F(RunLoopsTest, EditedModesRefuse) {
  const int line = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  const int placed = AddLesson(line);
  const int unplaced = AddLesson(AddLine(AddSubject("LEN"), 0, 0, NoneId));
  PlaceChain(placed, Slot(0, 0));
  StartRun();
  struct Case {
    void (*run)(int);
    int session;
    const char* message;
  };
  // Placing needs an unplaced session and moving a placed one; -1 means that no session was
  // edited.
  const Case cases[] = {
      {PlaceEditedSession, -1, "No hay sesión editada"},
      {PlaceEditedSession, placed, "La sesión editada ya está colocada"},
      {MoveEditedSession, -1, "No hay sesión editada"},
      {MoveEditedSession, unplaced, "La sesión editada no está colocada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Put back to the running state before each call, so the stopped buttons and the flag seen
    // below come from this refusal and not from the previous one.
    Window().Buttons = TGenButtons::Running;
    StoppedByUser = 0;
    c.run(c.session);
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_EQ(Window().Buttons, TGenButtons::Stopped);
    EXPECT_EQ(StoppedByUser, 1);
    EXPECT_EQ(GenerationState, RunStop);
  }
  EXPECT_EQ(Sessions[unplaced].Start, -1);
}

TEST_F(RunLoopsTest, PlaceEditedTakesAnUnplacedSisterAndRetriesAfterAStop) {
  const int line = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  const int first = AddLesson(line);
  const int second = AddLesson(line);
  PlaceChain(first, Slot(0, 0));
  StartRun();
  GenerationState = RunStop;  // left by the failure the user resumes from
  // The session passed is already placed, but its lesson has a second ring that is not, and that
  // one is searched instead. Without such a sister the call is refused, as in the test above.
  PlaceEditedSession(first);
  EXPECT_EQ(Sessions[first].Start, Slot(0, 0));
  EXPECT_GE(Sessions[second].Start, 0);
  EXPECT_EQ(Window().ProgressShown, std::vector<int>{second});
  ExpectFinished(0);
}

// Three rings of one lesson that cannot be placed: the run stops on the
// first; resumed, it passes over all three without a search.
TEST_F(RunLoopsTest, AResumedRunPassesOverTheTwinsOfAFailure) {
  const int good = AddLesson(AddLine(AddSubject("LEN"), AddGroup("G1"), AddTeacher("T1"), NoneId));
  const int closed = AddGroup("G2");
  const int hopeless = AddLine(AddSubject("MAT"), closed, AddTeacher("T2"), NoneId);
  for (int slot = 0; slot < WeekSlots(); ++slot) Groups[closed].Availability[slot] = 'x';
  // The good lesson is session 0 and the twins are 1 to 3, so the downward walk meets all the
  // hopeless ones first.
  const int twins[] = {AddLesson(hopeless), AddLesson(hopeless), AddLesson(hopeless)};
  StartRun();
  Window().TotalTime = 0.5;
  NewWalk("PonerTodas");
  RunPlacementLoop();
  EXPECT_EQ(Window().ProgressShown, std::vector<int>{twins[2]});
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(StopStamp, 0.5);
  // After the failure of session 3 the walk already stands on 2, while the resumed run starts
  // again from LoopResumeSession.
  EXPECT_EQ(CurrentSession, twins[1]);
  EXPECT_NE(Window().Label(TGenLabel::TextoGen).find("NO PUEDO COLOCAR"), std::string::npos);
  EXPECT_EQ(Window().FinishedUnplaced, -1) << "a stopped run does not end";

  CurrentSession = LoopResumeSession;  // what Generar does
  RunPlacementLoop();
  // The list still holds the 3 of the first run; the resumed one adds only 0, so sessions 3, 2 and
  // 1 were passed over.
  EXPECT_EQ(Window().ProgressShown, (std::vector<int>{twins[2], good}));
  EXPECT_GE(Sessions[good].Start, 0);
  ExpectFinished(3);
}

// LastSession 100: the second pass runs with at most 10 sessions left.
TEST_F(RunLoopsTest, SecondPassOnlyWhenFewAreLeft) {
  const int line = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  for (int i = 0; i <= 100; ++i) AddLesson(line);
  StartRun();
  // The two values on either side of the limit: 11 must leave buttons and Potencia alone, 10 must
  // start the pass, which lowers Potencia from 4 to 1.
  for (int unplaced : {11, 10}) {
    SCOPED_TRACE(unplaced);
    // Fixed ones are not searched; the others count as placed.
    for (int s = 0; s <= LastSession; ++s) {
      Sessions[s].Flags = s < unplaced ? 1 : 0;
      // Start is written directly, without entering the grids, since only the number of unplaced
      // sessions matters here. With 11, sessions 0 to 10 are unplaced.
      Sessions[s].Start = s < unplaced ? -1 : 0;
    }
    Window().Buttons = TGenButtons::Running;
    Potencia = 4;
    RunSecondPass();
    EXPECT_EQ(Window().Buttons, unplaced == 10 ? TGenButtons::SecondPass : TGenButtons::Running);
    EXPECT_EQ(Potencia, unplaced == 10 ? 1 : 4);
    EXPECT_EQ(SecondPass, 0);
  }
}

// Three hopeless sessions at the top of 31: the run stops on them, the
// resumed run places the others and leaves them to the second pass, where
// Parar ends the pass and the run ends normally.
TEST_F(RunLoopsTest, PararDuringTheSecondPassEndsTheRunNormally) {
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    AddGroup(("G" + n).c_str());
    AddTeacher(("T" + n).c_str());
  }
  // The 28 lessons are shared out by i % 7, four to each group and its teacher, and every one has
  // its own subject. They take sessions 0 to 27, the hopeless ones 28 to 30.
  for (int i = 0; i < 28; ++i)
    AddLesson(AddLine(AddSubject(("S" + std::to_string(i)).c_str()), i % 7, i % 7, NoneId));
  const int closed = AddGroup("G0");
  const int hopeless = AddLine(AddSubject("MAT"), closed, AddTeacher("T0"), NoneId);
  for (int slot = 0; slot < WeekSlots(); ++slot) Groups[closed].Availability[slot] = 'x';
  for (int i = 0; i < 3; ++i) AddLesson(hopeless);
  StartRun();
  int passCalls = 0;
  Window().OnReadConditions = [&] {
    // Presses Parar the first time the conditions are read during the second pass; reads in the
    // first pass are ignored. The counter also shows afterwards whether the pass went on.
    if (SecondPass && ++passCalls == 1) BPararClick();
  };
  NewWalk("PonerTodas");
  RunPlacementLoop();
  ASSERT_EQ(GenerationState, RunStop);
  ASSERT_EQ(LoopResumeSession, 30);
  CurrentSession = LoopResumeSession;
  RunPlacementLoop();
  EXPECT_EQ(passCalls, 1);
  // The stop is used up by the second pass: the flag is back at 0 and the run reports its end with
  // the three hopeless sessions unplaced.
  EXPECT_EQ(StoppedByUser, 0);
  EXPECT_EQ(SecondPass, 0);
  ExpectFinished(3);
  CheckTimetable(false);
}

TEST_F(RunLoopsTest, CheckAndReorganizeRefusals) {
  FreshTimetable();
  // Remembered because one case sets the count to 0 and the later ones need the real number again.
  const int lines = AssignmentCount;
  struct Case {
    const char* name;
    const char* mode;
    unsigned char solution;
    int lines;
    int answer;  // to the free-text question, 0 none asked
    int result;
    bool textsKept;
  };
  const Case cases[] = {
      {"no solution", "PonerNoColocadas", 0, lines, 0, 0, true},
      {"no assignments", "PonerNoColocadas", 1, 0, 0, 0, true},
      {"free texts cancelled", "PonerTodas", 1, lines, IDCANCEL, 0, true},
      {"free texts kept", "PonerNoColocadas", 1, lines, IDYES, 1, true},
      {"no question in other modes", "MoverMarcadas", 1, lines, 0, 1, true},
      {"free texts dropped", "PonerNoColocadas", 1, lines, IDNO, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessKernelWindow().Clear();
    // Written anew for every case, since a case may drop the free texts; slot 7 is then the sign
    // that they were kept.
    FreeTexts[3].Slot = 7;
    std::snprintf(FreeTexts[3].Lines[0], sizeof FreeTexts[3].Lines[0], "RECREO");
    ModeName = c.mode;
    SolutionExists = c.solution;
    AssignmentCount = c.lines;
    KeysDirty = 1;
    // Set to 1, unlike in SetUp, so that the last check of the case can tell whether the call
    // restored it.
    AutoReorganize = 1;
    if (c.answer) HeadlessKernelWindow().Answers = {c.answer};
    EXPECT_EQ(CheckAndReorganize(), c.result);
    EXPECT_EQ(FreeTexts[3].Slot == 7, c.textsKept);
    // A refusal may show a box of another kind, so the question is recognised by its flags and not
    // by the mere presence of a box.
    const bool asked = !HeadlessKernelWindow().Boxes.empty() &&
                       HeadlessKernelWindow().Boxes.front().Flags == (MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(asked, c.answer != 0);
    EXPECT_EQ(AutoReorganize, 1) << "put back";
  }
  EXPECT_EQ(CountUnplaced(), 0) << "the reorganisation keeps the timetable";
}

}  // namespace
