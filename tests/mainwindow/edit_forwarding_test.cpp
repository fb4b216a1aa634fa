// The Editar menu and the tool buttons pass their commands on to the data
// window (only while its tool panel shows) and to the active solution
// window; recording windows show which operation each one reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/system/paths.h"
#include "storage/config_file.h"
#include "storage/settings.h"

namespace {

using TLog = std::vector<std::string>;

// Each override adds its own name to the fixture's log instead of editing. The solution window
// writes to the same log, so its order and length show everything a command reached in either
// window.
struct TRecordingDataWindow : TDataWindow {
  TLog* log;
  TRecordingDataWindow(TComponent* owner, TLog* l) : TDataWindow(owner), log(l) {}
  void CutSelection() override { log->push_back("CutSelection"); }
  void CopySelection() override { log->push_back("CopySelection"); }
  void PasteSelection() override { log->push_back("PasteSelection"); }
  void DeleteSelection() override { log->push_back("DeleteSelection"); }
  void InsertLine() override { log->push_back("InsertLine"); }
  void DeleteLine() override { log->push_back("DeleteLine"); }
  void RecoverLine() override { log->push_back("RecoverLine"); }
  void FilterAssignments() override { log->push_back("FilterAssignments"); }
  void MBuscarClick(TComponent*) override { log->push_back("MBuscarClick"); }
};

// Besides recording, it lets a test choose the page and view kind that the main form asks for when
// it picks an operation.
struct TRecordingSolutionWindow : TSolutionWindow {
  TLog* log;
  // The page reported as active; tests change it before running a command.
  std::string page = "TabProfe";
  int viewKind = 1;
  TRecordingSolutionWindow(TComponent* owner, TLog* l) : TSolutionWindow(owner), log(l) {
    // Tag is this window's index in the main form's slot table. Closing marks the slot as free;
    // otherwise it would still count as in use.
    OnClose = [this](TComponent*, TCloseAction&) { MainForm->SolutionSlotInUse[Tag] = 0; };
  }
  std::string ActivePageName() const override { return page; }
  int CurrentViewKind() const override { return viewKind; }
  void MFijarClick(TComponent*) override { log->push_back("MFijarClick"); }
  void MFijartodoClick(TComponent*) override { log->push_back("MFijartodoClick"); }
  void MFijarhorarioClick(TComponent*) override { log->push_back("MFijarhorarioClick"); }
  void MMarcarClick(TComponent*) override { log->push_back("MMarcarClick"); }
  void MMarcartodoClick(TComponent*) override { log->push_back("MMarcartodoClick"); }
  void MCopiarClick(TComponent*) override { log->push_back("MCopiarClick"); }
  void MQuitarClick(TComponent*) override { log->push_back("MQuitarClick"); }
  void MPonerClick(TComponent*) override { log->push_back("MPonerClick"); }
  void MEditarClick(TComponent*) override { log->push_back("MEditarClick"); }
  void MPermutarClick(TComponent*) override { log->push_back("MPermutarClick"); }
  void MIntercambiarClick(TComponent*) override { log->push_back("MIntercambiarClick"); }
  void MEditar2Click(TComponent*) override { log->push_back("MEditar2Click"); }
  void MCopiar1Click(TComponent*) override { log->push_back("MCopiar1Click"); }
  void EditCellLayout() override { log->push_back("EditCellLayout"); }
  void CopyTimetablesToClipboard() override { log->push_back("CopyTimetablesToClipboard"); }
  void CopyOverviewToClipboard() override { log->push_back("CopyOverviewToClipboard"); }
  void MPonerGenerarClick(TComponent*) override { log->push_back("MPonerGenerarClick"); }
  void MMoverGenerarClick(TComponent*) override { log->push_back("MMoverGenerarClick"); }
};

class EditForwardingTest : public MainFormTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that windows opened from then on are recorders. The lambdas
    // capture this fixture to pass on its log.
    DataWindowFactory = [this](TComponent* owner) { return new TRecordingDataWindow(owner, &log); };
    SolutionWindowFactory = [this](TComponent* owner) { return new TRecordingSolutionWindow(owner, &log); };
    MainFormTest::SetUp();
    OpenSolutionWindow();
    // The newly opened window is expected in MarcoSoluc; the cast proves that it came from the
    // factory. A failed assertion here makes gtest skip the test body, so tests can use solution
    // without checking it.
    solution = dynamic_cast<TRecordingSolutionWindow*>(MarcoSoluc);
    ASSERT_NE(solution, nullptr);
  }
  void TearDown() override {
    // The factories are cleared after the base has torn down, and must not stay set because they
    // refer to this fixture.
    MainFormTest::TearDown();
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
  }
  // What one command reached.
  TLog Run(void (TMainForm::*handler)(TComponent*)) {
    // Starting from an empty log makes the result cover this command alone. The handler gets a
    // null sender, so the commands run this way must not depend on one.
    log.clear();
    (form.get()->*handler)(nullptr);
    return log;
  }

  // The recorders keep a plain pointer to this, so it has to outlive their last recorded call.
  TLog log;
  TRecordingSolutionWindow* solution = nullptr;
};

