// What a person types into the session panel's "Reasignar a" reaches the
// lesson however the field is left: "Poner" on an empty cell takes it with
// the stored lesson, a click on another cell writes it, a save writes it
// to the file, and a lesson left unplaced keeps it across save and reopen.
// A name of nobody, or a No to the question its writing asks in a save,
// keeps the text in its field. A teacher chosen in the field's list goes
// into it as typed text does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/core/message_box.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/typed_texts.h"
#include "solution/manual_placement.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class ReassignTypedTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
    ShowForInput(*main);
    teacher = w->CurrentRow;
    slot = LessonSlots().front();
    lesson = GridOf(Teachers[teacher])[slot];
    other = FreeTeacherAt(slot);
    ASSERT_GE(other, 0);
    Application->MessageBoxes.clear();
  }
  void TearDown() override {
    PlacementReportDialog = nullptr;
    SolutionWindowTest::TearDown();
  }

  void ClickSlot(int at) {
    const int col = at / (HourCount * 2) + 1;
    const int row = at % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2;
    w->ActiveGrid->SetTopRow(row);
    w->ActiveGrid->SetLeftCol(col);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*w->ActiveGrid, col, row)) << at;
  }
  // One-hour lessons of the teacher in view that begin at their slot.
  std::vector<int> LessonSlots() const {
    std::vector<int> slots;
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int at = 0; at < DayCount * HourCount * 2; at += 2) {
      const int s = week[at];
      if (s >= 0 && Sessions[s].Start == at && Sessions[s].Length == 2 && Sessions[s].Next == s) slots.push_back(at);
    }
    return slots;
  }
  // A teacher other than the view's, free and available for the hour.
  int FreeTeacherAt(int at) const {
    for (int t = 0; t < TeacherCount; ++t) {
      const int* g = GridOf(Teachers[t]);
      bool free = t != teacher && Teachers[t].Id != NoneId && g;
      for (int k = 0; free && k < 2; ++k)
        free = g[at + k] < 0 && static_cast<unsigned char>(Teachers[t].Availability[at + k]) < 'p';
      if (free) return t;
    }
    return -1;
  }
  TFormInfoSesion& Panel() const { return *SessionPanel(); }
  static std::vector<int> Starts() {
    std::vector<int> starts;
    for (int i = 0; i <= LastSession; ++i) starts.push_back(Sessions[i].Start);
    return starts;
  }
  // In the floating window's grid, from the centre of a one-hour lesson
  // of its teacher to the centre of a free hour of the row, where a drop
  // places it.
  struct TDrag {
    int FromX = 0, FromY = 0, ToX = 0, ToY = 0;
  };
  static TDrag FloatingDrag(TMarcoSoluc& floating) {
    TDrawGrid& grid = *floating.DrawGridProf;
    const int* week = GridOf(Teachers[floating.CurrentRow]);
    const int first = ShownHours(*floating.Layout).First;
    const auto cellOf = [&](int at) {
      return grid.CellRect(at / (HourCount * 2) + 1, at % (HourCount * 2) / 2 - first + 2);
    };
    TDrag drag;
    bool from = false, to = false;
    for (int at = 0; at < DayCount * HourCount * 2; at += 2) {
      const int s = week[at];
      const TRect cell = cellOf(at);
      if (cell.Right <= cell.Left) continue;
      const int x = (cell.Left + cell.Right) / 2, y = (cell.Top + cell.Bottom) / 2;
      if (!from && s >= 0 && Sessions[s].Start == at && Sessions[s].Length == 2 && Sessions[s].Next == s) {
        from = true;
        drag.FromX = x, drag.FromY = y;
      } else if (!to && s < 0) {
        to = true;
        drag.ToX = x, drag.ToY = y;
      }
    }
    EXPECT_TRUE(from && to);
    return drag;
  }
  void TypeTeacher(const std::string& abbrev) {
    RealClick(*Panel().wwDBLookupComboDlgProfesLib->Edit());
    RealType(abbrev);
  }
  std::string OtherAbbrev() const { return FieldText(Teachers[other].Abbrev).c_str(); }
  // "..." of the field, and in its list the row of a teacher reached by
  // the arrows and taken with Return.
  void ChooseTeacher(const std::string& abbrev) {
    TLookupComboDlg& field = *Panel().wwDBLookupComboDlgProfesLib;
    const std::vector<std::string> values = field.Values();
    const auto row = std::find(values.begin(), values.end(), abbrev) - values.begin();
    ASSERT_LT(row, static_cast<long>(values.size()));
    Application->OnModalShow = [row](TForm& form) {
      auto& list = dynamic_cast<TLookupListDialog&>(form);
      ShowForInput(list);
      RealClick(*list.List, 20, 6);
      RealKey(VK_HOME);
      for (long i = 0; i < row; ++i) RealKey(VK_DOWN);
      RealKey(VK_RETURN);
    };
    RealClick(*field.DropButton());
    Application->OnModalShow = nullptr;
    ShowForInput(*main);  // active again once the list is gone, as the window manager makes it
  }
  // The project opened again from `file`, its lessons rebuilt as its window
  // is entered: one lesson of `line` holds `reassigned`, and is unplaced.
  void ExpectOneUnplacedWithAfterReopening(const TDialogAnswer& file, int line, int reassigned) {
    DialogAnswers.push_back(file);
    main->FileOpen(main.get());
    w = Window(0);
    ASSERT_NE(w, nullptr);
    ShowForInput(*main);
    RealClick(*w->ActiveGrid);
    ASSERT_EQ(SessionsInStep, 1);
    int found = 0;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment == line && Sessions[i].ReassignedTeacher == reassigned) {
        EXPECT_EQ(Sessions[i].Start, -1);
        ++found;
      }
    EXPECT_EQ(found, 1);
  }

  TMarcoSoluc* w = nullptr;
  int teacher = -1, slot = -1, lesson = -1, other = -1;
};

