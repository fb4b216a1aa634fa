// The data window as a user works in it: the lines under each page's
// record, renames reaching every line that uses a name, sorting by a title,
// selecting rows, the colours and the texts the project's parameters ask.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/filter_terms.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/project_file.h"

namespace {

using Strings = std::vector<std::string>;

// Works the data window page by page as a user does, through grid keys, edits and the handlers
// behind clicks. A test fills the model, makes the window, which copies the model into the tables,
// selects a page and moves to a record; the detail grid then shows that record's lines. Posting a
// record or leaving a row carries the edit back into the model arrays, which is where most results
// are checked. Flags that shape the pages must be set before the window is made.
class DataWindowPagesTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubjects({"MAT", "FIS"});
    AddEntities(Teachers, TeacherCount, {"P1", "P2"});
    AddEntities(Groups, GroupCount, {"1A"});
    AddEntities(Rooms, RoomCount, {"A1", "A2"});
    AddLines({{"MAT", "1A", "P1"}, {"FIS", "1A", "P2"}, {"MAT", "1A", "P2"}});
    KeysDirty = 1;
  }

  // Makes the record of that abbreviation current (the "*" row sorts first).
  static void GoTo(TTable* table, const char* abbrev) { ASSERT_TRUE(table->Locate("ABREV", {TValue(abbrev)})); }
  void TearDown() override {
    // Some tests turn these on before making their window; they are globals and would change the
    // columns and pages of the next one.
    HasRoomLists = HasFlexibleConnections = HasUndeterminedTeachers = 0;
    HasErrors = HasAssignmentErrors = 0;  // a check's flags outlive the window
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // The values of a column of a grid, as shown.
  static Strings GridColumn(TDBGrid* grid, const std::string& field) {
    // Finds the column by its field name, because hidden columns and the project's parameters
    // change the positions.
    Strings values;
    int column = 0;
    while (column < grid->ColumnCount() && grid->ColumnField(column) != field) ++column;
    for (int r = 0; r < grid->RecordRows(); ++r) values.push_back(grid->CellText(column, r));
    return values;
  }

  // Types character by character instead of setting the text, so the edit sees the change as it
  // would from the keyboard.
  static void Retype(TDBEdit* edit, const std::string& text) {
    for (std::size_t i = 0; i < edit->Text().size() + 2; ++i) edit->TypeChar('\b');
    for (char c : text) edit->TypeChar(c);
  }
};

