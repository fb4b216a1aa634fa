#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/kernel_window.h"
#include "mainwindow/main_form.h"
#include "mainwindow/pending_globals.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "storage/project_digest.h"

namespace fs = std::filesystem;

namespace {

// A data window stand-in with an error splitter, as its module will have.
struct TTestDataWindow : TDataWindow {
  int splitter = 0;
  std::string page = "TabProfes";
  explicit TTestDataWindow(TComponent* owner) : TDataWindow(owner) { Name = "MarcoDatos"; }
  int ErrorSplitterTop() const override { return splitter; }
  void SetErrorSplitterTop(int top) override { splitter = top; }
  std::string ActivePageName() const override { return page; }
  // The same abbreviation for any kind, so a test can recognise it when it arrives at the solution
  // window.
  std::string CurrentAbbrev(TEntityKind) const override { return "MAT1"; }
};

// Logs the abbreviations it is told to follow in a vector it does not own and which must outlive
// it. Its Tag is its slot number, and closing uses it to mark that slot free in the main form.
struct TTestSolutionWindow : TSolutionWindow {
  std::vector<std::string>* followed;
  TTestSolutionWindow(TComponent* owner, std::vector<std::string>* log)
      : TSolutionWindow(owner), followed(log) {
    Name = "MarcoSoluc";
    // As the solution window's own close handler does.
    OnClose = [this](TComponent*, TCloseAction&) { MainForm->SolutionSlotInUse[Tag] = 0; };
  }
  std::string ActivePageName() const override { return "TabProfe"; }
  void FollowEntity(TEntityKind, const std::string& abbrev) override { followed->push_back(abbrev); }
};

class MainWindowTest : public ::testing::Test {
 protected:
  fs::path folder;
  fs::path previous;
  std::unique_ptr<TMainForm> form;
  std::vector<std::string> followed;

  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    previous = fs::current_path();
    // The process number keeps test programs that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("mirtal_main_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The form looks for Castellano.IDI in the current folder, so this has to come before Start().
    fs::current_path(folder);
  }
  void TearDown() override {
    // The form goes first, while the factories, the log and the folder still exist. The old
    // current folder is restored before the removal, because a folder in use as the current one
    // may not be removable.
    form.reset();
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
    WriteCurrentProject = nullptr;
    DataModified = SolutionModified = DataLoaded = 0;
    HasErrors = 0;
    CurrentDataPath.clear();
    fs::current_path(previous);
    fs::remove_all(folder);
  }
  void Start() { form = std::make_unique<TMainForm>(nullptr); }
  // The solution factory captures the fixture to reach its log, so it must not stay registered
  // after the test; TearDown clears it.
  void RegisterWindows() {
    DataWindowFactory = [](TComponent* owner) { return new TTestDataWindow(owner); };
    SolutionWindowFactory = [this](TComponent* owner) {
      return new TTestSolutionWindow(owner, &followed);
    };
  }
  void WriteLanguageFile(const std::string& text) {
    std::ofstream(folder / "Castellano.IDI", std::ios::binary) << text;
  }
};

