// How the engine lays bands out into pages and columns.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/db/data_source.h"
#include "report_fixture.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

// Both ends are included, so Rows(13, 14) gives "Row 13" and "Row 14", and a from above to gives
// an empty list.
std::vector<std::string> Rows(int from, int to) {
  std::vector<std::string> rows;
  for (int i = from; i <= to; ++i) rows.push_back("Row " + std::to_string(i));
  return rows;
}

// Rows have the 65 mm from 25 mm (margin and header) down to the bottom margin at 90 mm. Six rows
// of 10 mm take 60, the 5 mm left over hold no seventh, and so 14 rows split into 6, 6 and 2.
TEST_F(ReportTest, HeaderStartsEveryPageAndDetailsFlowOverThePages) {
  RowCount = 14;  // 6 rows of 10 mm fit under the header of each page
  // Data is left at its default, which prints the page number after whatever Text holds. RowPage
  // below has no Text and so prints the bare number.
  auto* pageNumber = new TReportSystemData(&form);
  pageNumber->Name = "SysPage";
  pageNumber->SetParent(Header);
  pageNumber->SetBounds(50, 0, 20, 5);
  pageNumber->Text = "P.: ";
  auto* rowPage = new TReportSystemData(&form);
  rowPage->Name = "RowPage";
  rowPage->SetParent(Detail);
  rowPage->SetLeft(50);
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabTitulo"), (Pages{{"Title"}, {"Title"}, {"Title"}}));
  EXPECT_EQ(TextsOf("SysPage"), (Pages{{"P.: 1"}, {"P.: 2"}, {"P.: 3"}}));
  // a row moved on to the next page prints that page's number
  EXPECT_EQ(TextsOf("RowPage"), (Pages{std::vector<std::string>(6, "1"), std::vector<std::string>(6, "2"), {"3", "3"}}));
  EXPECT_EQ(TextsOf("LabRow"), (Pages{Rows(1, 6), Rows(7, 12), Rows(13, 14)}));
  const TReportPage& first = QR->Pages()[0];
  EXPECT_NEAR(first.Width, 100 * ReportPixelsPerMm, 0.01);
  const TPlacedItem& firstRow = *first.Named("LabRow")[0];
  EXPECT_NEAR(firstRow.Rect.Top, 25 * ReportPixelsPerMm, 0.01);  // margin + header
  EXPECT_NEAR(firstRow.Rect.Left, 10 * ReportPixelsPerMm, 0.01);
}

// Page 1 has a footer but no header, so rows get the 70 mm from the margin at 10 to the footer at
// 80. Row 8 opens page 2, which is the last one and therefore has the header but no footer.
TEST_F(ReportTest, FirstPageHeaderAndPageFooterOptions) {
  RowCount = 8;
  QR->FirstPageHeader = false;
  QR->LastPageFooter = false;
  auto* footer = NewBand("FooterBand", rbPageFooter, 10);
  NewLabel("LabFooter", footer, 0, 0, "Foot");
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabTitulo"), (Pages{{}, {"Title"}}));
  EXPECT_EQ(TextsOf("LabFooter"), (Pages{{"Foot"}, {}}));
  // 7 rows fit between the margin and the footer of a page without header
  EXPECT_EQ(TextsOf("LabRow"), (Pages{Rows(1, 7), Rows(8, 8)}));
  const TPlacedItem& foot = *QR->Pages()[0].Named("LabFooter")[0];
  // The footer stands at the bottom of the page, not under the last row: its 10 mm end at the
  // bottom margin, 90 mm down.
  EXPECT_NEAR(foot.Rect.Top, 80 * ReportPixelsPerMm, 0.01);
}