TEST(FilterTermsTest, EachFilterMatchesTheLinesItNames) {
  // No fixture is behind this test, so it makes the model itself and frees it at the end. The loop
  // uses EXPECT, so a failed case does not skip the FreeModel call.
  ASSERT_EQ(AllocateModel(), 1);
  // ConnectionFilter looks at the connection's kind to choose the field: 007 is tested against
  // NCONFLEX, and 008, whose kind is not set, against NCON.
  Connections[7].Kind = 1;
  // Apostrophes in names are doubled to keep the expression valid. A page without a record, or a
  // connection text that is not a usable number, gives the term '####'. A room matches lines that
  // have it in one of five fields with the other four empty, so lists fall under "*". The filter
  // bar drops blank entries and the numbers 0 and 2000 instead of adding a term.
  struct Case {
    const char* what;
    std::string filter;
    std::string expected;
  } cases[] = {
      {"teacher", TeacherFilter("P1", false), "PROF='P1'"},
      {"undetermined teacher", TeacherFilter("*", false), "PROF='*'"},
      {"no teachers", TeacherFilter("", true), "PROF='####'"},
      {"apostrophe", GroupFilter("O'B", false), "GRUP='O''B'"},
      {"room", RoomFilter("A1", false, "AULA0"),
       "((AULA0='A1') AND (AULA1='')  AND (AULA2='') AND (AULA3='')  AND (AULA4='')) OR "
       "((AULA0='') AND (AULA1='A1')  AND (AULA2='') AND (AULA3='')  AND (AULA4='')) OR "
       "((AULA0='') AND (AULA1='')  AND (AULA2='A1') AND (AULA3='')  AND (AULA4='')) OR "
       "((AULA0='') AND (AULA1='')  AND (AULA2='') AND (AULA3='A1')  AND (AULA4='')) OR "
       "((AULA0='') AND (AULA1='')  AND (AULA2='') AND (AULA3='')  AND (AULA4='A1'))"},
      {"room list", RoomFilter("*", false, "AULA0"), "AULAN='29998'"},
      {"no rooms", RoomFilter("", true, "AULA1"), "AULA1='####'"},
      {"flexible connection", ConnectionFilter("007"), "NCONFLEX='007'"},
      {"connection", ConnectionFilter("008"), "NCON='008'"},
      {"no connection number", ConnectionFilter("1000"), "NCON='####'"},
      {"not a number", ConnectionFilter("abc"), "NCON='####'"},
      {"filter bar", FilterBarExpression("MAT", " ", "1A", "", "007"), "ASIG='MAT' AND GRUP='1A' AND NCONFLEX='007'"},
      {"filter bar apostrophe", FilterBarExpression("", "O'B", "", "", "0"), "PROF='O''B'"},
      {"empty filter bar", FilterBarExpression("", "", "", "", "2000"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.filter, c.expected) << c.what;
  FreeModel();
}

TEST_F(DataWindowPagesTest, EachEntityPageListsTheLinesOfItsRecord) {
  TMarcoDatos& w = MakeWindow();
  EXPECT_EQ(w.CurrentGrid, w.DBGridNomAsg);
  w.PageControl->SelectPage(w.TabProfes);
  EXPECT_EQ(w.CurrentGrid, w.DBGridAsigProf);
  EXPECT_EQ(GridColumn(w.DBGridAsigProf, "ASIG"), (Strings{"MAT"}));
  // Moving to P2 refilters the detail grid, and its lines come sorted by subject: FIS from slot 1,
  // then MAT from slot 2.
  DataMod->TablaProf->Next();
  EXPECT_EQ(GridColumn(w.DBGridAsigProf, "ASIG"), (Strings{"FIS", "MAT"}));
  EXPECT_EQ(GridColumn(w.DBGridAsigProf, "N"), (Strings{"1", "2"}));
  w.PageControl->SelectPage(w.TabAulas);
  EXPECT_TRUE(GridColumn(w.DBGridAsigAula, "ASIG").empty());  // no line names a room
  w.PageControl->SelectPage(w.TabAsig);
  EXPECT_EQ(w.DBGridAsig->RecordRows(), 3);
  // Choosing an item filters at once. Text set directly, as with O'B further down, is followed by
  // a call of the change handler.
  w.CBProfFiltro->SelectItem(w.CBProfFiltro->Items().IndexOf("P2"));
  EXPECT_EQ(GridColumn(w.DBGridAsig, "PROF"), (Strings{"P2", "P2"}));
  EXPECT_FALSE(w.MFiltro->Enabled());  // the filter dialog waits while the bar filters
  w.CBProfFiltro->SetText("O'B");
  w.CBFiltroChange(w.CBProfFiltro);
  // The apostrophe must give a valid filter that matches nothing, not an error.
  EXPECT_EQ(w.DBGridAsig->RecordRows(), 0);
}

TEST_F(DataWindowPagesTest, ATeacherRenamedInItsEditReachesEveryLineAndRow) {
  TTeacherAssignmentRec& row = TeacherAssignments[0];
  std::memset(&row, 0, sizeof row);
  row.Id = 0;
  row.Subject = 0;
  Copy(row.SubjectCode, 5, "MAT");
  // Cleared memory would name teacher 0 in all ten places, because 0 is a real slot. The unused
  // places are set to NoneId, leaving P1 in places 0 and 3.
  for (int j = 0; j < 10; ++j) row.Teachers[j] = NoneId;
  row.Teachers[0] = row.Teachers[3] = 0;
  Copy(row.TeacherCodes[0], 5, "P1");
  Copy(row.TeacherCodes[3], 5, "P1");
  row.GroupsPerTeacher[0] = 1;
  row.GroupsPerTeacher[3] = 2;
  TeacherAssignmentCount = 1;
  HasUndeterminedTeachers = 1;
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  // With undetermined teachers on, the first record is "*", so P1 has to be looked up.
  GoTo(DataMod->TablaProf, "P1");
  EXPECT_EQ(w.LBAsigProf->Items().Count(), 2);  // slots 0 and 3
  Retype(w.wwDBEditAbrevProf, "Q1");
  DataMod->TablaProf->Post();
  EXPECT_EQ(FieldString(Assignments[0].TeacherCode, 5), "Q1");
  // The line of P2 must be left alone; the rename replaces just the lines that name P1.
  EXPECT_EQ(FieldString(Assignments[2].TeacherCode, 5), "P2");
  EXPECT_EQ(FieldString(row.TeacherCodes[3], 5), "Q1");
  auto lines = Open("asig.dbf");
  EXPECT_TRUE(lines->Locate("PROF", {TValue("Q1")}));
  auto rows = Open("AsigProf.DBF");
  rows->First();
  // PR4 is the fourth teacher field, place 3 of the row, so the second use of the name was changed
  // in the file as well.
  EXPECT_EQ(rows->FieldByName("PR4")->AsString(), "Q1");
  // The detail grid is filtered by the teacher's name and must follow the rename; with the old
  // name it would come up empty.
  EXPECT_EQ(GridColumn(w.DBGridAsigProf, "PROF"), (Strings{"Q1"}));
}

TEST_F(DataWindowPagesTest, ASubjectRenamedInTheGridReachesItsLinesAndActivities) {
  Copy(Assignments[1].ActivityCode, 5, "MAT");
  Assignments[1].Activity = 0;
  TMarcoDatos& w = MakeWindow();
  ResolveAssignmentKeys();
  GoTo(DataMod->TablaNomAsg, "MAT");
  w.DBGridNomAsg->SetSelectedField("ABREV");
  w.DBGridNomAsg->TypeText("MAU");
  // Down leaves the row, which posts the typed name and starts the rename.
  w.DBGridNomAsg->TypeKey(VK_DOWN);
  EXPECT_EQ(FieldString(SubjectNames[0].Abbrev, 5), "MAU");
  EXPECT_EQ(FieldString(Assignments[0].SubjectCode, 5), "MAU");
  EXPECT_EQ(FieldString(Assignments[1].ActivityCode, 5), "MAU");
  EXPECT_EQ(FieldString(Assignments[1].SubjectCode, 5), "FIS");
}

TEST_F(DataWindowPagesTest, ARoomRenamedReachesItsSingleAndListLines) {
  HasRoomLists = 1;
  Copy(Assignments[0].RoomCodes[0], 5, "A1");
  Copy(Assignments[1].RoomCodes[0], 5, "A2");
  Copy(Assignments[1].RoomCodes[1], 5, "A1");
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAulas);
  EXPECT_EQ(GridColumn(w.DBGridAsigAula, "ASIG"), (Strings{"FIS"}));  // the list line is under "*"
  GoTo(DataMod->TablaAula, "A1");
  EXPECT_EQ(GridColumn(w.DBGridAsigAula, "ASIG"), (Strings{"MAT"}));
  Retype(w.wwDBEditAbrevAula, "B1");
  DataMod->TablaAula->Post();
  EXPECT_EQ(FieldString(Assignments[0].RoomCodes[0], 5), "B1");
  EXPECT_EQ(FieldString(Assignments[1].RoomCodes[0], 5), "A2");
  // The rename also reaches the second place of a list, although that line is not among those
  // shown under A1.
  EXPECT_EQ(FieldString(Assignments[1].RoomCodes[1], 5), "B1");
}

TEST_F(DataWindowPagesTest, LinesTypedIntoTheGridsReachTheModel) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAsig);
  w.DBGridAsig->TypeKey(VK_HOME, ssCtrl);
  w.DBGridAsig->SetSelectedField("NHORAS");
  // The quote is shorthand for a half: 4" is stored as 4 followed by \xBD, the ½ of code page
  // 1252.
  w.DBGridAsig->TypeText("4\"");
  w.DBGridAsig->TypeKey(VK_DOWN);
  // A refused value would bring up a message box. The boxes are recorded instead of waiting for a
  // user, so each one is turned into a failure.
  for (const auto& box : Application->MessageBoxes) ADD_FAILURE() << box.Text;
  EXPECT_EQ(std::string(Assignments[1].Hours), "4\xBD");  // FIS sorts first
  w.PageControl->SelectPage(w.TabProfes);
  w.DBGridAsigProf->SetSelectedField("NALUM");
  w.DBGridAsigProf->TypeText("25");
  // Leaving the row with Up posts it. The page stands on P1, whose single line is slot 0.
  w.DBGridAsigProf->TypeKey(VK_UP);
  EXPECT_EQ(Assignments[0].Pupils, 25);
}