TEST_F(MainWindowTest, StartsWithNoProjectOnTheStartMenu) {
  Start();
  EXPECT_TRUE(form->ModelReady);
  EXPECT_EQ(form->Menu(), form->MenuInicio);
  EXPECT_TRUE(form->PanelSBAbrir->Showing());
  EXPECT_FALSE(form->PanelSBGuardar->Visible());
  // With no project the title still ends in two blanks, the separator before a path.
  EXPECT_EQ(form->Caption(), "Tesselar  ");
  EXPECT_EQ(Screen->ActiveForm(), form.get());
  EXPECT_EQ(form->PanelSol->Height(), 5);  // collapsed until a project opens
  EXPECT_NE(dynamic_cast<TMainKernelWindow*>(&KernelWindow()), nullptr);
  EXPECT_FALSE(form->MMarcoSoluciones->Enabled());
  EXPECT_FALSE(form->MExportar->Enabled());
  EXPECT_TRUE(form->MSincro->Checked());
  EXPECT_EQ(form->OpenDialog->Filter, "Archivos de Mirtal|*.dat");
  EXPECT_TRUE(form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm.png"));
}

TEST_F(MainWindowTest, KernelServicesReachTheStatusLineTheMeterAndTheBoxes) {
  Start();
  KernelWindow().SetStatusText(" - Trabajando . . .");
  KernelWindow().SetMeterPercent(40);
  KernelWindow().SetSelectionText("Asig: MAT", "Asig: MAT\n");
  // One answer for one question: the out-of-memory box that follows gets none and is only
  // recorded.
  Application->MessageBoxAnswers = {IDNO};
  EXPECT_EQ(KernelWindow().MessageBox("\xBFSeguir?", CaptionAttention, MB_YESNO), IDNO);
  ShowOutOfMemory("EN APILA");
  EXPECT_EQ(form->StatusLine->Panels(0)->Text(), " - Trabajando . . .");
  EXPECT_EQ(form->OvcMeter1->Percent(), 40);
  EXPECT_EQ(form->StatusLine->Panels(2)->Text(), "Asig: MAT");
  ASSERT_EQ(Application->MessageBoxes.size(), 2u);
  EXPECT_EQ(Application->MessageBoxes[1].Text, "MEMORIA INSUFICIENTE EN APILA");
  EXPECT_EQ(Application->MessageBoxes[1].Caption, "Atenci\xF3n");
  // A hint has a short and a long part divided by a bar. The status line shows the long one, in
  // the same panel 0 that SetStatusText writes to.
  form->SpeedButton4->SetHint("Datos nuevos|Habilita datos nuevos");
  Application->SetHint(form->SpeedButton4->Hint());
  EXPECT_EQ(form->StatusLine->Panels(0)->Text(), "Habilita datos nuevos");
}

TEST_F(MainWindowTest, OpeningTheDataWindowSwitchesToTheDataMenu) {
  Start();
  // No factory is registered yet: the menu and the tool panel change all the same, and MarcoDatos
  // stays null.
  OpenDataWindow(0);
  EXPECT_EQ(form->Menu(), form->MenuDatos);
  EXPECT_TRUE(form->PanelSBGuardar->Visible());
  EXPECT_EQ(MarcoDatos, nullptr);  // no data window module yet
  RegisterWindows();
  CloseAllWindows();
  OpenDataWindow(1);
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(MarcoDatos->Parent(), form->PanelDat);
  EXPECT_EQ(form->Tag, 1);
  EXPECT_TRUE(MarcoDatos->Showing());
}

TEST_F(MainWindowTest, SolutionWindowsTakeTheFirstFreeSlotUpToTen) {
  Start();
  RegisterWindows();
  // Ten slots for eleven calls: the last call finds none free and must leave the others as they
  // are.
  for (int i = 0; i < 11; ++i) OpenSolutionWindow();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(form->SolutionSlotInUse[i], 1);
  // Only slot 0 is docked in the solution pane; the window in slot 3 has no parent and stays on
  // top.
  EXPECT_EQ(ListaMarcoSoluc[0]->Parent(), form->PanelSol);
  EXPECT_EQ(ListaMarcoSoluc[3]->FormStyle(), fsStayOnTop);
  EXPECT_TRUE(form->MExportar->Enabled());
  TSolutionWindow* third = ListaMarcoSoluc[3];
  // Close() runs the handler that frees the slot but leaves the object alive, so the test deletes
  // it and clears the list entry. Slots 0 to 2 and 4 to 9 are still taken, so the next window has
  // to land in 3.
  third->Close();
  delete third;
  ListaMarcoSoluc[3] = nullptr;
  OpenSolutionWindow();
  EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[3]);
  EXPECT_EQ(MarcoSoluc->Tag, 3);
  EXPECT_EQ(MarcoSoluc->Parent(), nullptr);  // it floats
  CloseAllWindows();
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(MarcoSoluc, nullptr);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ListaMarcoSoluc[i], nullptr);
}

