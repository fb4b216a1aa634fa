// The teacher / group / subject cross table: what its cells show and how
// they are coloured, the kind buttons, and the edits (typing, the panel,
// drag, cut, paste, delete) as the model, asig.dbf and a saved project
// see them.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/form_pref.h"
#include "dataentry/table_fields.h"
#include "kernel/condition_codec.h"
#include "kernel/key_resolution.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/button_group.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/std_controls.h"
#include "storage/project_file.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the cross table of the data window over a small school: rows are teachers and columns are
// groups until a kind button changes that, and row 0 and column 0 hold the headings. Tests prepare
// the model first, call Show to open the page, then work through the active cell. A cell can have
// several lines behind it and shows one of them. Edits go straight into Assignments, and
// ExpectCommittedAndSaved follows them into asig.dbf and through a saved project.
class CrossTableTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    UsePrGrAsView = 1;
    AddSubjects({"MAT", "FIS", "LEN"});
    SubjectNames[0].BackColor = 0x00FF00;
    AddEntities(Teachers, TeacherCount, {"P1", "P2"});
    AddEntities(Groups, GroupCount, {"1A", "1B"});
    AddLines({{"MAT", "1A", "P1"}, {"FIS", "1A", "P1"}, {"LEN", "1B", "P2"}});
  }
  // Model changes have to be made before this call, which resolves the keys and copies the model
  // into the tables. DataModified is cleared last, so later checks see just the changes the test
  // itself makes.
  void Show() {
    w = &MakeResolvedWindow();
    w->PageControl->SelectPage(w->TabPGA);
    ASSERT_EQ(w->PageControl->ActivePage(), w->TabPGA);
    DataModified = 0;
  }
  TCellTable& Table() { return *w->OvcTablePGA; }
  // Takes row then column, while Cells and CellRect take the column first. SetActiveCell and the
  // colour handler use row then column.
  std::string Cell(int row, int column) { return Table().Cells(column, row); }
  void Activate(int row, int column) { ASSERT_TRUE(Table().SetActiveCell(row, column)); }
  // A press and release of the left button on a cell, or from one cell to
  // another.
  void Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
    // Both rectangles are taken before the press. If the press scrolled the table, the release
    // would land on another cell; the test of the cut row therefore sends its own mouse events.
    const TRect from = Table().CellRect(fromColumn, fromRow);
    const TRect to = Table().CellRect(toColumn, toRow);
    DispatchMouse(&Table(), maDown, from.Left + 2, from.Top + 2);
    DispatchMouse(&Table(), maUp, to.Left + 2, to.Top + 2);
  }
  // Asks the table's colour handler directly, so colours can be checked without painting, even for
  // a cell that does not exist.
  std::pair<TColor, TColor> Colours(int row, int column) {
    TColor back = 0, text = 0;
    Table().OnGetCellAttributes(&Table(), row, column, back, text);
    return {back, text};
  }
  // The page committed into asig.dbf ("ASIG/GRUP/PROF" sorted, IDs apart),
  // then the project saved and read back: the model's lines the same way.
  void ExpectCommittedAndSaved(const Strings& lines) {
    // Expected lines must be given in sorted order, by character code, so lower case comes after
    // upper case. Call this last in a test: reading the project back replaces the model.
    EXPECT_EQ(DataModified, 1);
    // The edits are in the model at this point; asig.dbf is compared after the page has been
    // committed.
    w->CommitActivePage();
    auto table = Open("asig.dbf");
    Strings rows;
    std::set<int> ids;
    for (table->First(); !table->Eof(); table->Next()) {
      rows.push_back(table->FieldByName("ASIG")->AsString() + "/" + table->FieldByName("GRUP")->AsString() + "/" +
                     table->FieldByName("PROF")->AsString());
      EXPECT_TRUE(ids.insert(table->FieldByName("ID")->AsInteger()).second) << "an ID twice";
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, lines) << "asig.dbf";
    const std::string path = start.Path() + "/cruce.mtl";
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
    ASSERT_EQ(ReadDataFile(path.c_str(), false), 1);
    Strings model;
    // Slots whose Id is NoneId are free and do not count as lines.
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId)
        model.push_back(FieldString(Assignments[i].SubjectCode, 5) + "/" + FieldString(Assignments[i].GroupCode, 5) +
                        "/" + FieldString(Assignments[i].TeacherCode, 5));
    std::sort(model.begin(), model.end());
    EXPECT_EQ(model, lines) << "read back";
  }

  // Points to the window the fixture owns and is null until Show is called.
  TMarcoDatos* w = nullptr;
};