// The lesson cut, its empty cell clicked, another teacher typed: "Poner"
// pastes it there with that teacher, who the panel then shows.
TEST_F(ReassignTypedTest, PonerOnAnEmptyCellPastesTheStoredLessonWithTheTypedTeacher) {
  ClickSlot(slot);
  RealClick(*Panel().BQuitar);
  ClickSlot(slot);
  ASSERT_EQ(PanelSession, -1);
  ASSERT_EQ(SelectedSession, lesson);
  TypeTeacher(OtherAbbrev());
  RealClick(*Panel().BPoner);
  EXPECT_EQ(Sessions[lesson].Start, slot);
  EXPECT_EQ(Sessions[lesson].ReassignedTeacher, other);
  EXPECT_EQ(GridOf(Teachers[other])[slot], lesson);
  EXPECT_LT(GridOf(Teachers[teacher])[slot], 0);
  EXPECT_EQ(Panel().wwDBLookupComboDlgProfesLib->Text(), OtherAbbrev());
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

// A teacher typed and another cell clicked: the lesson the text was typed
// for takes it, where it stands or unplaced, without a question.
TEST_F(ReassignTypedTest, AClickOnAnotherCellWritesTheTypedTeacher) {
  const std::vector<int> slots = LessonSlots();
  ASSERT_GE(slots.size(), 3u);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    const int at = slots[cut ? 1 : 0];
    const int shown = GridOf(Teachers[teacher])[at];
    const int given = FreeTeacherAt(at);
    ASSERT_GE(given, 0);
    ClickSlot(at);
    if (cut) RealClick(*Panel().BQuitar);
    TypeTeacher(FieldText(Teachers[given].Abbrev).c_str());
    ClickSlot(slots.back());
    EXPECT_EQ(Sessions[shown].ReassignedTeacher, given);
    EXPECT_EQ(Sessions[shown].Start, cut ? -1 : at);
    EXPECT_EQ(GridOf(Teachers[given])[at], cut ? -1 : shown);
    EXPECT_TRUE(Application->MessageBoxes.empty());
  }
}