TEST_F(ReportTest, RowsOfADataSetInItsIndexOrder) {
  MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
  auto table = OpenTable("names", "NOMBRE");  // descending names
  table->Name = "Tabla";
  // The form has to know the table by its name for the expression to resolve Tabla.N. The smart
  // pointer still owns it, so RemoveComponent takes it out of the form again while it is alive.
  form.InsertComponent(table.get());
  // With the callback cleared, the data set alone decides how many rows there are.
  QR->OnNeedData = nullptr;
  QR->DataSet = table.get();
  auto* text = new TReportDataText(&form);
  text->Name = "DBNombre";
  text->SetParent(Detail);
  text->DataSet = table.get();
  text->DataField = "NOMBRE";
  // A field the table does not have prints as an empty text on each row; it does not make Prepare
  // fail.
  auto* missing = new TReportDataText(&form);
  missing->Name = "DBMissing";
  missing->SetParent(Detail);
  missing->DataSet = table.get();
  missing->DataField = "NOPE";
  auto* expression = new TReportExpression(&form);
  expression->Name = "Expr";
  expression->SetParent(Detail);
  expression->SetBounds(40, 0, 40, 5);
  // A field can be written in brackets, bare or after its table's name, and strings take either
  // kind of quote. For the record of Luis this joins FIS, " - ", Luis, "/" and the number 2 into
  // "FIS - Luis/2".
  expression->Expression = "[ABREV]+' - '+ NOMBRE + \"/\" + Tabla.N";
  auto* number = new TReportSystemData(&form);
  number->Name = "SysNo";
  number->SetParent(Detail);
  // The record number counts rows as they are printed, so Luis gets 1 although his N is 2.
  number->Data = sdRecordNumber;
  number->Text = "N. ";
  ASSERT_TRUE(QR->Prepare());
  form.RemoveComponent(table.get());
  EXPECT_EQ(TextsOf("DBNombre"), (Pages{{"Luis", "Eva", "Ana"}}));
  EXPECT_EQ(TextsOf("DBMissing"), (Pages{{"", "", ""}}));
  EXPECT_EQ(TextsOf("Expr"), (Pages{{"FIS - Luis/2", "LEN - Eva/3", "MAT - Ana/1"}}));
  EXPECT_EQ(TextsOf("SysNo"), (Pages{{"N. 1", "N. 2", "N. 3"}}));
}

TEST_F(ReportTest, DatesAndTimesComeFromTheClock) {
  // The fields run from year to second. Day 2 of month 9 must come out as 02/09/2024, which shows
  // both the day-first order and the padding with zeros.
  SetTestClock({2024, 9, 2, 8, 5, 7});
  RowCount = 1;
  struct TCase {
    TSystemDataKind data;
    const char* expression;  // the same through an expression
    const char* text;
  };
  const TCase cases[] = {{sdDate, "DATE", "02/09/2024"},
                         {sdTime, "TIME", "08:05:07"},
                         {sdDateTime, "DATE+' '+TIME", "02/09/2024 08:05:07"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto* data = new TReportSystemData(&form);
    data->Name = "Sys";
    data->SetParent(Detail);
    data->Data = c.data;
    data->Text = "At ";
    auto* expression = new TReportExpression(&form);
    expression->Name = "Expr";
    expression->SetParent(Detail);
    expression->Expression = c.expression;
    ASSERT_TRUE(QR->Prepare());
    EXPECT_EQ(TextsOf("Sys"), (Pages{{std::string("At ") + c.text}}));
    EXPECT_EQ(TextsOf("Expr"), (Pages{{c.text}}));
    // The next pass uses the same two names. Components left in the band would print again, and
    // TextsOf would find more than one text for each name.
    delete data;
    delete expression;
  }
  UseRealClock();
}

TEST_F(ReportTest, SubDetailPrintsTheRowsOfEachMasterRecord) {
  MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}});
  MakeNames("lines", {{"MAT", 10, "x"}, {"MAT", 11, "y"}, {"LEN", 12, "z"}});
  auto master = OpenTable("names", "N");
  TDataSource source;
  source.SetDataSet(master.get());
  // The detail table is opened on the index of ABREV, the field that links it to the master. Each
  // move of the master then limits it to the lines with the same ABREV.
  auto detail = OpenTable("lines", "ABREV");
  detail->SetMasterSource(&source);
  detail->SetMasterFields("ABREV");
  QR->OnNeedData = nullptr;
  QR->DataSet = master.get();
  RowLabel->Caption = "";
  auto* abbrev = new TReportExpression(&form);
  abbrev->Name = "Master";
  abbrev->SetParent(Detail);
  abbrev->Expression = "ABREV";
  auto* sub = new TReportSubDetail(&form);
  sub->Name = "Sub";
  sub->SetReport(QR);
  sub->SetHeight(5);
  sub->DataSet = detail.get();
  auto* n = new TReportExpression(&form);
  n->Name = "Line";
  n->SetParent(sub);
  n->Expression = "N";  // the sub-detail's own data set answers bare fields
  auto* footer = NewBand("SubFooter", rbGroupFooter, 5);
  NewLabel("LabEnd", footer, 0, 0, "end");
  sub->FooterBand = footer;
  // The setting decides only about a master record without lines: when true, FIS is still followed
  // by the sub-detail's footer, when false by nothing. The footer after the lines of MAT prints in
  // both passes.
  for (bool printIfEmpty : {true, false}) {
    SCOPED_TRACE(printIfEmpty);
    sub->PrintIfEmpty = printIfEmpty;
    ASSERT_TRUE(QR->Prepare());
    std::vector<std::string> order;
    // Items are kept in the order they were placed, so reading them in turn shows how master,
    // lines and footer interleave. The bands themselves and the fixture's own labels are left out.
    for (const TPlacedItem& item : QR->Pages()[0].Items)
      if (item.Kind != pkBand && item.Name != "LabTitulo" && item.Name != "LabRow") order.push_back(item.Text());
    const std::vector<std::string> withRows = {"MAT", "10", "11", "end", "FIS"};
    std::vector<std::string> expected = withRows;
    if (printIfEmpty) expected.push_back("end");
    EXPECT_EQ(order, expected);
  }
}