TEST_F(CrossTableTest, ACellShowsItsLastLineAndOtraAsigCyclesThroughThePair) {
  Show();
  EXPECT_EQ(Cell(0, 1), "1A");
  EXPECT_EQ(Cell(0, 2), "1B");
  EXPECT_EQ(Cell(2, 0), "P2");
  EXPECT_EQ(Cell(1, 1), "FIS") << "the higher index stays";
  EXPECT_EQ(Cell(2, 2), "LEN");
  EXPECT_EQ(Cell(2, 1), "");
  Activate(1, 1);
  EXPECT_EQ(Colours(1, 1), std::make_pair(0x808080, 0x00FFFF)) << "more lines behind it";
  EXPECT_EQ(w->wwDBLookupComboDlgAsig2->Text(), "FIS");
  // The row fixes the teacher, so the teacher combo is disabled; the subject is what the cell
  // holds and can be changed.
  EXPECT_FALSE(w->wwDBLookupComboDlgProf2->Enabled());
  EXPECT_TRUE(w->wwDBLookupComboDlgAsig2->Enabled());
  w->BOtraAsig->Click();
  EXPECT_EQ(Cell(1, 1), "MAT");
  EXPECT_EQ(w->wwDBLookupComboDlgAsig2->Text(), "MAT");
  w->BOtraAsig->Click();
  EXPECT_EQ(Cell(1, 1), "FIS");
  Activate(2, 2);
  // With two lines the button alternates between them, but with a single line it alternates with
  // an empty cell. The pair stays chosen meanwhile, as the teacher and group texts show.
  w->BOtraAsig->Click();
  EXPECT_EQ(Cell(2, 2), "") << "one line: it and empty in turn";
  EXPECT_EQ(w->wwDBLookupComboDlgProf2->Text(), "P2");
  EXPECT_EQ(w->wwDBLookupComboDlgGrup2->Text(), "1B");
  EXPECT_EQ(Colours(2, 2), std::make_pair(0x808080, 0x00FFFF));
  w->BOtraAsig->Click();
  EXPECT_EQ(Cell(2, 2), "LEN");
  EXPECT_EQ(DataModified, 0) << "looking changes nothing";
}

TEST_F(CrossTableTest, ColoursFollowTheActiveLineItsConnectionAndTheSubject) {
  // MAT of 1A/P1 and LEN of 1B/P2 share connection 7; FIS and the added LEN of 1A/P2 have none.
  // The rows below compare a cell's colours while it or another cell is active.
  Assignments[0].Connection = Assignments[2].Connection = 7;
  Connections[7].BackColor = 0x112233;
  Connections[7].FontColor = 0x445566;
  SubjectNames[1].BackColor = 0x0000FF;
  SubjectNames[1].FontColor = 0x00FF00;
  AddLine(3, "LEN", "1A", "P2");
  Show();
  struct TCase {
    int activeRow, activeColumn, row, column;
    TColor back, text;
  };
  const TCase cases[] = {
      {2, 2, 2, 2, clBlack, clWhite},          // the active line
      {2, 1, 2, 2, 0x112233, 0x445566},        // its connection's colours
      {2, 1, 2, 1, clBlack, clWhite},          // LEN 1A P2, no connection
      {2, 1, 1, 1, 0x0000FF, 0x00FF00},        // FIS: its subject's colours
      {2, 1, 9, 9, clWindow, clBlack},         // no cell
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    Activate(c.activeRow, c.activeColumn);
    EXPECT_EQ(Colours(c.row, c.column), std::make_pair(c.back, c.text));
  }
  // The button works on the active cell, so 1A/P1 is activated to bring up MAT. Then LEN of 1B/P2,
  // also in connection 7, becomes the active line, and MAT takes the black and white of the active
  // line instead of the connection's own colours.
  Activate(1, 1);
  w->BOtraAsig->Click();  // 1A P1 now shows MAT, of connection 7
  Activate(2, 2);
  EXPECT_EQ(Colours(1, 1), std::make_pair(clBlack, clWhite)) << "same connection as the active line";
}

