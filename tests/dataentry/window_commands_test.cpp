// The data window's smaller commands: the jump from an error line, the
// sort buttons, the navigators of the record panels, the add buttons,
// entering and leaving the pages, the subject lookups' lists and the check
// that keeps a used activity an activity.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/table_fields.h"
#include "dataentry/template_dialogs.h"
#include "kernel/key_resolution.h"
#include "kernel/lookups.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/error_table.h"
#include "storage/settings.h"

namespace {

using Strings = std::vector<std::string>;

// A solution window that only notes the orders it is given.
class TSortedSolution : public TSolutionWindow {
 public:
  TSortedSolution() : TSolutionWindow(nullptr) {}
  void SortEntityTable(TEntityKind kind, const std::string& index) override { orders.emplace_back(kind, index); }
  // One entry per call, so a test can check the kind, the index and also how often the order came.
  std::vector<std::pair<TEntityKind, std::string>> orders;
};

// Six lines share three subjects, two teachers and two groups: the first three lines belong to 1A,
// the last three to 2B, and the teachers alternate. Tests rely on these counts, on 2B having no
// level or course, and on the order of the names.
class WindowCommandsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubject(0, "MAT");
    AddSubject(1, "FIS");
    AddSubject(2, "LEN");
    // The names run against the abbreviations: P1 is Zoe and P2 is Ana, so sorting by name gives a
    // visibly different order from sorting by abbreviation.
    Copy(AddEntity(Teachers, TeacherCount, 0, "P1").Name, 41, "Zoe");
    Copy(AddEntity(Teachers, TeacherCount, 1, "P2").Name, 41, "Ana");
    TEntityRec& first = AddEntity(Groups, GroupCount, 0, "1A");
    StoreText(first.Level(), 6, "ESO");
    StoreText(first.Course(), 4, "1");
    AddEntity(Groups, GroupCount, 1, "2B");
    AddEntity(Rooms, RoomCount, 0, "A1");
    const char* subjects[] = {"MAT", "FIS", "LEN", "MAT", "FIS", "LEN"};
    for (int i = 0; i < 6; ++i) AddLine(i, subjects[i], i < 3 ? "1A" : "2B", i % 2 ? "P2" : "P1");
    KeysDirty = 1;
  }
  // These globals may point to objects that a test had on its own stack or that go away with the
  // window. They are cleared before the base class takes down the rest.
  void TearDown() override {
    MarcoDatos = nullptr;
    FormPref = nullptr;
    for (TSolutionWindow*& w : ListaMarcoSoluc) w = nullptr;
    AddTeachersDialogFactory = AddRoomsDialogFactory = AddGroupDialogFactory = nullptr;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  static void AddError(const char* table, int line, int item) {
    TTable* errors = DataMod->TablaErrores;
    errors->Append();
    Put(errors, "TEXTO", "error");
    Put(errors, "TABLA", table);
    PutNumber(errors, "LINEA", line);
    PutNumber(errors, "ITEM", item);
    errors->Post();
  }

  // A subject list of the exchange folder: MAT and FIS of ESO 1, LEN of
  // d'E 2.
  void WriteExchangeSubjects() {
    const std::filesystem::path folder = std::filesystem::path(drive.Path()) / "MTEMP";
    std::filesystem::create_directories(folder);
    TTable t;
    t.SetDatabaseName(folder.string());
    t.SetTableName("MatIB.dbf");
    t.FieldDefs.Add("ABREV", ftString, 4);
    t.FieldDefs.Add("NOMBRE", ftString, 40);
    t.FieldDefs.Add("NIVEL", ftString, 5);
    t.FieldDefs.Add("CURSO", ftString, 3);
    t.IndexDefs.Add("ABREV", "ABREV");
    t.CreateTable();
    t.Open();
    const char* rows[][3] = {{"MAT", "ESO", "1"}, {"FIS", "ESO", "1"}, {"LEN", "d'E", "2"}};
    for (const auto& r : rows) {
      t.Append();
      Put(&t, "ABREV", r[0]);
      Put(&t, "NIVEL", r[1]);
      Put(&t, "CURSO", r[2]);
      t.Post();
    }
    t.Close();
  }

  // Reads in the table's current index order and under its current filter, and leaves the cursor
  // at the end. A test that checks the current row has to do so before calling this.
  static Strings Column(TDataSet* table, const char* field) {
    Strings values;
    for (table->First(); !table->Eof(); table->Next()) values.push_back(ColumnText(table, field));
    return values;
  }
};

