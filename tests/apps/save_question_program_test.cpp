// The question to save before a command puts the project aside, in the
// whole program with real keys and clicks: it comes whenever the project
// differs from its file, whatever changed it (a comment typed and not yet
// stored included), and never after looking, printing or copying. And the
// commands that find no project to show leave the program as it was or at
// its start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "apps/program_fixture.h"
#include "bench/generation_driver.h"
#include "bench/sample_school.h"
#include "dataentry/marco_datos.h"
#include "dataentrytools/register_tools.h"
#include "exchange/form_asistente.h"
#include "exchange/register_exchange.h"
#include "exchange/register_merge.h"
#include "generation/parameters/form_para_gen.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/form_conf_imp.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/main_form.h"
#include "mainwindow/state_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/reports/report_preview.h"
#include "platform/system/paths.h"
#include "platform/system/sound.h"
#include "platform/text/cp1252.h"
#include "printing/register_printing.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class SaveQuestionProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    SoundEnabled = false;
    fs::create_directories(start.Path() + "/ejemplo");
    sample = start.Path() + "/ejemplo/instituto_ejemplo.dat";
    fs::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
    CreateDataModule();
    RegisterDataWindow();
    RegisterDataEntryTools();
    RegisterGenerationWindow();
    RegisterSolutionWindow();
    RegisterExchange();
    RegisterMerge();
    RegisterPrinting();
    // A smaller school of its own as the second project, written by a
    // program that ends before the test starts its own.
    main = std::make_unique<TMainForm>(nullptr);
    second = start.Path() + "/PEQUENO.DAT";
    BuildSampleSchool(2);
    ASSERT_EQ(WriteDataFile(second.c_str()), 1);
    main.reset();
    DataLoaded = 0;
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    SolutionWindowFactory = nullptr;
    Application->OnModalShow = nullptr;
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The program started, as a person finds it, with the sample open.
  void StartWithSample() {
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 790, 760);  // within the offscreen screen
    ShowForInput(*main);
    Open(sample);
    ASSERT_NE(DataEntryWindow(), nullptr);
    ASSERT_NE(ActiveSolutionWindow(), nullptr);
    ShowForInput(*main);
  }
  void Open(const std::string& path) {
    TDialogAnswer answer;
    answer.Text = path;
    DialogAnswers.push_back(answer);
    main->FileOpen(main.get());
    DialogAnswers.clear();
  }
  // The save questions a step asked, each answered as given.
  int Questions(const std::function<void()>& step, int answer = IDNO) {
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers.assign(6, answer);
    step();
    Application->MessageBoxAnswers.clear();
    Application->OnModalShow = nullptr;
    DialogAnswers.clear();
    int n = 0;
    for (const TShownBox& box : Application->MessageBoxes)
      n += Cp1252ToUtf8(box.Text).find("ha sido modificado") != std::string::npos;
    return n;
  }
  // The page chosen (its tab may be scrolled out of the narrow pane), then
  // a click into the memo and the text typed at its end.
  static void Type(TPageControl& pages, TTabSheet& page, TMemo& memo, const std::string& text) {
    pages.SelectPage(&page);
    ProcessInput();
    RealClick(memo, 10, 10);
    RealKey(VK_END, ssCtrl);
    RealType(text);
  }
  void TypeSolutionComment(const std::string& text) {
    TMarcoSoluc* w = ActiveSolutionWindow();
    ASSERT_NE(w, nullptr);
    Type(*w->PageControl, *w->TabComent, *w->MemoComent, text);
  }
  void TypeDataComment(const std::string& text) {
    TMarcoDatos* w = DataEntryWindow();
    ASSERT_NE(w, nullptr);
    Type(*w->PageControl, *w->TabComent, *w->MemoComent, text);
  }
  TMenuItem* Item(const char* name) { return static_cast<TMenuItem*>(main->FindComponent(name)); }
  TMenuItem* RecentItem(const std::string& path) {
    for (int i = 1; i <= 5; ++i) {
      std::string caption = Item(("MHist" + std::to_string(i)).c_str())->Caption();
      if (!caption.empty() && caption[0] == '&') caption.erase(0, 1);
      if (Lower(fs::path(caption).filename().string()) == Lower(fs::path(path).filename().string()))
        return Item(("MHist" + std::to_string(i)).c_str());
    }
    return nullptr;
  }
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(start.Path())) files.insert(e.path().string());
    return files;
  }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  // Each command that puts the project aside, given as the user gives it.
  struct TCommand {
    const char* name;
    std::function<void(SaveQuestionProgramTest&)> run;
  };
  static std::vector<TCommand> Commands() {
    return {
        {"open", [](SaveQuestionProgramTest& t) { t.Open(t.second); }},
        {"recent file", [](SaveQuestionProgramTest& t) { t.RecentItem(t.second)->Click(); }},
        {"new",
         [](SaveQuestionProgramTest& t) {
           Application->OnModalShow = [](TForm& f) {
             if (auto* p = dynamic_cast<TFormParaGen*>(&f)) p->BOK->Click();
           };
           t.Item("MNuevosDatos")->Click();
         }},
        {"merge",
         [](SaveQuestionProgramTest& t) {
           Application->OnModalShow = [](TForm& f) { f.SetModalResult(mrCancel); };
           t.Item("MAsistenteCombinarHorarios2")->Click();
         }},
        {"saved state",
         [](SaveQuestionProgramTest& t) {
           Application->OnModalShow = [](TForm& f) {
             if (auto* states = dynamic_cast<TFormEstados*>(&f)) {
               states->ListBoxEstados->SetItemIndex(0);
               states->BRecuperar->Click();
             }
           };
           t.main->MRecuperarEstadosAnterioresClick(t.main.get());
         }},
        {"closing the program", [](SaveQuestionProgramTest& t) { t.main->Close(); }},
    };
  }

  std::unique_ptr<TMainForm> main;
  std::string sample, second;
};