TEST_F(CrossTableTest, TheKindsAreNeverEqualAndAStarTeacherShowsOnlyWithoutTeachers) {
  AddLine(3, "LEN", "1A", "*");
  Show();
  struct TStep {
    TSpeedButton* TMarcoDatos::*button;
    char rows, columns;
  };
  // Each step starts from the result of the one before, beginning with teachers by groups. A click
  // that would put the same kind on both axes is refused: the first, fourth and last steps leave
  // the kinds as they were.
  const TStep steps[] = {
      {&TMarcoDatos::BGrupFilas, 'P', 'G'},  // groups are the columns
      {&TMarcoDatos::BAsigColum, 'P', 'A'},
      {&TMarcoDatos::BGrupFilas, 'G', 'A'},
      {&TMarcoDatos::BGrupColum, 'G', 'A'},
      {&TMarcoDatos::BProfColum, 'G', 'P'},
      {&TMarcoDatos::BAsigFilas, 'A', 'P'},
      {&TMarcoDatos::BProfFilas, 'A', 'P'},
  };
  for (const TStep& s : steps) {
    (w->*s.button)->Click();
    EXPECT_EQ(w->CrossRowKind, s.rows);
    EXPECT_EQ(w->CrossColumnKind, s.columns);
    // The pressed button must agree with the kind in use, even after a refused click. The tags are
    // 1 for teachers, 2 for groups and 3 for subjects.
    EXPECT_EQ(w->GrupoFilas->Pressed()->Tag, s.rows == 'P' ? 1 : s.rows == 'G' ? 2 : 3);
    EXPECT_EQ(w->GrupoColumnas->Pressed()->Tag, s.columns == 'P' ? 1 : s.columns == 'G' ? 2 : 3);
  }
  // The table is now subjects by teachers. The line of teacher "*" belongs to no row or column
  // there, so none of the six cells may show it.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_NE(Cell(r, c), "*");
  // The order matters: subjects are still the rows, so asking for them as columns first would be
  // refused.
  w->BGrupFilas->Click();
  w->BAsigColum->Click();
  ASSERT_EQ(w->CrossRowKind, 'G');
  ASSERT_EQ(w->CrossColumnKind, 'A');
  EXPECT_EQ(Cell(0, 2), "LEN") << "subjects in their table's order";
  EXPECT_EQ(Cell(1, 2), "*") << "1A x LEN";
  EXPECT_EQ(Cell(1, 3), "P1") << "1A x MAT";
}

TEST_F(CrossTableTest, ATableWithoutColumnsGetsItsHeadingsBackWithThem) {
  Show();
  const int groups = w->CrossGroupCount;
  // A count of zero leaves the table with headings and no group columns. Looking up a cell must
  // then give NoneId, and leaving a field of the panel must not create a line.
  w->CrossGroupCount = 0;
  w->BuildCrossTable();
  EXPECT_EQ(w->CrossCellGet(1, 1), NoneId);
  w->EdNHoras->SetText("9");
  w->EditValoresPGAExit(w->EdNHoras);  // no cell: nothing stored or made
  w->CrossGroupCount = groups;
  w->BuildCrossTable();
  EXPECT_EQ(Table().FixedCols(), 1);
  EXPECT_EQ(Table().FixedRows(), 1);
  EXPECT_EQ(Cell(0, 1), "1A");
  EXPECT_EQ(Cell(1, 0), "P1");
  EXPECT_EQ(Cell(1, 1), "FIS");
  // Still the three lines of SetUp, so the 9 typed while there was no cell made none.
  EXPECT_EQ(AssignmentCount, 3);
}

TEST_F(CrossTableTest, TypingIntoAnEmptyCellMakesALineInTheFirstFreeSlot) {
  EmptyAssignment(Assignments[1]);  // a free slot among the lines
  Show();
  Activate(2, 1);
  Table().TypeText("len");
  Table().TypeKey(VK_RETURN);
  // The code is kept as typed, in lower case. The new line takes the gap, so its Id is 1, with the
  // teacher and group of the cell's row and column.
  EXPECT_EQ(Cell(2, 1), "len");
  EXPECT_EQ(Assignments[1].Id, 1);
  EXPECT_EQ(FieldString(Assignments[1].TeacherCode, 5), "P2");
  EXPECT_EQ(FieldString(Assignments[1].GroupCode, 5), "1A");
  Activate(1, 2);  // through the subject combo of the panel
  w->wwDBLookupComboDlgAsig2->SetText("MAT");
  w->wwDBLookupComboDlgPGAExit(w->wwDBLookupComboDlgAsig2);
  EXPECT_EQ(Cell(1, 2), "MAT");
  // Slots 0 to 2 are now taken, so the second new line goes to the end, in slot 3.
  EXPECT_EQ(Assignments[3].Id, 3);
  ExpectCommittedAndSaved({"LEN/1B/P2", "MAT/1A/P1", "MAT/1B/P1", "len/1A/P2"});
}