// A teacher that does not exist: "Poner", the window's store before a
// command and a click on another cell each say so (the click once), change
// nothing and keep the text in its field with the focus; the click is given
// up, so the panel and the timetable stay on the lesson. Corrected, the
// name goes to the lesson as the click moves on.
TEST_F(ReassignTypedTest, AnUnknownTeacherIsRefusedAndKeptUntilItIsCorrected) {
  const int elsewhere = LessonSlots().back();
  ClickSlot(slot);
  TypeTeacher("ZQZQ");
  RealClick(*Panel().BPoner);
  EXPECT_FALSE(WriteTypedTexts());
  ClickSlot(elsewhere);
  ClickSlot(elsewhere);
  ASSERT_EQ(Application->MessageBoxes.size(), 4u);
  for (const auto& box : Application->MessageBoxes) EXPECT_EQ(box.Text, "Profesor desconocido");
  EXPECT_EQ(Panel().wwDBLookupComboDlgProfesLib->Text(), "ZQZQ");
  EXPECT_EQ(RealFocusedControl(), Panel().wwDBLookupComboDlgProfesLib->Edit());
  EXPECT_EQ(PanelSession, lesson);
  int day = 0, half = 0, row = 0;
  ASSERT_TRUE(w->CurrentCell(day, half, row));
  EXPECT_EQ(day * HourCount * 2 + half, slot);
  EXPECT_EQ(Sessions[lesson].Start, slot);
  EXPECT_EQ(Sessions[lesson].ReassignedTeacher, NoneId);

  RealKey(VK_END);
  for (int i = 0; i < 4; ++i) RealKey(VK_BACK);
  RealType(OtherAbbrev());
  ClickSlot(elsewhere);
  EXPECT_EQ(Sessions[lesson].ReassignedTeacher, other);
  EXPECT_EQ(PanelSession, GridOf(Teachers[teacher])[elsewhere]);
  EXPECT_EQ(Application->MessageBoxes.size(), 4u);
  EXPECT_TRUE(WriteTypedTexts());
}

// A teacher chosen in the list, over a name of nobody typed or straight
// from the timetable: no word about the name, the field holds the teacher
// with the focus, and what leaves it gives the lesson that teacher.
TEST_F(ReassignTypedTest, ATeacherChosenInTheListIsTheFieldsText) {
  const struct {
    const char* typed;  // empty: nothing, the timetable keeps the focus
    bool poner;         // else another cell clicked
  } cases[] = {{"ZQZQ", true}, {"ZQZQ", false}, {"", true}, {"", false}};
  const std::vector<int> slots = LessonSlots();
  ASSERT_GE(slots.size(), 5u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(std::string(c.typed) + (c.poner ? " Poner" : " another cell"));
    const int at = slots[i];
    const int shown = GridOf(Teachers[teacher])[at];
    const int given = FreeTeacherAt(at);
    ASSERT_GE(given, 0);
    const std::string givenText = FieldText(Teachers[given].Abbrev).c_str();
    ClickSlot(at);
    if (*c.typed) TypeTeacher(c.typed);
    ChooseTeacher(givenText);
    EXPECT_EQ(Application->ModalForms.back(), "LookupListDialog");
    EXPECT_EQ(Panel().wwDBLookupComboDlgProfesLib->Text(), givenText);
    EXPECT_EQ(RealFocusedControl(), Panel().wwDBLookupComboDlgProfesLib->Edit());
    c.poner ? RealClick(*Panel().BPoner) : ClickSlot(slots.back());
    EXPECT_EQ(Sessions[shown].ReassignedTeacher, given);
    EXPECT_EQ(GridOf(Teachers[given])[at], shown);
    EXPECT_TRUE(Application->MessageBoxes.empty());
  }
}