TEST_F(MainWindowTest, PanesFollowTheErrorModeAndTheLayoutButtons) {
  Start();
  RegisterWindows();
  // The saved height is what the solution pane opens to, in place of the collapsed 5 pixels.
  SolutionPaneHeightSaved = 200;
  OpenDataWindow(0);
  auto* data = static_cast<TTestDataWindow*>(MarcoDatos);
  EXPECT_EQ(form->PanelSol->Height(), 200);
  HasErrors = 1;
  AdjustPanes();
  // Only 10 pixels are left under the splitter, and AdjustPanes raises that to 150: in a window
  // 500 high it moves from 490 to 350. The height is read after the first call, as collapsing the
  // solution pane may change it.
  data->splitter = MarcoDatos->Height() - 10;  // the error list is closed
  AdjustPanes();
  EXPECT_EQ(form->PanelSol->Height(), 0);
  EXPECT_EQ(data->splitter, MarcoDatos->Height() - 150);
  form->LayoutClick(form->SBLayout3);  // does nothing while errors show
  EXPECT_EQ(form->PanelSol->Height(), 0);
  HasErrors = 0;
  form->LayoutClick(form->SBLayout1);
  // Half of what is left under the tool panel: a form 700 high with a panel of 40 gives 330.
  EXPECT_EQ(SolutionPaneHeight, (form->Height() - form->PanelSBAbrir->Height()) / 2);
  EXPECT_EQ(form->PanelInfo->Width(), form->Width() - 700);
  form->LayoutClick(form->SBLayout2);
  EXPECT_EQ(form->PanelSol->Height(), 0);
}

TEST_F(MainWindowTest, SyncTogglesKeepTheCheckBoxTheItemAndTheFlagTogether) {
  Start();
  RegisterWindows();
  OpenSolutionWindow();
  // Sync starts switched on. One control switches it off and the other on again, so each has to
  // update its partner as well as the flag.
  form->CBSincro->Click();
  EXPECT_EQ(SyncEnabled, 0);
  EXPECT_FALSE(form->MSincro->Checked());
  EXPECT_FALSE(form->CBSincro->Checked());
  form->MSincro->Click();
  EXPECT_EQ(SyncEnabled, 1);
  EXPECT_TRUE(form->MSincro->Checked());
  EXPECT_TRUE(form->CBSincro->Checked());
  // A single entry: over the whole round trip the solution window is asked to follow just once.
  // The pages match here, TabProfes in the data window and TabProfe in the solution window.
  EXPECT_EQ(followed, (std::vector<std::string>{"MAT1"}));  // teachers with teacher
}

TEST_F(MainWindowTest, ActivationTranslatesTheWindowTitlesAndDayNames) {
  // Written before Start(), as the form translates itself while starting. The empty MSalir and the
  // missing keys must leave the built-in texts, while PanelSBAbrir has a text that must not be
  // used.
  WriteLanguageFile(
      "[Menu]\r\nMainForm=Main\r\nMArchivos0=&Files\r\nMSalir=\r\nCBSincro=Sync\r\n"
      "PanelSBAbrir=Never\r\n[Otros]\r\nSAtencion=Attention\r\nSLunes=Monday\r\n");
  Start();
  EXPECT_EQ(static_cast<TMenuItem*>(form->FindComponent("MArchivos0"))->Caption(), "&Files");
  EXPECT_EQ(static_cast<TMenuItem*>(form->FindComponent("MSalir"))->Caption(), "Sal&ir");
  EXPECT_EQ(form->CBSincro->Caption(), "Sync");
  EXPECT_EQ(form->PanelSBAbrir->Caption(), "");  // panels are not translated
  EXPECT_STREQ(CaptionAttention, "Attention");
  EXPECT_STREQ(CaptionWarning, "Advertencia");
  EXPECT_STREQ(DayNames[0], "Monday");
  EXPECT_STREQ(DayNames[6], "Domingo");
  EXPECT_EQ(form->Caption(), "Tesselar  ");  // UpdateCaption follows the translation
  // The title shows the path in lower case and without its extension.
  CurrentDataPath = "C:\\HORARIOS\\CENTRO.DAT";
  form->UpdateCaption();
  EXPECT_EQ(form->Caption(), "Tesselar  c:\\horarios\\centro");
}

