// What leaves the page model: CSV, text, PDF, the printer and the preview.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/message_box.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"
#include "platform/reports/report_output.h"
#include "platform/reports/report_preview.h"
#include "platform/text/cp1252.h"
#include "report_fixture.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TDialogAnswer Answer(bool ok, const std::string& text) {
  TDialogAnswer answer;
  answer.Ok = ok;
  answer.Text = text;
  return answer;
}

std::string PdfText(const std::string& path) {
  const std::string out = path + ".txt";
  const std::string command = "pdftotext -layout '" + path + "' '" + out + "'";
  if (std::system(command.c_str()) != 0) return "";
  return ReadFile(out);
}

class ReportOutputTest : public ReportTest {
 protected:
  // Two pages: rows 1-6 and 7-8, each row with a code at the left and a
  // name whose "ñ" is not ASCII further right.
  void SetUp() override {
    ReportTest::SetUp();
    RowCount = 8;
    RowLabel->SetWidth(15);
    auto* name = NewLabel("LabName", Detail, 40, 0, SourceText("Año, nuevo"));
    name->Transparent = true;
  }
  void Click(TForm& form, const char* button) { static_cast<TButton*>(form.FindComponent(button))->Click(); }
};

TEST_F(ReportOutputTest, CsvHasOneLinePerBandWithItsTextsLeftToRight) {
  ASSERT_TRUE(QR->Prepare());
  ASSERT_EQ(QR->Pages().size(), 2u);
  const std::string csv = PagesAsCsv(QR->Pages());
  std::string expected = "Title,\n";
  for (int i = 1; i <= 8; ++i) expected += "Row " + std::to_string(i) + ",\"Año, nuevo\"\n";
  EXPECT_EQ(csv, expected);
}

// The page header of every page is written once, its page number aside,
// and again where its texts change (a week printed in strips of days).
TEST_F(ReportOutputTest, APageHeaderIsWrittenAgainOnlyWhereItsTextsChange) {
  auto* number = new TReportSystemData(&form);
  number->Name = "PageNumber";
  number->SetParent(Header);
  number->SetBounds(60, 0, 20, 5);
  number->Text = "P.: ";
  for (const bool changes : {false, true}) {
    SCOPED_TRACE(changes);
    Header->BeforePrint = [&](TComponent*, bool&) {
      Title->Caption = changes && QR->PageNumber() > 1 ? "Martes" : "Lunes";
    };
    ASSERT_TRUE(QR->Prepare());
    std::string expected = "Lunes,P.: 1\n";
    for (int i = 1; i <= 8; ++i) {
      if (i == 7 && changes) expected += "Martes,P.: 2\n";
      expected += "Row " + std::to_string(i) + ",\"Año, nuevo\"\n";
    }
    EXPECT_EQ(PagesAsCsv(QR->Pages()), expected);
  }
}

// Captions under a heading in one band: each printed line its own line, so
// the captions line up with the data and never mix with the heading.
TEST_F(ReportOutputTest, ABandOfSeveralPrintedLinesGivesALineEach) {
  RowCount = 1;
  NewLabel("LabDate", Header, 50, 0, "13/12/2026");
  NewLabel("LabN", Header, 0, 8, "N");
  NewLabel("LabAsig", Header, 40, 8, "Asig");
  NewLabel("LabProf", Header, 60, 8, "Prof");
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(PagesAsCsv(QR->Pages()), "Title,13/12/2026,\nN,Asig,Prof\nRow 1,\"Año, nuevo\",\n");
  std::istringstream text(PagesAsText(QR->Pages()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].find("Title"), std::string::npos);
  EXPECT_EQ(lines[1].find("N"), lines[0].find("Title"));
}

