// The preferences panel: whose preferences it shows, typing codes into the
// grid, the macro line laid over it, the commits to the tables and the
// model, and its own clipboard.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/form_pref.h"
#include "dataentry/table_fields.h"
#include "kernel/condition_codec.h"
#include "kernel/key_resolution.h"
#include "platform/core/abort.h"
#include "kernel/window_services.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

// Sets up a week of 5 days and 6 hours with two teachers, one group, one room and two lines with
// equal codes. Availability strings hold two characters an hour, one for each half, so this week
// takes 5 * 6 * 2 = 60 of them. The grid likewise has two columns a day: column 1 is the first
// half of Monday's hours and column 9 the first half of Friday's.
class FormPrefTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    DayCount = 5;
    HourCount = 6;
    HalfHourMode = 0;
    UsePreferenceMacros = 1;
    AddSubject(0, "MAT");
    AddEntity(Teachers, TeacherCount, 0, "P1");
    AddEntity(Teachers, TeacherCount, 1, "P2");
    AddEntity(Groups, GroupCount, 0, "1A");
    AddEntity(Rooms, RoomCount, 0, "A1");
    AddLine(0, "MAT", "1A", "P1");
    AddLine(1, "MAT", "1A", "P1");  // the same codes, connection and conditions
    KeysDirty = 1;
  }
  void TearDown() override {
    // These settings are globals that single tests switch on, so they are put back here or they
    // would leak into the next test.
    HalfHourMode = 0;
    UsePreferenceMacros = 0;
    UsePrGrAsView = 0;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // The panel on that page, on the record of that abbreviation.
  TFormPref& PanelOn(TMarcoDatos& w, TTabSheet* page, TTable* table, const char* abbrev) {
    w.PageControl->SelectPage(page);
    EXPECT_TRUE(table->Locate("ABREV", {TValue(abbrev)}));
    w.ShowPreferencesPanel();
    auto* panel = dynamic_cast<TFormPref*>(FormPref);
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  // The panel on the assignment page, the cursor on that column of row n.
  TFormPref& PanelOnLine(TMarcoDatos& w, int n, const char* column) {
    w.PageControl->SelectPage(w.TabAsig);
    w.ShowPreferencesPanel();
    // The row is counted from the top of the table in its own order, starting at 0; it is not an
    // index into Assignments. The cursor and column are set first, then ShowLinePreferences brings
    // the panel to them.
    DataMod->TablaAsig->First();
    DataMod->TablaAsig->MoveBy(n);
    w.DBGridAsig->SetSelectedField(column);
    w.ShowLinePreferences();
    return *dynamic_cast<TFormPref*>(FormPref);
  }

  // Only types into the cell's editor. The edit ends when the active cell changes, so a test moves
  // to another cell before it looks at the result.
  static void Type(TFormPref& p, int row, int col, const char* keys) {
    p.gridPref->SetActiveCell(row, col);
    p.gridPref->TypeText(keys);
  }

  // Reads what the grid displays, with the macro line laid over it, which can differ from the
  // availability string underneath.
  static std::string Shown(const TFormPref& p, int row, int col) {
    return std::string(1, p.ShownCells[TFormPref::CellSlot(row, col)]);
  }
};

// A column whose code names an existing record shows that record. "A*" and a teacher code of "*"
// name none, so the panel falls back to the line's subject, MAT. The group code "9Z" matches no
// group and gives no owner at all: kind 0 and an empty abbreviation.
TEST_F(FormPrefTest, TheOwnerFollowsTheColumnOfTheAssignmentPage) {
  Copy(Assignments[0].RoomCodes[0], 5, "A1");
  Copy(Assignments[0].RoomCodes[1], 5, "A*");
  Copy(Assignments[1].TeacherCode, 5, "*");
  Copy(Assignments[1].GroupCode, 5, "9Z");
  HasRoomLists = 1;  // the columns of the further rooms show
  TMarcoDatos& w = MakeWindow();
  const struct {
    int row;
    const char* column;
    char kind;
    const char* owner;
  } cases[] = {
      {0, "GRUP", 'g', "1A"}, {0, "PROF", 'p', "P1"}, {0, "AULA0", 'a', "A1"}, {0, "AULA1", 's', "MAT"},
      {0, "ASIG", 's', "MAT"}, {1, "PROF", 's', "MAT"}, {1, "GRUP", 0, ""},
  };
  for (const auto& c : cases) {
    TFormPref& p = PanelOnLine(w, c.row, c.column);
    EXPECT_EQ(p.OwnerKind, c.kind) << c.row << " " << c.column;
    EXPECT_EQ(FieldString(p.OwnerAbbrev, 5), c.owner) << c.row << " " << c.column;
  }
}

// Two lines with the same codes each show their own line, by ID.
TEST_F(FormPrefTest, EachOfTwoIdenticalLinesShowsItself) {
  Assignments[1].Conditions[0] = 0;
  // Copies the four characters without a terminator, so the zero after them is written separately.
  std::memcpy(Assignments[1].Conditions, "Ax24", 4);
  Assignments[1].Conditions[4] = 0;
  TMarcoDatos& w = MakeWindow();
  TFormPref& first = PanelOnLine(w, 0, "ASIG");
  EXPECT_EQ(first.Assignment, &Assignments[Number(DataMod->TablaAsig, "ID")]);
  // The pointer is saved before the next call, which moves the panel to the other line.
  const TAssignmentRec* a = first.Assignment;
  TFormPref& second = PanelOnLine(w, 1, "ASIG");
  EXPECT_NE(second.Assignment, a);
  EXPECT_EQ(second.Assignment, &Assignments[Number(DataMod->TablaAsig, "ID")]);
}

// Both lines stand in the cell of P1 and 1A; the panel's macro line writes
// the one the cell shows, whatever record TablaAsig stands on.
TEST_F(FormPrefTest, OnTheCrossTableTheMacroLineWritesOnlyTheCellsLine) {
  UsePrGrAsView = 1;
  ResolveAssignmentKeys();
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabPGA);
  ASSERT_TRUE(w.OvcTablePGA->SetActiveCell(1, 1));
  auto* p = dynamic_cast<TFormPref*>(FormPref);
  ASSERT_NE(p, nullptr);
  // Either of the two lines may be the one the cell shows, so the test asks for the index and
  // derives the other as 1 - shown.
  const int shown = w.CrossCellGet(1, 1);
  ASSERT_TRUE(shown == 0 || shown == 1);
  EXPECT_EQ(p->Assignment, &Assignments[shown]);
  DataModified = 0;
  p->EditPref->SetText("Lx(1,2)");
  p->EditPrefExit(nullptr);
  // The typed hours are stored as half hours, with a letter for the day: "Lx(1,2)" becomes A for
  // Monday, the code x, and 1 * 2 = 2 to 2 * 2 = 4.
  EXPECT_EQ(FieldString(Assignments[shown].Conditions, 41), "Ax24");
  EXPECT_EQ(Assignments[1 - shown].Conditions[0], 0);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(p->EditPref->Text(), "Lx(1,2)");
}

