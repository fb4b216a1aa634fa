// The printed overviews of the sample school, read from the page model of
// the report form and from the pages the preview saves.
#include <gtest/gtest.h>

#include <cctype>

#include "kernel/field_text.h"
#include "printing/form_horarios.h"
#include "printout_fixture.h"

namespace {

// Lays out the overview form of a view on given choices and reads the built pages by item name, or
// goes through the print dialog and looks at the CSV and message boxes. Tests set the shared
// globals they depend on, such as the cell layout, HalfHourMode or Sessions, before Build, because
// the layout is worked out from them there. Row names are found as LabNombreST, day and hour
// headings as LabDia and LabHora, and cells as Columna, the latter three with a column number. The
// fixture puts the cell layouts and HalfHourMode back after each test.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class OverviewPrintoutTest : public PrintoutTest {
 protected:
  // The form of view `kind` laid out on `choices` and its pages built.
  std::unique_ptr<TFormHorarios> Build(int kind, const TPrintChoices& choices) {
    // The order matters: showing the view fills RowList, SetView tells the form which view it
    // prints, the layout follows from both, and Prepare places the items of that layout on pages.
    ShowView(kind);
    auto form = std::make_unique<TFormHorarios>(main.get(), choices);
    form->SetView(kind);
    EXPECT_TRUE(form->BuildOverviewLayout());
    form->QR->Prepare();
    return form;
  }
  // row counts from 0 in RowList, which gives the index into Teachers, so this helper and RowName
  // fit the teachers' view only.
  static std::string Abbrev(int row) { return FieldText(Teachers[RowList[row]].Abbrev).c_str(); }
  // The printed name starts with a space, which is added here so that results compare equal.
  static std::string RowName(int row) { return " " + std::string(FieldText(Teachers[RowList[row]].Name).c_str()); }
};

// A paper just wide enough for the names and `columns` cells.
TPrintChoices PaperFor(const TFormHorarios& measured, int columns) {
  TPrintChoices c;
  c.MarginLeft = c.MarginRight = 10;
  // The widths are in report pixels and become millimetres; the 20 makes up for the two margins of
  // 10. The extra half column keeps rounding from losing a cell and is too little for one more:
  // with 8 columns there is room for 8.5, so 8 are printed.
  c.PaperWidth = (measured.NameWidth + (columns + 0.5) * measured.ColumnWidth) / ReportPixelsPerMm + 20;
  return c;
}

TEST_F(OverviewPrintoutTest, AWeekWiderThanThePageGoesOnInStrips) {
  ASSERT_EQ(DayCount, 5);
  LayoutOf(4).FirstHour = 1;
  LayoutOf(4).LastHour = 6;
  // Built just for its NameWidth and ColumnWidth, from which the paper of the second form is
  // worked out.
  const auto measured = Build(4, TPrintChoices{});
  const auto form = Build(4, PaperFor(*measured, 8));
  EXPECT_EQ(form->ColumnsPerPage, 8);
  // Five days of six hours are 30 columns; at 8 a page that takes four strips, the last with 6
  // columns.
  EXPECT_EQ(form->StripCount, 4);
  const TReportPages& pages = form->QR->Pages();
  // Each strip starts a page; the second begins in Tuesday's third hour.
  std::vector<std::string> firstDays = TextsOf(pages, "LabDia0");
  ASSERT_GE(firstDays.size(), 4u);
  const std::string tuesday = " " + std::string(FieldText(DayNames[1]).c_str());
  EXPECT_NE(std::find(firstDays.begin(), firstDays.end(), tuesday), firstDays.end());
  for (const TReportPage& page : pages) {
    // Picks the pages of the second strip. It begins at column 8, which is day 8 / 6 = 1 and hour
    // 8 % 6 = 2 counted from 0: Tuesday's third hour. The other strips begin on other days, so the
    // name is enough to tell them apart.
    if (page.Named("LabDia0").empty() || page.Named("LabDia0")[0]->Text() != tuesday) continue;
    EXPECT_EQ(page.Named("LabHora0")[0]->Text(), " 3");
    EXPECT_TRUE(page.Named("LabDia1").empty());  // still Tuesday: no name
    // Four columns further on is column 12, the first hour of the third day, where a new name is
    // due.
    EXPECT_EQ(page.Named("LabDia4")[0]->Text(), " " + std::string(FieldText(DayNames[2]).c_str()));
  }
  // Every row is printed once per strip.
  EXPECT_EQ(TextsOf(pages, "LabNombreST").size(), static_cast<size_t>(4 * RowListCount));
}

