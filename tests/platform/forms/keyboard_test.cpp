// The keys of every window: Tab along the tab order, a radio group as one
// stop with the arrows inside it, Alt+an underlined letter, Return and
// Escape for the default and cancel buttons, and the focus shown.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "notes_grid.h"
#include "platform/forms/edit_grid.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

template <class T>
T* Put(TForm& form, TWinControl* parent, const char* name, int left, int top, int width, int height,
       const char* caption = "") {
  auto* control = new T(&form);
  control->Name = name;
  control->SetParent(parent);
  control->SetCaption(caption);
  control->SetBounds(left, top, width, height);
  return control;
}

// A dialog as the program builds them: a labelled edit, a radio group, a
// check box, a grid, the default and cancel buttons and a drawn button;
// a hidden, a disabled and a no-tab-stop control that Tab passes over.
struct KeyboardTest : FormsTest {
  TForm form{nullptr};
  TLabel* label = nullptr;
  TEdit* edit = nullptr;
  TRadioGroup* group = nullptr;
  TEdit* hidden = nullptr;
  TCheckBox* check = nullptr;
  TEdit* noStop = nullptr;
  TStringGrid* grid = nullptr;
  TButton* ok = nullptr;
  TButton* disabled = nullptr;
  TButton* cancel = nullptr;
  TShapeButton* next = nullptr;
  std::vector<std::string> pressed;

  void SetUp() override {
    FormsTest::SetUp();
    form.Name = "Dialog";
    form.SetBounds(0, 0, 520, 300);
    label = Put<TLabel>(form, &form, "Label", 10, 14, 60, 16, "&Nombre:");
    edit = Put<TEdit>(form, &form, "Edit", 80, 10, 150, 22);
    label->FocusControl = edit;
    group = Put<TRadioGroup>(form, &form, "Group", 10, 40, 220, 100, "Tipo");
    for (const char* item : {"Uno", "Dos", "&Tres"}) group->Items().Add(item);
    group->SetItemIndex(1);
    hidden = Put<TEdit>(form, &form, "Hidden", 240, 10, 100, 22);
    hidden->Hide();
    check = Put<TCheckBox>(form, &form, "Check", 10, 150, 120, 20, "&Marcar");
    noStop = Put<TEdit>(form, &form, "NoStop", 140, 150, 90, 22);
    noStop->TabStop = false;
    grid = Put<TStringGrid>(form, &form, "Grid", 240, 40, 260, 150);
    ok = Put<TButton>(form, &form, "Ok", 10, 250, 80, 26, "&Aceptar");
    ok->SetDefault(true);
    disabled = Put<TButton>(form, &form, "Disabled", 100, 250, 80, 26, "&Borrar");
    disabled->SetEnabled(false);
    cancel = Put<TButton>(form, &form, "Cancel", 190, 250, 80, 26, "Cancelar");
    cancel->Cancel = true;
    next = Put<TShapeButton>(form, &form, "Next", 280, 246, 90, 32, "&Siguiente");
    for (TControl* c : std::vector<TControl*>{ok, disabled, cancel, next})
      c->OnClick = [this, c](TComponent*) { pressed.push_back(c->Name); };
    ShowForInput(form);
    edit->SetFocus();
  }

  // The controls the focus stands on after each of `count` presses of key.
  std::vector<TWinControl*> Walk(int count, TShiftState shift = 0) {
    std::vector<TWinControl*> seen;
    for (int i = 0; i < count; ++i) {
      RealKey(VK_TAB, shift);
      seen.push_back(RealFocusedControl());
    }
    return seen;
  }
};

TEST_F(KeyboardTest, TabVisitsTheStopsInCreationOrderAndShiftTabGoesBack) {
  const std::vector<TWinControl*> forward{group, check, grid, ok, cancel, next, edit};
  EXPECT_EQ(Walk(7), forward);
  const std::vector<TWinControl*> back{next, cancel, ok, grid, check, group, edit};
  EXPECT_EQ(Walk(7, ssShift), back);
  EXPECT_TRUE(edit->Focused()) << "the form's active control follows";
}

TEST_F(KeyboardTest, ATabOrderSetMovesTheControlAndTheOthersAlong) {
  next->SetTabOrder(0);
  EXPECT_EQ(next->TabOrder(), 0);
  EXPECT_EQ(label->Parent()->TabList().front(), next);
  EXPECT_EQ(edit->TabOrder(), 1);
  RealKey(VK_TAB, ssShift);
  EXPECT_EQ(RealFocusedControl(), next);
  RealKey(VK_TAB, ssShift);
  EXPECT_EQ(RealFocusedControl(), cancel);
}

