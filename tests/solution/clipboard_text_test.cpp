/*
 * Checks the tab-separated text that timetables and overviews give to the clipboard, and the
 * choice of rows to copy. The fixture fills global day names and hour labels, places one lesson
 * and keeps a layout that the view points to. A test changes the layout, the choice or the
 * globals, then compares the whole returned string, so each tab and line end counts. The last
 * tests check separately which row indices ClipboardRows keeps, and in what order.
 */
#include <cstring>
#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "solution/clipboard_text.h"
#include "storage/settings.h"

namespace {

// Two teachers, T1 with MAT for G1 in R1 on Monday's first hour; five days
// of six hours labelled H1..H6 (the second halves h1..h6, never written).
class ClipboardTextTest : public OneLessonTest {
 public:
  TCellLayout layout{};
  TClipboardView view;

  void SetUp() override {
    OneLessonTest::SetUp();
    const char* days[] = {"Lun", "Mar", "Mie", "Jue", "Vie"};
    for (int d = 0; d < 5; ++d) std::strcpy(DayNames[d], days[d]);
    // Labels are stored by half hour: 2 * h is the hour and 2 * h + 1 its second half. The
    // lower-case ones are there to show up in the output if a second half's label were used.
    for (int h = 0; h < 6; ++h) {
      std::snprintf(HourLabels[2 * h].Label, sizeof HourLabels[0].Label, "H%d", h + 1);
      std::snprintf(HourLabels[2 * h + 1].Label, sizeof HourLabels[0].Label, "h%d", h + 1);
      std::snprintf(HourLabels[2 * h].StartTime, sizeof HourLabels[0].StartTime, "0%d:00", h + 8);
      std::strcpy(HourLabels[2 * h].Minutes, "55");
    }
    std::strcpy(Teachers[t1].Name, "Ana Ruiz");
    std::strcpy(Teachers[t2].Name, "Luis Gil");
    PlaceChain(lesson, Slot(0, 0));
    layout.Lines = 1;
    layout.FirstHour = 1;
    layout.LastHour = 6;
    SetCodes({"As4", ".", "Gr"});
    view.Layout = &layout;
  }
  // Both tables are globals, so they are blanked before the next test can read them.
  void TearDown() override {
    std::memset(HourLabels, 0, sizeof HourLabels);
    std::memset(DayNames, 0, sizeof DayNames);
    OneLessonTest::TearDown();
  }
  // The layout has ten places for codes. Those past the given list are emptied, or a shorter list
  // would keep codes written by SetUp.
  void SetCodes(const std::vector<const char*>& codes) {
    for (int k = 0; k < 10; ++k) std::strcpy(layout.ItemCodes[k], k < static_cast<int>(codes.size()) ? codes[k] : "");
  }
  // The kind says what the rows index: 1 teachers, 2 groups, 3 rooms.
  std::string Timetables(int kind, const std::vector<int>& rows, const TClipboardChoice& choice) {
    view.ViewKind = kind;
    return TimetablesClipboardText(view, rows, choice);
  }
};

// n hour lines of a timetable without any session (hour headings off).
std::string EmptyHours(int n) {
  std::string text;
  // Four tabs part the five day columns.
  for (int i = 0; i < n; ++i) text += "\t\t\t\t\n";
  return text;
}

// The marks and the identifier take lines of their own, filled with tabs to the same five columns
// as the hours. One more empty line closes the text.
TEST_F(ClipboardTextTest, MarksAndIdentifierFrameEachTimetable) {
  TClipboardChoice choice;
  choice.Marks = choice.Ident = true;
  EXPECT_EQ(Timetables(1, {t1}, choice),
            "MINICIO\t\t\t\t\nT1\t\t\t\t\nMAT  G1  \t\t\t\t\n" + EmptyHours(5) + "MFIN\t\t\t\t\n\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, TheDayHeadingStartsOneColumnToTheRight) {
  TClipboardChoice choice;
  choice.Days = true;
  layout.LastHour = 2;
  // Hour headings are off, so the cells have no column before them while the heading still starts
  // with a tab. The heading is repeated for each teacher, but the closing empty line comes once.
  EXPECT_EQ(Timetables(1, {t1, t2}, choice),
            "\tLun\tMar\tMie\tJue\tVie\nMAT  G1  \t\t\t\t\n\t\t\t\t\n"
            "\tLun\tMar\tMie\tJue\tVie\n\t\t\t\t\n\t\t\t\t\n"
            "\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, HalfHoursWithThreeLinesGiveTwoAndOneUnderOneLabel) {
  HalfHourMode = 1;
  layout.Lines = 3;
  layout.LastHour = 1;
  TClipboardChoice choice;
  choice.Hours = true;
  // The first half takes two lines and the second half one. The lesson fills both halves, so it
  // appears on the first and third lines, each time under H1 and not h1.
  EXPECT_EQ(Timetables(2, {g1}, choice),
            "H1\tMAT  G1  \t\t\t\t\n"
            "\t\t\t\t\t\n"
            "H1\tMAT  G1  \t\t\t\t\n"
            "\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, HoursOutsideTheWeekAreKeptInsideIt) {
  layout.FirstHour = 9;  // as stored: a first hour past the week shows from the first
  layout.LastHour = 2;
  TClipboardChoice choice;
  choice.Hours = true;
  EXPECT_EQ(Timetables(1, {t1}, choice), "H1\tMAT  G1  \t\t\t\t\nH2\t\t\t\t\t\n\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, ARoomCellShowsEachGroupOnItsOwnLine) {
  const int other = AddLesson(AddLine(len, g2, t2, r1));
  // The second lesson goes straight into the second layer of the room's grid, SlotsPerWeek entries
  // further on. Both half slots of the hour are written.
  for (int half : {0, 1}) GridOf(Rooms[r1])[SlotsPerWeek + Slot(0, 0) + half] = other;
  layout.Lines = 2;
  layout.LastHour = 1;
  EXPECT_EQ(Timetables(3, {r1}, {}), "MAT  G1  \t\t\t\t\nLEN  G2  \t\t\t\t\n\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, AFreeTextFillsAnEmptyCellLineByLine) {
  // Slot(1, 0) is Tuesday's first hour, so the text's two lines appear in the second column,
  // beside and below the lesson.
  FreeTexts[0] = {static_cast<int16_t>(Slot(1, 0)), {}, t1, NoneId, NoneId, {}, {}};
  std::strcpy(FreeTexts[0].Lines[0], "Guardia");
  std::strcpy(FreeTexts[0].Lines[1], "Patio");
  layout.Lines = 2;
  layout.LastHour = 1;
  EXPECT_EQ(Timetables(1, {t1}, {}), "MAT  G1  \tGuardia\t\t\t\n\tPatio\t\t\t\n\t\t\t\t\n");
}

struct TItemsCase {
  const char* name;
  std::vector<const char*> codes;
  std::string cell;  // Monday's first hour
};

class ClipboardItemsTest : public ClipboardTextTest, public ::testing::WithParamInterface<TItemsCase> {};

TEST_P(ClipboardItemsTest, EachItemIsCutOrPaddedToItsWidth) {
  SetCodes(GetParam().codes);
  layout.LastHour = 1;
  // The expected cell brings its own tab; three more complete the five columns.
  EXPECT_EQ(Timetables(1, {t1}, {}), GetParam().cell + "\t\t\t\n\t\t\t\t\n");
}

// One blank parts two items: a 40-wide name leaves 8 letters, 32 blanks and that separator, hence
// 33 blanks before the room. Skipped codes add neither text nor separator, and "as4" works like
// "As4".
INSTANTIATE_TEST_SUITE_P(
    Items, ClipboardItemsTest,
    ::testing::Values(TItemsCase{"SubjectAndGroup", {"As4", "Gr"}, "MAT  G1  \t"},
                      TItemsCase{"LongNameCut", {"Pr40", "Au4"}, "Ana Ruiz" + std::string(33, ' ') + "R1  \t"},
                      TItemsCase{"StartAndLengthOnLineZero", {"Hora", "Dura"}, "08:00 [55\t"},
                      TItemsCase{"NothingToShow", {"Con", "NAI"}, "\t"},
                      TItemsCase{"CodesOfOneCharacterSkipped", {".", "X", "as4"}, "MAT \t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardTextTest, OverviewBandsCarryTheNameBeforeTheirFirstLine) {
  layout.LastHour = 2;
  TClipboardChoice choice;
  choice.Days = choice.Hours = true;
  view.ViewKind = 4;
  // Two hours on five days make ten cells, each ended by a tab, and each day name spans two
  // columns. Unlike the timetables, an overview has no closing empty line.
  EXPECT_EQ(OverviewClipboardText(view, {t1, t2}, choice),
            "\tLun\t\tMar\t\tMie\t\tJue\t\tVie\t\n"
            "\tH1\tH2\tH1\tH2\tH1\tH2\tH1\tH2\tH1\tH2\n"
            "Ana Ruiz\tMAT  G1  \t\t\t\t\t\t\t\t\t\t\n"
            "Luis Gil\t\t\t\t\t\t\t\t\t\t\t\n");
}

TEST_F(ClipboardTextTest, TheJoinedTeacherViewWritesOneLineOfAllItsGroups) {
  const int second = AddLine(mat, g2, t1, r1);
  const int joined = AddLesson(second);
  // The lesson is taken out before its links change, then placed again so that both members enter
  // the grids.
  RemoveChain(lesson);
  // Each lesson is its own Next until now, so swapping the two links makes them point at each
  // other.
  std::swap(Sessions[lesson].Next, Sessions[joined].Next);  // one ring of two
  PlaceChain(lesson, Slot(0, 0));
  std::strcpy(Groups[g1].Letter(), "A");
  std::strcpy(Groups[g2].Letter(), "B");
  layout.JoinGroups = 1;
  layout.Lines = 2;
  layout.LastHour = 1;
  SetCodes({"As4", "Gru"});
  // The grid holds the ring's last member placed, whose letter comes first.
  EXPECT_EQ(Timetables(1, {t1}, {}), "MAT  B,A       \t\t\t\t\n\t\t\t\t\n\t\t\t\t\n");
}

struct TRowsCase {
  const char* name;
  TClipboardChoice choice;
  std::vector<int> expected;  // teacher indices
};

class ClipboardRowsTest : public ClipboardTextTest, public ::testing::WithParamInterface<TRowsCase> {};

TClipboardChoice Choice(int from, int to, const char* abbrevs, bool currentOnly = false) {
  TClipboardChoice c;
  c.From = from;
  c.To = to;
  c.Abbrevs = abbrevs;
  c.CurrentOnly = currentOnly;
  // Set in all cases, so those without currentOnly also show that it is then ignored.
  c.CurrentAbbrev = "B2";
  return c;
}

TEST_P(ClipboardRowsTest, TimetablesAreChosenInTableOrder) {
  std::strcpy(Teachers[t1].Abbrev, "A1");
  std::strcpy(Teachers[t2].Abbrev, "B2");
  const int t3 = AddTeacher("C3");
  // C3 gets index 2 but stands first in the table, which is why the expected lists can begin with
  // 2.
  view.ViewKind = 1;
  // The table's order: C3, the placeholder, a record of no teacher, A1, B2.
  const std::vector<int> ids = {t3, ChooseId, 77, t1, t2};
  EXPECT_EQ(ClipboardRows(view, ids, GetParam().choice), GetParam().expected);
}

// Bounds count from 1 among the rows that remain once the placeholder and 77 are dropped: C3, A1,
// B2. So 2 to 3 gives A1 and B2, indices 0 and 1. Blanks at the end of the list are ignored, but
// one after the comma stays part of the abbreviation and finds nothing.
INSTANTIATE_TEST_SUITE_P(Choices, ClipboardRowsTest,
                         ::testing::Values(TRowsCase{"All", Choice(0, 0, ""), {2, 0, 1}},
                                           TRowsCase{"SecondAndThird", Choice(2, 3, ""), {0, 1}},
                                           TRowsCase{"OneBoundEmptyCopiesAll", Choice(2, 0, ""), {2, 0, 1}},
                                           TRowsCase{"TwoAbbreviations", Choice(0, 0, "A1,B2  "), {0, 1}},
                                           TRowsCase{"ABlankAfterTheComma", Choice(0, 0, "A1, B2"), {0}},
                                           TRowsCase{"CaseCounts", Choice(0, 0, "a1"), {}},
                                           TRowsCase{"CurrentOnly", Choice(0, 0, "", true), {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