// Entering the grid of a record without lines starts a line; a second line
// started after the first was typed into takes its own slot.
TEST_F(DataWindowPagesTest, TwoNewLinesOnAnEmptyPageKeepTheirOwnSlots) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAulas);
  GoTo(DataMod->TablaAula, "A1");
  w.DBGridAsigAula->OnEnter(w.DBGridAsigAula);
  w.DBGridAsigAula->SetSelectedField("NHORAS");
  w.DBGridAsigAula->TypeText("2");
  // Down posts the first line and starts a second one. The field is selected again before typing,
  // as the new row must receive its own hours.
  w.DBGridAsigAula->TypeKey(VK_DOWN);
  w.DBGridAsigAula->SetSelectedField("NHORAS");
  w.DBGridAsigAula->TypeText("5");
  w.DBGridAsigAula->TypeKey(VK_UP);
  w.DBGridAsigAula->OnExit(w.DBGridAsigAula);
  for (const auto& box : Application->MessageBoxes) ADD_FAILURE() << box.Text;
  Strings hours;
  // Slots 0 to 2 belong to the lines of SetUp, so whatever is in use from 3 on was made here. The
  // values are sorted because the order of the two lines is not part of the test.
  for (int i = 3; i < AssignmentCount; ++i)
    if (Assignments[i].Id != NoneId) hours.push_back(Assignments[i].Hours);
  std::sort(hours.begin(), hours.end());
  EXPECT_EQ(hours, (Strings{"2", "5"}));
  Strings shown = GridColumn(w.DBGridAsigAula, "NHORAS");
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (Strings{"2", "5"}));
}