TEST_F(WindowCommandsTest, AnErrorLineShowsItsRecordAndField) {
  TMarcoDatos& w = MakeWindow();
  // Adds six rows whose positions from 1 are the errorLine values of the cases below. The list is
  // built anew for each case.
  const auto WriteErrors = [] {
    ResetErrorTable();
    AddError("", -1, -1);  // heading
    AddError("ASIG", 4, 2);
    AddError("PROFES", 1, 0);
    AddError("XYZ", 3, 1);
    AddError("ASIG", -1, -1);
    AddError("ASIG", 99, 2);
    HasErrors = 1;
  };
  struct Case {
    int errorLine;  // its RecNo
    const char* page;
    const char* table;
    int recNo;
    const char* column;
  } cases[] = {
      {2, "TabAsig", "TablaAsig", 5, "PROF"},  // the fifth line, its teacher (item 2)
      {3, "TabProfes", "TablaProf", 2, nullptr},
      {4, "TabProfes", nullptr, 0, nullptr},  // unknown: nothing moves
      {1, "TabProfes", nullptr, 0, nullptr},  // the heading
      {5, "TabAsig", "TablaAsig", 1, nullptr},
      {6, "TabAsig", "TablaAsig", 6, "PROF"},  // past the end: the last
  };
  for (const Case& c : cases) {
    w.PageControl->SelectPage(w.TabProfes);
    WriteErrors();  // after the page change's own check
    // Only three of the six lines pass this filter, so row 5 can be reached and six records
    // counted only if the jump removes it.
    DataMod->TablaAsig->SetFilter("GRUP='2B'");
    DataMod->TablaAsig->SetFiltered(true);  // the jump lifts a filter the check did not see
    DataMod->TablaErrores->First();
    // MoveBy counts from the first row, so errorLine 2 moves by 1.
    DataMod->TablaErrores->MoveBy(c.errorLine - 1);
    w.gridErroresDblClick(w.gridErrores);
    EXPECT_EQ(w.ActivePageName(), c.page) << c.errorLine;
    // For the heading and the unknown table only the page is checked, as there is no row to move
    // to.
    if (!c.table) continue;
    TTable* table = static_cast<TTable*>(DataMod->FindComponent(c.table));
    EXPECT_EQ(table->RecNo(), c.recNo) << c.errorLine;
    if (table == DataMod->TablaAsig) {
      EXPECT_FALSE(table->Filtered());
      EXPECT_EQ(table->RecordCount(), 6);
      if (c.column) {
        EXPECT_EQ(w.DBGridAsig->SelectedFieldName(), c.column) << c.errorLine;
      }
      // Numbers run with the subjects in alphabetical order, although SetUp adds the lines as MAT,
      // FIS, LEN twice. A line number in an error therefore means this order, not the slot.
      EXPECT_EQ(Column(table, "N"), (Strings{"1", "2", "3", "4", "5", "6"}));
      EXPECT_EQ(Column(table, "ASIG"), (Strings{"FIS", "FIS", "LEN", "LEN", "MAT", "MAT"}));
    }
  }
}