TEST_F(KeyboardTest, TheArrowsChooseInsideTheRadioGroupAndTabLeavesItAtOnce) {
  RealKey(VK_TAB);
  ASSERT_EQ(RealFocusedControl(), group);
  struct Step {
    int key;
    int index;
  } steps[] = {{VK_DOWN, 2}, {VK_RIGHT, 0}, {VK_UP, 2}, {VK_LEFT, 1}, {VK_UP, 0}};
  for (const Step& s : steps) {
    RealKey(s.key);
    EXPECT_EQ(group->ItemIndex(), s.index) << "key " << s.key;
    EXPECT_EQ(RealFocusedControl(), group);
  }
  RealKey(VK_TAB);
  EXPECT_EQ(RealFocusedControl(), check);
  RealKey(VK_TAB, ssShift);
  EXPECT_EQ(RealFocusedControl(), group);
  RealKey(VK_DOWN);
  EXPECT_EQ(group->ItemIndex(), 1) << "back on the item chosen";
}

TEST_F(KeyboardTest, RadioButtonsOfAPanelAreOneStopOnTheCheckedOne) {
  auto* panel = Put<TPanel>(form, &form, "Panel", 380, 200, 130, 44);
  panel->SendToBack();
  TRadioButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Radio" + std::to_string(i);
    radios[i] = Put<TRadioButton>(form, panel, "", 2 + 42 * i, 4, 40, 18, name.c_str());
    radios[i]->Name = name;
  }
  auto* after = Put<TEdit>(form, panel, "After", 2, 22, 100, 20);
  next->SetFocus();
  RealKey(VK_TAB);
  EXPECT_EQ(RealFocusedControl(), radios[0]) << "none checked: the first";
  RealKey(VK_RIGHT);
  EXPECT_EQ(RealFocusedControl(), radios[1]);
  EXPECT_TRUE(radios[1]->Checked());
  RealKey(VK_TAB);
  EXPECT_EQ(RealFocusedControl(), after);
  RealKey(VK_TAB, ssShift);
  EXPECT_EQ(RealFocusedControl(), radios[1]);
  RealKey(VK_LEFT);
  RealKey(VK_LEFT);
  EXPECT_EQ(RealFocusedControl(), radios[2]) << "round the group";
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_FALSE(radios[1]->Checked());
}

TEST_F(KeyboardTest, AltAndAnUnderlinedLetterActsOnItsControl) {
  RealKey('A', ssAlt);
  RealKey('S', ssAlt);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Ok", "Next"}));
  EXPECT_EQ(RealFocusedControl(), edit) << "a button pressed leaves the focus";

  RealKey('M', ssAlt);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(RealFocusedControl(), check);

  RealKey('N', ssAlt);
  EXPECT_EQ(RealFocusedControl(), edit) << "the label's control";
  EXPECT_TRUE(edit->Text().empty()) << "the letter is not typed";

  RealKey('T', ssAlt);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(RealFocusedControl(), group);

  next->Hide();
  RealKey('S', ssAlt);
  RealKey('B', ssAlt);
  EXPECT_EQ(pressed.size(), 2u) << "a hidden or disabled button is not pressed";
}

