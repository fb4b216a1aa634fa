// The template editor, the merge and import wizards and the export as the
// main window runs them: nothing at all until their modules register, then
// the order of steps, the flags and the windows each outcome leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/wizard_entries.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

namespace {

using TLog = std::vector<std::string>;

// Closing gives the slot back, with Tag as its index in SolutionSlotInUse. Tests here close and
// reopen the solution window repeatedly, and a slot left marked would count as taken the next
// time.
struct TSlotSolutionWindow : TSolutionWindow {
  explicit TSlotSolutionWindow(TComponent* owner) : TSolutionWindow(owner) {
    OnClose = [this](TComponent*, TCloseAction&) { MainForm->SolutionSlotInUse[Tag] = 0; };
  }
};

// A wizard that logs its showing; the test's OnModalShow plays the user.
struct TLoggedWizard : TForm {
  // The entry is written on construction, so an empty log proves that the factory was not even
  // called. The log must outlive the constructor only, since the pointer is not kept.
  TLoggedWizard(TComponent* owner, const char* name, TLog* log) : TForm(owner) {
    Name = name;
    log->push_back(name);
  }
};

class WizardCommandsTest : public MainFormTest {
 protected:
  void SetUp() override {
    DataWindowFactory = [](TComponent* owner) { return new TDataWindow(owner); };
    SolutionWindowFactory = [](TComponent* owner) { return new TSlotSolutionWindow(owner); };
    MainFormTest::SetUp();
    OpenProject();
  }
  // The form goes first, while the hooks are still in place; then the factories and routines,
  // whose lambdas capture the fixture, and the globals that would otherwise carry over into the
  // next test.
  void TearDown() override {
    MainFormTest::TearDown();
    TemplateEditorFactory = MergeWizardFactory = ImportWizardFactory = ExportWizardFactory = nullptr;
    ExchangeRoutines = {};
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
    LockNames = 0;
    DataFolder.clear();
  }

  // The digest is taken last, so the project as set up here counts as saved and a command asks no
  // question until a test changes something. Tests call it again after a command has closed the
  // project.
  void OpenProject() {
    DataLoaded = SolutionExists = 1;
    CurrentDataPath = folder.Path() + "/centro.dat";
    OpenSolutionWindow();
    TakeSavedDigest();
  }
  // The wizard of that name, ending with that Tag.
  TWindowFactory Wizard(const char* name, int tag) {
    // Tag is set in OnShow, not on construction, just as a user's choice would come while the
    // wizard is up. The command reads it after the modal showing to learn the outcome.
    return [this, name, tag](TComponent* owner) -> std::unique_ptr<TForm> {
      auto wizard = std::make_unique<TLoggedWizard>(owner, name, &log);
      wizard->OnShow = [tag](TComponent* self) { static_cast<TForm*>(self)->Tag = tag; };
      return wizard;
    };
  }
  // A result of 1 stands for success and 0 for failure; the call is logged either way, so a failed
  // routine can be told from one not run.
  std::function<int()> Routine(const char* name, int result = 1) {
    return [this, name, result] {
      log.push_back(name);
      return result;
    };
  }
  void RegisterRoutines() {
    // The values are matched by position, so this order has to follow the order of the members in
    // ExchangeRoutines.
    ExchangeRoutines = {Routine("ImportardatosGestion"), Routine("ImportarDatosGestionP10"),
                        Routine("ImportarDatosGrupos"), Routine("Exportar"), Routine("Exportar2")};
  }
  void WriteConverterResult(int result) {
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete before a command reads it. Opening it replaces the result of the case before.
    std::ofstream(folder.Path() + "/Tesselar.ini")
        << "[Transformadores]\nTransformado=" << result << "\n[Path]\nPath=" << folder.Path() << "\n";
  }

