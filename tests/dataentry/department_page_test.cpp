// The departments page: the department it opens on, the lines and teachers
// it follows, the totals, marking, the teacher editor's column and new
// lines typed into the grid.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/project_file.h"

namespace {

using Strings = std::vector<std::string>;

// Tests fill the model arrays first with the Add helpers; OpenPage then makes the window, replaces
// the department list and selects the page. Rows and Shown turn what the page holds back into
// UTF-8, so the expectations can be written as plain literals.
class DepartmentPageTest : public DataWindowTest {
 protected:
  // The four teachers are chosen for the matching of departments: P1 and P4 share "Ciencias", P2
  // differs from them only in case and P3 has an apostrophe in the name. Counts such as 2 teachers
  // for "Ciencias" in the tests rest on this set.
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubject(0, "MAT");
    AddSubject(1, "LEN");
    AddTeacher(0, "P1", "Ciencias");
    AddTeacher(1, "P2", "ciencias");  // another case: another department
    AddTeacher(2, "P3", "Lengua d'Oc");
    AddTeacher(3, "P4", "Ciencias");
  }

  // A teacher's department is held in the record's Text. It is copied as given, without
  // conversion, so a name with accents must already be CP1252, as in the screenshot test.
  static void AddTeacher(int slot, const std::string& abbrev, const std::string& department) {
    TEntityRec& t = AddEntity(Teachers, TeacherCount, slot, abbrev);
    Copy(t.Text, sizeof t.Text, department);
  }

  // Department and hours are given in UTF-8 and converted here, because hours such as "2½" are not
  // plain ASCII; the subject is copied as it is. The record is returned by reference so that a
  // test can set further fields, for instance Marked.
  static TDepartmentLineRec& AddDepartmentLine(int slot, const std::string& department, const std::string& subject,
                                               const std::string& hours, int groups) {
    TDepartmentLineRec& d = DepartmentLines[slot];
    // Must come before the fields are filled, or it would wipe them.
    EmptyDepartmentLine(d);
    d.Id = slot;
    Copy(d.Department, sizeof d.Department, Utf8ToCp1252(department));
    Copy(d.SubjectCode, sizeof d.SubjectCode, subject);
    Copy(d.Hours, sizeof d.Hours, Utf8ToCp1252(hours));
    d.GroupCount = groups;
    // The count is the highest slot used plus one, not the number of calls: slot 3 alone gives 4,
    // and filling slot 1 afterwards leaves it at 4.
    if (slot >= DepartmentLineCount) DepartmentLineCount = slot + 1;
    return d;
  }

  // Replaces whatever departments the table holds, so a test knows the exact list and its order.
  // It works on the data module's table and therefore runs after the window has been made.
  static void SetDepartments(const Strings& names) {
    TTable* departments = DataMod->TablaDepart;
    if (!departments->Active()) departments->Open();
    while (!departments->IsEmpty()) departments->Delete();
    for (const std::string& name : names) {
      departments->Append();
      Put(departments, "DEP", Utf8ToCp1252(name));
      departments->Post();
    }
  }

  // The list has to be in place before the page is selected, since selecting the page is what
  // picks the department to open on.
  TMarcoDatos& OpenPage(const Strings& departments) {
    TMarcoDatos& w = MakeWindow();
    SetDepartments(departments);
    w.PageControl->SelectPage(w.TabDepart);
    return w;
  }

  // Reads one column of the rows that pass the current filter, in the table's order. The walk must
  // not disturb the page: the first test reads through the departments and still expects the lines
  // of the department shown.
  static Strings Rows(TDataSet* table, const char* field) {
    Strings values;
    TQuietWalk walk(table);
    for (table->First(); !table->Eof(); table->Next()) values.push_back(Cp1252ToUtf8(ColumnText(table, field)));
    return values;
  }

  static std::string Shown(TMarcoDatos& w) { return Cp1252ToUtf8(w.LDepartDepart2->Caption()); }
};