// In whole-hour mode one key fills both halves, and a capital X is stored as "x"; in half-hour
// mode column 2 changes the second half alone. A space steps to the next code, and after 'o' for a
// teacher or '9' for a room the cycle returns to '.'. An unknown key changes nothing, and a line
// takes no codes from the grid.
TEST_F(FormPrefTest, TypedCodesReachTheOwnersStringByModeAndKind) {
  const struct {
    const char* what;
    int halfHours;
    char kind;  // 'p' teacher, 'a' room, 's' line
    char before;
    const char* keys;
    int col;
    std::string first, second;  // the hour's two halves afterwards
  } cases[] = {
      {"one code for the hour", 0, 'p', '.', "X", 1, "x", "x"},
      {"only the half", 1, 'p', '.', "x", 2, ".", "x"},
      {"invalid key", 0, 'p', '.', "q", 1, ".", "."},
      {"teacher cycle ends", 0, 'p', 'o', " ", 1, ".", "."},
      {"room cycle ends", 0, 'a', '9', " ", 1, ".", "."},
      {"room capacity", 0, 'a', '.', "7", 1, "7", "7"},
      {"line undone", 0, 's', '.', "x", 1, ".", "."},
  };
  for (const auto& c : cases) {
    HalfHourMode = c.halfHours;
    TEntityRec& owner = c.kind == 'a' ? Rooms[0] : Teachers[0];
    std::memset(owner.Availability, '.', SlotsPerWeek);
    owner.Availability[0] = owner.Availability[1] = c.before;
    TMarcoDatos& w = MakeWindow();
    TFormPref& p = c.kind == 's'   ? PanelOnLine(w, 0, "ASIG")
                   : c.kind == 'a' ? PanelOn(w, w.TabAulas, DataMod->TablaAula, "A1")
                                   : PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
    DataModified = 0;
    Type(p, 1, c.col, c.keys);
    p.gridPref->SetActiveCell(3, 1);  // leaving the cell ends the edit
    // The flag is set in every case here, even for the invalid key and for the line whose typing
    // is undone.
    EXPECT_EQ(DataModified, 1) << c.what;
    if (c.kind == 's') {
      EXPECT_EQ(Shown(p, 1, 1), ".") << c.what;
      continue;
    }
    // Leaving the grid commits the panel's own copy to the model and to the table, so both are
    // compared.
    p.gridPrefExit(nullptr);
    EXPECT_EQ(std::string(owner.Availability, 2), c.first + c.second) << c.what;
    TTable* table = c.kind == 'a' ? DataMod->TablaAula : DataMod->TablaProf;
    EXPECT_EQ(ColumnText(table, "CUAD1").substr(0, 2), c.first + c.second) << c.what;
  }
}

