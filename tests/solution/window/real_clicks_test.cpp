// Correcting the generated sample in the main window, with its docked data
// window and session panel, by real clicks and keys: the palette, the
// panel's buttons, the search and the cell layout editor work as a person
// uses them, and the focus comes back where it was after each dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "generation/window/form_permutar.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/forms/graphics.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/manual_placement.h"
#include "solution/row_stats.h"
#include "solution/session_flags.h"
#include "solution/shown_hours.h"
#include "solution/window/form_buscar_sesion.h"
#include "solution/window/form_conf_celda.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class RealClicksTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
    ShowForInput(*main);
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    ClearPermutationList();
    SolutionWindowTest::TearDown();
  }

  // The grid cell of a week slot in the single view in front.
  void CellOfSlot(int slot, int& col, int& row) const {
    col = slot / (HourCount * 2) + 1;
    row = slot % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2;
  }
  void ClickSlot(int slot) {
    int col = 0, row = 0;
    CellOfSlot(slot, col, row);
    w->ActiveGrid->SetTopRow(row);
    w->ActiveGrid->SetLeftCol(col);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*w->ActiveGrid, col, row)) << slot;
  }
  // One-hour lessons of the teacher in view that begin at their slot, in
  // the order of the week.
  std::vector<int> PlainLessonSlots() const {
    std::vector<int> slots;
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2) {
      const int s = week[slot];
      if (s >= 0 && Sessions[s].Start == slot && Sessions[s].Length == 2 && Sessions[s].Next == s) slots.push_back(slot);
    }
    return slots;
  }
  // The next dialog shown is handled by act, which clicks on it.
  void OnDialog(std::function<void(TForm&)> act) {
    Application->OnModalShow = [act](TForm& form) {
      ShowForInput(form);
      act(form);
    };
  }
  // The window system gives the main window back once a dialog is gone.
  void WindowBack() {
    Application->Scripted = false;
    ShowForInput(*main);
    Application->Scripted = true;
  }
  // The palette on the grid's current cell (its Ctrl+U), one button pressed.
  void Palette(TImageButton* TFormPermutar::*button) {
    OnDialog([button](TForm& form) { RealClick(*(static_cast<TFormPermutar&>(form).*button)); });
    RealKey('U', ssCtrl);
    WindowBack();
  }

  TMarcoSoluc* w = nullptr;
};

// The palette closes after each button; the marks stay, the focus comes
// back to the grid, the panel stays in its place, and two marks permute.
TEST_F(RealClicksTest, MarksMadeThroughThePaletteSurviveAndTwoOfThemPermute) {
  const std::vector<int> slots = PlainLessonSlots();
  ASSERT_GE(slots.size(), 2u);
  const int a = slots.front(), b = slots.back();
  const int lessonA = GridOf(Teachers[w->CurrentRow])[a];
  const int lessonB = GridOf(Teachers[w->CurrentRow])[b];
  ClickSlot(a);
  Palette(&TFormPermutar::BMarcar);
  EXPECT_EQ(RealFocusedControl(), w->DrawGridProf);
  ASSERT_NE(SessionPanel(), nullptr);
  EXPECT_TRUE(SessionPanel()->Visible());
  ClickSlot(b);
  Palette(&TFormPermutar::BMarcar);
  EXPECT_EQ(PermutationList[1].Session, lessonA);
  EXPECT_EQ(PermutationList[2].Session, lessonB);
  EXPECT_EQ(RealFocusedControl(), w->DrawGridProf);

  Palette(&TFormPermutar::BPermutar);
  EXPECT_EQ(Sessions[lessonA].Start, b);
  EXPECT_EQ(Sessions[lessonB].Start, a);
  EXPECT_EQ(PermutationList[1].Session, -1);
}

