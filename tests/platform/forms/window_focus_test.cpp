// Real clicks and window activations reach only the control and the form
// they are meant for: a window active again keeps the focus where it was,
// and a click on a button is no click on the panel under it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// A main window with two forms docked side by side, each with an edit.
struct WindowFocusTest : FormsTest {
  TForm main{nullptr};
  TForm* left = nullptr;
  TForm* right = nullptr;
  TEdit* leftEdit = nullptr;
  TEdit* rightEdit = nullptr;
  std::vector<std::string> log;

  TForm* Docked(int x, TEdit*& edit, const std::string& name) {
    auto* site = new TPanel(&main);
    site->SetParent(&main);
    site->SetBounds(x, 0, 200, 200);
    auto* form = new TForm(&main);
    form->Name = name;
    form->SetParent(site);
    form->SetBounds(0, 0, 200, 200);
    edit = new TEdit(form);
    edit->Name = name + "Edit";
    edit->SetParent(form);
    edit->SetBounds(10, 10, 150, 24);
    form->OnActivate = [this, name](TComponent*) { log.push_back(name + " activate"); };
    edit->OnEnter = [this, name](TComponent*) { log.push_back(name + " enter"); };
    edit->OnExit = [this, name](TComponent*) { log.push_back(name + " exit"); };
    form->Show();
    return form;
  }
  void SetUp() override {
    FormsTest::SetUp();
    main.SetBounds(0, 0, 420, 220);
    left = Docked(0, leftEdit, "Left");
    right = Docked(210, rightEdit, "Right");
  }
  // The window system gives the window back, as after a dialog closed.
  void WindowBack(TForm& form) {
    Application->Scripted = false;
    ShowForInput(form);
    Application->Scripted = true;
  }
};

// A window that sends the focus entering its pages on: to a control on the
// page on show, or (`away`) back to the other window.
struct FocusSentOnTest : WindowFocusTest {
  TPageControl* pages = nullptr;
  TTabSheet* sheets[2] = {};
  TEdit* pageEdits[2] = {};
  bool away = false;

  void SetUp() override {
    WindowFocusTest::SetUp();
    pages = new TPageControl(right);
    pages->SetParent(right);
    pages->SetBounds(0, 50, 200, 150);
    for (int i = 0; i < 2; ++i) {
      sheets[i] = new TTabSheet(right);
      sheets[i]->SetPageControl(pages);
      sheets[i]->SetCaption(i == 0 ? "Uno" : "Dos");
      pageEdits[i] = new TEdit(right);
      pageEdits[i]->SetParent(sheets[i]);
      pageEdits[i]->SetBounds(10, 10, 100, 24);
    }
    pages->OnEnter = [this](TComponent*) {
      if (away) return leftEdit->SetFocus();
      pageEdits[pages->ActivePageIndex()]->SetFocus();
    };
    pages->OnChange = [this](TComponent*) { pages->SetFocus(); };  // a change handler focuses the pages
    ShowForInput(main);
  }
  void DialogClosed() {
    TForm dialog(nullptr);
    dialog.SetBounds(500, 0, 200, 100);
    Application->OnModalShow = [](TForm& shown) {
      ShowForInput(shown);
      shown.SetModalResult(mrOk);
    };
    dialog.ShowModal();
    WindowBack(main);
  }
};

// One click on a tab of another docked window changes the page, also right
// after a dialog closed, wherever the window sends the focus.
TEST_F(FocusSentOnTest, OneClickOnATabChangesThePage) {
  for (const bool sendAway : {false, true})
    for (const bool afterDialog : {false, true}) {
      SCOPED_TRACE(std::string(sendAway ? "focus sent away" : "focus sent to the page") +
                   (afterDialog ? ", after a dialog" : ""));
      away = sendAway;
      pages->SetActivePage(sheets[0]);
      RealClick(*leftEdit);
      if (afterDialog) DialogClosed();
      ASSERT_TRUE(RealClickTab(*pages, *sheets[1]));
      EXPECT_EQ(pages->ActivePage(), sheets[1]);
      EXPECT_EQ(left->Active(), sendAway);
      EXPECT_EQ(right->Active(), !sendAway);
    }
}

