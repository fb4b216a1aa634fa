// The pop-up's commands on the grid's current cell of the generated sample
// school, reached by their shortcuts and menu items as the user reaches
// them.
#include <gtest/gtest.h>

#include <cstring>

#include "generation/timetable_check.h"
#include "kernel/rings.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"
#include "solution_window_fixture.h"

namespace {

class CellCommandsTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    grid = w->DrawGridProf;
    week = GridOf(Teachers[w->CurrentRow]);
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
  }
  void TearDown() override {
    PlacementReportDialog = nullptr;
    SolutionWindowTest::TearDown();
  }
  // The teacher view's cell of a slot (the first shown hour is the first).
  void GoTo(int slot) { ASSERT_TRUE(grid->MoveTo(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1)); }
  // The n-th slot of the teacher's week where a lesson starts; -1 when none.
  int LessonStart(int n) const {
    for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2)
      if (week[slot] >= 0 && Sessions[week[slot]].Start == slot && n-- == 0) return slot;
    return -1;
  }
  void Key(char key) { DispatchKey(grid, key, ssCtrl, 0); }
  std::vector<int> RingFlags(int session) const {
    std::vector<int> flags;
    ForEachRingMember(session, [&](int m) {
      flags.push_back(Sessions[m].Flags);
      return true;
    });
    return flags;
  }

  TMarcoSoluc* w = nullptr;
  TDrawGrid* grid = nullptr;
  const int* week = nullptr;
};

TEST_F(CellCommandsTest, FixAndMarkReachTheCellsRingByShortcutAndMenu) {
  const int first = LessonStart(0), second = LessonStart(1);
  ASSERT_GE(second, 0);
  const int fixed = week[first], marked = week[second];
  GoTo(first);
  Key('F');
  EXPECT_EQ(RingFlags(fixed), std::vector<int>(RingFlags(fixed).size(), 1));
  GoTo(second);
  w->MMarcar->Click();
  EXPECT_EQ(Sessions[marked].Flags, 2);
  EXPECT_TRUE(w->SaveScreenshot(Screenshots() + "/TMarcoSoluc-fijas.png"));
  Key('F');  // a marked ring is fixed instead
  EXPECT_EQ(Sessions[marked].Flags, 1);
  GoTo(first);
  Key('O');  // "Marcar todo" on an unmarked cell unmarks and unfixes the row
  EXPECT_EQ(Sessions[fixed].Flags, 0);
  EXPECT_EQ(Sessions[marked].Flags, 0);
  EXPECT_GT(CheckTimetable(false), 0);
}

TEST_F(CellCommandsTest, CutKeepsTheRingSelectedAndPasteGivesItAnotherHour) {
  const int from = LessonStart(0);
  ASSERT_GE(from, 0);
  const int session = week[from];
  const int placedBefore = CheckTimetable(false);
  GoTo(from);
  Key('X');
  EXPECT_EQ(Sessions[session].Start, -1);
  EXPECT_EQ(SelectedSession, session);
  EXPECT_EQ(SessionToPlace, session);
  EXPECT_EQ(std::string(DescPosition), "Sin colocar");
  // Only an hour free of warnings takes it: the checker allows no forbidden cell.
  PlacementReportDialog = [](const TPlacementReport&) { return 2; };
  int placedAt = -1;
  for (int to = 0; to < DayCount * HourCount * 2 && placedAt < 0; to += 2) {
    if (to == from || week[to] >= 0) continue;
    GoTo(to);
    w->MPoner->Click();
    if (Sessions[session].Start >= 0) placedAt = to;
  }
  EXPECT_GE(placedAt, 0);
  EXPECT_EQ(Sessions[session].Start, placedAt);
  EXPECT_EQ(CheckTimetable(false), placedBefore);
}

TEST_F(CellCommandsTest, CopyOnAnEmptyCellSelectsItsFreeTextAndPasteOnALessonLeavesIt) {
  int empty = 0;
  while (week[empty] >= 0) empty += 2;
  const int text = NewFreeText();
  ASSERT_GE(text, 0);
  FreeTexts[text].Slot = static_cast<int16_t>(empty);
  FreeTexts[text].Teacher = w->CurrentRow;
  std::strcpy(FreeTexts[text].Lines[0], "Guardia");
  GoTo(empty);
  Key('C');
  EXPECT_EQ(SelectedFreeText, text);
  EXPECT_EQ(FreeTextToPlace.Slot, empty);
  GoTo(LessonStart(0));
  Key('V');  // the lesson wins the cell: the pasted text is dropped again
  EXPECT_EQ(FindFreeText(LessonStart(0) / (HourCount * 2), LessonStart(0) % (HourCount * 2), Teachers, w->CurrentRow), -1);
  EXPECT_EQ(FreeTexts[text].Slot, empty);
}

TEST_F(CellCommandsTest, ADoubleClickEditsTheCellsSessionOrTheUnplacedSelection) {
  const int from = LessonStart(0);
  const int session = week[from];
  GoTo(from);
  Key('X');
  GoTo(LessonStart(0));
  const int other = week[LessonStart(0)];
  DispatchMouse(grid, maDblClick, grid->CellRect(grid->Col(), grid->Row()).Left + 3,
                grid->CellRect(grid->Col(), grid->Row()).Top + 3);
  EXPECT_EQ(SelectedSession, other);
  SelectedSession = session;
  GoTo(from);
  w->MEditar->Click();
  EXPECT_EQ(SelectedSession, session);  // the cut ring, unplaced
  EXPECT_TRUE(grid->Enabled());
  SelectedSession = other;  // placed: an empty cell edits nothing
  w->MEditar->Click();
  EXPECT_EQ(SelectedSession, -1);
}

}  // namespace
