// "Imprimir" prints what the window clicked last shows: a click on a tab
// of the data window makes it the window the command looks at, and with
// nothing to print the command says so before it asks anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "printing/register_printing.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class PrintContextProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CreateDataModule();
    RegisterDataWindow();
    RegisterSolutionWindow();
    RegisterPrinting();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 790, 760);  // within the offscreen screen (800 x 800)
    ShowForInput(*main);
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    main.reset();
    FreeDataModule();
    SolutionWindowFactory = nullptr;
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  void OpenSample() {
    fs::create_directories(start.Path() + "/ejemplo");
    const std::string sample = start.Path() + "/ejemplo/instituto_ejemplo.dat";
    fs::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
    TDialogAnswer answer;
    answer.Text = sample;
    DialogAnswers.push_back(answer);
    main->FileOpen(main.get());
    DialogAnswers.clear();
    ShowAllTabs();
  }
  // The right pane dragged narrow: every tab of the data window on show.
  void ShowAllTabs() {
    main->PanelInfo->SetWidth(5);
    ShowForInput(*main);
  }
  void NewSchool() {
    Application->OnModalShow = [](TForm& dialog) { dynamic_cast<TFormParaGen&>(dialog).BOK->Click(); };
    static_cast<TMenuItem*>(main->FindComponent("MNuevosdatos0"))->Click();
    Application->OnModalShow = nullptr;
    ShowAllTabs();
  }

  // "Imprimir" of the menu shown; the dialogs it opened (each cancelled) and
  // the boxes it showed, in order.
  void Print(const char* item) {
    Application->MessageBoxes.clear();
    dialogs.clear();
    Application->OnModalShow = [this](TForm& dialog) {
      dialogs.push_back(dialog.Name + (dialog.Owner() ? " of " + dialog.Owner()->Name : ""));
    };
    static_cast<TMenuItem*>(main->FindComponent(item))->Click();
    Application->OnModalShow = nullptr;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const TShownBox& box : Application->MessageBoxes) texts.push_back(Cp1252ToUtf8(box.Text));
    return texts;
  }

  std::unique_ptr<TMainForm> main;
  std::vector<std::string> dialogs;
};

TEST_F(PrintContextProgramTest, AClickOnTheDataWindowsTabMakesItTheWindowThatPrints) {
  OpenSample();
  TMarcoDatos* data = DataEntryWindow();
  TMarcoSoluc* solution = ActiveSolutionWindow();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(solution, nullptr);
  auto* edit = static_cast<TMenuItem*>(main->FindComponent("MEditar"));

  // Working in the solution window first.
  ASSERT_TRUE(RealClickTab(*solution->PageControl, *solution->TabProfe));
  ASSERT_TRUE(main->PanelSBSoluc->Visible());
  ASSERT_FALSE(edit->Visible()) << "the solution window's menus";

  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabConex));
  EXPECT_EQ(data->ActivePageName(), "TabConex");
  EXPECT_TRUE(main->PanelSBDatos->Visible());
  EXPECT_FALSE(main->PanelSBSoluc->Visible());
  EXPECT_TRUE(edit->Visible()) << "the data window's menus";

  Print("MImprimir");
  ASSERT_FALSE(dialogs.empty()) << "the sample school has connections to print";
  EXPECT_EQ(dialogs[0], "FormConfImp of FormConexPrint") << "the connections listing asks its paper";
  EXPECT_TRUE(Boxes().empty());

  // And back: a click on the solution window's tab makes it the one again.
  ASSERT_TRUE(RealClickTab(*solution->PageControl, *solution->TabSinColocar));
  EXPECT_TRUE(main->PanelSBSoluc->Visible());
  EXPECT_FALSE(main->PanelSBDatos->Visible());
}

// A click on a page's caption, which takes no focus, does what a click on
// its tab does.
TEST_F(PrintContextProgramTest, AClickOnTheDataWindowsPageMakesItTheActiveWindow) {
  OpenSample();
  TMarcoDatos* data = DataEntryWindow();
  TMarcoSoluc* solution = ActiveSolutionWindow();
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabComent));
  ASSERT_TRUE(RealClickTab(*solution->PageControl, *solution->TabProfe));
  ASSERT_TRUE(main->PanelSBSoluc->Visible());
  RealClick(*data->LComent);
  EXPECT_TRUE(main->PanelSBDatos->Visible());
  EXPECT_FALSE(main->PanelSBSoluc->Visible());
}

struct TNothingCase {
  const char* name;
  bool project;
  TTabSheet* TMarcoDatos::*page;  // null: no window clicked
  const char* expected;
};

class NothingToPrintTest : public PrintContextProgramTest, public ::testing::WithParamInterface<TNothingCase> {};

TEST_P(NothingToPrintTest, TheCommandSaysSoBeforeAskingAnything) {
  const TNothingCase c = GetParam();
  if (c.project) NewSchool();
  if (c.page) {
    TMarcoDatos* data = DataEntryWindow();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(RealClickTab(*data->PageControl, *(data->*c.page)));
    ASSERT_TRUE(main->PanelSBDatos->Visible());
  }
  Print(c.project ? "MImprimir" : "MImprimir0");
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  EXPECT_EQ(Boxes(), std::vector<std::string>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingToPrintTest,
    ::testing::Values(
        TNothingCase{"NoProject", false, nullptr, "No hay ninguna ventana abierta cuyo contenido imprimir."},
        TNothingCase{"DepartmentsPage", true, &TMarcoDatos::TabDepart, "No hay nada que imprimir."},
        TNothingCase{"NoConnections", true, &TMarcoDatos::TabConex, "No hay nada que imprimir."},
        TNothingCase{"NoSummaryCounted", true, &TMarcoDatos::TabResPref, "No hay nada que imprimir."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
