// After a command that moves lessons or texts through the grid (a drag,
// a paste, the panel's "Poner", the exchange of two cells, the
// permutation), the session panel stands on the cell the grid highlights
// and shows what that cell holds now and the summary of the grid's row,
// in the docked window, in a floating one, whose dialogs' closing
// activates it again, and in the docked window while a floating one shows
// another teacher, which the window system activates meanwhile; the
// stored session stays the one copied.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generation/session_terms.h"
#include "generation/window/form_informe.h"
#include "generation/window/form_intercambiar.h"
#include "generation/window/form_permutar.h"
#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/permutation.h"
#include "solution/row_stats.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

enum class TMove { DragLesson, DragText, Paste, PanelPoner, Exchange, Permute };
// The window the command runs in.
enum class TWhere { Docked, Floating, DockedWithAFloatingOneOpen };

struct TMoveCase {
  std::string name;
  TMove move;
  TWhere where;
};

class PanelAfterMoveTest : public SolutionWindowTest, public ::testing::WithParamInterface<TMoveCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    OpenSampleForClicks();
    ShowForInput(*main);
    window = Window(0);
    if (GetParam().where != TWhere::Docked) {
      main->MMarcoSolucionesClick(main.get());
      floating = Window(1);
      ASSERT_NE(floating, nullptr);
      floating->SetBounds(0, 90, 460, 480);  // clear of the session panel
      Application->Scripted = false;
      ShowForInput(*floating);
      Application->Scripted = true;
      if (GetParam().where == TWhere::Floating) window = floating;
      else floating->FollowEntity(ekTeacher, FieldText(Teachers[TeacherCount - 1].Abbrev).c_str());
    }
    Application->OnModalShow = [this](TForm& form) { Answer(form); };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    ClearPermutationList();
    SolutionWindowTest::TearDown();
  }

  // A floating window open beside the docked one is given the activation
  // by the window system while a dialog of the docked one is up and as
  // the command ends, as a window manager may.
  void WindowSystemActivatesTheFloatingOne() {
    if (GetParam().where != TWhere::DockedWithAFloatingOneOpen) return;
    Application->Scripted = false;
    RealActivations({floating});
    Application->Scripted = true;
  }

  // The report puts; the exchange swaps the two cells of the teacher; the
  // permutation palette answers permuteResult.
  void Answer(TForm& form) {
    WindowSystemActivatesTheFloatingOne();
    if (auto* report = dynamic_cast<TFormInforme*>(&form)) {
      ++reports;
      RealClick(*report->BPoner);
    } else if (auto* f = dynamic_cast<TFormIntercambiar*>(&form)) {
      f->EdDia1->SetValue(Day(a) + 1);
      f->EdHora1->SetValue(a % (HourCount * 2) / 2 + 1);
      f->EdDia2->SetValue(Day(b) + 1);
      f->EdHora2->SetValue(b % (HourCount * 2) / 2 + 1);
      form.SetModalResult(1);
    } else if (dynamic_cast<TFormPermutar*>(&form)) {
      form.SetModalResult(permuteRun ? 1 : 6);  // Permutar, else Marcar
    }
  }

  static int Day(int slot) { return slot / (HourCount * 2); }
  int Row() const { return window->CurrentRow; }
  int Lesson(int slot) const { return GridOf(Teachers[Row()])[slot]; }
  int Text(int slot) const { return FindFreeText(Day(slot), slot % (HourCount * 2), Teachers, Row()); }

  TRect CellOf(int slot) const {
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*window->Layout).First + 2;
    return window->ActiveGrid->CellRect(Day(slot) + 1, row);
  }
  bool OnShow(int slot) const {
    const TRect r = CellOf(slot);
    const TDrawGrid& grid = *window->ActiveGrid;
    return r.Right > r.Left && r.Right <= grid.ClientWidth() && r.Bottom <= grid.ClientHeight();
  }
  TPoint Centre(int slot) const {
    const TRect cell = CellOf(slot);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  }
  void Click(int slot) {
    const TPoint p = Centre(slot);
    RealClick(*window->ActiveGrid, p.X, p.Y);
  }
  void Drag(int from, int to) {
    TDrawGrid& grid = *window->ActiveGrid;
    const TPoint p = Centre(from), q = Centre(to);
    RealDrag(grid, p.X, p.Y, q.X, q.Y);
  }

  // The first hours of the week on show that pass the test, in order.
  template <class Wanted>
  int FindSlot(Wanted wanted, int after = -1) const {
    const TShownHours hours = ShownHours(*window->Layout);
    for (int d = 0; d < DayCount; ++d)
      for (int h = hours.First - 1; h < hours.Last; ++h) {
        const int slot = d * HourCount * 2 + h * 2;
        if (slot > after && OnShow(slot) && wanted(slot)) return slot;
      }
    return -1;
  }
  bool OneHourLesson(int slot) const {
    const int s = Lesson(slot);
    return s >= 0 && Sessions[s].Start == slot && Sessions[s].UnitCount == 1 && Sessions[s].Connection == NoneId;
  }
  bool Empty(int slot) const { return Lesson(slot) < 0 && Text(slot) < 0; }

  void PutText(int slot, const char* line) {
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(slot), {}, Teachers[Row()].Id, NoneId, NoneId, {}, {}};
    std::strcpy(FreeTexts[text].Lines[0], line);
  }

  // The main window's tool button, which acts on the window clicked last:
  // no key goes to the grid after it (a key's release shows its cell).
  // The press brings the main window back; the release clicks.
  void ToolButton(const char* name) {
    auto& button = *dynamic_cast<TControl*>(main->FindComponent(name));
    Application->Scripted = false;
    RealMouseDown(button, 2, 2);
    Application->Scripted = true;
    RealMouseUp(button, 2, 2);
  }

  // a, b: the cells the command works on; stored: a lesson copied first.
  void ChooseCells() {
    const TMove move = GetParam().move;
    if (move == TMove::DragText) {
      a = FindSlot([&](int s) { return Empty(s); });
      b = FindSlot([&](int s) { return Empty(s); }, a);
      ASSERT_GE(b, 0);
      PutText(a, "Biblioteca");
      PutText(b, "Guardia");  // the report tells it goes
      return;
    }
    a = FindSlot([&](int s) { return OneHourLesson(s); });
    ASSERT_GE(a, 0);
    if (move == TMove::DragLesson || move == TMove::Paste || move == TMove::PanelPoner) {
      // An empty hour of the teacher where the lesson's group has another
      // lesson: the report tells it goes.
      const int group = Sessions[Lesson(a)].Group;
      b = FindSlot([&](int s) { return Empty(s) && GridOf(Groups[group])[s] >= 0; });
    } else {
      b = FindSlot([&](int s) { return OneHourLesson(s) && Day(s) != Day(a); }, a);
    }
    ASSERT_GE(b, 0);
  }

  void CopyStoredLesson() {
    const int c = FindSlot([&](int s) { return Lesson(s) >= 0 && s != a && s != b; });
    ASSERT_GE(c, 0);
    Click(c);
    RealKey('C', ssCtrl);
    stored = SelectedSession;
    ASSERT_EQ(stored, Lesson(c));
  }

  void Run() {
    switch (GetParam().move) {
      case TMove::DragLesson:
      case TMove::DragText:
        Drag(a, b);
        break;
      case TMove::Paste:
      case TMove::PanelPoner:
        // The lesson cut, unplaced, put into the empty hour.
        Click(a);
        RealKey('X', ssCtrl);
        Click(b);
        if (GetParam().move == TMove::Paste) RealKey('V', ssCtrl);
        else RealClick(*SessionPanel()->BPoner);
        break;
      case TMove::Exchange:
        Click(a);
        ToolButton("SpeedButtonIntercambiar");
        break;
      case TMove::Permute:
        Click(a);
        ToolButton("SpeedButtonPermutar");
        Click(b);
        ToolButton("SpeedButtonPermutar");
        permuteRun = true;
        Click(a);
        ToolButton("SpeedButtonPermutar");
        break;
    }
  }

  // The panel's cell is the highlighted one and shows what it holds.
  void ExpectPanelOnTheHighlightedCell(int slot) {
    int day = -1, half = -1, row = -1;
    ASSERT_TRUE(window->CurrentCell(day, half, row));
    EXPECT_EQ(day * HourCount * 2 + half, slot);
    TFormInfoSesion* panel = SessionPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Rows, Teachers);
    EXPECT_EQ(panel->CellRow, row);
    EXPECT_EQ(panel->CellDay, day);
    EXPECT_EQ(panel->CellHalf, half);
    EXPECT_EQ(PanelSession, Lesson(slot));
    EXPECT_EQ(PanelFreeText, Text(slot));
    EXPECT_EQ(panel->labHoras->Caption(), SummaryLineText(1, row));
    if (Lesson(slot) >= 0) {
      EXPECT_EQ(panel->labNomAsg->Caption(), SubjectAbbrev(Sessions[Lesson(slot)].Subject));
      const std::string position = "D\xED" "a: " + std::to_string(Day(slot) + 1) + ", Hora: " +
                                   std::to_string(slot % (HourCount * 2) / 2 + 1) + ".0";
      EXPECT_EQ(panel->labdh->Caption(), position);
    } else {
      EXPECT_EQ(panel->DBLookupComboDlgTexto[0]->Text(), "Biblioteca");
    }
  }

  TMarcoSoluc* window = nullptr;
  TMarcoSoluc* floating = nullptr;
  int a = -1, b = -1;
  int stored = -1;
  int reports = 0;
  bool permuteRun = false;
};