  TLog log;
};

TEST_F(WizardCommandsTest, UnregisteredCommandsAskNothingAndChangeNothing) {
  // Set by hand so that a command that clears the flag, as a cancelled import does, is noticed
  // below.
  DataModified = 1;
  TDataWindow* data = MarcoDatos;
  for (void (TMainForm::*command)(TComponent*) :
       {&TMainForm::MConfigurarplantillas0Click, &TMainForm::MAsistenteCombinarHorarios1Click,
        &TMainForm::MAsistenteCombinarHorarios2Click, &TMainForm::MImportardatosClick, &TMainForm::MExportarClick})
    (form.get()->*command)(nullptr);
  RegisterRoutines();  // routines without their wizards do not run either
  form->MImportardatosClick(nullptr);
  form->MExportarClick(nullptr);
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_TRUE(Application->ModalForms.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(MarcoDatos, data);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(CurrentDataPath, folder.Path() + "/centro.dat");
}

TEST_F(WizardCommandsTest, TheTemplateEditorIsShownAndFreed) {
  // The flag lives outside the editor because the editor is gone when it is read. It turns true in
  // the destructor, so the last check shows that the command freed the form before returning.
  bool freed = false;
  struct TEditor : TForm {
    bool* freed;
    TEditor(TComponent* owner, bool* f) : TForm(owner), freed(f) { Name = "MarcoPlanti"; }
    ~TEditor() override { *freed = true; }
  };
  TemplateEditorFactory = [&](TComponent* owner) { return std::make_unique<TEditor>(owner, &freed); };
  form->MConfigurarplantillas0Click(nullptr);
  EXPECT_EQ(Application->ModalForms, TLog{"MarcoPlanti"});
  EXPECT_TRUE(freed);
}

TEST_F(WizardCommandsTest, ImportRunsTheRoutineOfTheChosenSource) {
  // The pair matters for Tag 9 alone: with 0 no routine runs, with 1 ImportardatosGestion does.
  // Tag -1 runs none even with 1, and Tags 0, 3 and 6 lead to the same routine.
  const struct {
    int tag;
    int converted;  // "Transformado"
    const char* routine;  // null: none, the import ends as cancelled
  } cases[] = {{-1, 1, nullptr},
               {0, 0, "ImportardatosGestion"},
               {1, 0, "ImportarDatosGestionP10"},
               {2, 0, "ImportarDatosGrupos"},
               {3, 0, "ImportardatosGestion"},
               {6, 0, "ImportardatosGestion"},
               {9, 0, nullptr},
               {9, 1, "ImportardatosGestion"}};
  RegisterRoutines();
  for (const auto& c : cases) {
    SCOPED_TRACE("Tag " + std::to_string(c.tag) + ", Transformado " + std::to_string(c.converted));
    // A case without a routine leaves no project and the start menu, so project, menu and
    // LockNames are set anew; otherwise the checks below could pass or fail on what the case
    // before left.
    OpenProject();
    form->SetMenu(form->MenuDatos);
    LockNames = 0;
    WriteConverterResult(c.converted);
    ImportWizardFactory = Wizard("FormAsistenteImportarDatos", c.tag);
    log.clear();
    form->MImportardatosClick(nullptr);
    TLog expected{"FormAsistenteImportarDatos"};
    if (c.routine) expected.push_back(c.routine);
    EXPECT_EQ(log, expected);
    // Holds for both outcomes: the path changes to the anonymous project even when the import ends
    // as cancelled.
    EXPECT_EQ(CurrentDataPath, folder.Path() + "/anonimo.dat");
    if (c.routine) {
      EXPECT_EQ(form->Menu(), form->MenuDatos);
      EXPECT_NE(MarcoDatos, nullptr);
      EXPECT_EQ(DataLoaded, 1);
      EXPECT_EQ(DataModified, 1);
      EXPECT_EQ(LockNames, 1);
    } else {
      EXPECT_EQ(form->Menu(), form->MenuInicio);
      EXPECT_EQ(MarcoDatos, nullptr);
      EXPECT_EQ(MarcoSoluc, nullptr);
      EXPECT_EQ(DataLoaded, 0);
      EXPECT_EQ(DataModified, 0);
    }
  }
}

TEST_F(WizardCommandsTest, AFailedImportEndsAsACancelledWizard) {
  RegisterRoutines();
  // Replaces just the routine that Tag 0 selects. The log proves that it ran, so the closed
  // windows and the start menu come from its 0 and not from a wizard without a choice.
  ExchangeRoutines.ImportardatosGestion = Routine("ImportardatosGestion", 0);
  ImportWizardFactory = Wizard("FormAsistenteImportarDatos", 0);
  form->MImportardatosClick(nullptr);
  EXPECT_EQ(log, (TLog{"FormAsistenteImportarDatos", "ImportardatosGestion"}));
  EXPECT_EQ(form->Menu(), form->MenuInicio);
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(DataLoaded, 0);
}

TEST_F(WizardCommandsTest, CancelOnTheSaveQuestionKeepsTheProject) {
  RegisterRoutines();
  ImportWizardFactory = Wizard("FormAsistenteImportarDatos", 0);
  MergeWizardFactory = Wizard("FormAsistenteFundirHorarios", 1);
  TDataWindow* data = MarcoDatos;
  for (void (TMainForm::*command)(TComponent*) :
       {&TMainForm::MImportardatosClick, &TMainForm::MAsistenteCombinarHorarios2Click}) {
    // The changed comment makes the project differ from the digest taken in OpenProject, which
    // brings the save question. Each command gets one Cancel, hence two message boxes in all, and
    // the empty log shows that neither wizard was built.
    DataComment[0] = 'x';  // an edit not yet saved
    DataModified = 1;
    Application->MessageBoxAnswers = {IDCANCEL};
    (form.get()->*command)(nullptr);
    EXPECT_EQ(MarcoDatos, data);
    EXPECT_EQ(DataModified, 1);
    EXPECT_EQ(CurrentDataPath, folder.Path() + "/centro.dat");
  }
  EXPECT_EQ(Application->MessageBoxes.size(), 2u);
  EXPECT_TRUE(log.empty());
}

TEST_F(WizardCommandsTest, AMergeGivesAnAnonymousProjectWithWholeDaysInEveryLayout) {
  // An empty DataFolder is filled with the folder of the open project, "datos" under the test
  // folder is used as it stands, and "C:\DATOS" loses its drive, giving "\DATOS\anonimo.dat".
  const struct {
    void (TMainForm::*command)(TComponent*);
    const char* dataFolder;
    std::string path;  // CurrentDataPath afterwards
  } cases[] = {
      {&TMainForm::MAsistenteCombinarHorarios1Click, "", folder.Path() + "/anonimo.dat"},
      {&TMainForm::MAsistenteCombinarHorarios2Click, "datos", folder.Path() + "/datos/anonimo.dat"},
      {&TMainForm::MAsistenteCombinarHorarios2Click, "C:\\DATOS", "\\DATOS\\anonimo.dat"},
  };
  MergeWizardFactory = Wizard("FormAsistenteFundirHorarios", 1);
  HourCount = 7;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string given = c.dataFolder;
    // The empty and the drive path are passed unchanged; "datos" is placed under the test's own
    // folder.
    DataFolder = given.empty() || given[0] == 'C' ? given : folder.Path() + "/" + given;
    // Values the merge must replace: 3 lines and hours 2 to 4 become 1 line and hours 1 to 7, the
    // last hour being HourCount.
    for (TCellLayout& layout : CellLayouts) {
      layout.Lines = 3;
      layout.FirstHour = 2;
      layout.LastHour = 4;
    }
    TakeSavedDigest();  // the project of the case before counts as saved
    (form.get()->*c.command)(nullptr);
    EXPECT_EQ(CurrentDataPath, c.path);
    if (given.empty()) {
      EXPECT_EQ(DataFolder, folder.Path());
    }
    for (const TCellLayout& layout : CellLayouts) {
      EXPECT_EQ(layout.Lines, 1);
      EXPECT_EQ(layout.FirstHour, 1);
      EXPECT_EQ(layout.LastHour, 7);
    }
    EXPECT_EQ(DataModified, 1);
    EXPECT_EQ(SolutionModified, 1);
    EXPECT_NE(MarcoDatos, nullptr);
    EXPECT_NE(MarcoSoluc, nullptr);
    EXPECT_EQ(form->Menu(), form->MenuDatos);
  }
}

TEST_F(WizardCommandsTest, AMergeWizardClosedBeforeMergingLeavesTheModel) {
  // Tag 0 is a wizard left without merging, where 1 in the test above means merged. The windows
  // are closed by then, but the 3 lines, the path and the cleared flag must stay.
  MergeWizardFactory = Wizard("FormAsistenteFundirHorarios", 0);
  HourCount = 7;
  CellLayouts[0].Lines = 3;
  form->MAsistenteCombinarHorarios2Click(nullptr);
  EXPECT_EQ(log, TLog{"FormAsistenteFundirHorarios"});
  EXPECT_EQ(MarcoDatos, nullptr);  // every window closed
  EXPECT_EQ(MarcoSoluc, nullptr);
  EXPECT_EQ(CellLayouts[0].Lines, 3);
  EXPECT_EQ(CurrentDataPath, folder.Path() + "/centro.dat");
  EXPECT_EQ(DataModified, 0);

  // The command above closed the windows, so the project is opened again before the other command
  // is tried on it.
  OpenProject();
  form->MAsistenteCombinarHorarios1Click(nullptr);  // from the start menu: nothing closed first
  EXPECT_NE(MarcoDatos, nullptr);
}

TEST_F(WizardCommandsTest, ExportRunsBothRoutinesThenTheWizard) {
  RegisterRoutines();
  ExportWizardFactory = Wizard("FormAsistenteExportar", 0);
  form->MExportarClick(nullptr);
  EXPECT_EQ(log, (TLog{"Exportar", "Exportar2", "FormAsistenteExportar"}));
  log.clear();
  // A result of 0 from the first routine ends the export: neither Exportar2 nor the wizard
  // follows.
  ExchangeRoutines.Exportar = Routine("Exportar", 0);
  form->MExportarClick(nullptr);
  EXPECT_EQ(log, TLog{"Exportar"});
}

}  // namespace
