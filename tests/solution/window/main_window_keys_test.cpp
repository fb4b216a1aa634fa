// The main window's keys with the timetable and the session panel docked
// in it: an underlined letter acts in the window that holds the focus,
// then opens the menu bar's menu; Ctrl+Tab turns the pages of the panel
// and of the solution window; Return and Escape in the session editor,
// opened on a lesson or an empty cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/model_ranges.h"
#include "platform/forms/page_control.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class MainWindowKeysTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    ShowForInput(*main);
  }
  // A placed one-hour lesson of the teacher in view made one of two units,
  // as a two-hour lesson is until it is split, and clicked: the panel
  // shows it and its "Disgregar" is the one to split it.
  int ClickLessonOfUnits() {
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2) {
      const int s = week[slot];
      if (s < 0 || Sessions[s].Start != slot || Sessions[s].Next != s || InConnectionTable(Sessions[s].Connection) ||
          InConnectionTable(Sessions[s].FlexConnection))
        continue;
      Sessions[s].UnitCount = 2;
      w->ShowSessionCell(s);
      if (RealClickCell(*w->ActiveGrid, w->ActiveGrid->Col(), w->ActiveGrid->Row()) &&
          SessionPanel()->ShownSession == s)
        return s;
      Sessions[s].UnitCount = 1;
    }
    return -1;
  }

  TMarcoSoluc* w = nullptr;
};

TEST_F(MainWindowKeysTest, AltDInTheTimetableOpensDatosAndInThePanelSplitsTheLesson) {
  const int lesson = ClickLessonOfUnits();
  ASSERT_GE(lesson, 0);
  TFormInfoSesion& panel = *SessionPanel();
  ASSERT_TRUE(panel.BDisgregar->Enabled());
  ASSERT_EQ(RealFocusedControl(), w->ActiveGrid);
  const int units = Sessions[lesson].UnitCount;

  RealKey('D', ssAlt);
  EXPECT_EQ(RealOpenMenu(), "&Datos");
  EXPECT_EQ(Sessions[lesson].UnitCount, units);
  EXPECT_EQ(Sessions[lesson].Split, 0);
  ASSERT_TRUE(RealCloseMenus());

  ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabSesion));
  ASSERT_TRUE(panel.FocusWithin());
  RealKey('D', ssAlt);
  EXPECT_EQ(RealOpenMenu(), "");
  EXPECT_EQ(Sessions[lesson].UnitCount, 1);
  EXPECT_EQ(Sessions[lesson].Split, 1);
}

TEST_F(MainWindowKeysTest, CtrlTabTurnsTheSessionPanelsPages) {
  ASSERT_GE(ClickLessonOfUnits(), 0);
  TFormInfoSesion& panel = *SessionPanel();
  ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabSesion));
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
  RealKey(VK_TAB, ssCtrl | ssShift);
  EXPECT_EQ(panel.PageControl->ActivePage(), panel.TabSesion);
}

// The session editor's "OK" and "Cancelar" of the free-text page are its
// default and cancel buttons: Return and Escape press them there. On the
// session page Escape presses "Cerrar", and Return nothing.
TEST_F(MainWindowKeysTest, ReturnAndEscapeInTheSessionEditorPressItsButtons) {
  struct Case {
    bool freeText;
    int key;
    int result;
  } cases[] = {{false, VK_RETURN, mrNone}, {false, VK_ESCAPE, mrCancel}, {true, VK_ESCAPE, mrCancel},
               {true, VK_RETURN, mrOk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.freeText ? "free text" : "session") + (c.key == VK_RETURN ? " Return" : " Escape"));
    int result = -1;
    Application->OnModalShow = [&](TForm& form) {
      auto& editor = static_cast<TFormEditarSesion1&>(form);
      ShowForInput(editor);
      ASSERT_TRUE(RealClickTab(*editor.PageControl, c.freeText ? *editor.TabTextoLibre : *editor.TabSesion));
      if (c.freeText) RealClick(*editor.wwDBLookupComboDlgTexto[0]->Edit());
      RealKey(c.key);
      result = editor.ModalResult();
    };
    ASSERT_TRUE(RealDblClickCell(*w->ActiveGrid, w->ActiveGrid->Col(), w->ActiveGrid->Row()));
    Application->OnModalShow = nullptr;
    Application->Scripted = false;
    ShowForInput(*main);
    Application->Scripted = true;
    EXPECT_EQ(result, c.result);
  }
}