TEST_F(ReportTest, SubDetailRowsFromNeedData) {
  RowCount = 2;
  auto* sub = new TReportSubDetail(&form);
  sub->SetReport(QR);
  sub->SetHeight(5);
  auto* line = NewLabel("LabLine", sub, 0, 0, "");
  int lines = 0;
  // The handler is asked before each line until it answers false, and that refusal also resets the
  // counter for the next master row. For row 2 it gives 2.1 and 2.2, then finds 2 < 2 false and
  // goes back to 0.
  sub->OnNeedData = [&](TComponent*, bool& more) {
    more = lines < row;  // row n gets n lines
    if (more) line->Caption = std::to_string(row) + "." + std::to_string(++lines);
    else lines = 0;
  };
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabLine"), (Pages{{"1.1", "2.1", "2.2"}}));
}

TEST_F(ReportTest, ForcedPagesAndColumns) {
  QR->Columns = 2;
  RowCount = 5;
  // Both flags are set anew for each row, since a flag left on would force a break before the
  // following rows too. Row 2 goes to column 2 of page 1, row 3 to the first column of page 2 with
  // row 4 beneath it, and row 5 to page 3.
  Detail->BeforePrint = [this](TComponent*, bool&) {
    Detail->ForceNewColumn = row == 2 || row == 3;  // row 3 finds the last column taken
    Detail->ForceNewPage = row == 5;
  };
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabRow"), (Pages{Rows(1, 2), Rows(3, 4), Rows(5, 5)}));
  const auto& first = QR->Pages()[0];
  // The 80 mm between the margins make two columns of 40 mm, so the second starts at 10 + 40 = 50
  // mm.
  const double column2 = (10 + 40) * ReportPixelsPerMm;
  EXPECT_NEAR(first.Named("LabRow")[1]->Rect.Left, column2, 0.01);
  EXPECT_NEAR(first.Named("LabRow")[1]->Rect.Top, first.Named("LabRow")[0]->Rect.Top, 0.01);
  const auto& second = QR->Pages()[1];
  EXPECT_NEAR(second.Named("LabRow")[0]->Rect.Left, 10 * ReportPixelsPerMm, 0.01);
}

TEST_F(ReportTest, NewPageAndColumnAskedByAHandler) {
  QR->Columns = 2;
  RowCount = 4;
  // Called from BeforePrint, the break takes effect before the band that is about to print: row 2
  // itself opens the second column and row 3 itself opens page 2.
  Detail->BeforePrint = [this](TComponent*, bool&) {
    if (row == 2) QR->NewColumn();
    if (row == 3) QR->NewPage();
  };
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabRow"), (Pages{Rows(1, 2), Rows(3, 4)}));
  // Columns start at 10 and 50 mm, so a left edge beyond 40 mm can only be the second column.
  EXPECT_GT(QR->Pages()[0].Named("LabRow")[1]->Rect.Left, 40 * ReportPixelsPerMm);
}

TEST_F(ReportTest, DisabledItemsAndBandsAndRefusedBandsAreNotPrinted) {
  RowCount = 3;
  auto* hidden = NewLabel("LabHidden", Detail, 40, 0, "hidden");
  hidden->Enabled = false;
  Detail->BeforePrint = [this](TComponent*, bool& print) { print = row != 2; };
  Header->Enabled = false;
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabRow"), (Pages{{"Row 1", "Row 3"}}));
  // TextsOf gives one list per page even when nothing of that name was printed, hence one empty
  // list and not an empty result.
  EXPECT_EQ(TextsOf("LabHidden"), (Pages{{}}));
  EXPECT_EQ(TextsOf("LabTitulo"), (Pages{{}}));
  // rows follow each other without a gap where row 2 was refused
  const auto& rows = QR->Pages()[0].Named("LabRow");
  EXPECT_NEAR(rows[1]->Rect.Top - rows[0]->Rect.Top, 10 * ReportPixelsPerMm, 0.01);
}