// A comment typed on the solution window's comments page, the page still in
// front, is part of the project: every command asks first.
TEST_F(SaveQuestionProgramTest, ACommentTypedAndNotYetStoredIsAskedAboutByEveryCommand) {
  for (const TCommand& command : Commands()) {
    SCOPED_TRACE(command.name);
    StartWithSample();
    main->MSalvarestadoactualClick(main.get());  // a state to bring back
    TypeSolutionComment("Revisar los lunes");
    EXPECT_EQ(Questions([&] { command.run(*this); }), 1);
    main.reset();
    FreeDataModule();
    CreateDataModule();
  }
}

TEST_F(SaveQuestionProgramTest, ACommentOfTheDataWindowIsAskedAboutToo) {
  StartWithSample();
  TypeDataComment("Datos del curso 2026");
  EXPECT_EQ(Questions([&] { Open(second); }), 1);
}

// Yes saves what was typed, and the project read again holds it.
TEST_F(SaveQuestionProgramTest, AYesSavesTheTypedComment) {
  StartWithSample();
  TypeSolutionComment("Revisar los lunes");
  ASSERT_EQ(Questions([&] { Open(second); }, IDYES), 1);
  EXPECT_EQ(GroupCount, 12);
  EXPECT_EQ(Questions([&] { Open(sample); }), 0);
  EXPECT_EQ(std::string(SolutionComment), "Revisar los lunes");
}