// A new line the user leaves without typing goes: it never reaches the
// lines, the model or the saved file, and its slot stays free.
TEST_F(DataWindowPagesTest, ANewLineLeftUntouchedGoesWithItsSlot) {
  // start brings the window to a fresh, untouched line; leave is one way of abandoning it. The
  // cases share one model, so a line that stayed behind would show up in the following case, whose
  // new line must again get ID 3.
  struct Case {
    const char* how;
    std::function<void(TMarcoDatos&)> start;
    std::function<void(TMarcoDatos&)> leave;
  };
  auto enterEmptyRoom = [](TMarcoDatos& w) {
    w.PageControl->SelectPage(w.TabAulas);
    GoTo(DataMod->TablaAula, "A1");
    w.DBGridAsigAula->OnEnter(w.DBGridAsigAula);
  };
  auto downOnLastLine = [](TMarcoDatos& w) {
    w.PageControl->SelectPage(w.TabProfes);
    GoTo(DataMod->TablaProf, "P1");
    w.DBGridAsigProf->OnEnter(w.DBGridAsigProf);
    w.DBGridAsigProf->TypeKey(VK_DOWN);
  };
  // ID 0 is the line of P1, which the rows-left cases return to.
  auto toP1Line = [] { ASSERT_TRUE(DataMod->TablaAsigEstruct->Locate("ID", {TValue(0)})); };
  const Case cases[] = {
      {"grid left", enterEmptyRoom, [](TMarcoDatos& w) { w.DBGridAsigAula->OnExit(w.DBGridAsigAula); }},
      {"row left", downOnLastLine, [toP1Line](TMarcoDatos&) { toP1Line(); }},
      {"another new line", downOnLastLine,
       [toP1Line](TMarcoDatos&) {
         DataMod->TablaAsigEstruct->Append();  // as Down on it does
         toP1Line();
       }},
      {"another teacher", downOnLastLine, [](TMarcoDatos&) { GoTo(DataMod->TablaProf, "P2"); }},
      {"another page", downOnLastLine, [](TMarcoDatos& w) { w.PageControl->SelectPage(w.TabAsig); }},
  };
  for (const Case& c : cases) {
    TMarcoDatos& w = MakeWindow();
    c.start(w);
    ASSERT_EQ(DataMod->TablaAsigEstruct->State(), dsInsert) << c.how;
    // The slot is given out when the line is started, before anything is typed, so abandoning the
    // line has to give it back.
    ASSERT_EQ(DataMod->TablaAsigEstruct->FieldByName("ID")->AsInteger(), 3) << c.how;
    c.leave(w);
    EXPECT_NE(DataMod->TablaAsigEstruct->State(), dsInsert) << c.how;
    // Checked in the file, the slot and the count, since the line could linger in one of them and
    // be gone from the others.
    EXPECT_EQ(Column(*Open("asig"), "ASIG"), (Strings{"MAT", "FIS", "MAT"})) << c.how;
    EXPECT_EQ(Assignments[3].Id, NoneId) << c.how;
    EXPECT_EQ(AssignmentCount, 3) << c.how;
  }
  const std::string file = start.Path() + "/lineas.dat";
  ASSERT_EQ(WriteDataFile(file.c_str()), 1);
  // The window goes first, because reading the project replaces the model it works on.
  window.reset();
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  EXPECT_EQ(AssignmentCount, 3);
  Strings subjects;
  for (int i = 0; i < AssignmentCount; ++i) subjects.push_back(Assignments[i].SubjectCode);
  EXPECT_EQ(subjects, (Strings{"MAT", "FIS", "MAT"}));
}