using THandler = void (TMainForm::*)(TComponent*);

// A solution window is open throughout and shares the log, so the exact comparison also catches a
// command that reaches it by mistake.
TEST_F(EditForwardingTest, EditCommandsReachTheDataWindowOnlyWhileItsToolsShow) {
  const struct {
    THandler handler;
    const char* operation;
  } cases[] = {{&TMainForm::EditCut, "CutSelection"},
               {&TMainForm::EditCopy, "CopySelection"},
               {&TMainForm::EditPaste, "PasteSelection"},
               {&TMainForm::MBorrarClick, "DeleteSelection"},
               {&TMainForm::MInsertarClick, "InsertLine"},
               {&TMainForm::MSuprimirLineaClick, "DeleteLine"},
               {&TMainForm::MRecuperarLineaClick, "RecoverLine"},
               {&TMainForm::MFiltroClick, "FilterAssignments"},
               {&TMainForm::MBuscarClick, "MBuscarClick"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    form->PanelSBDatos->Show();
    EXPECT_EQ(Run(c.handler), TLog{c.operation});
    // With the panel hidden the data window still exists; the empty log shows that visibility
    // alone blocks the command.
    form->PanelSBDatos->Hide();  // the solution window has the focus
    EXPECT_EQ(Run(c.handler), TLog{});
  }
}

// Edit and copy depend on the page: timetable pages such as "TabProfe" lead to MEditarClick and
// MCopiarClick, while "TabSinColocar" leads to MEditar2Click and MCopiar1Click. The remaining
// handlers are tried on one page each.
TEST_F(EditForwardingTest, SolutionButtonsReachTheActiveSolutionWindow) {
  const struct {
    THandler handler;
    const char* page;
    const char* operation;
  } cases[] = {{&TMainForm::SpeedButtonEditarClick, "TabProfe", "MEditarClick"},
               {&TMainForm::SpeedButtonEditarClick, "TabAulas", "MEditarClick"},
               {&TMainForm::SpeedButtonEditarClick, "TabSinColocar", "MEditar2Click"},
               {&TMainForm::SpeedButtonEditarClick, "TabOtros", "MEditar2Click"},
               {&TMainForm::SpeedButtonCopiarClick, "TabGrupos", "MCopiarClick"},
               {&TMainForm::SpeedButtonCopiarClick, "TabSinColocar", "MCopiar1Click"},
               {&TMainForm::SpeedButtonQuitarClick, "TabProfe", "MQuitarClick"},
               {&TMainForm::SpeedButtonPonerClick, "TabProfe", "MPonerClick"},
               {&TMainForm::SpeedButtonFijarClick, "TabProfe", "MFijarClick"},
               {&TMainForm::SpeedButtonfijartodoClick, "TabProfe", "MFijartodoClick"},
               {&TMainForm::SpeedButtonFijarhorarioClick, "TabProfe", "MFijarhorarioClick"},
               {&TMainForm::SpeedButtonMarcarClick, "TabProfe", "MMarcarClick"},
               {&TMainForm::SpeedButtonMarcartodoClick, "TabProfe", "MMarcartodoClick"},
               {&TMainForm::SpeedButtonPermutarClick, "TabProfe", "MPermutarClick"},
               {&TMainForm::SpeedButtonIntercambiarClick, "TabProfe", "MIntercambiarClick"},
               {&TMainForm::MPonerActualClick, "TabSinColocar", "MPonerGenerarClick"},
               {&TMainForm::MMoverActualClick, "TabSinColocar", "MMoverGenerarClick"}};
  for (const auto& c : cases) {
    // Wrapping the middle part in std::string makes the joining legal, as two plain character
    // pointers cannot be added.
    SCOPED_TRACE(c.operation + std::string(" on ") + c.page);
    solution->page = c.page;
    EXPECT_EQ(Run(c.handler), TLog{c.operation});
  }
  // The tool buttons are bound to them.
  log.clear();
  // Clicking the controls found by name tests their binding, which the direct handler calls above
  // bypass. The view kind is still 1, so the clipboard button copies the timetables.
  dynamic_cast<TControl*>(form->FindComponent("SpeedButtonfijartodo"))->Click();
  dynamic_cast<TControl*>(form->FindComponent("SpeedButtonCopiaClip"))->Click();
  EXPECT_EQ(log, (TLog{"MFijartodoClick", "CopyTimetablesToClipboard"}));
}

TEST_F(EditForwardingTest, TheClipboardButtonCopiesByTheLastViewKind) {
  // Indexed by view kind: 1 to 3 copy the timetables, 4 to 6 the overview. The null entries at 0
  // and 7 stand for no operation and probe just outside both ranges.
  const char* const expected[] = {nullptr,
                                  "CopyTimetablesToClipboard",
                                  "CopyTimetablesToClipboard",
                                  "CopyTimetablesToClipboard",
                                  "CopyOverviewToClipboard",
                                  "CopyOverviewToClipboard",
                                  "CopyOverviewToClipboard",
                                  nullptr};
  solution->page = "TabSinColocar";  // a list page keeps the last view kind
  for (int kind = 0; kind <= 7; ++kind) {
    SCOPED_TRACE(kind);
    solution->viewKind = kind;
    // Null is tested first because a std::string must not be built from a null pointer.
    EXPECT_EQ(Run(&TMainForm::SpeedButtonCopiaClipClick), expected[kind] ? TLog{expected[kind]} : TLog{});
  }
}

TEST_F(EditForwardingTest, TheCellLayoutButtonEditsAppliesTheFontAndWritesTheProjectSettings) {
  // Names a project in the fixture's folder, so that the project settings have a path to be
  // written to. The data file itself is not created here.
  CurrentDataPath = folder.Path() + "/centro.dat";
  EXPECT_EQ(Run(&TMainForm::ConfigurarceldaClick), TLog{"EditCellLayout"});
  EXPECT_FALSE(ConfigPath(2).empty());
  // The settings file on disk is the evidence that the command went on to write after the layout
  // was edited.
  EXPECT_TRUE(std::filesystem::exists(ResolvePath(ConfigPath(2))));
}

TEST_F(EditForwardingTest, WithoutWindowsNothingIsReached) {
  CloseAllWindows();
  // The panel is shown so that the visibility check cannot be what stops the data commands; the
  // missing windows must be handled by themselves.
  form->PanelSBDatos->Show();
  for (THandler handler : {&TMainForm::EditCut, &TMainForm::MBuscarClick, &TMainForm::SpeedButtonEditarClick,
                           &TMainForm::SpeedButtonCopiaClipClick, &TMainForm::ConfigurarceldaClick,
                           &TMainForm::MPonerActualClick})
    EXPECT_EQ(Run(handler), TLog{});
}

}  // namespace