// "Lz(0,1)" covers Monday's first hour. The "p" typed there is dropped, not stored beneath the
// macro: the cell goes on showing "z", and once the item is removed it shows '.' and not "p".
TEST_F(FormPrefTest, AMacroCoveredCellKeepsTheMacroCodeUntilTheItemGoes) {
  TMarcoDatos& w = MakeWindow();
  TFormPref& p = PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
  p.EditPref->SetText("Lz(0,1)");
  p.EditPrefExit(nullptr);
  EXPECT_EQ(Shown(p, 1, 1), "z");
  EXPECT_EQ(ColumnText(DataMod->TablaProf, "PREF"), "Lz(0,1)");
  EXPECT_EQ(FieldString(Teachers[0].Conditions, 41), "Az02");
  Type(p, 1, 1, "p");
  p.gridPref->SetActiveCell(4, 1);
  EXPECT_EQ(Shown(p, 1, 1), "z");
  EXPECT_EQ(Teachers[0].Availability[0], '.');
  p.EditPref->SetText("");
  p.EditPrefExit(nullptr);
  EXPECT_EQ(Shown(p, 1, 1), ".");
  EXPECT_EQ(Teachers[0].Conditions[0], 0);
}

// Two characters an hour give 5 * 6 * 2 = 60, all in CUAD1, and 7 * 20 * 2 = 280, split into 200
// in CUAD1 and the remaining 80 in CUAD2. The mark is put in the last slot, 59 or 279, so a commit
// that stopped early would lose it.
TEST_F(FormPrefTest, TheGridFillsCuadOneAndTwoByTheWeeksSize) {
  const struct {
    int days, hours;
    std::size_t first, second;
  } cases[] = {{5, 6, 60, 0}, {7, 20, 200, 80}};
  for (const auto& c : cases) {
    DayCount = c.days;
    HourCount = c.hours;
    TMarcoDatos& w = MakeWindow();
    TFormPref& p = PanelOn(w, w.TabProfes, DataMod->TablaProf, "P2");
    p.Availability[c.first + c.second - 1] = 'x';
    p.gridPrefExit(nullptr);
    EXPECT_EQ(ColumnText(DataMod->TablaProf, "CUAD1").size(), c.first);
    EXPECT_EQ(ColumnText(DataMod->TablaProf, "CUAD2").size(), c.second);
    EXPECT_EQ(Teachers[1].Availability[c.first + c.second - 1], 'x');
  }
}

// One text is offered to three kinds of owner. The teacher keeps only the x item, the room also
// keeps the capacity item with the digit, and the line also keeps Alt. The items typed with spaces
// come back one to a line.
TEST_F(FormPrefTest, AltAndCapacityItemsStayOnlyWithTheirOwnerKind) {
  const struct {
    char kind;
    const char* stored;
  } cases[] = {{'p', "Lx(1,2)"}, {'a', "Lx(1,2)\r\nL3(1,2)"}, {'s', "Lx(1,2)\r\nAlt"}};
  for (const auto& c : cases) {
    TMarcoDatos& w = MakeWindow();
    TFormPref& p = c.kind == 's'   ? PanelOnLine(w, 0, "ASIG")
                   : c.kind == 'a' ? PanelOn(w, w.TabAulas, DataMod->TablaAula, "A1")
                                   : PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
    p.EditPref->SetText("Lx(1,2) Alt L3(1,2)");
    p.EditPrefExit(nullptr);
    EXPECT_EQ(p.EditPref->Text(), c.stored) << c.kind;
  }
}

TEST_F(FormPrefTest, OnlyAChangedCommitSetsDataModified) {
  TMarcoDatos& w = MakeWindow();
  TFormPref& p = PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
  DataModified = 0;
  // Leaving the macro line and the grid with nothing changed must not mark the data as modified.
  p.EditPrefExit(nullptr);
  p.gridPrefExit(nullptr);
  EXPECT_EQ(DataModified, 0);
  p.EditPref->SetText("Lx(1,2)");
  p.EditPrefExit(nullptr);
  EXPECT_EQ(DataModified, 1);
  DataModified = 0;
  // Writes straight into the panel's copy, so the commit on leaving the grid is what finds the
  // difference and sets the flag.
  p.Availability[2] = 'p';
  p.gridPrefExit(nullptr);
  EXPECT_EQ(DataModified, 1);
}