// The window system reports two activations late: each form follows its
// word once and asks for nothing back, so the activation settles on the
// last window instead of passing between the two without end.
TEST_F(WindowFocusTest, ActivationsReportedLateSettleOnTheLastWindow) {
  TForm other{nullptr};
  other.Name = "Other";
  other.SetBounds(450, 0, 200, 100);
  int activations = 0;
  other.OnActivate = [&](TComponent*) {
    if (++activations > 5) other.Hide();  // ends the tug of war, should one start
  };
  other.Show();
  ShowForInput(main);
  activations = 0;
  Application->Scripted = false;
  RealActivations({&other, &main});
  Application->Scripted = true;
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(other.Visible());
  EXPECT_EQ(Screen->ActiveForm(), &main);
}

TEST_F(WindowFocusTest, AWindowActiveAgainKeepsTheFocusAndActivatesNoOtherDockedForm) {
  ShowForInput(main);
  RealClick(*rightEdit);
  ASSERT_EQ(RealFocusedControl(), rightEdit);
  log.clear();
  TForm dialog(nullptr);
  dialog.SetBounds(500, 0, 200, 100);
  Application->OnModalShow = [&](TForm& shown) {
    ShowForInput(shown);
    shown.SetModalResult(mrOk);
  };
  dialog.ShowModal();
  WindowBack(main);
  EXPECT_EQ(RealFocusedControl(), rightEdit);
  EXPECT_TRUE(rightEdit->Focused());
  EXPECT_EQ(log, std::vector<std::string>{});
}