// An error of a department line shows the line with its faulty column.
TEST_F(WindowCommandsTest, ADepartmentErrorSelectsItsColumn) {
  for (int slot : {0, 1}) {
    TDepartmentLineRec& d = DepartmentLines[slot];
    EmptyDepartmentLine(d);
    d.Id = slot;
    Copy(d.Department, sizeof d.Department, "-");
    Copy(d.SubjectCode, sizeof d.SubjectCode, slot ? "LEN" : "MAT");
  }
  DepartmentLineCount = 2;
  TMarcoDatos& w = MakeWindow();
  ResetErrorTable();
  AddError("", -1, -1);
  AddError("DEPART", 1, 5);
  HasErrors = 1;
  DataMod->TablaErrores->Last();
  w.gridErroresDblClick(w.gridErrores);
  ASSERT_EQ(w.ActivePageName(), "TabDepart");
  TTable* lines = DataMod->TablaAsigDepart;
  EXPECT_EQ(lines->RecNo(), 2);
  const std::string faulty = lines->Fields(6)->FieldName();
  // Guards the check that follows: if the faulty column were the starting one, the test would pass
  // without any jump.
  ASSERT_NE(faulty, "NHORAS");  // the column the page starts on
  EXPECT_EQ(w.DBGridAsigDepart->SelectedFieldName(), faulty);
}

// The search dialogs of the summary page's and the cross table's lookups
// carry the list's name.
TEST_F(WindowCommandsTest, TheLookupsSearchDialogsNameTheirList) {
  TMarcoDatos& w = MakeWindow();
  const std::pair<TLookupComboDlg*, const char*> cases[] = {
      {w.wwDBLookupComboDlgNomAsg1, "Lista de nombres de asignaturas"},
      {w.wwDBLookupComboDlgAsig2, "Lista de nombres de asignaturas"},
      {w.wwDBLookupComboDlgProfes1, "Lista de profesores"},
      {w.wwDBLookupComboDlgProf2, "Lista de profesores"},
      {w.wwDBLookupComboDlgGrupos1, "Lista de grupos"},
      {w.wwDBLookupComboDlgGrup2, "Lista de grupos"},
      {w.wwDBLookupComboDlgAulas1, "Lista de aulas"},
      {w.wwDBLookupComboDlgAulas2, "Lista de aulas"},
  };
  for (const auto& [lookup, caption] : cases) EXPECT_EQ(lookup->SearchDialogCaption, caption) << lookup->Name;
}

TEST_F(WindowCommandsTest, TheErrorListIsUsableOnlyWhileItListsErrors) {
  TMarcoDatos& w = MakeWindow();
  ResetErrorTable();
  // With nothing but a heading in the list, entering the grid disables it.
  AddError("", -1, -1);
  w.gridErroresEnter(w.gridErrores);
  EXPECT_FALSE(w.gridErrores->Enabled());
  // The wrong code goes straight into the model after the window is made. Nothing reports it until
  // leaving the assignment page runs the check, which also enables the grid again.
  Copy(Assignments[0].SubjectCode, 5, "QQQ");  // no such subject
  w.PageControl->SelectPage(w.TabAsig);
  w.PageControl->SelectPage(w.TabProfes);  // the commit checks the lines
  ASSERT_EQ(HasErrors, 1);
  EXPECT_TRUE(w.gridErrores->Enabled());
}