TEST_F(OverviewPrintoutTest, HoursOutsideTheWeekAreClampedAndStored) {
  TCellLayout& layout = LayoutOf(4);
  layout.FirstHour = 0;
  layout.LastHour = 99;
  const auto form = Build(4, TPrintChoices{});
  // layout refers to the shared entry in CellLayouts, so these checks see what the form wrote
  // back: 0 became 1 and 99 became HourCount.
  EXPECT_EQ(layout.FirstHour, 1);
  EXPECT_EQ(layout.LastHour, HourCount);
  EXPECT_EQ(form->ShownHours, HourCount);
}

TEST_F(OverviewPrintoutTest, RangeListAndDepartmentChooseTheRows) {
  ShowView(4);
  // The cases go up to Abbrev(5), the sixth row.
  ASSERT_GE(RowListCount, 6);
  const std::string department = FieldText(Teachers[RowList[1]].Text).c_str();
  ASSERT_FALSE(department.empty());
  std::vector<std::string> ofDepartment;
  for (int r = 0; r < RowListCount; ++r)
    if (FieldText(Teachers[RowList[r]].Text) == department.c_str()) ofDepartment.push_back(RowName(r));
  // Wide enough for the whole week in one strip, so a chosen row's name appears once and the lists
  // can be compared directly.
  TPrintChoices wide;
  wide.PaperWidth = 2000;
  // from and to count rows from 1, so 3 to 5 means rows 2, 3 and 4 of RowList. With one bound at 0
  // there is no range, and the list decides instead.
  const struct {
    const char* name;
    int from, to;
    std::string list, department;
    std::vector<std::string> rows;
  } cases[] = {
      {"range", 3, 5, "", "", {RowName(2), RowName(3), RowName(4)}},
      {"range wins over the list", 2, 2, "," + Abbrev(0) + ",", "", {RowName(1)}},
      {"one bound only", 3, 0, "," + Abbrev(0) + "," + Abbrev(5) + ",", "", {RowName(0), RowName(5)}},
      {"list wins over the department", 0, 0, "," + Abbrev(4) + ",", department, {RowName(4)}},
      {"department, case aside", 0, 0, "", Lower(department), ofDepartment},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPrintChoices choices = wide;
    choices.RangeFrom = c.from;
    choices.RangeTo = c.to;
    choices.List = c.list;
    choices.Department = c.department;
    const auto form = Build(4, choices);
    EXPECT_EQ(form->StripCount, 1);
    EXPECT_EQ(TextsOf(form->QR->Pages(), "LabNombreST"), c.rows);
  }
}

TEST_F(OverviewPrintoutTest, AListNamesWholeAbbreviationsOnly) {
  ShowView(5);
  ASSERT_GE(RowListCount, 2);
  const std::string a = FieldText(Groups[RowList[0]].Abbrev).c_str();
  TPrintChoices choices;
  choices.PaperWidth = 2000;
  // One entry is longer than the abbreviation and the other is just its first letter, so neither
  // may match. This needs an abbreviation of more than one letter, since a single letter would be
  // named whole.
  choices.List = "," + a + "X," + a.substr(0, 1) + ",";
  EXPECT_TRUE(TextsOf(Build(5, choices)->QR->Pages(), "LabNombreST").empty());
  choices.List = ",ZZ," + a + ",";
  EXPECT_EQ(TextsOf(Build(5, choices)->QR->Pages(), "LabNombreST"), std::vector<std::string>{" " + a});
}