TEST_F(ReportTest, ABandTooTallForWhatIsLeftMovesOn) {
  RowCount = 3;
  // 65 mm under the header: 10 + 40 fit, 30 more do not
  Detail->BeforePrint = [this](TComponent*, bool&) { Detail->SetHeight(row == 3 ? 30 : row == 2 ? 40 : 10); };
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(TextsOf("LabRow"), (Pages{Rows(1, 2), Rows(3, 3)}));
  // The same rows with a second column: row 3 now finds room at the top of column 2, so one page
  // is enough. Prepare lays the report out from the start and replaces the earlier pages.
  QR->Columns = 2;
  ASSERT_TRUE(QR->Prepare());
  ASSERT_EQ(QR->Pages().size(), 1u);
  const auto& rows = QR->Pages()[0].Named("LabRow");
  EXPECT_NEAR(rows[2]->Rect.Left, (10 + 40) * ReportPixelsPerMm, 0.01);  // next column, below the header
  EXPECT_NEAR(rows[2]->Rect.Top, 25 * ReportPixelsPerMm, 0.01);
}

// Changing the units converts the numbers that are read and written, while the sizes on paper stay
// as they are. 96 pixels set as Left therefore read back as 25.4 mm.
TEST_F(ReportTest, UnitsSayHowGeometryIsReadAndWritten) {
  QR->SetUnits(ruPixels);
  EXPECT_NEAR(QR->PageWidth(), 100 * ReportPixelsPerMm, 0.01);
  RowLabel->SetLeft(96);  // one inch
  QR->SetUnits(ruMillimetres);
  EXPECT_NEAR(RowLabel->Left(), 25.4, 1e-9);
  EXPECT_NEAR(Detail->Height(), 10, 1e-9);
  TFont font;
  font.SetName("Arial");
  font.SetSize(10);
  const double mm = QR->TextWidth(font, "MMMM");
  QR->SetUnits(ruPixels);
  EXPECT_NEAR(QR->TextWidth(font, "MMMM"), mm * ReportPixelsPerMm, 1e-6);
  // A 10 point font is about 3.5 mm or 13 pixels high, so a height above 10 shows that the result
  // is in pixels.
  EXPECT_GT(QR->TextHeight(font, "O"), 10);
  QR->PaperSize = psA3;
  QR->Orientation = poLandscape;
  // A3 measures 297 by 420 mm, and landscape makes the long side the width.
  EXPECT_NEAR(QR->PageWidth(), 420 * ReportPixelsPerMm, 0.01);
  QR->Columns = 0;  // counts as one
  EXPECT_NEAR(QR->ColumnWidth(), QR->PrintableWidth(), 1e-9);
}

TEST_F(ReportTest, TextsAreSizedWrappedStretchedAndCutAtTheirRectangle) {
  RowCount = 1;
  RowLabel->AutoSize = false;
  RowLabel->SetBounds(0, 0, 5, 3);  // too narrow, too low: one line, cut
  auto* wide = NewLabel("LabAuto", Detail, 40, 0, "this text grows to the left of where it stands");
  // A right-justified label that sizes itself keeps its right edge and grows to the left. The edge
  // stays at 10 + 40 + 30 = 80 mm, the margin, the label's left and its width, however long the
  // text.
  wide->Alignment = taRightJustify;
  auto* memo = new TReportMemo(&form);
  memo->Name = "Memo";
  memo->SetParent(Detail);
  memo->AutoSize = false;
  // Three lines do not fit in 4 mm, so the memo grows downwards, and its band has to grow with it
  // or the next band would overlap the text.
  memo->AutoStretch = true;
  memo->SetBounds(0, 5, 80, 4);
  memo->Lines = {"one", "two", "three"};
  ASSERT_TRUE(QR->Prepare());
  const TReportPage& page = QR->Pages()[0];
  const TPlacedItem& cut = *page.Named("LabRow")[0];
  ASSERT_EQ(cut.Lines.size(), 1u);
  EXPECT_LT(cut.Lines[0].size(), std::string("Row 1").size());
  const TPlacedItem& grown = *page.Named("LabAuto")[0];
  EXPECT_NEAR(grown.Rect.Right(), (10 + 40 + 30) * ReportPixelsPerMm, 0.01);
  EXPECT_GT(grown.Rect.Width, 30 * ReportPixelsPerMm);
  const TPlacedItem& stretched = *page.Named("Memo")[0];
  EXPECT_EQ(stretched.Lines, (std::vector<std::string>{"one", "two", "three"}));
  const TPlacedItem& band = *page.Named("DetailBand")[0];
  EXPECT_GE(band.Rect.Bottom(), stretched.Rect.Bottom() - 0.01);  // the band grew with the memo
}