TEST_F(RealClicksTest, PermutingASingleMarkSaysTwoAreNeeded) {
  const std::vector<int> slots = PlainLessonSlots();
  ASSERT_FALSE(slots.empty());
  const int lesson = GridOf(Teachers[w->CurrentRow])[slots.front()];
  ClickSlot(slots.front());
  Palette(&TFormPermutar::BMarcar);
  Application->MessageBoxes.clear();
  Palette(&TFormPermutar::BPermutar);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("al menos dos"), std::string::npos);
  EXPECT_EQ(Sessions[lesson].Start, slots.front());
  EXPECT_EQ(PermutationList[1].Session, lesson);
}

// "Buscar" of the panel with a subject and a group: the view turns to the
// teacher of the lesson found and its cell becomes the current one.
TEST_F(RealClicksTest, ThePanelsSearchShowsTheFoundLessonInItsCell) {
  const int start = PlainLessonSlots().front();
  ClickSlot(start);
  int wanted = -1;
  for (int s = 0; s <= LastSession && wanted < 0; ++s)
    if (Sessions[s].Start >= 0 && Sessions[s].Teacher != w->CurrentRow && Sessions[s].Teacher < TeacherCount &&
        Sessions[s].Next == s && Sessions[s].Group < GroupCount)
      wanted = s;
  ASSERT_GE(wanted, 0);
  const std::string subject = FieldText(SubjectNames[Sessions[wanted].Subject].Abbrev).c_str();
  const std::string group = FieldText(Groups[Sessions[wanted].Group].Abbrev).c_str();
  OnDialog([&](TForm& form) {
    auto& search = static_cast<TFormBuscarSesion&>(form);
    RealClick(*search.wwDBLookupComboDlgNomAsg->Edit());
    RealType(subject);
    RealClick(*search.wwDBLookupComboDlgGrupos->Edit());
    RealType(group);
    RealClick(*search.BOK);
  });
  RealClick(*SessionPanel()->BBuscaSesion);
  WindowBack();

  ASSERT_TRUE(SessionPanel()->Visible());
  const int found = PanelSession;
  ASSERT_GE(found, 0);
  EXPECT_EQ(FieldText(SubjectNames[Sessions[found].Subject].Abbrev).c_str(), subject);
  ASSERT_GE(Sessions[found].Start, 0);
  EXPECT_EQ(w->CurrentRow, Sessions[found].Teacher);
  int day = -1, half = -1, row = -1;
  ASSERT_TRUE(w->CurrentCell(day, half, row));
  EXPECT_EQ(day * HourCount * 2 + half, Sessions[found].Start);
  EXPECT_EQ(SessionPanel()->CellRow, w->CurrentRow);
}

// "Aula (Abrev)", then a click into the blue band: the item stands where
// the band was clicked, its hint its own text, and OK keeps it.
TEST_F(RealClicksTest, AnItemOfTheCellLayoutIsPlacedWhereTheBandIsClicked) {
  ClickSlot(PlainLessonSlots().front());
  TStaticText* placed = nullptr;
  OnDialog([&](TForm& form) {
    auto& editor = static_cast<TFormConfCelda&>(form);
    auto* item = dynamic_cast<TControl*>(editor.FindComponent("BAbrevAula"));
    RealClick(*item);
    const int x = 30, y = editor.PanelCelda->Height() - 2;  // below the items there
    RealClick(*editor.PanelCelda, x, y);
    for (TStaticText* e : editor.Elements)
      if (e->Visible() && e->Caption() == "AULA") placed = e;
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Left(), x);
    EXPECT_EQ(placed->Top(), y);
    EXPECT_EQ(placed->Hint(), "AULA");
    RealClick(*editor.BOK);
  });
  RealKey('D', ssCtrl);
  WindowBack();
  bool kept = false;
  for (const auto& code : w->Layout->ItemCodes) kept = kept || std::string(FieldText(code).c_str()) == "Au4";
  EXPECT_TRUE(kept);
  EXPECT_EQ(RealFocusedControl(), w->DrawGridProf);
}