// The window coming back from a floating one by a click on its tool bar
// is no choice of the docked form the focus sits in: that form hears of
// its enter at the first press or key inside it, once.
TEST_F(WindowFocusTest, ADockedFormIsEnteredAgainByTheFirstInputInsideItNotByItsWindowComingBack) {
  auto* tool = new TSpeedButton(&main);
  tool->SetParent(&main);
  tool->SetBounds(380, 0, 30, 30);
  auto* rightPanel = new TPanel(right);
  rightPanel->SetParent(right);
  rightPanel->SetBounds(0, 100, 200, 50);
  TForm floating(nullptr);
  floating.SetFormStyle(fsStayOnTop);
  floating.SetBounds(500, 0, 200, 100);
  const struct {
    const char* then;
    std::function<void()> act;
    std::vector<std::string> log;
  } cases[] = {
      {"nothing more", [] {}, {}},
      {"a click on the edit", [&] { RealClick(*rightEdit); }, {"Right enter"}},
      {"a click on a panel of the form", [&] { RealClick(*rightPanel); }, {"Right enter"}},
      {"a key", [] { RealKey('X'); }, {"Right enter"}},
      {"a click on the other form", [&] { RealClick(*leftEdit); },
       {"Right exit", "Left activate", "Left enter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    ShowForInput(main);
    RealClick(*rightEdit);
    WindowBack(floating);
    log.clear();
    Application->Scripted = false;
    RealClick(*tool);
    c.act();
    RealClick(*tool);
    Application->Scripted = true;
    EXPECT_EQ(log, c.log);
    floating.Hide();
  }
}

// A floating window hidden while it is the active one gives the main window
// back as any window does: the docked form the focus sits in is entered at
// the first click inside it.
TEST_F(WindowFocusTest, ADockedFormIsEnteredAgainByTheFirstClickAfterTheActiveFloatingFormHides) {
  ASSERT_EQ(Application->MainForm(), &main);
  TForm floating(nullptr);
  floating.SetBounds(500, 0, 200, 100);
  ShowForInput(main);
  RealClick(*rightEdit);
  WindowBack(floating);
  log.clear();
  Application->Scripted = false;
  floating.Hide();
  RealClick(*rightEdit);
  Application->Scripted = true;
  EXPECT_EQ(log, std::vector<std::string>{"Right enter"});
}

TEST_F(WindowFocusTest, AClickOnAButtonIsNoClickOnThePanelItStandsOn) {
  auto* panel = new TPanel(&main);
  panel->SetParent(&main);
  panel->SetBounds(0, 0, 420, 220);
  panel->BringToFront();
  auto* button = new TShapeButton(&main);
  button->SetParent(panel);
  button->SetBounds(20, 20, 120, 30);
  auto* label = new TLabel(&main);
  label->SetParent(panel);
  label->SetBounds(20, 80, 120, 20);
  label->SetCaption("Texto");
  int buttonClicks = 0, labelClicks = 0, panelClicks = 0, panelPresses = 0;
  button->OnClick = [&](TComponent*) { ++buttonClicks; };
  label->OnClick = [&](TComponent*) { ++labelClicks; };
  panel->OnClick = [&](TComponent*) { ++panelClicks; };
  panel->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, int, int) { ++panelPresses; };
  ShowForInput(main);
  RealClick(*button);
  RealClick(*label);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(panelClicks, 0);
  EXPECT_EQ(panelPresses, 0);
  RealClick(*panel, 300, 150);
  EXPECT_EQ(panelClicks, 1);
}

// An exit handler that takes the focus back refuses the move: nothing is
// entered or activated, and a click on a tab leaves the page as it was.
TEST_F(WindowFocusTest, AnExitHandlerTakingTheFocusBackRefusesTheMove) {
  auto* pages = new TPageControl(right);
  pages->SetParent(right);
  pages->SetBounds(0, 50, 200, 150);
  TTabSheet* sheets[2];
  for (TTabSheet*& sheet : sheets) {
    sheet = new TTabSheet(right);
    sheet->SetPageControl(pages);
    sheet->SetCaption("Hoja");
  }
  bool refuse = true;
  leftEdit->OnExit = [&](TComponent*) {
    log.push_back("Left exit");
    if (refuse) leftEdit->SetFocus();
  };
  ShowForInput(main);
  RealClick(*leftEdit);
  log.clear();
  RealClick(*rightEdit);
  ASSERT_TRUE(RealClickTab(*pages, *sheets[1]));
  EXPECT_EQ(log, (std::vector<std::string>{"Left exit", "Left exit"}));
  EXPECT_EQ(RealFocusedControl(), leftEdit);
  EXPECT_TRUE(left->Active());
  EXPECT_FALSE(right->Active());
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  refuse = false;
  log.clear();
  ASSERT_TRUE(RealClickTab(*pages, *sheets[1]));
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(log, (std::vector<std::string>{"Left exit", "Right activate"}));
}

// A press on a grid whose focus a refusing exit handler keeps elsewhere is
// given up: the grid's cell stays and its mouse handler hears nothing.
TEST_F(WindowFocusTest, APressOnAGridThatCannotTakeTheFocusIsGivenUp) {
  auto* grid = new TDrawGrid(right);
  grid->SetParent(right);
  grid->SetBounds(0, 50, 200, 150);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  int presses = 0;
  grid->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, int, int) { ++presses; };
  bool refuse = true;
  leftEdit->OnExit = [&](TComponent*) {
    if (refuse) leftEdit->SetFocus();
  };
  ShowForInput(main);
  RealClick(*leftEdit);
  ASSERT_TRUE(RealClickCell(*grid, 2, 2));
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(RealFocusedControl(), leftEdit);
  refuse = false;
  ASSERT_TRUE(RealClickCell(*grid, 2, 2));
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(presses, 1);
}

// A grid of 4 x 4 cells on the right form, below its edit.
TDrawGrid* RightGrid(TForm* right) {
  auto* grid = new TDrawGrid(right);
  grid->SetParent(right);
  grid->SetBounds(0, 50, 200, 150);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  return grid;
}

void RealPressCell(TDrawGrid& grid, int col, int row, TMouseButton button) {
  const TRect cell = grid.CellRect(col, row);
  RealClick(grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, 0, button);
}