// A week grid as a timetable draws it: a heading of day names over framed
// day cells, each lesson two texts inside its cell, one day free. Each
// day's texts make one field under its name, the free day an empty one.
TEST_F(ReportOutputTest, CsvOfATableHasOneFieldPerColumn) {
  RowCount = 2;
  RowLabel->SetWidth(12);
  Title->Enabled = false;
  static_cast<TReportLabel*>(form.FindComponent("LabName"))->Enabled = false;
  const char* days[] = {"Lunes", "Martes", "Jueves"};
  for (int d = 0; d < 3; ++d) {
    NewLabel("LabDia", Header, 15 + 20 * d, 8, days[d])->SetWidth(18);
    auto* cell = NewLabel("DayCell", Detail, 15 + 20 * d, 0, "");
    cell->SetWidth(18);
    cell->Transparent = true;
    cell->Frame.DrawTop = cell->Frame.DrawBottom = cell->Frame.DrawLeft = cell->Frame.DrawRight = true;
    if (d == 1) continue;  // Tuesday is free
    for (const auto& [left, text] : {std::pair{1, "LEN"}, std::pair{10, d ? "1EB" : "1ED"}}) {
      auto* item = NewLabel("Item", Detail, 15 + 20 * d + left, 1, text);
      item->SetWidth(7);
      item->Transparent = true;
    }
  }
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(PagesAsCsv(QR->Pages()), ",Lunes,Martes,Jueves\nRow 1,LEN 1ED,,LEN 1EB\nRow 2,LEN 1ED,,LEN 1EB\n");
}

// A timetable's labels and day names start with a blank and its last day
// is free: each field without the blanks, and every line as many fields
// as the table has columns.
TEST_F(ReportOutputTest, CsvOfATableHasEveryColumnOnEveryLineWithoutBlanksAroundTexts) {
  RowCount = 2;
  RowLabel->SetWidth(12);
  Title->Enabled = false;
  static_cast<TReportLabel*>(form.FindComponent("LabName"))->Enabled = false;
  Detail->BeforePrint = [this](TComponent*, bool&) { RowLabel->Caption = " " + RowLabel->Caption + " "; };
  const char* days[] = {" Lunes", " Martes", " Jueves"};
  for (int d = 0; d < 3; ++d) {
    NewLabel("LabDia", Header, 15 + 20 * d, 8, days[d])->SetWidth(18);
    auto* cell = NewLabel("DayCell", Detail, 15 + 20 * d, 0, "");
    cell->SetWidth(18);
    cell->Transparent = true;
    cell->Frame.DrawTop = cell->Frame.DrawBottom = cell->Frame.DrawLeft = cell->Frame.DrawRight = true;
    if (d == 2) continue;  // Thursday is free
    auto* item = NewLabel("Item", Detail, 15 + 20 * d + 1, 1, " LEN ");
    item->SetWidth(16);
    item->Transparent = true;
  }
  ASSERT_TRUE(QR->Prepare());
  EXPECT_EQ(PagesAsCsv(QR->Pages()), ",Lunes,Martes,Jueves\nRow 1,LEN,LEN,\nRow 2,LEN,LEN,\n");
}

// The CSV holds the data, not the paper: a text cut by its width whole,
// and a text laid out past the paper, which no paper shows.
TEST_F(ReportOutputTest, TheCsvTakesTextsWholeAndWhatLiesPastThePaper) {
  RowCount = 1;
  auto* name = static_cast<TReportLabel*>(form.FindComponent("LabName"));
  name->AutoSize = false;
  name->WordWrap = false;
  name->SetWidth(6);
  name->Caption = "Miercoles (12.0)";
  auto* past = NewLabel("LabPast", Detail, 95, 0, "Viernes");
  past->OffPaper = true;
  ASSERT_TRUE(QR->Prepare());
  const TPlacedItem& cut = *QR->Pages()[0].Named("LabName")[0];
  ASSERT_NE(cut.Text(), "Miercoles (12.0)");
  EXPECT_EQ(cut.WholeText(), "Miercoles (12.0)");
  EXPECT_EQ(PagesAsCsv(QR->Pages()), "Title,,\nRow 1,Miercoles (12.0),Viernes\n");
  const std::string text = PagesAsText(QR->Pages());
  EXPECT_NE(text.find(cut.Text()), std::string::npos);
  EXPECT_EQ(text.find("Miercoles (12.0)"), std::string::npos);
  EXPECT_EQ(text.find("Viernes"), std::string::npos);
  const std::string pdf = folder.Path() + "/past.pdf";
  ASSERT_TRUE(SavePagesAsPdf(QR->Pages(), pdf, "past"));
  const std::string printed = PdfText(pdf);
  EXPECT_NE(printed.find("Row 1"), std::string::npos);
  EXPECT_EQ(printed.find("Viernes"), std::string::npos);
}