// A timetable made and saved, then looked at on every page, printed and
// copied: nothing of that is a change, so no command asks.
TEST_F(SaveQuestionProgramTest, LookingPrintingAndCopyingChangeNothing) {
  StartWithSample();
  RunDrivenGeneration(7);
  main->MSalvarDatosClick(main.get());
  ASSERT_EQ(SolutionModified, 0);
  TMarcoDatos* data = DataEntryWindow();
  data->Activate();
  for (int i = 0; i < data->PageControl->PageCount(); ++i) data->PageControl->SelectPage(data->PageControl->Pages(i));
  TMarcoSoluc* solution = ActiveSolutionWindow();
  solution->Activate();
  for (TPageControl* pages : {solution->PageControlOtros, solution->PageControl})
    for (int i = 0; i < pages->PageCount(); ++i) pages->SelectPage(pages->Pages(i));
  Application->OnModalShow = [](TForm& f) {
    if (auto* choice = dynamic_cast<TFormSelecImprimir*>(&f)) choice->BOK->Click();
    if (auto* paper = dynamic_cast<TFormConfImp*>(&f)) paper->BOK->Click();
    if (auto* copy = dynamic_cast<TFormSelecClip*>(&f)) copy->BOK->Click();
    if (auto* preview = dynamic_cast<TReportPreview*>(&f)) preview->BCerrar->Click();
  };
  for (int kind : {1, 2}) {
    solution->PageControl->SelectPage(solution->ViewPage(kind));
    main->FilePrint(main.get());
  }
  main->SpeedButtonCopiaClipClick(main.get());
  Application->OnModalShow = nullptr;
  const std::vector<TCommand> commands = Commands();
  for (const TCommand& command : {commands[3], commands[5]}) {  // the merge, then the close
    SCOPED_TRACE(command.name);
    EXPECT_EQ(Questions([&] { command.run(*this); }), 0);
  }
}

// The file dialog closes without a file, or with one that is no project:
// the project in memory is shown again, its tables filled.
TEST_F(SaveQuestionProgramTest, AnOpenEndedWithoutAFileShowsTheProjectAgain) {
  const struct {
    const char* what;
    TDialogAnswer answer;
    int stops;
  } cases[] = {{"cancelled", {false, "", clBlack, {}}, 0},
               {"not a project", {true, "curso.txt", clBlack, {}}, 1}};
  StartWithSample();
  const int groups = GroupCount;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Application->MessageBoxes.clear();
    DialogAnswers.push_back(c.answer);
    main->FileOpen(main.get());
    DialogAnswers.clear();
    int stops = 0;
    for (const TShownBox& box : Application->MessageBoxes) stops += box.Icon() == MB_ICONSTOP;
    EXPECT_EQ(stops, c.stops);
    EXPECT_EQ(DataLoaded, 1);
    EXPECT_EQ(GroupCount, groups);
    EXPECT_EQ(fs::path(ResolvePath(CurrentDataPath)).filename(), "instituto_ejemplo.dat");
    ASSERT_NE(DataEntryWindow(), nullptr);
    EXPECT_NE(ActiveSolutionWindow(), nullptr);
    EXPECT_EQ(main->Menu(), main->MenuDatos);
    EXPECT_EQ(DataMod->TablaGrup->RecordCount(), groups) << "the data window's tables hold the project";
  }
}

// No project left open: the start menu, and no tool button that saves,
// prints or edits; the save command itself writes nothing.
TEST_F(SaveQuestionProgramTest, WithNoProjectNoProjectCommandRuns) {
  const std::string damaged = start.Path() + "/DANADO.DAT";
  { std::ofstream(damaged) << "MIRTAL-VM.00E 5 6 "; }
  const struct {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"import cancelled in its wizard",
       [this] {
         Application->OnModalShow = [](TForm& f) {
           if (auto* wizard = dynamic_cast<TFormAsistenteImportarDatos*>(&f)) wizard->BCerrar->Click();
         };
         Item("MImportarDatos")->Click();
       }},
      {"damaged file opened", [&] { Open(damaged); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithSample();
    Questions(c.close);
    ASSERT_EQ(DataLoaded, 0);
    EXPECT_EQ(main->Menu(), main->MenuInicio);
    for (TPanel* panel : {main->PanelSBGuardar, main->PanelSBDatos, main->PanelSBSoluc})
      EXPECT_FALSE(panel->Visible()) << panel->Name;
    EXPECT_TRUE(main->PanelSBAbrir->Visible());
    const std::set<std::string> before = Files();
    Application->MessageBoxes.clear();
    DialogAnswers.push_back({true, start.Path() + "/vacio.dat", clBlack, {}});
    main->MSalvarDatosClick(main.get());
    DialogAnswers.clear();
    EXPECT_TRUE(Application->MessageBoxes.empty());
    EXPECT_EQ(Files(), before) << "nothing written";
    main.reset();
    FreeDataModule();
    CreateDataModule();
  }
}

}  // namespace
