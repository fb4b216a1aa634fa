// A working session in the whole program: projects opened one after the
// other on the main window, with its data and solution windows docked and
// the panels they show, as a user moves between schools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/program_fixture.h"
#include "bench/generation_driver.h"
#include "bench/sample_school.h"
#include "dataentry/marco_datos.h"
#include "dataentrytools/register_tools.h"
#include "exchange/register_exchange.h"
#include "exchange/register_merge.h"
#include "generation/parameters/form_para_gen.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/state_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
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

class ProjectSwitchProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    SoundEnabled = false;
    fs::create_directories(start.Path() + "/ejemplo");
    sample = start.Path() + "/ejemplo/instituto_ejemplo.dat";
    fs::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
    // The program as its main function makes it.
    CreateDataModule();
    RegisterDataWindow();
    RegisterDataEntryTools();
    RegisterGenerationWindow();
    RegisterSolutionWindow();
    RegisterExchange();
    RegisterMerge();
    RegisterPrinting();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1600, 1000);
    main->Show();
    // A smaller school of its own as the second project.
    second = start.Path() + "/PEQUENO.DAT";
    BuildSampleSchool(2);
    ASSERT_EQ(WriteDataFile(second.c_str()), 1);
    ResetModel();
    DataLoaded = 0;
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    SolutionWindowFactory = nullptr;
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The boxes a step showed; a question to save is answered No.
  std::vector<TShownBox> Step(const std::function<void()>& action) {
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers = {IDNO};
    action();
    Application->MessageBoxAnswers.clear();
    DialogAnswers.clear();  // a command that ended early asked for no file
    return Application->MessageBoxes;
  }
  void Open(const std::string& path) {
    TDialogAnswer answer;
    answer.Text = path;
    DialogAnswers.push_back(answer);
    main->FileOpen(main.get());
  }
  TMenuItem* RecentItem(const std::string& path) {
    for (int i = 1; i <= 5; ++i) {
      auto* item = static_cast<TMenuItem*>(main->FindComponent("MHist" + std::to_string(i)));
      std::string caption = item->Caption();
      if (!caption.empty() && caption[0] == '&') caption.erase(0, 1);
      if (Lower(fs::path(caption).filename().string()) == Lower(fs::path(path).filename().string())) return item;
    }
    return nullptr;
  }
  // The user looks at the project: the subject names with their colour
  // panel, then the solution window's teachers.
  void LookAround() {
    TMarcoDatos* data = DataEntryWindow();
    ASSERT_NE(data, nullptr);
    data->Activate();
    data->PageControl->SelectPage(data->TabNomAsg);
    TMarcoSoluc* solution = ActiveSolutionWindow();
    ASSERT_NE(solution, nullptr);
    solution->Activate();
    solution->PageControl->SelectPage(solution->ViewPage(1));
    data->Activate();
    Application->ProcessMessages();
  }
  // The project shown is the one of that file, in both windows.
  void ExpectShown(const std::string& path, int groups) {
    EXPECT_EQ(fs::path(ResolvePath(CurrentDataPath)).filename().string(), fs::path(path).filename().string());
    EXPECT_EQ(DataLoaded, 1);
    EXPECT_EQ(GroupCount, groups);
    EXPECT_EQ(main->Menu(), main->MenuDatos);
    EXPECT_NE(DataEntryWindow(), nullptr);
    EXPECT_NE(ActiveSolutionWindow(), nullptr);
    EXPECT_NE(Lower(main->Caption()).find(Lower(SplitPath(CurrentDataPath).Name)), std::string::npos) << main->Caption();
  }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  static int StopBoxes(const std::vector<TShownBox>& boxes) {
    int n = 0;
    for (const TShownBox& box : boxes) n += box.Icon() == MB_ICONSTOP;
    return n;
  }
  static std::string Texts(const std::vector<TShownBox>& boxes) {
    std::string all;
    for (const TShownBox& box : boxes) all += Cp1252ToUtf8(box.Text) + " | ";
    return all;
  }

  std::unique_ptr<TMainForm> main;
  std::string sample, second;
};

