// The timetable cells painted from the model: colours of the areas, the
// related sessions, marks, break lines and item texts, read from a bitmap
// the cell is painted on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "solution/window/cell_work.h"
#include "solution_window_fixture.h"

namespace {

constexpr TColor Sentinel = 0x00FF00;

class PaintingTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenGeneratedSample();
    savedLayouts_ = std::vector<TCellLayout>(CellLayouts, CellLayouts + 6);
    std::memcpy(savedBreaks_, BreakHours, sizeof BreakHours);
    savedHalfHour_ = HalfHourMode;
    std::memcpy(savedLabels_, HourLabels, sizeof HourLabels);
    for (int t = 0; t < TeacherCount && teacher < 0; ++t)
      if (FirstSession(t) >= 0) teacher = t;
    ASSERT_GE(teacher, 0);
    w->CurrentRow = teacher;
    w->Rows = Teachers;
    w->Layout->Lines = 3;
    w->Layout->FirstHour = 1;
    w->Layout->LastHour = HourCount;
    w->Layout->CurrentSession = -1;
  }
  void TearDown() override {
    std::copy(savedLayouts_.begin(), savedLayouts_.end(), CellLayouts);
    std::memcpy(BreakHours, savedBreaks_, sizeof BreakHours);
    HalfHourMode = savedHalfHour_;
    std::memcpy(HourLabels, savedLabels_, sizeof HourLabels);
    ClearPermutationList();
    SolutionWindowTest::TearDown();
  }

  // The first session placed in the teacher's week, by slot.
  int FirstSession(int t) const {
    const int* grid = GridOf(Teachers[t]);
    for (int slot = 0; grid && slot < DayCount * HourCount * 2; ++slot)
      if (grid[slot] >= 0) return grid[slot];
    return -1;
  }
  int SessionAtSlot(int slot) const { return GridOf(Teachers[teacher])[slot]; }

  // The cell of the teacher's single view holding the week slot.
  static void CellOf(int slot, int& column, int& row) {
    column = slot / (HourCount * 2) + 1;
    row = slot % (HourCount * 2) / 2 + 1;
  }

  // Paints one cell of the active grid on a bitmap of its size.
  TBitmap Paint(int column, int row, std::vector<std::string>* texts = nullptr) {
    const int width = w->ActiveGrid->ColWidths(column);
    const int height = w->ActiveGrid->RowHeights(row);
    TBitmap bitmap(width + 2, height + 2);
    bitmap.Canvas().Brush.Color = Sentinel;
    bitmap.Canvas().FillRect({0, 0, width + 2, height + 2});
    bitmap.Canvas().TextLog = texts;
    w->DrawTimetableCell(bitmap.Canvas(), column, row, {1, 1, width + 1, height + 1});
    bitmap.Canvas().TextLog = nullptr;
    return bitmap;
  }

  // Two placed lessons of one line of the teacher, taken out and joined
  // into one ring of two units.
  bool JoinTwoLessonsOfALine(int& a, int& b) {
    for (int s = 0; s <= LastSession && b < 0; ++s) {
      if (Sessions[s].Next != s || Sessions[s].Start < 0 || EffectiveTeacher(Sessions[s], false) != teacher) continue;
      if (a < 0) a = s;
      else if (Sessions[s].Assignment == Sessions[a].Assignment) b = s;
    }
    if (b < 0) return false;
    RemoveChain(a);
    RemoveChain(b);
    Sessions[a].Next = b;
    Sessions[b].Next = a;
    Sessions[a].UnitIndex = 0;
    Sessions[b].UnitIndex = 1;
    Sessions[a].Offset = Sessions[b].Offset = 0;
    return true;
  }

  void Relayout() { w->GridLayout(w->ActiveGrid, *w->Layout); }

  // Items "Dura", "As4" and "Pref"; 45 minutes for the hour of the slot,
  // 50 for the next, none for the others.
  void DurationItems(int slot) {
    std::strcpy(w->Layout->ItemCodes[0], "Dura");
    std::strcpy(w->Layout->ItemCodes[1], "As4");
    std::strcpy(w->Layout->ItemCodes[2], "Pref");
    const int hour = slot % (HourCount * 2);
    for (THourLabelRec& label : HourLabels) std::strcpy(label.Minutes, "0");
    std::strcpy(HourLabels[hour].Minutes, "45");
    std::strcpy(HourLabels[hour + 2].Minutes, "50");
  }

  TMarcoSoluc* w = nullptr;
  int teacher = -1;

 private:
  std::vector<TCellLayout> savedLayouts_;
  int savedBreaks_[6] = {};
  int savedHalfHour_ = 0;
  THourLabelRec savedLabels_[HourLabelCount] = {};
};