TEST_P(PanelAfterMoveTest, ThePanelShowsTheHighlightedCellAsItNowStands) {
  const TMove move = GetParam().move;
  ChooseCells();
  const int lessonA = Lesson(a), lessonB = Lesson(b);
  if (move == TMove::Exchange || move == TMove::Permute) CopyStoredLesson();
  Run();
  WindowSystemActivatesTheFloatingOne();

  switch (move) {
    case TMove::DragLesson:
    case TMove::Paste:
    case TMove::PanelPoner:
      EXPECT_EQ(reports, 1);
      EXPECT_EQ(Sessions[lessonA].Start, b);
      ExpectPanelOnTheHighlightedCell(b);
      break;
    case TMove::DragText:
      EXPECT_EQ(reports, 1);
      ExpectPanelOnTheHighlightedCell(b);
      // The panel's Poner puts the text where it shows it, not back.
      RealClick(*SessionPanel()->BPonerTexto);
      EXPECT_EQ(Text(a), -1);
      EXPECT_EQ(std::string(FieldText(FreeTexts[Text(b)].Lines[0]).c_str()), "Biblioteca");
      break;
    case TMove::Exchange:
    case TMove::Permute:
      EXPECT_EQ(Sessions[lessonA].Start, b);
      EXPECT_EQ(Sessions[lessonB].Start, a);
      EXPECT_EQ(SelectedSession, stored);
      ExpectPanelOnTheHighlightedCell(a);
      break;
  }
  if (GetParam().where == TWhere::DockedWithAFloatingOneOpen) {
    // The floating window is the user's at the first press in it.
    ASSERT_TRUE(RealClickCell(*floating->ActiveGrid, 1, 1));
    EXPECT_EQ(ActiveSolutionWindow(), floating);
    EXPECT_EQ(SessionPanel()->CellRow, floating->CurrentRow);
  }
}

std::vector<TMoveCase> Cases() {
  const std::pair<TMove, const char*> moves[] = {
      {TMove::DragLesson, "DraggedLesson"}, {TMove::DragText, "DraggedText"},
      {TMove::Paste, "PastedLesson"},       {TMove::PanelPoner, "LessonPutFromThePanel"},
      {TMove::Exchange, "ExchangedCells"},  {TMove::Permute, "PermutedCells"}};
  const std::pair<TWhere, const char*> windows[] = {{TWhere::Docked, "InTheDockedWindow"},
                                                    {TWhere::Floating, "InAFloatingWindow"},
                                                    {TWhere::DockedWithAFloatingOneOpen, "InTheDockedWindowWithAFloatingOneOpen"}};
  std::vector<TMoveCase> cases;
  for (const auto& [move, name] : moves)
    for (const auto& [where, in] : windows) cases.push_back({std::string(name) + in, move, where});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Moves, PanelAfterMoveTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