// Numbers outside their range are none; every stored change is a change
// of the data.
TEST_F(CrossTableTest, ThePanelStoresIntoTheActiveLine) {
  Show();
  Activate(2, 2);
  w->EdNHoras->SetText("4");
  // 1200 is too large for a connection and 25 for a level, so both are stored as NoneId, while 12
  // is accepted as the flexible connection.
  w->EdNCon->SetText("1200");
  w->EdNConFlex->SetText("12");
  w->wwDBComboBoxNivelCon2->SetText("25");
  w->wwDBLookupComboDlgAulas2->SetText("A1");
  // One exit, raised for EdNHoras, stores the five controls together.
  w->EditValoresPGAExit(w->EdNHoras);
  const TAssignmentRec& a = Assignments[2];
  EXPECT_EQ(FieldString(a.Hours, sizeof a.Hours), "4");
  EXPECT_EQ(a.Connection, NoneId);
  EXPECT_EQ(a.FlexConnection, 12);
  EXPECT_EQ(a.FlexLevel, NoneId);
  EXPECT_EQ(FieldString(a.RoomCodes[0], 5), "A1");
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(EditsUnchecked, 1);
  // Leaving again with the same texts must not mark the data as changed, although two of them are
  // out of range.
  DataModified = 0;
  w->EditValoresPGAExit(w->EdNHoras);
  EXPECT_EQ(DataModified, 0) << "nothing changed";
}

TEST_F(CrossTableTest, ADragOntoAnOccupiedCellMovesTheLineAndKeepsTheOccupant) {
  Show();
  Drag(1, 1, 1, 1);  // the first release only clears the page's entry flag
  // Moves FIS from P1/1A to P2/1B. The target now has two lines and shows the one just dropped;
  // LEN waits behind it until BOtraAsig brings it up.
  Drag(1, 1, 2, 2);
  EXPECT_EQ(Cell(2, 2), "FIS");
  EXPECT_EQ(Cell(1, 1), "MAT") << "the source shows the pair's other line";
  EXPECT_EQ(Table().ActiveRow(), 2);
  EXPECT_EQ(Table().ActiveCol(), 2);
  w->BOtraAsig->Click();
  EXPECT_EQ(Cell(2, 2), "LEN");
  ExpectCommittedAndSaved({"FIS/1B/P2", "LEN/1B/P2", "MAT/1A/P1"});
}

// A press on a cell the table's bottom edge cuts scrolls it into sight and
// takes its line; the release moves that line, not one of the cell the
// scroll brought under the pointer.
TEST_F(CrossTableTest, ALineDraggedFromACutRowIsTheOneOfTheCellScrolledIntoSight) {
  Show();
  Drag(1, 1, 1, 1);  // the first release only clears the page's entry flag
  // Measured while the row still shows whole; its top and height decide where the table is cut.
  const TRect cut = Table().CellRect(2, 2);
  // The height that scroll bars and borders take from the client area. Adding it back makes the
  // visible part end halfway down row 2. The alignment is dropped first, so that it cannot set the
  // height again.
  const int bars = Table().Height() - Table().ClientHeight();
  Table().SetAlign(alNone);
  Table().SetHeight(cut.Top + cut.Height() / 2 + bars);
  ASSERT_GT(Table().CellRect(2, 2).Bottom, Table().ClientHeight()) << "the row shows whole";
  // The point lies two pixels below the row's top, in the half that still shows. The press must
  // make row 2 active and scroll it wholly into view.
  DispatchMouse(&Table(), maDown, cut.Left + 2, cut.Top + 2);
  EXPECT_EQ(Table().ActiveRow(), 2);
  EXPECT_LE(Table().CellRect(2, 2).Bottom, Table().ClientHeight());
  // Read after the press, because the scroll has moved the cells. The release lands on P2/1A, so
  // LEN must leave P2/1B for that cell.
  const TRect to = Table().CellRect(1, 2);
  DispatchMouse(&Table(), maUp, to.Left + 2, to.Top + 2);
  EXPECT_EQ(Cell(2, 1), "LEN");
  EXPECT_EQ(Cell(2, 2), "");
}