// Sorting teachers by name: the page's table, its copies, every solution
// window's table, and the model's line order.
TEST_F(WindowCommandsTest, SortButtonsOrderEveryTableOfTheirKind) {
  TSortedSolution docked, floating;
  // Places 1 and 2 of the list stay null, so the sort has to pass over gaps to reach the window in
  // place 3.
  ListaMarcoSoluc[0] = &docked;
  ListaMarcoSoluc[3] = &floating;
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  static_cast<TSpeedButton*>(w.FindComponent("BNombreProf"))->Click();
  for (TTable* table : {DataMod->TablaProf, DataMod->TablaProfList, DataMod->TablaProfTemp})
    EXPECT_EQ(table->IndexName(), "NOMBRE") << table->Name;
  // Ana is P2 and Zoe is P1, so the order by name is P2, P1.
  EXPECT_EQ(Column(DataMod->TablaProf, "ABREV"), (Strings{"P2", "P1"}));
  EXPECT_EQ(TeacherLineMap[1], 1);
  EXPECT_EQ(TeacherLineMap[0], 2);
  for (TSortedSolution* s : {&docked, &floating})
    EXPECT_EQ(s->orders, (std::vector<std::pair<TEntityKind, std::string>>{{ekTeacher, "NOMBRE"}}));
  struct Case {
    const char* button;
    TTable* table;
    const char* index;
  } cases[] = {{"BGrupGrup", DataMod->TablaGrupTemp, "TNCG"},
               {"BEdifAula", DataMod->TablaAulaList, "EDIFICIO"},
               {"BNumProf", DataMod->TablaProf, "N"}};
  // Taken out of the list, the two windows must get no further orders, which is why docked still
  // has a single entry at the end.
  ListaMarcoSoluc[0] = ListaMarcoSoluc[3] = nullptr;  // none open: the data window's alone
  for (const Case& c : cases) {
    static_cast<TSpeedButton*>(w.FindComponent(c.button))->Click();
    EXPECT_EQ(c.table->IndexName(), c.index) << c.button;
  }
  EXPECT_EQ(docked.orders.size(), 1u);
}

TEST_F(WindowCommandsTest, ANavigatorMoveOpensTheRecordsEditsUnlessNamesAreLocked) {
  for (int locked : {0, 1}) {
    LockNames = locked;
    TMarcoDatos& w = MakeWindow();
    w.PageControl->SelectPage(w.TabProfes);
    // Selecting the teacher page is expected to have made the preference form, so the pointer is
    // checked before it is used.
    TForm* preferences = FormPref;
    ASSERT_NE(preferences, nullptr);
    // The field is disabled, the form hidden and the cursor put on the last row, so that each
    // later check depends on what the navigator's move to the first row does.
    w.wwDBEditAbrevProf->SetEnabled(false);
    preferences->Hide();
    DataMod->TablaProf->Last();
    w.wwDBNavigator1->BtnClick(nbFirst);
    EXPECT_EQ(ColumnText(DataMod->TablaProf, "ABREV"), "P1");
    EXPECT_EQ(w.wwDBEditAbrevProf->Enabled(), locked == 0) << locked;
    EXPECT_TRUE(preferences->Visible());
    // The window goes before the next round, which makes another one with the other value of
    // LockNames.
    window.reset();
  }
}

// The teacher navigator's search: the dialog's labels, a row found, and
// no row starting with the typed text.
TEST_F(WindowCommandsTest, TheTeacherSearchFindsByAbbreviationOrSaysThereIsNoMatch) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  DataMod->TablaProf->First();
  struct Case {
    const char* typed;
    const char* current;
    size_t boxes;
  } cases[] = {{"P2", "P2", 0}, {"ZZ", "P2", 1}};
  for (const Case& c : cases) {
    // Empties the record of message boxes, so that each case counts only its own.
    Application->ClearScript();
    // Stands in for the user while the dialog is up: it checks the labels, types the text and
    // closes the form with OK.
    Application->OnModalShow = [&](TForm& form) {
      EXPECT_EQ(form.Caption(), "Lista de profesores");
      EXPECT_EQ(static_cast<TLabel*>(form.FindComponent("LBuscarPor"))->Caption(), "Buscar &por");
      EXPECT_EQ(static_cast<TLabel*>(form.FindComponent("LBuscarCar"))->Caption(), "&Buscar caracteres");
      static_cast<TEdit*>(form.FindComponent("EBuscar"))->SetText(c.typed);
#ifdef MIRTAL_SCREENSHOTS
      std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
      // One picture is enough, taken in the case that finds a row.
      if (c.boxes == 0) {
        EXPECT_TRUE(form.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TSearchForm.png"));
      }
#endif
      form.SetModalResult(mrOk);
    };
    w.wwDBNavigator1->BtnClick(nbSearch);
    EXPECT_EQ(ColumnText(DataMod->TablaProf, "ABREV"), c.current) << c.typed;
    ASSERT_EQ(Application->MessageBoxes.size(), c.boxes) << c.typed;
    if (c.boxes) {
      EXPECT_EQ(Application->MessageBoxes[0].Text, "No se han encontrado coincidencias");
    }
  }
}