// A wrapped word too long for its line goes on over the next lines, broken
// where it reads best; the exports read it whole again.
TEST_F(ReportTest, AWrappedWordLongerThanItsLineIsBrokenNotCut) {
  struct TCase {
    const char* Text;
    const char* Fits;  // what the line's width holds
    const char* FirstLine;
  };
  // NivelConFlex breaks before a capital inside the word and H.Disp.Exteriores after its last full
  // stop that fits. Permanencia and Horas offer no such place and are broken where the line is
  // full.
  const TCase cases[] = {
      {"NivelConFlex", "NivelC", "Nivel"},
      {"H.Disp.Exteriores", "H.Disp.Ext", "H.Disp."},
      {"Permanencia", "Perma", "Perma"},
      {"Horas de clase", "Hora", "Hora"},
  };
  RowCount = 1;
  std::vector<TReportLabel*> labels;
  for (const TCase& c : cases) {
    TReportLabel* label = NewLabel(("Lab" + std::to_string(labels.size())).c_str(), Detail, 0, 0, c.Text);
    label->AutoSize = false;
    label->WordWrap = label->AutoStretch = true;
    // The width is measured from the text that should fit, in the report's own font, so the
    // expected breaks do not depend on the metrics of the installed font.
    label->SetWidth(QR->TextWidth(QR->Font, c.Fits));
    labels.push_back(label);
  }
  ASSERT_TRUE(QR->Prepare());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(cases[i].Text);
    const TPlacedItem& placed = *QR->Pages()[0].Named(labels[i]->Name)[0];
    ASSERT_GT(placed.Lines.size(), 1u);
    EXPECT_EQ(placed.Lines[0], cases[i].FirstLine);
    // Text() joins the lines back into the caption: nothing is put between the pieces of a broken
    // word, and the blanks between whole words are there again.
    EXPECT_EQ(placed.Text(), cases[i].Text);
    for (const std::string& line : placed.Lines) EXPECT_LE(QR->TextWidth(placed.Font, line), labels[i]->Width() + 0.01);
  }
}

TEST_F(ReportTest, ShapesKeepTheirBrushPenAndPaintOrder) {
  RowCount = 1;
  auto* shape = new TReportShape(&form);
  shape->Name = "Shape";
  shape->SetParent(Detail);
  shape->SetBounds(0, 0, 20, 10);
  shape->Brush = {clRed, bsDiagCross};
  shape->Pen.Style = psClear;
  // Items are listed in paint order, each band before what stands on it. The shape was created
  // after LabRow, so only SendToBack puts it ahead of the label.
  shape->SendToBack();
  ASSERT_TRUE(QR->Prepare());
  const auto& items = QR->Pages()[0].Items;
  std::vector<std::string> order;
  for (const TPlacedItem& item : items) order.push_back(item.Name);
  EXPECT_EQ(order, (std::vector<std::string>{"HeaderBand", "LabTitulo", "DetailBand", "Shape", "LabRow"}));
  const TPlacedItem& placed = *QR->Pages()[0].Named("Shape")[0];
  EXPECT_EQ(placed.Kind, pkShape);
  EXPECT_EQ(placed.Brush.Style, bsDiagCross);
  EXPECT_EQ(placed.Pen.Style, psClear);
  shape->BringToFront();
  // The pages hold what the last Prepare placed, so a new paint order shows only after preparing
  // again.
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(QR->Pages()[0].Items.back().Name, "Shape");
}

TEST_F(ReportTest, AnEmptyReportNotPrintedWhenEmptyHasNoPages) {
  RowCount = 0;
  EXPECT_TRUE(QR->Prepare());  // printed when empty: a page with its header
  EXPECT_EQ(QR->Pages().size(), 1u);
  QR->PrintIfEmpty = false;
  EXPECT_FALSE(QR->Prepare());
  EXPECT_TRUE(QR->Pages().empty());
  int previews = 0;
  // PreviewModal must not open a form when there are no pages to show, so this counter has to stay
  // at 0.
  Application->OnModalShow = [&](TForm&) { ++previews; };
  QR->PreviewModal();
  EXPECT_EQ(previews, 0);
  RowCount = 2;
  // There are two rows now, so the report is not empty: it is the refusal in the report's own
  // BeforePrint that makes Prepare return false.
  QR->BeforePrint = [](TComponent*, bool& print) { print = false; };
  EXPECT_FALSE(QR->Prepare());
}

}  // namespace