// The pop-up's "Cortar" leaves the panel as the panel's own
// "Quitar" does: the lesson unplaced, nothing more to take out.
TEST_F(RealClicksTest, CuttingFromThePopUpShowsTheLessonUnplacedInThePanel) {
  const int slot = PlainLessonSlots().front();
  const int lesson = GridOf(Teachers[w->CurrentRow])[slot];
  ClickSlot(slot);
  TFormInfoSesion* panel = SessionPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->BQuitar->Enabled());
  int col = 0, row = 0;
  CellOfSlot(slot, col, row);
  RealClick(*w->ActiveGrid, w->ActiveGrid->CellRect(col, row).Left + 5, w->ActiveGrid->CellRect(col, row).Top + 5, 0,
            mbRight);
  w->MQuitar->Click();  // the pop-up's item, which the scripted run does not show
  EXPECT_EQ(Sessions[lesson].Start, -1);
  EXPECT_EQ(panel->labdh->Caption(), "Sin colocar");
  EXPECT_FALSE(panel->BQuitar->Enabled());
  EXPECT_EQ(SelectedSession, lesson);
}

// Shift+F10 and the Menu key pop up the timetable's menu on the cell the
// arrows moved to: its "Marcar" marks that cell's lesson, not the one
// clicked before.
TEST_F(RealClicksTest, TheKeyboardPopsUpTheMenuOnTheCurrentCell) {
  const std::vector<int> slots = PlainLessonSlots();
  ASSERT_GE(slots.size(), 3u);
  const int* week = GridOf(Teachers[w->CurrentRow]);
  TDrawGrid& grid = *w->ActiveGrid;
  int popped = 0;
  const TNotifyEvent shown = w->PopupMenuSol->OnPopup;
  w->PopupMenuSol->OnPopup = [&](TComponent* sender) {
    ++popped;
    EXPECT_EQ(w->PopupMenuSol->PopupComponent, static_cast<TComponent*>(&grid));
    shown(sender);
  };
  const struct {
    int key;
    TShiftState shift;
  } keys[] = {{VK_F10, ssShift}, {VK_APPS, 0}};
  ClickSlot(slots[0]);
  for (int i = 0; i < 2; ++i) {
    int col = 0, row = 0;
    CellOfSlot(slots[i + 1], col, row);
    const auto reach = [&](int key, auto short_of) {
      for (int n = 0; n < 60 && short_of(); ++n) RealKey(key);
    };
    reach(VK_RIGHT, [&] { return grid.Col() < col; });
    reach(VK_LEFT, [&] { return grid.Col() > col; });
    reach(VK_DOWN, [&] { return grid.Row() < row; });
    reach(VK_UP, [&] { return grid.Row() > row; });
    ASSERT_EQ(grid.Col(), col);
    ASSERT_EQ(grid.Row(), row);
    RealKey(keys[i].key, keys[i].shift);
    EXPECT_EQ(popped, i + 1);
    EXPECT_TRUE(w->MMarcar->Enabled());
    w->MMarcar->Click();  // the pop-up's item, which the scripted run does not show
  }
  EXPECT_FALSE(Sessions[week[slots[0]]].Flags & MarkedFlag);
  EXPECT_TRUE(Sessions[week[slots[1]]].Flags & MarkedFlag);
  EXPECT_TRUE(Sessions[week[slots[2]]].Flags & MarkedFlag);
}