// Escape closes the session editor however it was opened, on a lesson or
// on an empty cell, with the focus where it opens or on its lines.
TEST_F(MainWindowKeysTest, EscapeClosesTheSessionEditorOpenedOnAnyCell) {
  const int* week = GridOf(Teachers[w->CurrentRow]);
  int lesson = -1, empty = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2) {
    if (lesson < 0 && week[slot] >= 0 && Sessions[week[slot]].Start == slot) lesson = slot;
    if (empty < 0 && week[slot] < 0) empty = slot;
  }
  ASSERT_GE(lesson, 0);
  ASSERT_GE(empty, 0);
  const struct {
    const char* how;
    void (*open)(TDrawGrid&);
  } ways[] = {{"double click", [](TDrawGrid& g) { RealDblClickCell(g, g.Col(), g.Row()); }},
              {"Shift+F10, Editar", [](TDrawGrid&) {
                 Application->Scripted = false;  // the menu pops up as on screen
                 RealKey(VK_F10, ssShift);
                 Application->Scripted = true;
                 RealKey('E');
               }},
              {"Ctrl+E", [](TDrawGrid&) { RealKey('E', ssCtrl); }}};
  for (const int slot : {lesson, empty})
    for (const auto& way : ways)
      for (const bool onLines : {false, true}) {
        SCOPED_TRACE(std::string(slot == lesson ? "lesson, " : "empty cell, ") + way.how +
                     (onLines ? ", on the lines" : ""));
        TDrawGrid& grid = *w->ActiveGrid;
        ASSERT_TRUE(RealClickCell(grid, slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1));
        int shown = 0, result = -1;
        Application->OnModalShow = [&](TForm& form) {
          auto& editor = static_cast<TFormEditarSesion1&>(form);
          ++shown;
          ShowForInput(editor);
          if (onLines && editor.DBGridAsig->Showing()) RealClick(*editor.DBGridAsig);
          RealKey(VK_ESCAPE);
          result = editor.ModalResult();
        };
        way.open(grid);
        Application->OnModalShow = nullptr;
        ASSERT_TRUE(RealCloseMenus());
        Application->Scripted = false;
        ShowForInput(*main);
        Application->Scripted = true;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(result, mrCancel);
      }
}

// F1 on the session editor's lines grid, as on its buttons, shows the
// editor's page.
TEST_F(MainWindowKeysTest, F1OnTheSessionEditorsLinesShowsItsPage) {
  const int* week = GridOf(Teachers[w->CurrentRow]);
  int lesson = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2 && lesson < 0; slot += 2)
    if (week[slot] >= 0) lesson = week[slot];
  ASSERT_GE(lesson, 0);
  w->ShowSessionCell(lesson);
  std::vector<int> shown;
  const auto f1 = [&shown] {
    Application->HelpCalls.clear();
    RealKey(VK_F1);
    shown.push_back(Application->HelpCalls.empty() ? 0 : Application->HelpCalls.back().Data);
  };
  Application->OnModalShow = [&](TForm& form) {
    auto& editor = static_cast<TFormEditarSesion1&>(form);
    ShowForInput(editor);
    RealClick(*editor.DBGridAsig);
    EXPECT_EQ(RealFocusedControl(), editor.DBGridAsig);
    f1();
    editor.BAyuda->SetFocus();
    f1();
    editor.SetModalResult(mrCancel);
  };
  ASSERT_TRUE(RealDblClickCell(*w->ActiveGrid, w->ActiveGrid->Col(), w->ActiveGrid->Row()));
  Application->OnModalShow = nullptr;
  EXPECT_EQ(shown, (std::vector<int>{1115, 1115}));
}

// The timetable is the only control its window's keys reach: Ctrl+Tab
// turns the solution window's pages from it, then from the pages; on
// "Otros informes", its own pages.
TEST_F(MainWindowKeysTest, CtrlTabTurnsTheSolutionWindowsPages) {
  ASSERT_TRUE(RealClickCell(*w->ActiveGrid, 1, 2));
  ASSERT_EQ(w->PageControl->ActivePage(), w->TabProfe);
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(w->PageControl->ActivePage(), w->TabGrupo);
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(w->PageControl->ActivePage(), w->TabAula);
  RealKey(VK_TAB, ssCtrl | ssShift);
  EXPECT_EQ(w->PageControl->ActivePage(), w->TabGrupo);

  for (int n = 0; n < w->PageControl->PageCount() && w->PageControl->ActivePage() != w->TabOtros; ++n)
    RealKey(VK_TAB, ssCtrl);
  ASSERT_EQ(w->PageControl->ActivePage(), w->TabOtros) << "every page is reached";
  TTabSheet* report = w->PageControlOtros->ActivePage();
  ASSERT_TRUE(RealClickTab(*w->PageControlOtros, *report));
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(w->PageControl->ActivePage(), w->TabOtros);
  EXPECT_EQ(w->PageControlOtros->ActivePageIndex(), report->PageIndex() + 1);
}

}  // namespace