// Four lists are tried. An empty one gets a "-" row, a "-" in front of a real department is passed
// over, a "-" on its own is kept and shown, and a list without it opens on its first department.
TEST_F(DepartmentPageTest, ThePageOpensOnARealDepartmentAndAnEmptyListGetsTheDash) {
  // One line for each of the two departments that can be shown, with different subjects, so the
  // ASIG column alone tells whose lines the grid holds: MAT for "Ciencias", LEN for "-".
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  AddDepartmentLine(1, "-", "LEN", "2", 1);
  const struct {
    Strings departments;
    std::string shown;
    Strings list;
    Strings lines;
  } cases[] = {
      {{}, "-", {"-"}, {"LEN"}},
      {{"-", "Ciencias"}, "Ciencias", {"-", "Ciencias"}, {"MAT"}},
      {{"-"}, "-", {"-"}, {"LEN"}},
      {{"Ciencias", "Lengua d'Oc"}, "Ciencias", {"Ciencias", "Lengua d'Oc"}, {"MAT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown + " of " + std::to_string(c.departments.size()));
    TMarcoDatos& w = OpenPage(c.departments);
    EXPECT_EQ(w.CurrentGrid, w.DBGridAsigDepart);
    EXPECT_EQ(w.PrefOwnerTable, DataMod->TablaDepart);
    EXPECT_EQ(Shown(w), c.shown);
    EXPECT_EQ(Rows(DataMod->TablaDepart, "DEP"), c.list);
    EXPECT_EQ(Rows(w.CurrentDataSet, "ASIG"), c.lines);
  }
}

TEST_F(DepartmentPageTest, AnotherDepartmentFiltersTheLinesAndTheTeachersEvenWithAQuoteInItsName) {
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  // The apostrophe would end a quoted filter value too early if the name went in unchanged. The
  // one LEN line and the one teacher P3 expected further down show that the name matches whole.
  AddDepartmentLine(1, "Lengua d'Oc", "LEN", "2", 1);
  AddDepartmentLine(2, "Ciencias", "LEN", "1", 1);
  TMarcoDatos& w = OpenPage({"Ciencias", "Lengua d'Oc"});
  EXPECT_EQ(Rows(w.CurrentDataSet, "ASIG"), (Strings{"LEN", "MAT"}));  // sorted by subject
  // P2 is left out because its "ciencias" differs in case.
  EXPECT_EQ(Rows(DataMod->TablaProfList, "ABREV"), (Strings{"P1", "P4"}));
  EXPECT_EQ(Rows(w.CurrentDataSet, "N"), (Strings{"1", "2"}));
  w.wwDBNavigator4->BtnClick(nbNext);
  EXPECT_EQ(Shown(w), "Lengua d'Oc");
  EXPECT_EQ(Rows(w.CurrentDataSet, "ASIG"), Strings{"LEN"});
  EXPECT_EQ(Rows(DataMod->TablaProfList, "ABREV"), Strings{"P3"});
  // The teacher grid and the caption have to follow the same filter as the teacher list, so both
  // come down to P3 alone.
  EXPECT_EQ(w.DBGridProfesDepart->RecordRows(), 1);
  EXPECT_EQ(w.LNumProfDepart2->Caption(), "1");
  // Another page shows every teacher again.
  w.PageControl->SelectPage(w.TabAsig);
  // The teacher list is shared between pages, so leaving this one must lift its department filter;
  // 4 is the number of teachers SetUp adds.
  EXPECT_EQ(Rows(DataMod->TablaProfList, "ABREV").size(), 4u);
  // The connections page without connections keeps the grid but takes the
  // data set: coming back sets the page up again.
  w.PageControl->SelectPage(w.TabDepart);
  w.PageControl->SelectPage(w.TabConex);
  w.PageControl->SelectPage(w.TabDepart);
  EXPECT_EQ(w.CurrentDataSet, DataMod->TablaAsigDepart);
  // Goes back to the first department, so the expected rows are those checked when the page
  // opened.
  w.wwDBNavigator4->BtnClick(nbFirst);
  EXPECT_EQ(Rows(w.CurrentDataSet, "ASIG"), (Strings{"LEN", "MAT"}));
  EXPECT_EQ(Rows(DataMod->TablaProfList, "ABREV"), (Strings{"P1", "P4"}));
  // The visits to the other pages must not leave a filter on the assignments table either.
  EXPECT_FALSE(DataMod->TablaAsig->Filtered());
  // So does a teacher page: its lines and preference owner come back.
  w.PageControl->SelectPage(w.TabProfes);
  w.PageControl->SelectPage(w.TabConex);
  w.PageControl->SelectPage(w.TabProfes);
  EXPECT_EQ(w.CurrentGrid, w.DBGridAsigProf);
  EXPECT_EQ(w.PrefOwnerTable, DataMod->TablaProf);
}

TEST_F(DepartmentPageTest, TotalsCountTheExactDepartmentAndTheHoursOfItsLines) {
  AddDepartmentLine(0, "Ciencias", "MAT", "2½", 3);
  AddDepartmentLine(1, "Ciencias", "LEN", "3", 2);
  AddDepartmentLine(2, "Lengua d'Oc", "LEN", "4", 4);
  TMarcoDatos& w = OpenPage({"Ciencias", "Lengua d'Oc"});
  EXPECT_EQ(w.LNumProfDepart2->Caption(), "2");  // P2's "ciencias" is another
  EXPECT_EQ(w.LTotalHorasDepart2->Caption(), "13.5");
  // The rows are sorted by subject, so LEN with 6 comes before MAT with 7.5.
  EXPECT_EQ(Rows(w.CurrentDataSet, "THORAS"), (Strings{"6", "7.5"}));
  w.CommitActivePage();
  // The model's total drops the fraction: the 7.5 shown in the grid is 7 here.
  EXPECT_EQ(DepartmentLines[0].TotalHours, 7);
  EXPECT_EQ(DepartmentLines[1].TotalHours, 6);
  EXPECT_EQ(DepartmentLines[2].TotalHours, 0);  // another department: not totalled
}

// Reading the lines back into the model, as "Crear Asignaturas" does
// first, leaves the grid on the line it stood on.
TEST_F(DepartmentPageTest, ReadingTheLinesBackKeepsTheGridOnItsLine) {
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  AddDepartmentLine(1, "Lengua d'Oc", "LEN", "2", 1);
  AddDepartmentLine(2, "Ciencias", "LEN", "1", 1);
  AddDepartmentLine(3, "Ciencias", "MAT", "1", 1);
  TMarcoDatos& w = OpenPage({"Ciencias", "Lengua d'Oc"});
  TDataSet* lines = w.CurrentDataSet;
  // The last of the three lines is one of two with subject MAT, so the subject would not tell
  // whether the grid had moved to the other one; the ID does.
  lines->Last();
  const std::string id = ColumnText(lines, "ID");
  w.TableToDepartmentLines();
  EXPECT_EQ(ColumnText(lines, "ID"), id);
  EXPECT_TRUE(lines->Filtered());
  // The filter shows three lines but the model must keep four. The reading therefore has to reach
  // the line of the other department too, and afterwards put back both the filter and the
  // position.
  EXPECT_EQ(DepartmentLineCount, 4);
  w.BCrearAsignaturasClick(w.BCrearAsignaturas);
  EXPECT_EQ(ColumnText(lines, "ID"), id);
  // Three rows mean that the department filter is still in force after the button's handler as
  // well.
  EXPECT_EQ(Rows(lines, "DEPART").size(), 3u);
}

TEST_F(DepartmentPageTest, MarkingTouchesOnlyTheLinesOfTheDepartmentShown) {
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  AddDepartmentLine(1, "Lengua d'Oc", "LEN", "2", 1);
  // Starts out marked, so marking meets a line that is already set and unmarking has to clear one
  // that was set before the test.
  AddDepartmentLine(2, "Ciencias", "LEN", "1", 1).Marked = 1;
  TMarcoDatos& w = OpenPage({"Ciencias", "Lengua d'Oc"});
  // Cleared just before the click, so the 1 expected below can only come from the marking.
  DataModified = 0;
  w.BMarcarDepart->Click();
  EXPECT_EQ(Rows(w.CurrentDataSet, "MARCA"), (Strings{"True", "True"}));
  // The model is checked without a commit in between: the button has to write the marks to the
  // records as well as to the table.
  EXPECT_EQ(DepartmentLines[0].Marked, 1);
  EXPECT_EQ(DepartmentLines[1].Marked, 0);
  EXPECT_EQ(DataModified, 1);
  w.BDesmarcarDepart->Click();
  EXPECT_EQ(DepartmentLines[0].Marked, 0);
  EXPECT_EQ(DepartmentLines[2].Marked, 0);
  // The other department's line is checked in the table too, after moving to it, because the
  // filter hid it while the buttons were used.
  w.wwDBNavigator4->BtnClick(nbNext);
  EXPECT_EQ(Rows(w.CurrentDataSet, "MARCA"), Strings{"False"});
}

TEST_F(DepartmentPageTest, TheTeacherEditorTakesTheTeacherColumnItIsIn) {
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  TMarcoDatos& w = OpenPage({"Ciencias"});
  TDBGrid* grid = w.DBGridAsigDepart;
  // The number at the end of the column name picks the teacher, so NGR2 leads to PR2 and GR10 to
  // PR10. The 10s show that two digits are read, not just the last one. PR3 must stay last,
  // because the column check after the loop reads where it left the grid.
  const std::pair<const char*, const char*> cases[] = {
      {"PR1", "PR1"}, {"PR2", "PR2"}, {"NGR2", "PR2"}, {"PR10", "PR10"}, {"GR10", "PR10"}, {"PR3", "PR3"},
  };
  for (const auto& [column, field] : cases) {
    grid->SetSelectedField(column);
    w.wwDBLookupComboDlgProfes3Enter(w.wwDBLookupComboDlgProfes3);
    EXPECT_EQ(w.wwDBLookupComboDlgProfes3->DataField(), field) << column;
  }
  EXPECT_EQ(grid->Col(), 19);  // PR3: 13 + 3 x 2
  // The groups page's tutor uses the handler too, and keeps its field.
  w.PageControl->SelectPage(w.TabGrupos);
  // Called through the event itself, so this also covers the wiring. The handler must not put a PR
  // field into an editor that belongs to another page.
  w.wwDBLookupComboDlgProfes4->OnEnter(w.wwDBLookupComboDlgProfes4);
  EXPECT_EQ(w.wwDBLookupComboDlgProfes4->DataField(), "TUTOR");
}

// The page starts a line of an empty department; one typed into, the next
// takes another slot; each left untouched goes.
TEST_F(DepartmentPageTest, LinesTypedOneAfterTheOtherTakeTwoSlotsAndBothAreSaved) {
  TMarcoDatos& w = OpenPage({"Ciencias"});
  TDBGrid* grid = w.DBGridAsigDepart;
  TDataSet* lines = w.CurrentDataSet;
  // Selecting the page on a department without lines already puts the table into insert, so no key
  // is needed to begin typing.
  ASSERT_EQ(lines->State(), dsInsert);
  grid->TypeKey(VK_DOWN);  // nothing typed: no second line
  EXPECT_EQ(lines->RecordCount(), 0);
  // The Down key at the end of each pass saves the line typed and starts the next one, which is
  // where the second subject goes.
  for (const char* subject : {"MAT", "LEN"}) {
    grid->SetSelectedField("ASIG");
    grid->TypeText(subject);
    grid->TypeKey(VK_RETURN);
    grid->TypeKey(VK_DOWN);
  }
  EXPECT_EQ(lines->State(), dsInsert);
  // After the second pass a third, untouched line is open; Escape drops it, which leaves two rows
  // to read.
  grid->TypeKey(VK_ESCAPE);
  Strings ids = Rows(lines, "ID");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);
  // The lines stand in the order typed, unlike the loaded ones in the other tests, which come
  // sorted by subject.
  EXPECT_EQ(Rows(lines, "ASIG"), (Strings{"MAT", "LEN"}));
  const std::string file = start.Path() + "/lineas.dat";
  // The file is written without a commit first, so the typed lines must have reached the model by
  // themselves.
  ASSERT_EQ(WriteDataFile(file.c_str()), 1);
  // Emptied before reading, so the lines found afterwards can only come from the file.
  ResetModel();
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  Strings saved;
  for (int i = 0; i < DepartmentLineCount; ++i)
    if (DepartmentLines[i].Id != NoneId) saved.push_back(FieldString(DepartmentLines[i].SubjectCode, 5));
  // Which line took which slot does not matter here, only that both were saved.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (Strings{"LEN", "MAT"}));
}

// A pasted line without a subject stays out of the model like a new one:
// its row must still hold its slot, or the next pasted line takes it too.
TEST_F(DepartmentPageTest, PastedLinesWithoutASubjectTakeSlotsOfTheirOwn) {
  TMarcoDatos& w = OpenPage({"Ciencias"});
  TDataSet* lines = w.CurrentDataSet;
  // Only the hours are typed into the line the page started, so the row is kept with no subject.
  w.DBGridAsigDepart->SetSelectedField("NHORAS");
  w.DBGridAsigDepart->TypeText("3");
  w.DBGridAsigDepart->TypeKey(VK_RETURN);
  ASSERT_EQ(Rows(lines, "NHORAS"), (Strings{"3"}));
  w.DBGridMouseDown(w.DBGridAsigDepart, mbLeft, ssCtrl, 0, 0);
  w.CopySelection();
  w.PasteSelection();
  // The second paste is the one that matters: with the source line and the first copy it makes
  // three rows, and a slot not seen as taken would give two of them the same ID.
  w.PasteSelection();
  Strings ids = Rows(lines, "ID");
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << ids[0] << " " << ids[1] << " " << ids[2];
}

// The navigators' search buttons: the departments' moves the page to the
// department found; the connections' looks for a connection and leaves the
// grid on its building column.
TEST_F(DepartmentPageTest, TheSearchButtonsOpenTheirDialogs) {
  AddDepartmentLine(0, "Lengua d'Oc", "LEN", "2", 1);
  AddEntity(Groups, GroupCount, 0, "1A");
  // Both lines share number 7 and so form one connection, which gives the connections page
  // something to find.
  AddLine(0, "MAT", "1A", "P1").Connection = 7;
  AddLine(1, "LEN", "1A", "P3").Connection = 7;
  // The lines were written straight into the model by their codes, so the keys are flagged as
  // stale and resolved before the window is made.
  KeysDirty = 1;
  ResolveAssignmentKeys();
  TMarcoDatos& w = OpenPage({"Ciencias", "Física", "Lengua d'Oc"});
  std::vector<std::string> captions;
  // Stands in for the user in both dialogs. The caption is stored first, so a size of 1 means the
  // department search, which gets "Len", and the later one gets "007". The order of the two button
  // clicks matters for that reason.
  Application->OnModalShow = [&](TForm& form) {
    captions.push_back(Cp1252ToUtf8(form.Caption()));
    static_cast<TEdit*>(form.FindComponent("EBuscar"))->SetText(captions.size() == 1 ? "Len" : "007");
    form.SetModalResult(mrOk);
  };
  w.wwDBNavigator4->BtnClick(nbSearch);
  EXPECT_EQ(Shown(w), "Lengua d'Oc");
  EXPECT_EQ(Rows(w.CurrentDataSet, "ASIG"), Strings{"LEN"});
  w.PageControl->SelectPage(w.TabConex);
  w.DBGridConex->SetSelectedField("ASIG");
  ASSERT_NE(w.FindComponent("wwNavButton42"), nullptr);
  w.wwDBNavigatorConex->BtnClick(nbSearch);
  EXPECT_EQ(captions, (Strings{"Buscar departamento", "Conexiones"}));
  EXPECT_EQ(w.DBGridConex->SelectedFieldName(), "EDIFICIO");
  // The handler refers to local variables of this test, so it is taken off before they go out of
  // scope.
  Application->OnModalShow = nullptr;
}

// Entering the grid of an empty department starts a line and offers
// "Suprimir línea"; leaving it drops the line not typed into, the selection
// and the clipboard items.
TEST_F(DepartmentPageTest, EnteringAndLeavingTheGridSwitchTheLineCommands) {
  AddDepartmentLine(0, "Ciencias", "MAT", "3", 2);
  TMarcoDatos& w = OpenPage({"Ciencias", "Física"});
  w.wwDBNavigator4->BtnClick(nbNext);
  // Moving to the empty department has already started a line. It is cancelled and the table
  // emptied, so that the insert seen below is the work of the enter handler.
  w.CurrentDataSet->Cancel();
  while (!w.CurrentDataSet->IsEmpty()) w.CurrentDataSet->Delete();
  // Switched on by hand, here and again before leaving, so that each handler has something to
  // switch off.
  w.MPegar->SetEnabled(true);
  w.DBGridAsigDepartEnter(w.DBGridAsigDepart);
  EXPECT_EQ(w.CurrentDataSet->State(), dsInsert);
  EXPECT_EQ(ColumnText(w.CurrentDataSet, "DEPART"), Utf8ToCp1252("Física"));
  EXPECT_TRUE(w.MSuprimirLinea->Enabled());
  EXPECT_FALSE(w.MPegar->Enabled());
  // Gives the exit handler a selection to clear; without it the check for an empty list would
  // prove nothing.
  w.DBGridAsigDepart->SelectRecord();
  w.MPegar->SetEnabled(true);
  w.DBGridAsigDepartExit(w.DBGridAsigDepart);
  EXPECT_TRUE(w.CurrentDataSet->IsEmpty()) << "the line not typed into goes";
  EXPECT_TRUE(w.DBGridAsigDepart->SelectedList().empty());
  EXPECT_FALSE(w.MPegar->Enabled());
  EXPECT_FALSE(w.MRecuperarLinea->Enabled());
}

TEST_F(DepartmentPageTest, TheWindowsTextsGiveTheLineGridItsTitles) {
  TMarcoDatos& w = OpenPage({"Ciencias"});
  w.TranslateDataWindow();
  // The columns that repeat for each teacher are sampled at 1 and 10; the number appears in the
  // title of PR1 but not in that of NGR1 or GR10.
  const std::pair<const char*, const char*> titles[] = {
      {"MARCA", "Act~iva"}, {"NHORAS", "Nº~Hor"}, {"CURSO", "Curso"}, {"TIPO", "Tipo"},
      {"PR1", "1~Prof."},   {"NGR1", "~NGr"},     {"GR10", "~Grupos"}, {"THORAS", "Total~horas"},
  };
  for (const auto& [field, title] : titles) EXPECT_EQ(Cp1252ToUtf8(w.DBGridAsigDepart->ColumnTitle(field)), title);
  EXPECT_EQ(w.DBGridProfesDepart->ColumnTitle("NOMBRE"), "Profesor");
  EXPECT_EQ(w.wwDBLookupComboDlgProfes3->SearchDialogCaption, "Lista de profesores");
  EXPECT_EQ(w.TabDepart->HelpContext, 6014);
}

// The sample school with a planned mathematics department: the page and,
// after a refused creation, its error list.
TEST_F(DepartmentPageTest, Screenshots) {
  // Takes the place of the small school from SetUp, so the page is shown with realistic data.
  ASSERT_EQ(ReadDataFile(MIRTAL_SAMPLE_SCHOOL, false), 1);
  const std::string maths = Utf8ToCp1252("Matemáticas");
  Strings teachers;
  for (int i = 0; i < TeacherCount; ++i)
    if (std::string(Teachers[i].Abbrev).rfind("MA", 0) == 0) {
      // Teachers whose abbreviation begins with "MA" are moved into the department, since rfind
      // with position 0 matches only at the start. The name was converted beforehand because it is
      // copied as raw bytes.
      Copy(Teachers[i].Text, sizeof Teachers[i].Text, maths);
      teachers.push_back(Teachers[i].Abbrev);
    }
  ASSERT_GE(teachers.size(), 2u);
  const struct {
    const char* subject;
    const char* level;
    const char* hours;
    const char* sessions;
    int groups;
    const char* list;
  } plan[] = {{"MAT", "1ESO", "4", "1111", 4, ""}, {"MAT", "2ESO", "4", "1111", 4, ""},
              {"RMA", "1ESO", "2", "11", 1, "Z"},  {"MAT", "3ESO", "4", "1111", 4, ""},
              {"MAT", "4ESO", "4", "22", 4, ""},   {"MCS", "1BAC", "4", "1111", 2, "A,B"},
              {"RMA", "3ESO", "1½", "1½", 4, ""}};
  int slot = 0;
  for (const auto& p : plan) {
    TDepartmentLineRec& d = AddDepartmentLine(slot, "Matemáticas", p.subject, p.hours, p.groups);
    d.Marked = 1;
    Copy(d.Level, sizeof d.Level, p.level);
    Copy(d.Course, sizeof d.Course, "LOM");
    Copy(d.Sessions, sizeof d.Sessions, Utf8ToCp1252(p.sessions));
    Copy(d.Groups, sizeof d.Groups, p.list);
    // Hands the lines out to the teachers in turn: with three teachers, slots 0 to 6 go to 0, 1,
    // 2, 0, 1, 2, 0. At least two teachers are required above so that the lines do not all fall to
    // one.
    Copy(d.TeacherCodes[0], 5, teachers[slot % teachers.size()]);
    d.GroupsPerTeacher[0] = p.groups;
    ++slot;
  }
  const int assignments = AssignmentCount;
  TMarcoDatos& w = OpenPage({"-", "Lengua", "Matemáticas"});
  w.wwDBNavigator4->BtnClick(nbLast);
  w.SetBounds(0, 0, 1100, 560);
  w.Show();
  Application->ProcessMessages();
  EXPECT_EQ(Shown(w), "Matemáticas");
  EXPECT_TRUE(w.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMarcoDatos-depart.png"));
  w.BCrearAsignaturas->Click();  // 1ESO has no group Z: refused
  EXPECT_EQ(HasErrors, 1);
  // One bad line refuses the whole creation: none of the other marked lines may leave an
  // assignment behind.
  EXPECT_EQ(AssignmentCount, assignments);
  w.FormResize(&w);  // the error list takes its room, as the main window gives it
  DataMod->TablaErrores->First();
  Application->ProcessMessages();
  EXPECT_TRUE(w.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMarcoDatos-depart-errores.png"));
}

}  // namespace