// A left click on one lesson, then a right press on another: the pop-up
// menu's "Marcar" marks the lesson pressed, its "Cortar (Quitar)" takes
// that one out; the lesson clicked before stays as it was.
TEST_F(RealClicksTest, ThePopUpActsOnTheLessonOfTheRightPress) {
  const std::vector<int> slots = PlainLessonSlots();
  ASSERT_GE(slots.size(), 2u);
  const int clicked = slots.back();
  const int pressed = slots.front();
  const int* week = GridOf(Teachers[w->CurrentRow]);
  const int clickedLesson = week[clicked];
  const int pressedLesson = week[pressed];
  const auto rightPress = [&](int slot) {
    int col = 0, row = 0;
    CellOfSlot(slot, col, row);
    w->ActiveGrid->SetTopRow(row);
    w->ActiveGrid->SetLeftCol(col);
    ProcessInput();
    const TRect cell = w->ActiveGrid->CellRect(col, row);
    RealClick(*w->ActiveGrid, cell.Left + 5, cell.Top + 5, 0, mbRight);
  };
  const struct {
    const char* what;
    TMenuItem* item;
  } commands[] = {{"Marcar", w->MMarcar}, {"Cortar (Quitar)", w->MQuitar}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    ClickSlot(clicked);
    rightPress(pressed);
    c.item->Click();  // the pop-up's item, which the scripted run does not show
  }
  EXPECT_TRUE(Sessions[pressedLesson].Flags & MarkedFlag);
  EXPECT_EQ(Sessions[pressedLesson].Start, -1);
  EXPECT_FALSE(Sessions[clickedLesson].Flags & MarkedFlag);
  EXPECT_EQ(Sessions[clickedLesson].Start, clicked);
  EXPECT_EQ(GridOf(Teachers[w->CurrentRow])[clicked], clickedLesson);
}

// The panel's "Quitar" on the all-groups view: the removed cell goes
// white, no other cell changes and none is painted as related to it.
TEST_F(RealClicksTest, QuitarOnTheGroupsOverviewRepaintsOnlyTheRemovedCell) {
  w->PageControl->SelectPage(w->TabGrupos);
  TDrawGrid* grid = w->DrawGridGrupos;
  ASSERT_EQ(w->ActiveGrid, grid);
  const int rows = std::min(grid->RowCount() - 1, 6);
  const int cols = grid->ColCount() - 1;
  const auto paintAll = [&] {
    std::vector<TColor> colours;
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c) {
        const int width = grid->ColWidths(c), height = grid->RowHeights(r);
        TBitmap bitmap(width, height);
        w->DrawTimetableCell(bitmap.Canvas(), c, r, {0, 0, width, height});
        colours.push_back(bitmap.Pixel(4, height - 4));
      }
    return colours;
  };
  int col = -1;
  for (int c = 1; c <= cols && col < 0; ++c) {
    const int slot = (c - 1) / w->ShownHours * HourCount * 2 + ((c - 1) % w->ShownHours + ShownHours(*w->Layout).First - 1) * 2;
    if (GridOf(Groups[RowList[0]])[slot] >= 0) col = c;
  }
  ASSERT_GT(col, 0);
  grid->SetLeftCol(std::max(1, col - 1));
  ProcessInput();
  ASSERT_TRUE(RealClickCell(*grid, col, 1));
  const std::vector<TColor> before = paintAll();
  RealClick(*SessionPanel()->BQuitar);
  const std::vector<TColor> after = paintAll();
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NE(after[i], clBlack) << "cell " << i;
    if (before[i] != clBlack && i != static_cast<size_t>(col - 1)) {
      EXPECT_EQ(after[i], before[i]) << "cell " << i;
    }
  }
  EXPECT_EQ(after[col - 1], clWhite);
}

