/*
 * Checks the report that tells a user what placing a lesson or a free text at a slot would
 * displace or violate. Some tests call the line writers directly with rule flags or availability
 * codes; the others set SessionToPlace or FreeTextToPlace, run Analyze and compare the lines, the
 * impossible and conflict results and the moves left in DisplacedSessions. Where StartRun is used,
 * the lesson to place exists before it and whatever stands in the way is placed after it. The
 * moves are global and accumulate, so a test that analyses again calls ClearCombinations first if
 * the earlier analysis recorded any.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "generation/combination_cells.h"
#include "generation/combinations.h"
#include "generation/placement_report.h"
#include "generation/placement_report_lines.h"
#include "generation/run_loops.h"
#include "generation/search_fixture.h"
#include "generation/session_description.h"
#include "kernel/condition_codec.h"
#include "kernel/handles.h"
#include "platform/text/cp1252.h"
#include "solution/placement_rules.h"

namespace {

using TMove = std::tuple<int, int, int>;
using TLines = std::vector<std::string>;

// Expected texts are written in UTF-8; the report holds CP1252.
TLines Cp(std::initializer_list<const char*> lines) {
  TLines result;
  for (const char* l : lines) result.push_back(SourceText(l));
  return result;
}

// The result is a std::string of its own, so it outlives the local buffer.
std::string Desc(int session) {
  char buffer[DescriptionSize];
  return DescribeSession(Sessions[session], buffer);
}

class PlacementReportTest : public OneLessonTest {
 public:
  int list[DisplacedListSize];
  TPlacementReport report;
  int impossible = 0, conflicts = 0;

  // A slot of -1 in FreeTextToPlace means there is no text to place. The free text tests leave
  // SessionToPlace at -1 and set a real slot there, which is enough to turn the analysis to the
  // text.
  void SetUp() override {
    OneLessonTest::SetUp();
    ClearCombinations(1);
    SessionToPlace = -1;
    FreeTextToPlace = {-1, {}, NoneId, NoneId, NoneId, {}, {}};
    PlacementImpossible = 0;
  }
  // These globals outlive the fixture object, so they are put back before the base class takes
  // down its own state.
  void TearDown() override {
    SessionToPlace = -1;
    FreeTextToPlace = {-1, {}, NoneId, NoneId, NoneId, {}, {}};
    PlacementImpossible = 0;
    ClearCombinations(1);
    OneLessonTest::TearDown();
  }
  // Returns the text's index. NoneId stands for an entity the text does not have.
  int AddFreeText(int slot, int teacher, int group, int room) {
    const int i = FreeTextCount++;
    FreeTexts[i] = {static_cast<int16_t>(slot), {}, teacher, group, room, {}, {}};
    return i;
  }
  // Clears the report, the counters and the list, but not DisplacedSessions: moves already
  // recorded stay and new ones are added after them. The tests of a nearly full record depend on
  // this.
  TLines Analyze(int slot) {
    report = {};
    impossible = conflicts = 0;
    std::fill(std::begin(list), std::end(list), -1);
    AnalyzePlacement(report, slot, impossible, conflicts, list);
    return Lines();
  }
  TLines Lines() const { return report.Lines; }
  // The moves as (session, target slot, source slot). A target of -1 takes the session out, a
  // source of -1 means it was not placed before, and FreeTextMove in place of a session marks a
  // free text.
  static std::vector<TMove> Moves() {
    std::vector<TMove> moves;
    for (int i = 0; i < DisplacedCount; ++i)
      moves.emplace_back(DisplacedSessions[i].Session, DisplacedSessions[i].ToSlot, DisplacedSessions[i].FromSlot);
    return moves;
  }
  // The heading line of a lesson's analysis. The target counts hours from 1, so Slot(1, 1) reads
  // MARTES(2.0).
  std::string ToPlace(int session, const char* target) const {
    return SourceText("Para poner ") + Desc(session) + " -> " + target;
  }
};

// However many lines the analyses give, the report keeps them all.
TEST_F(PlacementReportTest, LinesKeep99CharactersAndTheReportEveryLine) {
  const std::string longText(150, 'a');
  AddReportLine(report, "corta");
  AddReportLine(report, longText.c_str());
  EXPECT_EQ(Lines(), (TLines{"corta", std::string(99, 'a')}));
  // Two lines are already there and 998 more make 1000, so the next one is the 1001st.
  for (int i = 2; i < 1000; ++i) AddReportLine(report, "x");
  AddReportLine(report, "la 1001");
  ASSERT_EQ(report.Lines.size(), 1001u);
  EXPECT_EQ(report.Lines.back(), "la 1001");
}

// The flags and the number of listed sessions go in; the lines and whether the placement is
// refused are expected back.
struct TFlagCase {
  int flags;
  int listed;
  TLines lines;
  bool impossible;
};

// The lines of each rule result, as CheckPlacement would give it.
TEST_F(PlacementReportTest, RuleResultLines) {
  // Two or three listed sessions pass without a line, ten are refused. The last case has both
  // reasons for refusal and expects both lines, the excess first.
  const TFlagCase cases[] = {
      {0, 3, {}, false},
      {SameDayFlag, 0, Cp({"MAT  G1   , ya existe en ese día."}), false},
      {DayMaximumFlag, 0, Cp({"Más horas de las permitidas por profesor y día para  T1"}), false},
      {BreakFlag, 0, Cp({"MAT  G1   , se colocará sobre un corte."}), false},
      {TeacherBuildingFlag, 0, Cp({"MAT  G1   , cambiará de edificio el profesor."}), false},
      {GroupBuildingFlag, 0, Cp({"MAT  G1   , cambiará de edificio el grupo."}), false},
      {SameDayFlag | BreakFlag | GroupBuildingFlag, 2,
       Cp({"MAT  G1   , ya existe en ese día.", "MAT  G1   , se colocará sobre un corte.",
           "MAT  G1   , cambiará de edificio el grupo."}),
       false},
      {NoFitFlag, 0, Cp({"Parte de la sesión no cabe."}), true},
      {0, 10, Cp({"Exceso de sesiones para desplazar."}), true},
      {NoFitFlag, 12, Cp({"Exceso de sesiones para desplazar.", "Parte de la sesión no cabe."}), true},
  };
  for (const TFlagCase& c : cases) {
    // Packs both inputs into one number to identify the failing case.
    SCOPED_TRACE(c.flags * 256 + c.listed);
    report = {};
    const bool refused = ReportRefusals(report, Sessions[lesson], Slot(0, 0), c.listed, c.flags);
    EXPECT_EQ(refused, c.impossible);
    // Rule conflicts are asked for only when nothing refuses the placement; their result tells
    // whether a line was added.
    if (!refused) {
      EXPECT_EQ(ReportRuleConflicts(report, Sessions[lesson], c.flags), !c.lines.empty());
    }
    EXPECT_EQ(Lines(), c.lines);
  }
}

struct TCodeCase {
  int code;
  const char* line;  // null: none
};

// The entities named are those the lesson occupies: reassigned group G2,
// chosen teacher T2, no room at all (an empty name).
TEST_F(PlacementReportTest, AvailabilityCodeLines) {
  // Each change makes the name come from somewhere other than the line: the reassigned group
  // replaces G1, and ChooseId makes ChosenTeacher count.
  TSessionRec& s = Sessions[lesson];
  s.ReassignedGroup = g2;
  s.Teacher = ChooseId;
  s.ChosenTeacher = t2;
  s.Room = NoneId;
  // These lists supply the text in parentheses for codes -10, -11 and -13. With no room there is
  // no list to read, so -12 expects empty parentheses.
  CopyField(Groups[g2].Conditions, ConditionListSize, "Ax24T@@@");
  CopyField(Teachers[t2].Conditions, ConditionListSize, "@p03");
  CopyField(Assignments[line].Conditions, ConditionListSize, "Bx24");
  // Codes 1 and -9 must add no line and return false.
  const TCodeCase cases[] = {
      {1, nullptr},
      {-9, nullptr},
      {-1, "Celda prohibida para el grupo G2"},
      {-2, "Celda prohibida para el profesor T2"},
      {-3, "Celda prohibida para el aula "},
      {-4, "Celda no deseada por el grupo G2"},
      {-5, "Celda no deseada por el profesor T2"},
      {-6, "Celda no deseada para el aula "},
      {-7, "Celda prohibida para la asignatura MAT"},
      {-8, "Celda no deseada para la asignatura MAT"},
      {-10, "No se cumplen pref (Lx(1,2)--Alt) del grupo G2"},
      {-11, "No se cumplen pref (p(0,1½)) del profesor T2"},
      {-12, "No se cumplen pref () del aula "},
      {-13, "No se cumplen pref (Mx(1,2)) de la asignatura MAT"},
  };
  for (const TCodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    report = {};
    EXPECT_EQ(ReportAvailability(report, s, c.code), c.line != nullptr);
    EXPECT_EQ(Lines(), c.line ? Cp({c.line}) : TLines{});
  }
  // A subject set on the session itself takes over from the line's: with 70000 the name MAT gives
  // way to an empty one.
  s.Subject = 70000;
  report = {};
  ReportAvailability(report, s, -7);
  EXPECT_EQ(Lines(), Cp({"Celda prohibida para la asignatura "}));
}

// A free text has its own line writer, for which -7, a subject code for lessons, gives nothing.
// The doubled spaces in the -2 and -3 lines belong to the expected text and differ from the
// lesson's wording.
TEST_F(PlacementReportTest, FreeTextAvailabilityCodeLines) {
  FreeTextToPlace = {4, {}, t1, g1, NoneId, {}, {}};
  const TCodeCase cases[] = {
      {1, nullptr},
      {-7, nullptr},
      {-1, "Celda prohibida para el grupo G1"},
      {-2, "Celda prohibida para el profesor  T1"},
      {-3, "Celda prohibida para el aula  "},
      {-4, "Celda no deseada por el grupo G1"},
      {-5, "Celda no deseada por el profesor T1"},
      {-6, "Celda no deseada para el aula "},
  };
  for (const TCodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    report = {};
    EXPECT_EQ(ReportFreeTextAvailability(report, c.code), c.line != nullptr);
    EXPECT_EQ(Lines(), c.line ? Cp({c.line}) : TLines{});
  }
}

// SessionCapacity is the first index past the session table and must be turned away like -1. All
// three cases stop before a move is recorded, which is why the loop needs no ClearCombinations.
TEST_F(PlacementReportTest, NothingToPlaceOrAlreadyPlacedIsImpossible) {
  const int placed = Place(line, Slot(1, 1));
  const struct {
    int session;
    const char* line;
  } cases[] = {{-1, "Sesión desconocida."}, {SessionCapacity, "Sesión desconocida."}, {placed, "Sesión ya colocada."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.session);
    SessionToPlace = c.session;
    EXPECT_EQ(Analyze(Slot(0, 0)), Cp({c.line}));
    EXPECT_EQ(impossible, 1);
    EXPECT_EQ(PlacementImpossible, 1);
    EXPECT_EQ(conflicts, 0);
    EXPECT_EQ(DisplacedCount, 0);
  }
}

TEST_F(PlacementReportTest, AFreeCellNamesTheTargetAndRecordsTheMove) {
  StartRun();
  SessionToPlace = lesson;
  // A leftover refusal that the analysis has to clear.
  PlacementImpossible = 1;
  EXPECT_EQ(Analyze(Slot(1, 1)), (TLines{ToPlace(lesson, "MARTES(2.0)")}));
  EXPECT_EQ(impossible + conflicts + PlacementImpossible, 0);
  // The lesson was not placed before, so its source is -1.
  EXPECT_EQ(Moves(), (std::vector<TMove>{{lesson, Slot(1, 1), -1}}));
  EXPECT_EQ(Sessions[lesson].Start, -1) << "the analysis places nothing";
}

// A ring in the way is named by its first unit, recorded from its lowest
// index and lowest start, and its assignment is the one to re-place.
TEST_F(PlacementReportTest, ARingInTheWayIsListedAndRecorded) {
  StartRun();
  // The 0 leaves the ring movable and the 2 gives it two units, at hours 0 and 1. The lesson wants
  // hour 1, where the second unit lies, yet the line and the move name the first unit and Slot(1,
  // 0).
  const int other = Place(AddLine(len, g1, t2, r2), Slot(1, 0), 0, 2);
  SessionToPlace = lesson;
  EXPECT_EQ(Analyze(Slot(1, 1)), (TLines{ToPlace(lesson, "MARTES(2.0)"), "Es necesario desplazar: ", " - " + Desc(other)}));
  EXPECT_EQ(conflicts, 1);
  EXPECT_EQ(impossible, 0);
  EXPECT_EQ(Moves(), (std::vector<TMove>{{lesson, Slot(1, 1), -1}, {other, -1, Slot(1, 0)}}));
}

// Only a fixed session of the lesson's own group, teacher or room is
// named; two lessons without a room do not share one.
TEST_F(PlacementReportTest, AFixedSessionInTheWayEndsTheAnalysis) {
  const int roomless = AddLine(mat, g1, t1, NoneId);
  const int toPlace = AddLesson(roomless);
  StartRun();
  const int fixed = Place(AddLine(len, g2, t1, r2), Slot(2, 2), 1);
  // Shares neither group nor teacher with the lesson, and both lack a room; NoneId on both sides
  // must not count as a clash.
  Place(AddLine(len, AddGroup("G3"), t2, NoneId), Slot(2, 2), 1);
  // Has the lesson's group, but starts one hour after the single hour the lesson takes.
  Place(AddLine(len, g1, t2, r2), Slot(2, 3), 1);
  SessionToPlace = toPlace;
  EXPECT_EQ(Analyze(Slot(2, 2)),
            (TLines{ToPlace(toPlace, "MIERCOLES(3.0)"),
                    SourceText("Es necesario desplazar una sesión fija: (") + Desc(fixed) + ")"}));
  EXPECT_EQ(impossible, 1);
  EXPECT_EQ(PlacementImpossible, 1);
  // The one move is the lesson's own; the fixed session is never recorded as displaced.
  EXPECT_EQ(Moves().size(), 1u);
}

// A fixed lesson in the way is named when it began earlier or lies under
// a later hour of the lesson too, once however many of its hours are hit.
TEST_F(PlacementReportTest, AFixedLessonOverAnyCellOfTheLessonIsNamedOnce) {
  const int twoHours = AddLesson(AddLine(mat, g1, t1, r1), 2);
  StartRun();
  // Its units lie at hours 1, 2 and 3. The lesson covers 2 and 3, so the first unit hit is earlier
  // + 1, and that is the one named.
  const int earlier = Place(AddLine(len, g2, t1, r2), Slot(2, 1), 1, 3);  // hours 2 and 3 hit
  const int later = Place(AddLine(len, g1, t2, r1), Slot(2, 3), 1);
  SessionToPlace = twoHours;
  const TLines lines = Analyze(Slot(2, 2));
  const std::string fixedLine = SourceText("Es necesario desplazar una sesión fija: (");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), fixedLine + Desc(earlier + 1) + ")"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), fixedLine + Desc(later) + ")"), 1);
  // Counts lines by how they begin, so a second line for the unit at hour 3 would show up as a
  // third match.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(fixedLine, 0) == 0; }),
            2);
  EXPECT_EQ(impossible, 1);
}

// The free texts under every cell the lesson covers go when they hold an
// entity the lesson will occupy (here its reassigned teacher T1).
TEST_F(PlacementReportTest, FreeTextsUnderTheLessonAreDeleted) {
  const int line2 = AddLine(mat, g1, t2, r1);
  const int twoUnits = AddLesson(line2, 2);
  // Both units need the change, since each session carries its own reassignment.
  for (int u = 0; u < 2; ++u) Sessions[twoUnits + u].ReassignedTeacher = t1;
  StartRun();
  // The first two texts hold T1 in the lesson's two hours and go. The other three stay: T2 is the
  // line's teacher but has been replaced, Slot(2, 2) is past the lesson's end, and the last text
  // holds no entity.
  AddFreeText(Slot(2, 0), t1, g2, NoneId);
  AddFreeText(Slot(2, 1), t1, NoneId, r2);
  AddFreeText(Slot(2, 0), t2, NoneId, NoneId);
  AddFreeText(Slot(2, 2), t1, NoneId, NoneId);
  AddFreeText(Slot(2, 0), NoneId, NoneId, NoneId);
  SessionToPlace = twoUnits;
  // The lines give the deleted text's own entities, G2 and R2 included, though the lesson uses
  // neither. Day and hour count from 1.
  EXPECT_EQ(Analyze(Slot(2, 0)),
            (TLines{ToPlace(twoUnits, "MIERCOLES(1.0)"),
                    SourceText("Se eliminará un texto del prof: T1 grupo: G2 y aula: . dia: 3 hora: 1.0"),
                    SourceText("Se eliminará un texto del prof: T1 grupo:  y aula: R2. dia: 3 hora: 2.0")}));
  EXPECT_EQ(conflicts, 1);
  EXPECT_EQ(Moves(), (std::vector<TMove>{{twoUnits, Slot(2, 0), -1},
                                         {FreeTextMove, -1, Slot(2, 0)},
                                         {FreeTextMove, -1, Slot(2, 1)}}));
}

// Each lesson of a connection ring is analysed; later units are not.
TEST_F(PlacementReportTest, EveryLessonOfAConnectionRing) {
  const int connected = AddLesson(AddLine(len, g2, t2, r2));
  // The two Next links point at each other and close a ring of two lessons from different lines.
  Sessions[lesson].Next = connected;
  Sessions[connected].Next = lesson;
  // Two units of one line also form a ring, but only its first unit gets a heading.
  const int split = AddLesson(AddLine(len, g1, t2, r2), 2);
  StartRun();
  SessionToPlace = lesson;
  EXPECT_EQ(Analyze(Slot(0, 0)), (TLines{ToPlace(lesson, "LUNES(1.0)"), ToPlace(connected, "LUNES(1.0)")}));
  ClearCombinations(1);
  SessionToPlace = split;
  EXPECT_EQ(Analyze(Slot(0, 0)), (TLines{ToPlace(split, "LUNES(1.0)")}));
}

// A free text under two lessons of a connection goes once.
TEST_F(PlacementReportTest, AFreeTextUnderTwoConnectedLessonsIsDeletedOnce) {
  const int connected = AddLesson(AddLine(len, g2, t2, r2));
  Sessions[lesson].Next = connected;
  Sessions[connected].Next = lesson;
  StartRun();
  // T1 belongs to the first lesson and G2 to the connected one, so both of them meet this text.
  AddFreeText(Slot(0, 0), t1, g2, NoneId);
  SessionToPlace = lesson;
  const TLines lines = Analyze(Slot(0, 0));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       SourceText("Se eliminará un texto del prof: T1 grupo: G2 y aula: . dia: 1 hora: 1.0")),
            1);
  const std::vector<TMove> moves = Moves();
  EXPECT_EQ(std::count(moves.begin(), moves.end(), TMove{FreeTextMove, -1, Slot(0, 0)}), 1);
}

// With the line's other lesson on Tuesday, Wednesday breaks the alternation and Thursday, one day
// further on, does not. The breach counts as a conflict, not as a refusal.
TEST_F(PlacementReportTest, AlternationWithAPlacedLessonOfTheLine) {
  StartRun();
  AssignmentWork = static_cast<TAssignmentWork*>(ModelAlloc(sizeof(TAssignmentWork) * AssignmentCapacity));
  ASSERT_NE(AssignmentWork, nullptr);
  AssignmentWork[line].TotalSessions = 3;
  Place(line, Slot(1, 0));
  SessionToPlace = lesson;
  EXPECT_EQ(Analyze(Slot(2, 0)),
            (TLines{ToPlace(lesson, "MIERCOLES(1.0)"), "La alternancia no se cumple para MAT  G1  "}));
  EXPECT_EQ(conflicts, 1);
  // Drops the moves of the Wednesday analysis before the next one.
  ClearCombinations(1);
  EXPECT_EQ(Analyze(Slot(3, 0)), (TLines{ToPlace(lesson, "JUEVES(1.0)")}));
}

// The working record keeps 200 moves: a placement needing more is refused
// rather than recorded in part.
TEST_F(PlacementReportTest, MovesBeyondTheWorkingRecordMakeItImpossible) {
  StartRun();
  const int other = Place(AddLine(len, g1, t2, r2), Slot(0, 0));
  const struct {
    int taken;
    TLines lines;
  } cases[] = {
      {199, {ToPlace(lesson, "LUNES(1.0)"), "Es necesario desplazar: ", "Exceso de sesiones para desplazar."}},
      {200, {"Exceso de sesiones para desplazar."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    ClearCombinations(1);
    // Filler that only takes up places in the record.
    for (int i = 0; i < c.taken; ++i) DisplacedSessions[i] = {other, -1, 0};
    DisplacedCount = c.taken;
    SessionToPlace = lesson;
    EXPECT_EQ(Analyze(Slot(0, 0)), c.lines);
    EXPECT_EQ(impossible, 1);
    EXPECT_EQ(PlacementImpossible, 1);
    // Both cases end with the record exactly full, never beyond it.
    EXPECT_EQ(DisplacedCount, MovesPerCombination);
  }
}

// A free text replaces the session of its teacher and the other free
// texts of its teacher at the cell.
TEST_F(PlacementReportTest, AFreeTextDisplacesWhatHoldsItsEntities) {
  StartRun();
  const int under = Place(AddLine(len, g2, t1, r2), Slot(0, 0));
  AddFreeText(Slot(0, 0), t1, NoneId, NoneId);
  // Shares no entity with the new text, so it stays; G2 matters to the lesson underneath but not
  // to the text being placed.
  AddFreeText(Slot(0, 0), t2, g2, NoneId);
  // The text carries Friday's slot but is analysed at Monday's. The heading and the move use the
  // analysed slot, and the source stays -1.
  FreeTextToPlace = {static_cast<int16_t>(Slot(4, 0)), {}, t1, NoneId, NoneId, {}, {}};
  EXPECT_EQ(Analyze(Slot(0, 0)),
            (TLines{"Para poner texto en LUNES(1.0)",
                    SourceText("Se eliminará un texto del prof: T1 grupo:  y aula: . dia: 1 hora: 1.0"),
                    "Es necesario desplazar: ", " - " + Desc(under)}));
  EXPECT_EQ(impossible, 0);
  EXPECT_EQ(conflicts, 1);
  // The new text comes first, then the text it deletes, then the session, in the order of the
  // lines.
  EXPECT_EQ(Moves(), (std::vector<TMove>{{FreeTextMove, Slot(0, 0), -1}, {FreeTextMove, -1, Slot(0, 0)},
                                         {under, -1, Slot(0, 0)}}));
}

// A text put over a text it shares some rows with takes it from those rows
// only; the others keep it, and the line names only the rows that lose it.
TEST_F(PlacementReportTest, AFreeTextOverASharedTextNamesTheRowsThatLoseIt) {
  StartRun();
  AddFreeText(Slot(0, 0), t1, g2, r2);
  const struct {
    int teacher, group, room;
    const char* line;
  } cases[] = {
      {NoneId, g2, NoneId, "Se eliminará un texto del prof:  grupo: G2 y aula: . dia: 1 hora: 1.0"},
      {t1, NoneId, r2, "Se eliminará un texto del prof: T1 grupo:  y aula: R2. dia: 1 hora: 1.0"},
      {t1, g2, r1, "Se eliminará un texto del prof: T1 grupo: G2 y aula: . dia: 1 hora: 1.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ClearCombinations(1);
    FreeTextToPlace = {static_cast<int16_t>(Slot(4, 0)), {}, c.teacher, c.group, c.room, {}, {}};
    EXPECT_EQ(Analyze(Slot(0, 0)), (TLines{"Para poner texto en LUNES(1.0)", SourceText(c.line)}));
  }
}

// The second fixed session, at the same hour, shares nothing with a text that has only a teacher,
// so just the session of T1 is named.
TEST_F(PlacementReportTest, AFreeTextOnAFixedSessionOfItsTeacherIsImpossible) {
  StartRun();
  const int fixed = Place(AddLine(len, g2, t1, r2), Slot(0, 0), 1);
  Place(AddLine(len, AddGroup("G3"), t2, r1), Slot(0, 0), 1);
  FreeTextToPlace = {static_cast<int16_t>(Slot(4, 0)), {}, t1, NoneId, NoneId, {}, {}};
  EXPECT_EQ(Analyze(Slot(0, 0)),
            (TLines{"Para poner texto en LUNES(1.0)",
                    SourceText("Es necesario desplazar una sesión fija: (") + Desc(fixed) + ")"}));
  EXPECT_EQ(impossible, 1);
  EXPECT_EQ(PlacementImpossible, 1);
}

// Each displaced session once, at its last move; placed rings, free texts
// and indices outside the sessions are not displaced assignments.
TEST_F(PlacementReportTest, DisplacedAssignmentsTakeEachSessionOnce) {
  const int a2 = AddLine(len, g2, t2, r2);
  const int a3 = AddLine(len, g1, t2, r2);
  const int s2 = AddLesson(a2);
  const int s3 = AddLesson(a3);
  // A filler value that shows whether the unused entries are really overwritten with -1.
  std::fill(std::begin(DisplacedAssignments), std::end(DisplacedAssignments), 77);
  // Set away from the working combination so that the last check can see it come back.
  CurrentCombination = 0;
  // The first move has a target, so that lesson is placed and not displaced. The session s2
  // appears third and fifth and counts at the fifth, after s3, which puts a3 before a2 in the
  // result.
  const TCombinationMove moves[] = {{lesson, 4, -1}, {FreeTextMove, -1, 2}, {s2, -1, 6},
                                    {s3, -1, 8},     {s2, -1, 6},           {SessionCapacity, -1, 3}};
  std::copy(std::begin(moves), std::end(moves), DisplacedSessions);
  DisplacedCount = 6;
  CollectDisplacedAssignments();
  EXPECT_EQ(std::vector<int>(DisplacedAssignments, DisplacedAssignments + 3), (std::vector<int>{a3, a2, -1}));
  // Looks at the whole array: beyond the two assignments found, everything must be -1.
  EXPECT_EQ(std::count(std::begin(DisplacedAssignments), std::end(DisplacedAssignments), -1), 203);
  EXPECT_EQ(CurrentCombination, WorkingCombination);
}

}  // namespace