// A name of nobody keeps the panel on its lesson whatever tries to move
// it: a unit of the distribution grid, "Editar", the tool bar's commands
// on the cell, another page of the window, and in a floating window a
// cell, a drag of a lesson, a double click, a right press and a row of a
// list. Each is told, the text and the focus stay, nothing moves (the
// floating window neither); the next click on another cell is told again
// and given up.
TEST_F(ReassignTypedTest, AnUnknownTeacherKeepsThePanelOnItsLessonOnEveryPath) {
  const int elsewhere = LessonSlots().back();
  const auto toolButton = [this](const char* name) {
    return [this, name] { RealClick(*dynamic_cast<TControl*>(main->FindComponent(name))); };
  };
  main->MMarcoSolucionesClick(main.get());
  TMarcoSoluc& floating = *Window(1);
  floating.SetBounds(0, 600, 600, 400);  // below the main window
  TDrawGrid& floatingGrid = *floating.DrawGridProf;
  const TDrag drag = FloatingDrag(floating);
  const struct {
    const char* path;
    std::function<void()> act;
    TTabSheet* floatingPage = nullptr;  // the floating window's page, else its teacher
    bool onePress = true;               // else each press of it is told
  } paths[] = {
      {"a unit of the distribution grid",
       [this] {
         TDrawGrid& units = *Panel().DGConex;
         ASSERT_GT(units.ColCount(), 1);
         ASSERT_TRUE(RealClickCell(units, 1, units.RowCount() - 1));
       }},
      {"Editar", [this] { RealClick(*Panel().BEditar); }},
      {"the tool bar's Editar", toolButton("SpeedButtonEditar")},
      {"the tool bar's Quitar", toolButton("SpeedButtonQuitar")},
      {"the tool bar's Copiar", toolButton("SpeedButtonCopiar")},
      {"a tab of the window", [this] { ASSERT_TRUE(RealClickTab(*w->PageControl, *w->TabGrupos)); }},
      {"a cell of a floating window", [&] { ASSERT_TRUE(RealClickCell(floatingGrid, 2, 2)); }},
      {"a drag in a floating window",
       [&] {
         RealMouseDown(floatingGrid, drag.FromX, drag.FromY);
         RealMouseMove(floatingGrid, (drag.FromX + drag.ToX) / 2, (drag.FromY + drag.ToY) / 2);
         RealMouseMove(floatingGrid, drag.ToX, drag.ToY);
         RealMouseUp(floatingGrid, drag.ToX, drag.ToY);
       }},
      {"a double click in a floating window", [&] { ASSERT_TRUE(RealDblClickCell(floatingGrid, 2, 2)); }, nullptr,
       false},
      {"a right press in a floating window",
       [&] {
         const TRect cell = floatingGrid.CellRect(2, 2);
         RealClick(floatingGrid, cell.Left + 5, cell.Top + 5, 0, mbRight);
       }},
      {"a row of a floating window's list", [&] { RealClick(*floating.DBGridColocadas, 40, 80); },
       floating.TabColocadas},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.path);
    floating.PageControl->SelectPage(p.floatingPage ? p.floatingPage : floating.TabProfe);
    ClickSlot(slot);
    TypeTeacher("ZQZQ");
    Application->MessageBoxes.clear();
    Application->ModalForms.clear();
    const std::vector<int> starts = Starts();
    const int floatingCell = floatingGrid.Col() * 100 + floatingGrid.Row();
    const int floatingRow = p.floatingPage ? floating.DBGridColocadas->DataSet()->RecNo() : 0;
    p.act();
    const std::size_t told = Application->MessageBoxes.size();
    EXPECT_GE(told, 1u);
    if (p.onePress) {
      EXPECT_EQ(told, 1u);
    }
    EXPECT_EQ(w->PageControl->ActivePage(), w->TabProfe);
    EXPECT_EQ(floatingGrid.Col() * 100 + floatingGrid.Row(), floatingCell);
    if (p.floatingPage) {
      EXPECT_EQ(floating.DBGridColocadas->DataSet()->RecNo(), floatingRow);
    }
    ClickSlot(elsewhere);
    EXPECT_EQ(Application->MessageBoxes.size(), told + 1);
    for (const auto& box : Application->MessageBoxes) EXPECT_EQ(box.Text, "Profesor desconocido");
    EXPECT_TRUE(Application->ModalForms.empty());
    EXPECT_EQ(Panel().wwDBLookupComboDlgProfesLib->Text(), "ZQZQ");
    EXPECT_EQ(RealFocusedControl(), Panel().wwDBLookupComboDlgProfesLib->Edit());
    EXPECT_EQ(PanelSession, lesson);
    EXPECT_EQ(Starts(), starts);
    EXPECT_EQ(Sessions[lesson].ReassignedTeacher, NoneId);
    RealKey(VK_END);
    for (int i = 0; i < 4; ++i) RealKey(VK_BACK);
  }
}