// A lesson reassigned to a free teacher and put back in its hour with
// the panel's "Poner": its own teacher has no hour more to place.
TEST_F(RealClicksTest, AReassignedLessonPutBackIsNoUnplacedHourOfItsTeacher) {
  const int teacher = w->CurrentRow;
  const int slot = PlainLessonSlots().front();
  const int lesson = GridOf(Teachers[teacher])[slot];
  int other = -1;
  for (int t = 0; t < TeacherCount && other < 0; ++t)
    if (t != teacher && Teachers[t].Id != NoneId && GridOf(Teachers[t])[slot] < 0 && GridOf(Teachers[t])[slot + 1] < 0)
      other = t;
  ASSERT_GE(other, 0);
  TRowStats own{}, others{};
  ASSERT_TRUE(ComputeRowStats(Teachers, teacher, own));
  ASSERT_TRUE(ComputeRowStats(Teachers, other, others));
  ClickSlot(slot);
  TFormInfoSesion* panel = SessionPanel();
  RealClick(*panel->wwDBLookupComboDlgProfesLib->Edit());
  RealType(FieldText(Teachers[other].Abbrev).c_str());
  RealClick(*panel->BPoner);
  ASSERT_EQ(Sessions[lesson].ReassignedTeacher, other);
  ASSERT_EQ(Sessions[lesson].Start, slot);
  ASSERT_EQ(GridOf(Teachers[other])[slot], lesson);

  TRowStats ownAfter{}, othersAfter{};
  ASSERT_TRUE(ComputeRowStats(Teachers, teacher, ownAfter));
  ASSERT_TRUE(ComputeRowStats(Teachers, other, othersAfter));
  EXPECT_EQ(ownAfter.Unplaced, own.Unplaced);
  EXPECT_EQ(othersAfter.Unplaced, others.Unplaced);
  const std::string unplaced = "Sin poner: " + std::to_string(own.Unplaced / 2) + (own.Unplaced % 2 ? ".5" : ".0");
  EXPECT_NE(panel->labHoras->Caption().find(unplaced), std::string::npos) << panel->labHoras->Caption();
  EXPECT_NE(panel->labHoras->Caption().find("Reasig : 1.0"), std::string::npos) << panel->labHoras->Caption();
}

// A double click on a placed lesson opens the session editor, whose
// "Reasignar a" fields are disabled: they look it (grey, not white), a
// typed room goes nowhere and "..." opens no list.
TEST_F(RealClicksTest, APlacedLessonsReassignFieldsInTheEditorTakeNoInput) {
  const int slot = PlainLessonSlots().front();
  const int lesson = GridOf(Teachers[w->CurrentRow])[slot];
  int other = 0;
  while (other == Sessions[lesson].Room || Rooms[other].Id == NoneId) ++other;
  const std::string otherRoom = FieldText(Rooms[other].Abbrev).c_str();
  std::string typed = "-";
  TColor box = clNone;
  std::vector<std::string> dialogs;
  OnDialog([&](TForm& form) {
    auto& editor = static_cast<TFormEditarSesion1&>(form);
    TLookupComboDlg& rooms = *editor.wwDBLookupComboDlgAulasLib;
    Application->ModalForms.clear();
    RealClick(*rooms.Edit());
    RealType(otherRoom);
    RealClick(*rooms.DropButton());
    typed = rooms.Text();
    dialogs = Application->ModalForms;
    const std::string path = std::string(MIRTAL_SCREENSHOTS) + "/FormEditarSesion1_placed.png";
    editor.SaveScreenshot(path);
    TBitmap shot;
    if (shot.LoadFromFile(path)) {
      const TPoint at = rooms.Edit()->ClientToScreen({rooms.Edit()->Width() - 5, rooms.Edit()->Height() / 2});
      const TPoint origin = editor.ClientToScreen({0, 0});
      box = shot.Pixel(at.X - origin.X, at.Y - origin.Y);
    }
    RealClick(*editor.BCerrar);
  });
  ClickSlot(slot);
  int col = 0, row = 0;
  CellOfSlot(slot, col, row);
  ASSERT_TRUE(RealDblClickCell(*w->ActiveGrid, col, row));
  WindowBack();
  EXPECT_EQ(typed, "");
  EXPECT_TRUE(dialogs.empty());
  EXPECT_NE(box, clWhite);
  EXPECT_NE(box, clNone);
  EXPECT_EQ(Sessions[lesson].ReassignedRoom, NoneId);
  EXPECT_EQ(Sessions[lesson].Start, slot);
}

}  // namespace