TEST_F(ProjectSwitchProgramTest, EachProjectOpenedInTurnIsShownWithoutAnError) {
  EXPECT_TRUE(Step([&] { Open(sample); }).empty());
  const int sampleGroups = GroupCount;
  ExpectShown(sample, sampleGroups);
  ASSERT_NE(FormColorNomAsg, nullptr) << "the colour panel beside the subject names";

  Step([&] { RunDrivenGeneration(7); });
  LookAround();
  ASSERT_EQ(SolutionModified, 1);

  // The timetable is unsaved: the only box is the question, answered No.
  std::vector<TShownBox> boxes = Step([&] { Open(second); });
  ASSERT_EQ(boxes.size(), 1u) << Texts(boxes);
  EXPECT_EQ(boxes[0].Icon(), MB_ICONQUESTION);
  ExpectShown(second, 12);
  LookAround();

  TMenuItem* recent = RecentItem(sample);
  ASSERT_NE(recent, nullptr);
  boxes = Step([&] { recent->Click(); });
  EXPECT_TRUE(boxes.empty()) << Texts(boxes);
  ExpectShown(sample, sampleGroups);
  LookAround();

  Application->OnModalShow = [](TForm& dialog) {
    if (auto* parameters = dynamic_cast<TFormParaGen*>(&dialog)) parameters->BOK->Click();
  };
  boxes = Step([&] { static_cast<TMenuItem*>(main->FindComponent("MNuevosDatos"))->Click(); });
  Application->OnModalShow = nullptr;
  ASSERT_EQ(boxes.size(), 1u) << Texts(boxes);
  EXPECT_EQ(boxes[0].Icon(), MB_ICONEXCLAMATION) << "the new project's notice";
  EXPECT_EQ(fs::path(ResolvePath(CurrentDataPath)).filename(), "anonimo.dat");
  EXPECT_NE(DataEntryWindow(), nullptr);
  LookAround();

  boxes = Step([&] { Open(second); });
  EXPECT_TRUE(boxes.empty()) << Texts(boxes);
  ExpectShown(second, 12);
  LookAround();

  boxes = Step([&] { main->Close(); });
  EXPECT_TRUE(boxes.empty()) << Texts(boxes);
}

// Every page of both windows shown, with the panels they dock, and a
// lesson clicked: nothing they opened stays open when another project is.
TEST_F(ProjectSwitchProgramTest, EveryPageShownLetsAnotherProjectOpen) {
  Open(sample);
  Step([&] { RunDrivenGeneration(7); });
  TMarcoDatos* data = DataEntryWindow();
  ASSERT_NE(data, nullptr);
  data->Activate();
  for (int i = 0; i < data->PageControl->PageCount(); ++i) data->PageControl->SelectPage(data->PageControl->Pages(i));
  for (TForm* panel : {FormPref, FormColorNomAsg, FormDistriConex}) EXPECT_NE(panel, nullptr);
  TMarcoSoluc* solution = ActiveSolutionWindow();
  ASSERT_NE(solution, nullptr);
  solution->Activate();
  for (TPageControl* pages : {solution->PageControlOtros, solution->PageControl})
    for (int i = 0; i < pages->PageCount(); ++i) pages->SelectPage(pages->Pages(i));
  solution->PageControl->SelectPage(solution->ViewPage(1));
  ASSERT_NE(solution->ActiveGrid, nullptr);
  const TRect cell = solution->ActiveGrid->CellRect(1, 2);
  DispatchMouse(solution->ActiveGrid, maDown, cell.Left + 3, cell.Top + 3);
  DispatchMouse(solution->ActiveGrid, maUp, cell.Left + 3, cell.Top + 3);
  Application->ProcessMessages();
  EXPECT_NE(FormInfoSesion, nullptr);

  const std::vector<TShownBox> boxes = Step([&] { Open(second); });
  EXPECT_EQ(StopBoxes(boxes), 0) << Texts(boxes);
  ExpectShown(second, 12);
}