TEST_F(DataWindowPagesTest, TitleClicksSortByAbbreviationThenNumber) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAsig);
  // A first click on PROF sorts by abbreviation, a second by number, and a third goes back. A
  // click on N changes nothing. Sorting by GRUP also takes the mark off the PROF title.
  struct Step {
    const char* click;
    const char* sort;
    const char* title;
  } steps[] = {{"PROF", "PROF", "Prof.~(abr)"},
               {"PROF", "PROFN", "Prof.~(num)"},
               {"PROF", "PROF", "Prof.~(abr)"},
               {"N", "PROF", "Prof.~(abr)"},
               {"GRUP", "GRUP", "Prof."}};
  for (const Step& s : steps) {
    w.DBGridTitleButtonClick(w.DBGridAsig, s.click);
    EXPECT_EQ(TabSortFields[seAssignments], s.sort) << s.click;
    EXPECT_EQ(w.DBGridAsig->ColumnTitle("PROF"), s.title) << s.click;
  }
  TabSortFields[seAssignments] = "ASIG";
  w.CBProfFiltro->SetText("P2");
  w.CBFiltroChange(w.CBProfFiltro);
  w.DBGridTitleButtonClick(w.DBGridAsig, "NALUM");
  EXPECT_EQ(AssignmentCount, 3);  // the hidden line stays in the model
  EXPECT_EQ(FieldString(Assignments[0].TeacherCode, 5), "P1");
  TabSortFields[seAssignments] = "ASIG";
}

TEST_F(DataWindowPagesTest, CtrlAndShiftClicksSelectRows) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAsig);
  TTable* lines = DataMod->TablaAsig;
  // The handler is called with the position 0, 0 throughout: the row it selects is the table's
  // current record, so the test moves the table to choose one.
  lines->Last();
  w.DBGridMouseDown(w.DBGridAsig, mbLeft, ssCtrl, 0, 0);
  EXPECT_EQ(w.DBGridAsig->SelectedList().size(), 1u);
  EXPECT_TRUE(w.MCortar->Enabled());
  lines->First();
  // Extends from the row selected last, the third, up to the first, which takes in the one
  // between.
  w.DBGridMouseDown(w.DBGridAsig, mbLeft, ssShift, 0, 0);
  EXPECT_EQ(w.DBGridAsig->SelectedList().size(), 3u);
  w.DBGridMouseDown(w.DBGridAsig, mbLeft, 0, 0, 0);
  EXPECT_TRUE(w.DBGridAsig->SelectedList().empty());
  EXPECT_FALSE(w.MCortar->Enabled());
  w.DBGridMouseDown(w.DBGridAsig, mbLeft, ssShift, 0, 0);
  EXPECT_TRUE(w.DBGridAsig->SelectedList().empty());  // nothing to extend
  // The detail grids of the entity pages do not select rows, so Ctrl has no effect here.
  w.PageControl->SelectPage(w.TabProfes);
  w.DBGridMouseDown(w.DBGridAsigProf, mbLeft, ssCtrl, 0, 0);
  EXPECT_TRUE(w.DBGridAsigProf->SelectedList().empty());
}