TEST_F(KeyboardTest, TextTypedIntoABoxEnteredByAKeyReplacesItsText) {
  struct {
    const char* how;
    void (*enter)();
  } ways[] = {{"Shift+Tab back from the group", [] { RealKey(VK_TAB, ssShift); }},
              {"the label's letter", [] { RealKey('N', ssAlt); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    edit->SetText("Antiguo");
    group->SetFocus();
    way.enter();
    ASSERT_EQ(RealFocusedControl(), edit);
    RealType("Nuevo");
    EXPECT_EQ(edit->Text(), "Nuevo");
  }
}

// As on the platform, a grid that is not editing leaves Return and Escape
// to the form; the editor of a cell takes them.
TEST_F(KeyboardTest, ReturnAndEscapePressTheDefaultAndCancelButtonsUnlessTheFocusedControlUsesThem) {
  auto* notes = Put<TNotes>(form, &form, "Notes", 380, 200, 130, 40);
  struct Case {
    const char* focus;
    const char* typed;
    int key;
    std::vector<std::string> pressed;
    const char* cell;
  } cases[] = {
      {"Edit", "", VK_RETURN, {"Ok"}, ""},          {"Edit", "", VK_ESCAPE, {"Cancel"}, ""},
      {"Check", "", VK_RETURN, {"Ok"}, ""},         {"Next", "", VK_RETURN, {"Next"}, ""},
      {"Cancel", "", VK_RETURN, {"Cancel"}, ""},    {"Grid", "", VK_RETURN, {"Ok"}, ""},
      {"Grid", "", VK_ESCAPE, {"Cancel"}, ""},      {"Notes", "x", VK_RETURN, {}, "x"},
      {"Notes", "y", VK_ESCAPE, {}, "x"},
  };
  for (const Case& c : cases) {
    pressed.clear();
    static_cast<TWinControl*>(form.FindComponent(c.focus))->SetFocus();
    RealType(c.typed);
    RealKey(c.key);
    EXPECT_EQ(pressed, c.pressed) << c.focus << " key " << c.key;
    EXPECT_EQ(notes->text, c.cell) << c.focus << " key " << c.key;
  }
}

// The pop-up menu of the focused control, else of its nearest container
// with one; a grid's commands then act on its current cell.
TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyPopUpTheMenuOfTheFocusedControl) {
  auto* gridMenu = new TPopupMenu(&form);
  auto* formMenu = new TPopupMenu(&form);
  std::vector<std::string> popped;
  for (TPopupMenu* menu : {gridMenu, formMenu}) {
    NewItem(&form, menu->Items(), "", "Uno");
    menu->OnPopup = [&popped, menu, gridMenu, this](TComponent*) {
      const std::string cell = std::to_string(grid->Col()) + "," + std::to_string(grid->Row());
      popped.push_back(static_cast<TComponent*>(menu->PopupComponent)->Name + (menu == gridMenu ? " " + cell : ""));
    };
  }
  grid->SetPopupMenu(gridMenu);
  struct Case {
    TWinControl* focus;
    int key;
    TShiftState shift;
    std::vector<std::string> popped;
  } cases[] = {
      {grid, VK_F10, ssShift, {"Grid 2,3"}}, {grid, VK_APPS, 0, {"Grid 2,3"}},
      {grid, VK_F10, 0, {}},                 {grid, VK_F10, ssShift | ssCtrl, {}},
      {edit, VK_F10, ssShift, {}},           {grid, VK_APPS, ssCtrl, {}},
  };
  grid->MoveTo(2, 3);
  for (const Case& c : cases) {
    popped.clear();
    c.focus->SetFocus();
    RealKey(c.key, c.shift);
    EXPECT_EQ(popped, c.popped) << c.focus->Name << " key " << c.key << " shift " << c.shift;
  }
  form.SetPopupMenu(formMenu);
  popped.clear();
  edit->SetFocus();
  RealKey(VK_APPS);
  EXPECT_EQ(popped, std::vector<std::string>{"Dialog"});
}

TEST_F(KeyboardTest, SpacePressesTheFocusedDrawnButton) {
  next->SetFocus();
  RealKey(VK_SPACE);
  EXPECT_EQ(pressed, std::vector<std::string>{"Next"});
}

// The pixels of the control in a picture of the form.
std::vector<TColor> PixelsOf(TForm& form, const TControl& control, const std::string& path) {
  EXPECT_TRUE(form.SaveScreenshot(path));
  TBitmap shot;
  EXPECT_TRUE(shot.LoadFromFile(path));
  std::vector<TColor> pixels;
  for (int y = control.Top(); y < control.Top() + control.Height(); ++y)
    for (int x = control.Left(); x < control.Left() + control.Width(); ++x) pixels.push_back(shot.Pixel(x, y));
  return pixels;
}

TEST_F(KeyboardTest, TheFocusedButtonShowsIt) {
  const std::string path = std::string(MIRTAL_SCREENSHOTS) + "/keyboard_focus.png";
  for (TWinControl* button : std::vector<TWinControl*>{ok, next}) {
    edit->SetFocus();
    const std::vector<TColor> before = PixelsOf(form, *button, path);
    for (int i = 0; i < 10 && RealFocusedControl() != button; ++i) RealKey(VK_TAB);
    ASSERT_EQ(RealFocusedControl(), button);
    EXPECT_NE(PixelsOf(form, *button, path), before) << button->Name;
  }
}

// A main window as the program's: a menu bar, a timetable docked in one
// panel and a session panel docked in another, whose buttons underline
// letters of the menu bar.
struct DockedWindowsTest : FormsTest {
  TForm main{nullptr};
  TMainMenu* menu = nullptr;
  TEdit* own = nullptr;
  TForm* timetable = nullptr;
  TStringGrid* grid = nullptr;
  TForm* session = nullptr;
  TEdit* reassign = nullptr;
  std::vector<std::string> pressed;
  int dataOpened = 0;

  TForm* Dock(const char* name, int left) {
    auto* site = Put<TPanel>(main, &main, "", left, 40, 300, 300);
    auto* docked = new TForm(&main);
    docked->Name = name;
    docked->SetBorderStyle(bsNone);
    docked->SetParent(site);
    docked->SetAlign(alClient);
    docked->Show();
    return docked;
  }

  void SetUp() override {
    FormsTest::SetUp();
    main.Name = "Main";
    main.SetBounds(0, 0, 640, 380);
    menu = new TMainMenu(&main);
    TMenuItem* data = NewItem(&main, menu->Items(), "MDatos", "&Datos", [this](TComponent*) { ++dataOpened; });
    NewItem(&main, data, "MParametros", "&Par\xE1metros generales");
    NewItem(&main, NewItem(&main, menu->Items(), "MEditar", "&Editar"), "MCopiar", "&Copiar");
    main.SetMenu(menu);
    own = Put<TEdit>(main, &main, "Own", 10, 10, 100, 22);
    timetable = Dock("Timetable", 0);
    grid = Put<TStringGrid>(main, timetable, "Grid", 0, 0, 280, 200);
    session = Dock("Session", 310);
    reassign = Put<TEdit>(main, session, "Reassign", 10, 10, 100, 22);
    int top = 40;
    for (const char* caption : {"&Disgregar", "&Limpiar", "&Editar"}) {
      TButton* button = Put<TButton>(main, session, caption + 1, 10, top += 30, 90, 26, caption);
      button->OnClick = [this, button](TComponent*) { pressed.push_back(button->Name); };
    }
    ShowForInput(main);
  }
};

TEST_F(DockedWindowsTest, AnAltLetterActsInTheWindowHoldingTheFocusThenOpensTheMenuBar) {
  struct Case {
    TWinControl* focus;
    char letter;
    std::vector<std::string> pressed;
    const char* menu;
  } cases[] = {
      {grid, 'D', {}, "&Datos"},       {grid, 'E', {}, "&Editar"},   {grid, 'L', {"Limpiar"}, ""},
      {own, 'D', {}, "&Datos"},        {reassign, 'D', {"Disgregar"}, ""},
      {reassign, 'E', {"Editar"}, ""}, {reassign, 'L', {"Limpiar"}, ""},
  };
  for (const Case& c : cases) {
    pressed.clear();
    c.focus->SetFocus();
    RealKey(c.letter, ssAlt);
    EXPECT_EQ(pressed, c.pressed) << c.focus->Name << " Alt+" << c.letter;
    EXPECT_EQ(RealOpenMenu(), c.menu) << c.focus->Name << " Alt+" << c.letter;
    ASSERT_TRUE(RealCloseMenus()) << c.focus->Name << " Alt+" << c.letter;
  }
  EXPECT_EQ(dataOpened, 2);
}

// Escape presses the button that closes the window holding the focus: one
// marked Cancel, else one reading Cerrar, Cancelar or No poner (its
// handler runs). A docked form is a window of its own.
TEST_F(DockedWindowsTest, EscapePressesTheClosingButtonOfTheWindowHoldingTheFocus) {
  const auto add = [this](TWinControl* parent, const char* name, const char* caption, int left, int top) {
    TButton* button = Put<TButton>(main, parent, name, left, top, 70, 26, caption);
    button->OnClick = [this, button](TComponent*) { pressed.push_back(button->Name); };
    return button;
  };
  add(&main, "Salir", "&Salir", 120, 8);
  add(&main, "Cerrar", "&Cerrar", 200, 8);
  add(session, "NoPoner", "&No poner", 10, 190);
  struct Case {
    TWinControl* focus;
    bool markLimpiar;  // Limpiar marked Cancel
    std::vector<std::string> pressed;
  } cases[] = {{own, false, {"Cerrar"}},   {reassign, false, {"NoPoner"}}, {grid, false, {}},
               {reassign, true, {"Limpiar"}}, {own, true, {"Cerrar"}}};
  for (const Case& c : cases) {
    static_cast<TButton*>(main.FindComponent("Limpiar"))->Cancel = c.markLimpiar;
    pressed.clear();
    c.focus->SetFocus();
    RealKey(VK_ESCAPE);
    EXPECT_EQ(pressed, c.pressed) << c.focus->Name << (c.markLimpiar ? ", Limpiar marked" : "");
  }
}

// Ctrl+Tab leaves a grid that takes Tab for the next control of the
// window holding it, round that window: no other window is entered.
TEST_F(DockedWindowsTest, CtrlTabOutOfAGridStaysInTheGridsWindow) {
  grid->SetOptions(grid->Options() | goTabs);
  TEdit* heading = Put<TEdit>(main, timetable, "Heading", 0, 210, 100, 22);
  for (const TShiftState shift : {ssCtrl, ssCtrl | ssShift}) {
    grid->SetFocus();
    RealKey(VK_TAB, shift);
    EXPECT_EQ(RealFocusedControl(), heading) << shift;
  }
}

// A grid that takes Tab alone in its window, as the timetable is: Ctrl+Tab
// turns the pages it is on, and again from the pages.
TEST_F(DockedWindowsTest, CtrlTabInAGridAloneInItsWindowTurnsItsPages) {
  auto* pages = Put<TPageControl>(main, timetable, "Pages", 0, 0, 290, 290);
  TTabSheet* sheets[3];
  for (TTabSheet*& sheet : sheets) {
    sheet = new TTabSheet(&main);
    sheet->SetPageControl(pages);
    sheet->SetCaption("Hoja");
  }
  grid->SetParent(sheets[0]);
  grid->SetOptions(grid->Options() | goTabs);
  grid->SetFocus();
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  RealKey(VK_TAB, ssCtrl | ssShift);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
}

// Pages as the windows have them: an edit on each page, on the first a
// grid that takes Tab between two edits, a page whose tab is hidden, and
// every exit of a page or an edit and every page change noted.
struct PageKeysTest : FormsTest {
  TForm form{nullptr};
  TPageControl* pages = nullptr;
  std::vector<TTabSheet*> sheets;
  std::vector<TEdit*> edits;
  TNotes* notes = nullptr;
  TEdit* afterGrid = nullptr;
  std::vector<std::string> log;
  bool refuseExit = false;
  bool refuseChange = false;

  void SetUp() override {
    FormsTest::SetUp();
    form.Name = "Pages";
    form.SetBounds(0, 0, 520, 300);
    pages = Put<TPageControl>(form, &form, "PageControl", 10, 10, 400, 260);
    pages->OnChanging = [this](TComponent*, bool& allow) {
      log.push_back("changing");
      allow = !refuseChange;
    };
    pages->OnChange = [this](TComponent*) { log.push_back("change"); };
    for (const std::string name : {"Uno", "Dos", "Tres", "Cuatro"}) {
      auto* sheet = new TTabSheet(&form);
      sheet->Name = name;
      sheet->SetPageControl(pages);
      sheet->SetCaption(name);
      sheet->OnEnter = [this, sheet](TComponent*) { log.push_back(sheet->Name + " enter"); };
      sheet->OnExit = [this, sheet](TComponent*) { log.push_back(sheet->Name + " exit"); };
      TEdit* edit = Put<TEdit>(form, sheet, ("Edit" + name).c_str(), 10, 10, 100, 22);
      edit->OnExit = [this, edit](TComponent*) {
        log.push_back(edit->Name + " exit");
        if (refuseExit) edit->SetFocus();
      };
      sheets.push_back(sheet);
      edits.push_back(edit);
    }
    sheets[2]->SetTabVisible(false);
    notes = Put<TNotes>(form, sheets[0], "Notes", 10, 40, 200, 100);
    notes->SetOptions(notes->Options() | goTabs);
    afterGrid = Put<TEdit>(form, sheets[0], "AfterGrid", 10, 150, 100, 22);
    Put<TButton>(form, &form, "Beside", 420, 10, 80, 26, "Beside");
    ShowForInput(form);
  }

  void StartOn(int page) {
    pages->SetActivePage(sheets[page]);
    edits[page]->SetFocus();
    log.clear();
  }
};

// Ctrl+Tab and Ctrl+Shift+Tab choose the next and previous page whose tab
// is on show, round the pages, with the handlers a click on its tab runs.
TEST_F(PageKeysTest, CtrlTabChangesThePageAsAClickOnItsTabDoes) {
  struct Step {
    int from;
    TShiftState shift;
    int to;
  } steps[] = {{0, ssCtrl, 1}, {1, ssCtrl, 3}, {3, ssCtrl, 0}, {0, ssCtrl | ssShift, 3}, {3, ssCtrl | ssShift, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE("from " + sheets[s.from]->Name + (s.shift & ssShift ? " back" : ""));
    StartOn(s.from);
    RealKey(VK_TAB, s.shift);
    EXPECT_EQ(pages->ActivePage(), sheets[s.to]);
    const std::vector<std::string> byKey = log;
    StartOn(s.from);
    ASSERT_TRUE(RealClickTab(*pages, *sheets[s.to]));
    EXPECT_EQ(byKey, log);
  }
  StartOn(0);
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(log, (std::vector<std::string>{"EditUno exit", "Uno exit", "changing", "change"}));
}

TEST_F(PageKeysTest, CtrlTabKeepsThePageWhenTheControlLeftOrTheChangeRefuses) {
  for (const bool exit : {true, false}) {
    SCOPED_TRACE(exit ? "the edit keeps the focus" : "the change is refused");
    refuseExit = exit;
    refuseChange = !exit;
    StartOn(0);
    RealKey(VK_TAB, ssCtrl);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    if (exit) {
      EXPECT_EQ(RealFocusedControl(), edits[0]);
    }
  }
}

// In a grid that takes Tab, Ctrl+Tab and Ctrl+Shift+Tab leave it for the
// next and previous control with the cell being typed stored; the page
// stays.
TEST_F(PageKeysTest, CtrlTabLeavesAGridThatTakesTab) {
  struct Case {
    TShiftState shift;
    TWinControl* to;
  } cases[] = {{ssCtrl, afterGrid}, {ssCtrl | ssShift, edits[0]}};
  for (const Case& c : cases) {
    notes->text.clear();
    notes->SetFocus();
    RealType("7");
    ASSERT_TRUE(notes->EditorMode());
    RealKey(VK_TAB, c.shift);
    EXPECT_EQ(RealFocusedControl(), c.to) << c.shift;
    EXPECT_EQ(notes->text, "7") << c.shift;
    EXPECT_EQ(pages->ActivePage(), sheets[0]) << c.shift;
  }
}

// A click on the tab of the page on show puts the focus on the tabs;
// Left and Right then choose the page beside whose tab is on show, as a
// click on its tab does, and stop at the first and the last.
TEST_F(PageKeysTest, LeftAndRightOnTheFocusedTabsTurnThePages) {
  ASSERT_TRUE(RealClickTab(*pages, *sheets[0]));
  log.clear();
  struct Step {
    int key;
    int page;
  } steps[] = {{VK_RIGHT, 1}, {VK_RIGHT, 3}, {VK_RIGHT, 3}, {VK_LEFT, 1}, {VK_LEFT, 0}, {VK_LEFT, 0}};
  for (const Step& s : steps) {
    const TTabSheet* before = pages->ActivePage();
    RealKey(s.key);
    const std::string when = std::string(s.key == VK_RIGHT ? "Right" : "Left") + " to " + sheets[s.page]->Name;
    EXPECT_EQ(pages->ActivePage(), sheets[s.page]) << when;
    EXPECT_EQ(RealHighlightedTab(*pages), sheets[s.page]->Caption()) << when;
    const std::vector<std::string> events =
        before == sheets[s.page] ? std::vector<std::string>{} : std::vector<std::string>{"changing", "change"};
    EXPECT_EQ(log, events) << when;
    log.clear();
  }
}

// Nothing but the page shown moves the highlight: not the wheel over the
// tabs, nor keys the tabs had while the change was refused.
TEST_F(PageKeysTest, TheTabHighlightedIsAlwaysThePageShown) {
  ASSERT_TRUE(RealClickTab(*pages, *sheets[1]));
  const TRect tab = pages->TabRect(sheets[1]);
  for (const int notches : {-1, 1, 1}) {
    RealWheel(*pages, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2, notches);
    EXPECT_EQ(pages->ActivePage(), sheets[1]) << notches;
    EXPECT_EQ(RealHighlightedTab(*pages), "Dos") << notches;
  }
  refuseChange = true;
  for (const int key : {VK_RIGHT, VK_LEFT, VK_END, VK_HOME}) {
    RealKey(key);
    EXPECT_EQ(pages->ActivePage(), sheets[1]) << key;
    EXPECT_EQ(RealHighlightedTab(*pages), "Dos") << key;
  }
}

}  // namespace