// What decides is whether the project differs from its file, not the flags.
TEST_F(MainWindowTest, ClosingAsksOnlyWhenSomethingWasEditedAndRespectsTheAnswer) {
  struct TCase {
    const char* what;
    bool dataEdited, timetableEdited, flagsSet;
    // Zero means that no answer is scripted, for the cases where no question may appear.
    int answer;
    int saveResult;
    bool asked, closes, saved;
  };
  const std::vector<TCase> cases = {
      {"nothing edited", false, false, false, 0, 1, false, true, false},
      {"nothing edited, flags set", false, false, true, 0, 1, false, true, false},
      {"data edited, No", true, false, false, IDNO, 1, true, true, false},
      {"timetable edited, Cancel", false, true, false, IDCANCEL, 1, true, false, false},
      {"Yes and the save works", true, false, true, IDYES, 1, true, true, true},
      {"Yes and the save fails", true, true, true, IDYES, 0, true, false, true},
  };
  for (const TCase& c : cases) {
    Start();
    CurrentDataPath = "C:\\HORARIOS\\CENTRO.DAT";
    DataLoaded = 1;
    // The digest is the state the project is compared with, so it is taken before the edits below;
    // taken after them, it would hide them.
    TakeSavedDigest();
    if (c.dataEdited) DataComment[0] = 'x';
    if (c.timetableEdited) SolutionComment[0] = 'x';
    // Set apart from the edits, so that a form trusting the flags would fail the second case and
    // the two cases edited without flags.
    DataModified = SolutionModified = c.flagsSet;
    bool saved = false;
    // Stands in for saving: 1 is success and 0 failure, which must keep the form open. It refers
    // to locals of this round and is replaced in the next.
    WriteCurrentProject = [&] {
      saved = true;
      return c.saveResult;
    };
    Application->ClearScript();
    if (c.answer) Application->MessageBoxAnswers = {c.answer};
    form->FileExit(form.get());
    EXPECT_EQ(Application->MessageBoxes.size(), c.asked ? 1u : 0u) << c.what;
    if (c.asked) {
      // The question names the file without folder or extension: CENTRO for
      // C:\HORARIOS\CENTRO.DAT.
      EXPECT_EQ(Application->MessageBoxes[0].Text,
                "Archivo actual (CENTRO) ha sido modificado. \xBFSalvar?")
          << c.what;
      EXPECT_EQ(Application->MessageBoxes[0].Caption, "Advertencia") << c.what;
      EXPECT_EQ(Application->MessageBoxes[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION) << c.what;
    }
    EXPECT_EQ(Application->Terminated(), c.closes) << c.what;
    EXPECT_EQ(form->Visible(), !c.closes) << c.what;
    EXPECT_EQ(saved, c.saved) << c.what;
    // Assigning a new form would construct it before the old one is destroyed; the reset keeps two
    // main forms from existing at once.
    form.reset();
  }
}

TEST(TranslationSectionTest, NamesGiveTheirSections) {
  // The prefixes Form and Marco fall away, even both together, and so does the ending _1. MainForm
  // and MarcoSoluc have sections of their own, a plain name stays, and a long one is cut at 50
  // characters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FormGenerar_1", "Generar"}, {"MarcoDatos", "Datos"},   {"MarcoSoluc", "Soluciones"},
      {"FormPref", "Pref"},         {"MainForm", "Menu"},      {"FormMarcoPlanti", "Planti"},
      {"Acercade", "Acercade"},     {std::string(60, 'x'), std::string(50, 'x')},
  };
  for (const auto& [name, section] : cases) EXPECT_EQ(TranslationSection(name), section) << name;
}

}  // namespace