TEST_F(WindowCommandsTest, TheAddGroupButtonRunsItsDialogAndReloadsTheModel) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabGrupos);
  w.BAnadirGrupo->Click();  // no dialog registered yet
  EXPECT_TRUE(Application->ModalForms.empty());
  // A bare form is enough here, since the test needs only its name and its OK result.
  AddGroupDialogFactory = [](TComponent* owner) {
    auto* dialog = new TForm(owner);
    dialog->Name = "FormAnadirGrupo";
    return dialog;
  };
  Application->OnModalShow = [](TForm& form) {
    // While the dialog is open the table must be cut off from its controls, and it must be
    // connected again once the click returns.
    EXPECT_TRUE(DataMod->TablaGrup->ControlsDisabled());
    form.SetModalResult(mrOk);
  };
  // All three flags start at 0, so the sum of 3 after the click shows that each has been set to 1.
  DataModified = LinesChanged = EditsUnchecked = 0;
  DataMod->TablaAsig->Open();
  // Another index is chosen on purpose, so that finding N afterwards shows the reload has put the
  // line order back.
  DataMod->TablaAsig->SetIndexName("ASIG");
  w.BAnadirGrupo->Click();
  EXPECT_EQ(Application->ModalForms, (Strings{"FormAnadirGrupo"}));
  EXPECT_FALSE(DataMod->TablaGrup->ControlsDisabled());
  EXPECT_EQ(DataModified + LinesChanged + EditsUnchecked, 3);
  EXPECT_EQ(DataMod->TablaAsig->IndexName(), "N");
}

TEST_F(WindowCommandsTest, EnteringThePagesTranslatesOnceAndLeavingDropsTheSessions) {
  TMarcoDatos& w = MakeWindow();
  // With the flag at 0 the next PageEnter sets the titles and raises it. The second call finds it
  // at 1 and must leave the "x" alone.
  w.WasActivated = 0;
  w.DBGridNomAsg->SetColumnTitle("POND", "x");
  w.PageEnter();
  EXPECT_EQ(w.DBGridNomAsg->ColumnTitle("POND"), "Pond.");
  EXPECT_EQ(w.WasActivated, 1);
  w.DBGridNomAsg->SetColumnTitle("POND", "x");
  w.PageEnter();
  EXPECT_EQ(w.DBGridNomAsg->ColumnTitle("POND"), "x");
  struct Case {
    int edited;
    int sessionsAfter;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    EditsUnchecked = LinesChanged = DataModified = 0;
    // Unchecked edits are the only difference between the two cases: without them the sessions
    // stay in step, with them the exit must clear SessionsInStep.
    EditsUnchecked = c.edited;
    SessionsInStep = 1;
    // Brings up the search window first, so that its being hidden after the exit is the exit's
    // doing.
    w.MBuscarClick(nullptr);
    w.PageControlExit(w.PageControl);
    EXPECT_EQ(SessionsInStep, c.sessionsAfter) << c.edited;
    EXPECT_FALSE(FormBuscar->Visible());
  }
}

