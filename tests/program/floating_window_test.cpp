// The commands of the main window act on the solution window clicked last,
// docked or floating: a click on the main window's tool bar or menu bar
// brings the main window back, which is no click in its docked window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "dataentry/marco_datos.h"
#include "kernel/field_text.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "printing/register_printing.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/solution_window_fixture.h"
#include "tests/printing/print_answers.h"

namespace {

class FloatingWindowTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    RegisterPrinting();
    docked = &OpenSampleForClicks();
    ShowForInput(*main);
    ASSERT_TRUE(RealClickCell(*docked->DrawGridProf, 2, 2));
    main->MMarcoSolucionesClick(main.get());
    floating = Window(1);
    ASSERT_NE(floating, nullptr);
    floating->SetBounds(300, 250, 480, 340);
    floating->TablaProf->Next();  // another teacher than the docked window's
    ASSERT_NE(Teacher(*floating), Teacher(*docked));
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    UnregisterPrinting();
    SolutionWindowTest::TearDown();
  }

  static std::string Teacher(const TMarcoSoluc& window) {
    return FieldText(Teachers[window.CurrentRow].Abbrev).c_str();
  }
  TControl& ToolButton(const char* name) { return *dynamic_cast<TControl*>(main->FindComponent(name)); }
  // A click in a cell of the window, which the window system activates.
  void ClickIn(TMarcoSoluc& window) {
    Application->Scripted = false;
    ShowForInput(window.Parent() ? *main : static_cast<TForm&>(window));
    EXPECT_TRUE(RealClickCell(*window.DrawGridProf, 3, 3));
    Application->Scripted = true;
  }
  // A click on the main window outside its docked windows: the press
  // brings the window back, the release clicks.
  void ClickOnMainWindow(TControl& control) {
    Application->Scripted = false;
    RealMouseDown(control, 2, 2);
    Application->Scripted = true;
    RealMouseUp(control, 2, 2);
  }

  // Prints the current timetable through the tool bar's button or the
  // menu; the teachers the preview's pages name (the CSV it saves).
  std::string PrintedPages(bool byMenu) {
    const std::string csv = start.Path() + "/preview.csv";
    std::filesystem::remove(csv);
    Application->OnModalShow = PrintCurrentTimetableTo(csv);
    if (byMenu) {
      ClickOnMainWindow(*main->StatusLine);
      static_cast<TMenuItem*>(main->FindComponent("MImprimir"))->Click();
    } else {
      ClickOnMainWindow(ToolButton("SpeedButton9"));
    }
    Application->OnModalShow = nullptr;
    std::ifstream in(csv);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TMarcoSoluc* docked = nullptr;
  TMarcoSoluc* floating = nullptr;
};

TEST_F(FloatingWindowTest, ThePrintPreviewsTheTimetableOfTheWindowClickedLast) {
  const struct {
    const char* how;
    bool floatingClicked;
    bool byMenu;
  } cases[] = {
      {"the floating window, the tool bar", true, false},
      {"the floating window, the menu", true, true},
      {"the docked window, the tool bar", false, false},
      {"the docked window, the menu", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TMarcoSoluc& clicked = c.floatingClicked ? *floating : *docked;
    TMarcoSoluc& other = c.floatingClicked ? *docked : *floating;
    ClickIn(clicked);
    const std::string pages = PrintedPages(c.byMenu);
    EXPECT_NE(pages.find(Teacher(clicked)), std::string::npos);
    EXPECT_EQ(pages.find(Teacher(other)), std::string::npos);
  }
}

// The other commands of the tool bar that act on the solution window open
// their dialogs for the window clicked last.
TEST_F(FloatingWindowTest, TheToolBarsWindowCommandsActOnTheFloatingWindowClickedLast) {
  for (const char* button : {"SpeedButtonConfCelda", "SpeedButtonEditar", "SpeedButtonCopiaClip"}) {
    SCOPED_TRACE(button);
    ClickIn(*floating);
    TSolutionWindow* servedWindow = nullptr;
    std::string dialog;
    Application->OnModalShow = [&](TForm& form) {
      if (!dialog.empty()) return;
      servedWindow = MarcoSoluc;
      dialog = form.Name;
    };
    ClickOnMainWindow(ToolButton(button));
    Application->OnModalShow = nullptr;
    EXPECT_FALSE(dialog.empty());
    EXPECT_EQ(servedWindow, floating) << dialog;
  }
}

// The floating window, clicked then closed by its close box, hands the main
// window back with the tool bar and the panel of the solution window; the
// first click in the data window, where the focus sat, brings its own back.
TEST_F(FloatingWindowTest, AClickInTheDataWindowAfterTheFloatingWindowClosesShowsTheDataCommands) {
  auto& data = static_cast<TMarcoDatos&>(*MarcoDatos);
  TDBGrid& grid = *data.DBGridNomAsg;
  main->LayoutClick(main->SBLayout1);
  Application->Scripted = false;
  ShowForInput(*main);
  RealClick(grid, 60, 30);
  ASSERT_EQ(RealFocusedControl(), &grid);
  ASSERT_TRUE(main->PanelSBDatos->Visible());
  ClickIn(*floating);
  ASSERT_FALSE(main->PanelSBDatos->Visible());
  Application->Scripted = false;
  RealCloseBox(*floating);
  RealClick(grid, 60, 50);
  Application->Scripted = true;
  EXPECT_TRUE(main->PanelSBDatos->Visible());
  EXPECT_FALSE(main->PanelSBSoluc->Visible());
}

// A click on a label of the session panel, in the main window that a
// floating solution window had left, keeps the keys off the data window,
// where the main window's focus sat: what is typed then changes no data.
TEST_F(FloatingWindowTest, AClickOnALabelOfTheSessionPanelLeavesTheKeysOffTheData) {
  auto& data = static_cast<TMarcoDatos&>(*MarcoDatos);
  TDBGrid& grid = *data.DBGridNomAsg;
  auto& table = static_cast<TTable&>(*grid.DataSource()->DataSet());
  main->LayoutClick(main->SBLayout1);
  for (const char* name : {"labHoras", "LAsig", "labNomAsg", "LDistribucion", "LTitSesEditada"}) {
    SCOPED_TRACE(name);
    Application->Scripted = false;
    ShowForInput(*main);
    RealClick(grid, 60, 30);
    ASSERT_EQ(RealFocusedControl(), &grid);
    const int record = table.RecNo();
    const std::string line = table.FieldByName("NOMBRE")->AsString();
    ClickIn(*floating);
    TFormInfoSesion* panel = SessionPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible());
    auto* label = dynamic_cast<TControl*>(panel->FindComponent(name));
    ASSERT_NE(label, nullptr);
    Application->Scripted = false;
    RealClick(*label, 3, 3);
    Application->Scripted = true;
    for (const TControl* c = RealFocusedControl(); c; c = c->Parent()) EXPECT_NE(c, &data);
    RealType("9");
    RealKey(VK_DOWN);
    EXPECT_EQ(table.RecNo(), record);
    EXPECT_EQ(table.FieldByName("NOMBRE")->AsString(), line);
    EXPECT_TRUE(panel->Visible());
  }
}

}  // namespace