TEST_F(PaintingTest, AreasTakeTheColourOfWhatTheyHold) {
  const int session = FirstSession(teacher);
  int column = 0;
  int row = 0;
  CellOf(Sessions[session].Start, column, row);
  struct TCase {
    const char* what;
    std::function<void()> set;
    TColor expected;
  };
  const std::vector<TCase> cases = {
      {"a lesson", [] {}, 0xE0E0E0},
      {"fixed", [&] { Sessions[session].Flags = 1; }, 0xA78B92},
      {"marked", [&] { Sessions[session].Flags = 2; }, 0x808080},
      {"marked wins over fixed", [&] { Sessions[session].Flags = 3; }, 0x808080},
      {"related to the current one",
       [&] {
         Sessions[session].Flags = 0;
         w->Layout->CurrentSession = session;
         w->Layout->CurrentRow = teacher;
         w->Layout->CurrentDay = column - 1;
         w->Layout->CurrentHourSlot = (row - 1) * 2;
       },
       clBlack},
  };
  Relayout();
  for (const TCase& c : cases) {
    c.set();
    const TBitmap cell = Paint(column, row);
    // The third band is left to the background.
    EXPECT_EQ(cell.Pixel(4, cell.Height() - 4), c.expected) << c.what;
  }
}

TEST_F(PaintingTest, NothingIsPaintedForARowThatIsNoEntity) {
  struct TCase {
    const char* what;
    int kind;
    int currentRow;
    int rowListEntry;
  };
  const std::vector<TCase> cases = {
      {"a single view past the teachers", 1, TeacherCount, 0},
      {"an overview row left -1 by a shorter list", 4, 0, -1},
      {"an overview row of another array's index", 4, 0, TeacherCount + 5},
  };
  for (const TCase& c : cases) {
    w->PageControl->SelectPage(w->ViewPage(c.kind));
    w->CurrentRow = c.currentRow;
    RowList[0] = c.rowListEntry;
    const TBitmap cell = Paint(2, 1);
    EXPECT_EQ(cell.Pixel(5, 5), Sentinel) << c.what;
  }
}

// In half-hour mode a lesson starting on the second half paints only the
// lower area, silver grey when fixed.
TEST_F(PaintingTest, ALessonStartingOnTheSecondHalfPaintsTheLowerArea) {
  HalfHourMode = 1;
  // A lesson of the teacher that can move half an hour later.
  int session = -1;
  int start = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2 && session < 0; slot += 2) {
    const int s = SessionAtSlot(slot);
    if (s < 0 || Sessions[s].Start != slot) continue;
    RemoveChain(s);
    PlaceChain(s, slot + 1);
    if (Sessions[s].Start == slot + 1) {
      session = s;
      start = slot;
    } else {
      RemoveChain(s);
      PlaceChain(s, slot);
    }
  }
  ASSERT_GE(session, 0);
  Relayout();
  int column = 0;
  int row = 0;
  CellOf(start, column, row);
  for (const auto& [flags, lower] : std::vector<std::pair<int, TColor>>{{0, 0xE0E0E0}, {1, 0xC0C0C0}}) {
    Sessions[session].Flags = static_cast<uint8_t>(flags);
    const TBitmap cell = Paint(column, row);
    EXPECT_EQ(cell.Pixel(4, 4), clWhite) << flags;
    EXPECT_EQ(cell.Pixel(4, cell.Height() - 4), lower) << flags;
  }
}

TEST_F(PaintingTest, MarksBreakLinesAndItemTexts) {
  const int session = FirstSession(teacher);
  const int start = Sessions[session].Start;
  int column = 0;
  int row = 0;
  CellOf(start, column, row);
  Relayout();
  // A permutation mark: the digit white on black at the top left.
  PermutationList[3].Session = session;
  TBitmap marked = Paint(column, row);
  bool black = false;
  for (int x = 1; x < 8; ++x)
    for (int y = 1; y < 10; ++y) black = black || marked.Pixel(x, y) == clBlack;
  EXPECT_TRUE(black);
  ClearPermutationList();
  // A break after the lesson's hour: a black line along the cell's bottom.
  w->Layout->DrawLines = 1;
  BreakHours[0] = row;
  TBitmap broken = Paint(column, row);
  EXPECT_EQ(broken.Pixel(broken.Width() / 2, broken.Height() - 2), clBlack);
  BreakHours[0] = 0;
  // "Dura" sums the minutes of the hours the lesson covers.
  DurationItems(start);
  std::vector<std::string> texts;
  Paint(column, row, &texts);
  ASSERT_EQ(Sessions[session].Next, session);  // a lesson of one hour
  EXPECT_NE(std::find(texts.begin(), texts.end(), "[45m]"), texts.end()) << texts.size();
  EXPECT_NE(std::find(texts.begin(), texts.end(), FieldText(SubjectNames[Sessions[session].Subject].Abbrev).c_str()),
            texts.end());
}