TEST_F(WindowCommandsTest, TheSubjectLookupOffersTheSubjectsOfTheLinesLevelAndCourse) {
  struct Case {
    bool exchangeList;
    const char* page;
    const char* group;  // of the current line or record
    Strings offered;
  } cases[] = {
      {false, "TabAsig", "1A", {"FIS", "LEN", "MAT"}},  // every subject name
      {true, "TabAsig", "1A", {"FIS", "MAT"}},          // ESO 1 of the list
      {true, "TabAsig", "2B", {"MAT"}},                 // no level: the activities
      {true, "TabGrupos", "1A", {"FIS", "MAT"}},
      {true, "TabConex", "1A", {"MAT"}},
      {true, "TabGrupos", "3C", {"LEN"}},  // d'E 2: the quote doubled in the filter
  };
  // MAT is the only activity, so an offer of MAT alone can be told apart from both the full list
  // and the list for a level.
  SubjectNames[0].UsedAsActivity = 1;
  for (const Case& c : cases) {
    // The old window goes before its folder is deleted, and the new list and group are put in
    // place before the next window is made, since it takes them up then.
    window.reset();
    std::filesystem::remove_all(std::filesystem::path(drive.Path()) / "MTEMP");
    if (c.exchangeList) WriteExchangeSubjects();
    if (std::string(c.group) == "3C") {
      TEntityRec& g = AddEntity(Groups, GroupCount, 2, "3C");
      StoreText(g.Level(), 6, "d'E");
      StoreText(g.Course(), 4, "2");
    }
    TMarcoDatos& w = MakeWindow();
    w.PageControl->SelectPage(static_cast<TTabSheet*>(w.FindComponent(c.page)));
    if (std::string(c.page) == "TabAsig") {
      // Makes a line of the wanted group current, because the offer depends on the level and
      // course of that line's group. TabConex has no such step and is expected to offer the
      // activities.
      ASSERT_TRUE(w.CurrentDataSet->Locate("GRUP", {TValue(c.group)}));
    } else if (std::string(c.page) == "TabGrupos") {
      ASSERT_TRUE(DataMod->TablaGrup->Locate("ABREV", {TValue(c.group)}));
    }
    w.wwDBLookupComboDlgNomAsgEnter(w.wwDBLookupComboDlgNomAsg);
    Strings offered = w.wwDBLookupComboDlgNomAsg->Values();
    // Sorted because only the set of offered subjects is checked, not its order.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, c.offered) << c.page << " " << c.group << " " << c.exchangeList;
  }
}

TEST_F(WindowCommandsTest, AUsedActivityCannotBeUnticked) {
  SubjectNames[0].UsedAsActivity = 1;
  Copy(Assignments[1].ActivityCode, 5, "MAT");
  TMarcoDatos& w = MakeWindow();
  // The key is looked up and set after the window is made, so it agrees with the code when the
  // grid's check runs.
  Assignments[1].Activity = FindSubjectByAbbrev("MAT", -1);
  struct Case {
    const char* subject;
    const char* typed;
    const char* kept;
    size_t boxes;
  } cases[] = {{"MAT", "0", "1", 1}, {"FIS", "1", "1", 0}, {"FIS", "0", "0", 0}};
  for (const Case& c : cases) {
    Application->ClearScript();
    ASSERT_TRUE(DataMod->TablaNomAsg->Locate("ABREV", {TValue(c.subject)}));
    w.DBGridNomAsg->SetSelectedField("ACTIV");
    w.DBGridNomAsg->TypeText(c.typed);
    w.DBGridNomAsg->TypeKey(VK_RETURN);
    // The row is looked up again before reading it, so the check does not depend on where Return
    // left the cursor.
    ASSERT_TRUE(DataMod->TablaNomAsg->Locate("ABREV", {TValue(c.subject)}));
    EXPECT_EQ(ColumnText(DataMod->TablaNomAsg, "ACTIV"), c.kept) << c.subject << c.typed;
    ASSERT_EQ(Application->MessageBoxes.size(), c.boxes) << c.subject << c.typed;
    if (c.boxes) {
      EXPECT_EQ(Application->MessageBoxes[0].Text, "Actividad usada, no se puede desactivar");
      EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONEXCLAMATION);
    }
  }
}

}  // namespace