TEST_F(DataWindowPagesTest, CellColoursComeFromSubjectsAndConnections) {
  SubjectNames[1].BackColor = 0x00FF00;
  SubjectNames[1].FontColor = 0x0000FF;
  Connections[7].BackColor = 0x123456;
  Connections[7].FontColor = 0x654321;
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAsig);
  struct Case {
    const char* field;
    const char* text;
    bool selected;
    TColor brush;
    TColor font;
  } cases[] = {{"ASIG", "FIS", false, 0x00FF00, 0x0000FF}, {"ASIG", "XXX", false, 1, 2},
               {"NCON", "007", false, 0x123456, 0x654321}, {"NCON", "abc", false, 1, 2},
               {"NCONFLEX", "", false, 1, 2},             {"ASIG", "FIS", true, 0xFF0000, 0xFFFFFF},
               {"N", "1", true, 1, 2}};
  for (const Case& c : cases) {
    // 1 and 2 are markers for the colours the grid came with. A case that expects them shows that
    // the handler left the cell alone, as with an unknown subject or a text that is no connection
    // number. For a selected ASIG cell the highlight wins over the subject's colours.
    TCellColors colors{1, 2, c.selected, false};
    w.DBGridCalcCellColors(w.DBGridAsig, c.field, c.text, colors);
    EXPECT_EQ(colors.Brush, c.brush) << c.field << " " << c.text;
    EXPECT_EQ(colors.FontColor, c.font) << c.field << " " << c.text;
  }
}

TEST_F(DataWindowPagesTest, TitlesAndColumnsFollowTheProjectsParameters) {
  TMarcoDatos& w = MakeWindow();
  EXPECT_EQ(w.DBGridAsig->ColumnTitle("AULA0"), "Aula1");
  w.PageControl->SelectPage(w.TabAsig);
  EXPECT_EQ(w.DBGridAsig->ColumnTitle("AULA0"), "Aula");  // the title rule of the code columns
  Strings shown;
  for (int c = 0; c < w.DBGridAsig->ColumnCount(); ++c) shown.push_back(w.DBGridAsig->ColumnField(c));
  EXPECT_EQ(shown, (Strings{"N", "ASIG", "GRUP", "PROF", "AULA0", "ACTIV", "EDIFICIO", "NALUM", "NHORAS", "SESI",
                            "TIPO", "NCON", "SESICON"}));
  EXPECT_EQ(w.DBGridAsig->ColumnTitle("SESICON"), Utf8ToCp1252("Sesiones~Conexión"));
  EXPECT_FALSE(w.TabAsigProf->TabVisible());
  // The flags are read when the window is made, so the old window is dropped and a new one built
  // for the second set of parameters.
  window.reset();
  HasRoomLists = HasFlexibleConnections = 1;
  LockNames = 1;
  TMarcoDatos& again = MakeWindow();
  again.PageControl->SelectPage(again.TabAsig);
  EXPECT_EQ(again.DBGridAsig->ColumnCount(), 19);  // hidden by the last project, shown again
  // Six columns more than the 13 above, the flexible connection among them.
  EXPECT_EQ(again.DBGridAsig->ColumnTitle("NCONFLEX"), "Conex~Flex");
  // Locked names disable the abbreviation edit and hide the navigator's insert button, so no
  // record can be renamed or added from there.
  EXPECT_FALSE(again.wwDBEditAbrevProf->Enabled());
  EXPECT_FALSE(again.wwDBNavigator1->Button(nbInsert)->Visible());
  EXPECT_EQ(again.FindComponent("wwDBNavigator1Insert"), again.wwDBNavigator1->Button(nbInsert));
}