TEST_F(CrossTableTest, CutPasteAndDeleteMoveAndFreeLines) {
  Show();
  Activate(1, 1);
  w->CutSelection();
  // Cutting frees slot 1 at once, and the source cell falls back to MAT, the pair's other line.
  EXPECT_EQ(Assignments[1].Id, NoneId);
  EXPECT_EQ(Cell(1, 1), "MAT");
  EXPECT_TRUE(w->MPegar->Enabled());
  Activate(2, 1);
  w->PasteSelection();
  EXPECT_EQ(Cell(2, 1), "FIS");
  // The pasted FIS is a new line with the teacher and group of the target cell. It happens to get
  // Id 1 again because the cut left that slot free.
  EXPECT_EQ(Assignments[1].Id, 1) << "the first free slot";
  Activate(2, 2);
  w->DeleteSelection();
  EXPECT_EQ(Cell(2, 2), "");
  Activate(1, 2);
  w->PasteSelection();
  EXPECT_EQ(Cell(1, 2), "") << "delete emptied the clipboard";
  ExpectCommittedAndSaved({"FIS/1A/P2", "MAT/1A/P1"});
}

TEST_F(CrossTableTest, FourHundredTeachersAgainstFourHundredGroups) {
  // Slots 0 and 1 replace the teachers and groups of SetUp, and the count of lines is set to zero
  // so the loop below starts from an empty list.
  for (int i = 0; i < 400; ++i) {
    AddEntity(Teachers, TeacherCount, i, "T" + std::to_string(i));
    AddEntity(Groups, GroupCount, i, "G" + std::to_string(i));
  }
  AssignmentCount = 0;
  for (int i = 0; i < 400; ++i) AddLine(i, "MAT", "G" + std::to_string(399 - i), "T" + std::to_string(i));
  Show();
  // 400 records and one heading on each axis.
  EXPECT_EQ(Table().ColCount(), 401);
  EXPECT_EQ(Table().RowLimit(), 401);
  for (int i : {0, 1, 200, 399}) EXPECT_EQ(w->CrossCellGet(i + 1, 400 - i), i);
  // Row 400 is T399 and column 400 is G399, a pair no line joins.
  EXPECT_EQ(w->CrossCellGet(400, 400), NoneId);
  EXPECT_EQ(Cell(400, 1), "MAT");
}

TEST_F(CrossTableTest, ThePreferencesPanelShowsTheActiveCellsOwnLine) {
  // TextToConditions takes a text it may write to, so this is an array and not a pointer to a
  // literal.
  char text[] = "Lx(1,2)";
  TextToConditions(Assignments[2].Conditions, text);
  Show();
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  ASSERT_NE(panel, nullptr);
  Activate(2, 2);
  EXPECT_EQ(panel->OwnerKind, 's');
  EXPECT_EQ(panel->Assignment, &Assignments[2]);
  char expected[ConditionTextSize];
  // The conditions are turned back into text to get the form the panel should show, so the test
  // does not rely on that being spelt like the input. The check for a non-empty text keeps two
  // empty strings from passing as equal.
  ConditionsToText(Assignments[2].Conditions, expected);
  EXPECT_NE(expected[0], 0);
  EXPECT_STREQ(panel->ConditionText, expected);
  Activate(2, 1);
  EXPECT_EQ(panel->OwnerKind, 0) << "an empty cell has no line";
}

TEST_F(CrossTableTest, Screenshot) {
  SubjectNames[1].BackColor = 0xFFFF00;
  SubjectNames[2].BackColor = 0x80FF80;
  // This is the fixture's Show, which makes the window and opens the page; the call on w below
  // makes the window itself visible.
  Show();
  Activate(1, 1);
  w->SetBounds(0, 0, 780, 420);
  w->Show();
  // Lets pending messages be handled before the picture is taken.
  Application->ProcessMessages();
  EXPECT_TRUE(w->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMarcoDatos-PGA.png"));
}

}  // namespace