TEST_F(FormPrefTest, AConditionListLongerThanTheColumnStaysWhole) {
  // Ten items of four characters make 40, and with the closing zero the list takes 41 bytes.
  // Written out as text it passes 80 characters, so the panel has to show it from the model.
  const char list[] = "Ax24Bx24Cx24Dx24Ex24Ax46Bx46Cx46Dx46Ex46";
  std::memcpy(Teachers[0].Conditions, list, sizeof list);
  TMarcoDatos& w = MakeWindow();
  TFormPref& p = PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
  char whole[ConditionTextSize];
  ConditionsToText(list, whole);
  ASSERT_GT(std::strlen(whole), 80u);
  EXPECT_EQ(p.EditPref->Text(), whole);
  EXPECT_EQ(Shown(p, 3, 9), "x");  // Friday, third hour: the tenth item
  // Entering and leaving the panel without an edit must not write a shortened text back over the
  // list.
  p.FormActivate(nullptr);
  p.FormDeactivate(nullptr);
  EXPECT_STREQ(Teachers[0].Conditions, list);
  // One more character makes it a changed text that is too long. The exit is refused with a single
  // box that names the limit of 80, while the typed text stays in the edit and the model keeps its
  // old list.
  p.EditPref->SetText(std::string(whole) + "X");
  EXPECT_THROW(p.EditPrefExit(nullptr), EAbort) << "the focus stays for correction";
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("80"), std::string::npos);
  EXPECT_EQ(p.EditPref->Text(), std::string(whole) + "X");
  EXPECT_STREQ(Teachers[0].Conditions, list);
  // With the original text back, the page can be left without a refusal. Saving and reading the
  // file then shows that the full list survives there too.
  p.EditPref->SetText(whole);
  w.PageControl->SelectPage(w.TabGrupos);
  const std::string file = start.Path() + "/largo.mir";
  ASSERT_EQ(WriteDataFile(file.c_str()), 1);
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  EXPECT_STREQ(Teachers[0].Conditions, list);
}

TEST_F(FormPrefTest, AGridCopiedFromOneTeacherIsPastedOnAnother) {
  // Slot 4 is the first half of Monday's third hour, at two slots an hour.
  Teachers[0].Availability[4] = 'z';
  Copy(Teachers[1].Name, sizeof Teachers[1].Name, "Ana Ruiz");
  TMarcoDatos& w = MakeWindow();
  TFormPref& p = PanelOn(w, w.TabProfes, DataMod->TablaProf, "P1");
  EXPECT_FALSE(p.BPegar->Enabled());
  p.EditPref->SetText("Mx(1,2)");
  p.EditPrefExit(nullptr);
  p.BCopiarClick(nullptr);
  EXPECT_TRUE(p.BPegar->Enabled());
  // Moving the table to P2 takes the open panel along, so the paste goes to the new owner.
  EXPECT_TRUE(DataMod->TablaProf->Locate("ABREV", {TValue("P2")}));
  EXPECT_EQ(FieldString(p.OwnerAbbrev, 5), "P2");
  p.BPegarClick(nullptr);
  // The paste reaches the model and both table columns at once, without leaving the grid first.
  // "Mx(1,2)" arrives as "Bx24", B being the second day.
  EXPECT_EQ(Teachers[1].Availability[4], 'z');
  EXPECT_EQ(FieldString(Teachers[1].Conditions, 41), "Bx24");
  EXPECT_EQ(ColumnText(DataMod->TablaProf, "PREF"), "Mx(1,2)");
  EXPECT_EQ(ColumnText(DataMod->TablaProf, "CUAD1")[4], 'z');
  w.SetBounds(0, 0, 900, 700);  // the panel stands at the right of its pages
  EXPECT_TRUE(p.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormPref.png"));
  p.BCortarClick(nullptr);
  EXPECT_EQ(Teachers[1].Conditions[0], 0);
  EXPECT_EQ(ColumnText(DataMod->TablaProf, "PREF"), "");
  // After the cut the macro line is already empty in the model and the table; the cleared grid is
  // checked once leaving it has committed the panel's copy.
  p.gridPrefExit(nullptr);
  EXPECT_EQ(Teachers[1].Availability[4], '.');
}

}  // namespace