// The other commands that close the windows and make the tables again:
// the general parameters accepted, a saved state brought back.
TEST_F(ProjectSwitchProgramTest, TheWeekChangeAndASavedStateWorkWhileAProjectIsShown) {
  Open(sample);
  const int groups = GroupCount;
  LookAround();
  Application->OnModalShow = [](TForm& dialog) {
    if (auto* parameters = dynamic_cast<TFormParaGen*>(&dialog)) parameters->BOK->Click();
  };
  std::vector<TShownBox> boxes = Step([&] { main->MParametrosGeneralesClick(main.get()); });
  EXPECT_EQ(StopBoxes(boxes), 0) << Texts(boxes);
  ExpectShown(sample, groups);
  LookAround();

  main->MSalvarestadoactualClick(main.get());
  Application->OnModalShow = [](TForm& dialog) {
    if (auto* states = dynamic_cast<TFormEstados*>(&dialog)) {
      states->ListBoxEstados->SetItemIndex(0);
      states->BRecuperar->Click();
    }
  };
  boxes = Step([&] { main->MRecuperarEstadosAnterioresClick(main.get()); });
  Application->OnModalShow = nullptr;
  EXPECT_EQ(StopBoxes(boxes), 0) << Texts(boxes);
  ExpectShown(sample, groups);
}

// The working tables cannot be made again (a file where their exchange
// folder goes, a table some component still holds open): the project shown
// stays shown, and one Spanish message says why. Once the cause is gone the
// same command works.
TEST_F(ProjectSwitchProgramTest, TablesThatCannotBeMadeAgainLeaveTheProjectShown) {
  const std::string exchange = drive.Path() + "/MTEMP";
  TTable held(nullptr);
  held.SetDatabaseName("MIRTAL");
  held.SetTableName("Coloc.DBF");
  struct TCase {
    const char* name;
    std::function<void()> command;
    std::function<void()> block, unblock;
  };
  auto fileInTheWay = [&] {
    fs::remove_all(exchange);
    std::ofstream(exchange) << "x";
  };
  auto noFile = [&] { fs::remove(exchange); };
  Application->OnModalShow = [](TForm& dialog) {
    if (auto* parameters = dynamic_cast<TFormParaGen*>(&dialog)) parameters->BOK->Click();
  };
  const TCase cases[] = {
      {"open", [&] { Open(second); }, fileInTheWay, noFile},
      {"recent file", [&] { ASSERT_NE(RecentItem(second), nullptr); RecentItem(second)->Click(); }, fileInTheWay, noFile},
      {"new", [&] { static_cast<TMenuItem*>(main->FindComponent("MNuevosDatos"))->Click(); }, fileInTheWay, noFile},
      {"week change", [&] { main->MParametrosGeneralesClick(main.get()); }, fileInTheWay, noFile},
      {"table held open", [&] { Open(second); }, [&] { held.Open(); }, [&] { held.Close(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Step([&] { Open(sample); });
    ASSERT_EQ(DataLoaded, 1);
    const int groups = GroupCount;
    c.block();
    std::vector<TShownBox> boxes = Step(c.command);
    c.unblock();
    ASSERT_EQ(boxes.size(), 1u) << Texts(boxes);
    EXPECT_EQ(boxes[0].Icon(), MB_ICONSTOP);
    const std::string text = Cp1252ToUtf8(boxes[0].Text);
    EXPECT_NE(text.find("tablas de trabajo"), std::string::npos) << text;
    for (const char* english : {"Table", "busy", "folder", "not found", "Cannot"})
      EXPECT_EQ(text.find(english), std::string::npos) << text;
    ExpectShown(sample, groups);
    LookAround();
    boxes = Step(c.command);
    EXPECT_EQ(StopBoxes(boxes), 0) << "the same command, once the cause is gone: " << Texts(boxes);
    EXPECT_NE(DataEntryWindow(), nullptr);
  }
  Application->OnModalShow = nullptr;
}

// With no project open the program is back at its start menu.
TEST_F(ProjectSwitchProgramTest, TablesThatCannotBeMadeWithNoProjectLeaveTheStartMenu) {
  fs::remove_all(drive.Path() + "/MTEMP");
  std::ofstream(drive.Path() + "/MTEMP") << "x";
  const std::vector<TShownBox> boxes = Step([&] { Open(sample); });
  ASSERT_EQ(boxes.size(), 1u) << Texts(boxes);
  EXPECT_EQ(boxes[0].Icon(), MB_ICONSTOP);
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(DataEntryWindow(), nullptr);
  EXPECT_EQ(main->Menu(), main->MenuInicio);
}

}  // namespace