// A teacher posted without a department gets "-", which the department
// list holds once.
TEST_F(DataWindowPagesTest, AnEmptyDepartmentIsStoredAndShownAsDash) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  // The second teacher shows that "-" is found in the department list and not added again.
  for (int twice = 0; twice < 2; ++twice) {
    GoTo(DataMod->TablaProf, twice ? "P2" : "P1");
    Retype(w.wwDBEditNomProf, "Ana");
    // Blanks count as no department.
    w.wwDBLookupDepartProf->SetText("  ");
    DataMod->TablaProf->Post();
    EXPECT_EQ(ColumnText(DataMod->TablaProf, "DEPART"), "-");
    EXPECT_EQ(w.wwDBLookupDepartProf->Text(), "-");
    EXPECT_EQ(FieldString(Teachers[twice].Text, sizeof Teachers[twice].Text), "-");
  }
  const Strings departments = Column(*DataMod->TablaDepart, "DEP");
  EXPECT_EQ(std::count(departments.begin(), departments.end(), "-"), 1);
}

// Each time the focus leaves the window the page is checked again; the
// error list shows each finding once.
TEST_F(DataWindowPagesTest, LeavingTheWindowAgainListsEachErrorOnce) {
  // P9 is not among the teachers, so the check has something to report.
  AddLine(3, "MAT", "1A", "P9");
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  w.FormDeactivate(nullptr);
  const Strings listed = Column(*DataMod->TablaErrores, "TEXTO");
  // More than one row is required; an empty list compared with another empty list would prove
  // nothing.
  ASSERT_GT(listed.size(), 1u);
  for (int again = 0; again < 2; ++again) {
    w.FormActivate(nullptr);
    w.FormDeactivate(nullptr);
    EXPECT_EQ(Column(*DataMod->TablaErrores, "TEXTO"), listed);
  }
  EXPECT_EQ(HasErrors, 1);
  // A change of the filter bar checks the lines again too.
  w.PageControl->SelectPage(w.TabAsig);
  w.CBGrupFiltro->SetText("1A");
  w.CBFiltroChange(w.CBGrupFiltro);
  const Strings filtered = Column(*DataMod->TablaErrores, "TEXTO");
  ASSERT_GT(filtered.size(), 1u);
  // The same filter is applied a second time, so the lines and their findings are the same and the
  // list must not grow.
  w.CBFiltroChange(w.CBGrupFiltro);
  EXPECT_EQ(Column(*DataMod->TablaErrores, "TEXTO"), filtered);
}

TEST_F(DataWindowPagesTest, FocusBetweenDockedWindowsActivatesAndCommits) {
  TForm host(nullptr);
  host.SetBounds(0, 0, 900, 600);
  owner = std::make_unique<TComponent>(nullptr);
  window = std::make_unique<TMarcoDatos>(owner.get());
  TMarcoDatos& w = *window;
  w.SetParent(&host);
  // A second control in the host, there to take the focus away from the data window.
  auto* other = new TEdit(&host);
  other->SetParent(&host);
  host.Show();
  w.PageControl->SelectPage(w.TabProfes);
  // Focus entering a control inside the docked window has to activate it, as a window of its own
  // would be; CurrentEntities then names the page's records.
  host.SetActiveControl(w.DBGridAsigProf);
  EXPECT_EQ(w.WasActivated, 1);
  EXPECT_EQ(w.CurrentEntities, Teachers);
  // Marks the lines as changed, so that the commit made when the focus leaves can be seen by the
  // flag going back to 0.
  LinesChanged = 1;
  host.SetActiveControl(other);
  EXPECT_EQ(w.CurrentEntities, nullptr);
  EXPECT_EQ(LinesChanged, 0);  // the page was committed
  // The host is a local and goes when the test ends, before TearDown frees the window, so the
  // window is detached from it first.
  w.SetParent(nullptr);
}

}  // namespace