// Two lessons of one line joined into a two-hour block: with
// WriteInEveryCell 0 the second hour continues the first (only "Pref"),
// with 1 it repeats the items; "Dura" adds the minutes of both hours.
TEST_F(PaintingTest, ATwoHourLessonContinuesOrRepeatsItsItems) {
  // Two lessons of one line of the teacher, and a free day-start for both.
  int a = -1, b = -1;
  ASSERT_TRUE(JoinTwoLessonsOfALine(a, b));
  int start = -1;
  for (int slot = 0; slot + 3 < DayCount * HourCount * 2 && start < 0; slot += 2) {
    if (slot % (HourCount * 2) + 4 > HourCount * 2) continue;
    PlaceChain(a, slot);
    if (Sessions[a].Start == slot && Sessions[b].Start == slot + 2) start = slot;
    else RemoveChain(a);
  }
  ASSERT_GE(start, 0);
  DurationItems(start);
  Relayout();
  int column = 0, row = 0;
  CellOf(start, column, row);
  const std::string subject = FieldText(SubjectNames[Sessions[a].Subject].Abbrev).c_str();
  const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (int every : {0, 1}) {
    w->Layout->WriteInEveryCell = static_cast<uint8_t>(every);
    std::vector<std::string> first, second;
    Paint(column, row, &first);
    const TBitmap next = Paint(column, row + 1, &second);
    EXPECT_TRUE(has(first, subject)) << every;
    EXPECT_TRUE(has(first, "[95m]")) << every;
    EXPECT_EQ(has(second, subject), every == 1);
    EXPECT_EQ(second.size(), every == 1 ? first.size() : 1u) << every;  // the Pref item alone
    EXPECT_EQ(next.Pixel(4, next.Height() - 4), TColor(0xE0E0E0)) << every;
  }
}

// In half-hour mode a lesson of one hour is two half-hour units: the
// lower half continues the upper one (only "Pref", written in black on
// whatever colour the area has) or, with every cell written, repeats the
// lesson's items.
TEST_F(PaintingTest, TheLowerHalfOfAnHourContinuesOrRepeatsTheLesson) {
  HalfHourMode = 1;
  int a = -1, b = -1;
  ASSERT_TRUE(JoinTwoLessonsOfALine(a, b));
  Sessions[a].Length = Sessions[b].Length = 1;
  int start = -1;
  for (int slot = 0; slot + 1 < DayCount * HourCount * 2 && start < 0; slot += 2) {
    PlaceChain(a, slot);
    if (Sessions[a].Start == slot && Sessions[b].Start == slot + 1) start = slot;
    else RemoveChain(a);
  }
  ASSERT_GE(start, 0);
  std::strcpy(w->Layout->ItemCodes[2], "Pref");  // at (48, 4, 88, 20)
  w->Layout->CurrentDay = -1;                    // no focus rectangle
  Teachers[teacher].Availability[start] = 'W';
  Relayout();
  int column = 0, row = 0;
  CellOf(start, column, row);
  const std::string subject = FieldText(SubjectNames[Sessions[a].Subject].Abbrev).c_str();
  for (int every : {0, 1}) {
    w->Layout->WriteInEveryCell = static_cast<uint8_t>(every);
    std::vector<std::string> texts;
    Paint(column, row, &texts);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), subject), every + 1) << every;
  }
  // The continued lower half of a marked lesson: dark grey, "Pref" black.
  w->Layout->WriteInEveryCell = 0;
  Sessions[b].Flags = 2;
  const TBitmap cell = Paint(column, row);
  const int mid = 1 + w->Layout->LineHeight * w->Layout->Lines;
  EXPECT_EQ(cell.Pixel(4, cell.Height() - 4), TColor(0x808080));
  int darkest = 3 * 255, lightest = 0;
  for (int x = 1 + 48 + 20; x < 1 + 88 + 20 && x < cell.Width() - 3; ++x)
    for (int y = mid + 3; y < mid + 19; ++y) {
      const TColor c = cell.Pixel(x, y);
      const int sum = static_cast<int>((c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF));
      darkest = std::min(darkest, sum);
      lightest = std::max(lightest, sum);
    }
  EXPECT_LT(darkest, 3 * 0x40);
  EXPECT_LE(lightest, 3 * 0x80);
}

}  // namespace