// A teacher busy at the lesson's hour typed and the project saved: the
// save asks whether the lesson leaves for "Sin colocar". No saves it as it
// was and keeps the teacher typed in its field; the next save, told Yes,
// writes it, and the project opened again has the lesson unplaced with it.
TEST_F(ReassignTypedTest, ANoInTheMiddleOfASaveKeepsTheTypedTeacher) {
  int busy = -1;
  for (int t = 0; t < TeacherCount && busy < 0; ++t)
    if (t != teacher && Teachers[t].Id != NoneId && GridOf(Teachers[t]) && GridOf(Teachers[t])[slot] >= 0) busy = t;
  ASSERT_GE(busy, 0);
  const std::string busyText = FieldText(Teachers[busy].Abbrev).c_str();
  const int line = Sessions[lesson].Assignment;
  ClickSlot(slot);
  TypeTeacher(busyText);
  TDialogAnswer file;
  file.Text = start.Path() + "/pregunta.DAT";
  const std::string path = file.Text;
  DialogAnswers.push_back(file);
  Application->MessageBoxAnswers.assign(1, IDNO);
  main->MSalvarDatosComoClick(nullptr);
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("Sin colocar"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Sessions[lesson].Start, slot);
  EXPECT_EQ(Sessions[lesson].ReassignedTeacher, NoneId);
  EXPECT_EQ(Panel().wwDBLookupComboDlgProfesLib->Text(), busyText);

  file.Text = start.Path() + "/respuesta.DAT";
  DialogAnswers.push_back(file);
  Application->MessageBoxAnswers.assign(1, IDYES);
  main->MSalvarDatosComoClick(nullptr);
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 2u);
  EXPECT_EQ(Sessions[lesson].Start, -1);
  EXPECT_EQ(Sessions[lesson].ReassignedTeacher, busy);

  ExpectOneUnplacedWithAfterReopening(file, line, busy);
}

// The lesson cut and given another teacher stays unplaced with it: the
// file holds it, and so does the project opened again, whose lessons are
// rebuilt when its window is entered; a save of a teacher still in the
// field writes it too.
TEST_F(ReassignTypedTest, AnUnplacedLessonsTeacherSurvivesSavingAndOpeningAgain) {
  const int line = Sessions[lesson].Assignment;
  ClickSlot(slot);
  RealClick(*Panel().BQuitar);
  TypeTeacher(OtherAbbrev());
  TDialogAnswer file;
  file.Text = start.Path() + "/reasignada.DAT";
  const std::string path = file.Text;
  DialogAnswers.push_back(file);
  main->MSalvarDatosComoClick(nullptr);
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(Sessions[lesson].ReassignedTeacher, other);

  ExpectOneUnplacedWithAfterReopening(file, line, other);
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

}  // namespace