// A press given up while a refusing exit handler keeps the focus in the
// control left changes nothing, whatever it pressed: no check box flips,
// no button clicks, no list item or cell is chosen, no pop-up menu shows.
// Once the handler lets go, the same press acts.
TEST_F(WindowFocusTest, APressGivenUpChangesNothing) {
  auto* box = new TCheckBox(right);
  box->SetParent(right);
  box->SetBounds(10, 40, 80, 20);
  box->SetCaption("Marca");
  auto* button = new TButton(right);
  button->SetParent(right);
  button->SetBounds(100, 40, 80, 24);
  auto* list = new TListBox(left);
  list->SetParent(left);
  list->SetBounds(10, 50, 150, 100);
  for (const char* item : {"Uno", "Dos", "Tres"}) list->Items().Add(item);
  TDrawGrid* grid = RightGrid(right);
  grid->SetTop(70);
  TPopupMenu popup(&main);
  grid->SetPopupMenu(&popup);
  int clicks = 0, presses = 0, popups = 0;
  box->OnClick = button->OnClick = list->OnClick = [&](TComponent*) { ++clicks; };
  grid->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, int, int) { ++presses; };
  grid->OnDblClick = [&](TComponent*) { ++clicks; };
  popup.OnPopup = [&](TComponent*) { ++popups; };
  bool refuse = true;
  leftEdit->OnExit = [&](TComponent*) {
    if (refuse) leftEdit->SetFocus();
  };
  ShowForInput(main);
  RealClick(*leftEdit);
  const struct {
    const char* what;
    std::function<void()> press;
  } kinds[] = {
      {"check box", [&] { RealClick(*box); }},
      {"button", [&] { RealClick(*button); }},
      {"list item", [&] { RealClick(*list, 40, 10); }},
      {"grid cell", [&] { RealPressCell(*grid, 2, 2, mbLeft); }},
      {"grid cell, right button", [&] { RealPressCell(*grid, 2, 2, mbRight); }},
      {"grid cell, double click", [&] { RealDblClickCell(*grid, 2, 2); }},
  };
  for (const auto& p : kinds) {
    SCOPED_TRACE(p.what);
    p.press();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(RealFocusedControl(), leftEdit);
  }
  refuse = false;
  RealClick(*box);
  EXPECT_TRUE(box->Checked());
  RealClick(*list, 40, 10);
  EXPECT_EQ(list->ItemIndex(), 0);
  RealPressCell(*grid, 2, 2, mbRight);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
}

// Every button makes the pressed cell current, and it is so when the
// pop-up menu of a right press shows.
TEST_F(WindowFocusTest, APressOfAnyButtonMakesThePressedCellCurrentBeforeThePopUp) {
  TDrawGrid* grid = RightGrid(right);
  TPopupMenu popup(&main);
  grid->SetPopupMenu(&popup);
  std::vector<std::pair<int, int>> atPopup;
  popup.OnPopup = [&](TComponent*) { atPopup.emplace_back(grid->Col(), grid->Row()); };
  ShowForInput(main);
  RealPressCell(*grid, 3, 1, mbLeft);
  RealPressCell(*grid, 2, 3, mbRight);
  EXPECT_EQ(atPopup, (std::vector<std::pair<int, int>>{{2, 3}}));
  RealPressCell(*grid, 1, 2, mbMiddle);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(RealFocusedControl(), grid);
}

// A window whose OnRefuseInput says so takes no key or press of the
// user's, and hears of each: no cell is chosen, no pop-up menu shows,
// nothing is typed. Once it lets go, the same input acts.
TEST_F(WindowFocusTest, AWindowRefusingInputGivesUpEveryKeyAndPress) {
  TForm other(nullptr);
  other.SetBounds(0, 260, 220, 220);
  auto* edit = new TEdit(&other);
  edit->SetParent(&other);
  edit->SetBounds(10, 10, 150, 24);
  TDrawGrid* grid = RightGrid(&other);
  TPopupMenu popup(&other);
  grid->SetPopupMenu(&popup);
  int popups = 0, asked = 0;
  popup.OnPopup = [&](TComponent*) { ++popups; };
  bool refuse = false;
  other.OnRefuseInput = [&] {
    ++asked;
    return refuse;
  };
  other.Show();
  ShowForInput(other);
  RealClick(*edit);
  refuse = true;
  const struct {
    const char* what;
    std::function<void()> input;
  } inputs[] = {
      {"grid cell", [&] { RealPressCell(*grid, 2, 2, mbLeft); }},
      {"grid cell, right button", [&] { RealPressCell(*grid, 2, 2, mbRight); }},
      {"grid cell, double click", [&] { RealDblClickCell(*grid, 2, 2); }},
      {"keys", [&] { RealType("ab"); }},
  };
  for (const auto& i : inputs) {
    SCOPED_TRACE(i.what);
    asked = 0;
    i.input();
    EXPECT_GT(asked, 0);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(RealFocusedControl(), edit);
  }
  refuse = false;
  RealType("ab");
  EXPECT_EQ(edit->Text(), "ab");
  RealPressCell(*grid, 2, 2, mbRight);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
}

}  // namespace