TEST_F(ReportOutputTest, TextPutsEachTextAtItsCharacterColumn) {
  ASSERT_TRUE(QR->Prepare());
  const std::string text = PagesAsText(QR->Pages());
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 11u);  // 2 headers, 8 rows, the page break
  EXPECT_EQ(lines[7], "\f");
  const std::size_t rowColumn = lines[1].find("Row 1");
  const std::size_t nameColumn = lines[1].find("Año");
  EXPECT_GT(rowColumn, 0u);  // the margin counts
  EXPECT_GT(nameColumn, rowColumn + 10);
  EXPECT_EQ(lines[9].find("Row 7"), rowColumn);
  EXPECT_EQ(lines[9].find("Año"), nameColumn);
}

TEST_F(ReportOutputTest, PdfHasOnePagePerModelPage) {
  const std::string path = folder.Path() + "/report.pdf";
  ASSERT_TRUE(QR->SaveToFile(path));
  const std::string text = PdfText(path);
  // pdftotext ends every page with a form feed
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  const std::string secondPage = text.substr(text.find('\f'));
  EXPECT_NE(text.find("Row 6"), std::string::npos);
  EXPECT_EQ(secondPage.find("Row 6"), std::string::npos);
  EXPECT_NE(secondPage.find("Row 8"), std::string::npos);
  EXPECT_NE(secondPage.find("Title"), std::string::npos);
  EXPECT_NE(text.find("Año, nuevo"), std::string::npos);
}

TEST_F(ReportOutputTest, AFailedSaveSaysSo) {
  const std::string path = folder.Path() + "/missing/report.csv";
  EXPECT_FALSE(QR->SaveToFile(path));
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find(path), std::string::npos);
  EXPECT_FALSE(QR->SaveToFile(folder.Path() + "/missing/report.pdf"));
  EXPECT_EQ(Application->MessageBoxes.size(), 2u);
}

TEST_F(ReportOutputTest, PreviewPagesThroughAndSavesAndPrints) {
  const std::string csv = folder.Path() + "/saved";  // no extension: the filter's
  const std::string printed = folder.Path() + "/printed.pdf";
  DialogAnswers = {Answer(true, csv), Answer(true, printed)};
  std::vector<int> shownPages;
  bool afterPreview = false;
  QR->AfterPreview = [&](TComponent*) { afterPreview = true; };
  Application->OnModalShow = [&](TForm& form) {
    auto& preview = dynamic_cast<TReportPreview&>(form);
    EXPECT_EQ(preview.WindowState(), wsMaximized);
    EXPECT_FALSE(preview.BAnterior->Enabled());
    Click(form, "BUltima");
    shownPages.push_back(preview.PageIndex());
    EXPECT_FALSE(preview.BSiguiente->Enabled());
    Click(form, "BAnterior");
    shownPages.push_back(preview.PageIndex());
    EXPECT_EQ(preview.LabelPagina->Caption(), SourceText("Página 1 / 2"));
    Click(form, "BAmpliar");
    EXPECT_GT(preview.ZoomPercent(), 100);
    Click(form, "BGuardar");
    Click(form, "BImprimir");
    Click(form, "BCerrar");
  };
  QR->PreviewModal();
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"TReportPreview"}));
  EXPECT_EQ(shownPages, (std::vector<int>{1, 0}));
  EXPECT_TRUE(afterPreview);
  EXPECT_EQ(DialogsShown, (std::vector<std::string>{"TSaveDialog", "TPrintDialog"}));
  EXPECT_EQ(ReadFile(csv + ".pdf").substr(0, 5), "%PDF-");
  const std::string printedText = PdfText(printed);
  EXPECT_EQ(std::count(printedText.begin(), printedText.end(), '\f'), 2);
}

TEST_F(ReportOutputTest, CancelledPrintDialogPrintsNothing) {
  DialogAnswers = {Answer(false, "")};
  EXPECT_FALSE(QR->Print());
  EXPECT_FALSE(QR->Print());  // no answer left: cancelled too
  EXPECT_EQ(DialogsShown, (std::vector<std::string>{"TPrintDialog", "TPrintDialog"}));
}

#ifdef MIRTAL_SCREENSHOTS
TEST_F(ReportOutputTest, PreviewScreenshot) {
  auto* shape = new TReportShape(&form);
  shape->SetParent(Detail);
  shape->SetBounds(30, 1, 8, 8);
  shape->Brush = {clYellow, bsFDiagonal};
  Detail->Frame.DrawBottom = true;
  QR->PreviewMaximized = false;
  Application->OnModalShow = [](TForm& form) {
    form.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TReportPreview.png");
  };
  QR->PreviewModal();
}
#endif

}  // namespace