// In half-hour mode an hour whose halves hold the same lesson prints one
// cell; other lessons, or none, in its halves print two.
TEST_F(OverviewPrintoutTest, HalfHoursOfOneLessonMergeIntoOneCell) {
  TCellLayout& layout = LayoutOf(4);
  // One hour a day leaves column 0 with nothing but the two halves under test.
  layout.LastHour = 1;
  ShowView(4);
  HalfHourMode = 1;
  int row = -1;
  // Looks for the first teacher with a lesson in the first slot of the grid; a negative entry is
  // an empty slot.
  for (int r = 0; r < RowListCount && row < 0; ++r)
    if (GridOf(Teachers[RowList[r]])[0] >= 0) row = r;
  ASSERT_GE(row, 0);
  int* grid = GridOf(Teachers[RowList[row]]);
  const int lesson = grid[0];
  // Cut to one half-hour, so that what fills the second half is decided by grid[1] alone.
  Sessions[lesson].Length = 1;
  const int twin = ++LastSession;  // the same line in the second half
  Sessions[twin] = Sessions[lesson];
  Sessions[twin].Start = 1;
  // Linked to itself, so the copy does not keep the link it took over from the original.
  Sessions[twin].Next = twin;
  int other = -1;
  // The search stops before LastSession, which is the twin just added, and wants a session of a
  // different assignment.
  for (int s = 0; s < LastSession && other < 0; ++s)
    if (Sessions[s].Assignment != Sessions[lesson].Assignment && Sessions[s].Assignment < AssignmentCount) other = s;
  const struct {
    const char* name;
    int second;  // session of the second half
    size_t halves;
  } cases[] = {{"same lesson", twin, 1}, {"another lesson", other, 2}, {"nothing", -1, 2}};
  TPrintChoices choices;
  choices.PaperWidth = 2000;
  // row counts from 0 and the range from 1; equal bounds print this teacher alone.
  choices.RangeFrom = choices.RangeTo = row + 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    grid[1] = c.second;
    if (c.second >= 0) Sessions[c.second].Start = 1;
    const auto form = Build(4, choices);
    const TReportPages& pages = form->QR->Pages();
    ASSERT_EQ(TextsOf(pages, "LabNombreST").size(), 1u);
    EXPECT_EQ(pages[0].Named("Columna0_0").size() + pages[0].Named("Columna0_1").size(), c.halves);
    // A merged cell takes the full height less 2 and a split one half of that: with a CellHeight
    // of 42, 40 against 20.
    EXPECT_NEAR(pages[0].Named("Columna0_0")[0]->Rect.Height, c.halves == 1 ? form->CellHeight - 2 : (form->CellHeight - 2) / 2, 0.01);
  }
}

TEST_F(OverviewPrintoutTest, ColourAppliesToThisPrintoutOnly) {
  TCellLayout& layout = LayoutOf(5);
  // Starts without colour, so the 0 found after printing shows that the dialog's tick was undone
  // while the paper width was kept.
  layout.InColour = 0;
  layout.Draft = 0;
  const auto lines = PrintThroughPreview(5, [](TFormSelecImprimir& d) {
    d.CBColor->SetChecked(true);
    d.EditAncho->SetText("2000");
  }, "TFormHorarios.png");
  EXPECT_EQ(previews, 1);
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(layout.InColour, 0);
  EXPECT_EQ(layout.PaperWidth, 2000.0f);  // the other choices stay
}

TEST_F(OverviewPrintoutTest, APageThatCannotHoldTheLayoutIsRefusedAndTheColourRestored) {
  TCellLayout& layout = LayoutOf(6);
  // One width is far too small and the other far too large; both must end in the same single stop
  // message and no preview.
  for (const char* width : {"30", "20000"}) {
    SCOPED_TRACE(width);
    // Reset for each width, so the second case does not depend on how the first one ended.
    layout.InColour = 0;
    Application->MessageBoxes.clear();
    PrintThroughPreview(6, [width](TFormSelecImprimir& d) {
      d.CBColor->SetChecked(true);
      d.EditAncho->SetText(width);
    });
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONSTOP);
    EXPECT_EQ(layout.InColour, 0);
  }
}

}  // namespace
