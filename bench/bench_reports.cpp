// The report engine at the size of a large overview printout: 120 rows of
// 140 cells, each cell 4 lines of 11 labels and a shape per line, about a
// third of the cells filled; A3 landscape. Times laying the pages out and
// writing them as PDF, CSV and text into the current folder
// (bench_reports.pdf, .csv, .txt).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "platform/reports/report_output.h"

namespace {

// These sizes give 140 * 4 = 560 shapes and 560 * 11 = 6160 labels, reused for each of the 120
// rows.
constexpr int kRows = 120;
constexpr int kCells = 140;
constexpr int kLines = 4;
constexpr int kItems = 11;

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// form is declared first because members are initialised in that order and the report and band are
// constructed with its address.
struct TOverview {
  TComponent form;
  TReport* report = new TReport(&form);
  TReportBand* detail = new TReportBand(&form, rbDetail);
  std::vector<TReportLabel*> labels;  // cell, line, item
  std::vector<TReportShape*> shapes;  // cell, line
  int row = 0;

  // Paper, orientation and margins are set before PrintableWidth is read, since the cell width
  // depends on them. The items are created once, in the cell, line, item order that Fill's index
  // arithmetic relies on.
  TOverview() {
    report->SetUnits(ruPixels);
    report->PaperSize = psA3;
    report->Orientation = poLandscape;
    report->SetTopMargin(20);
    report->SetLeftMargin(20);
    report->SetRightMargin(20);
    report->SetBottomMargin(20);
    detail->SetReport(report);
    detail->SetHeight(kLines * 14);
    const double cellWidth = report->PrintableWidth() / kCells;
    for (int c = 0; c < kCells; ++c)
      for (int l = 0; l < kLines; ++l) {
        auto* shape = new TReportShape(&form);
        shape->SetParent(detail);
        shape->SetBounds(c * cellWidth, l * 14, cellWidth, 14);
        shapes.push_back(shape);
        for (int i = 0; i < kItems; ++i) {
          auto* label = new TReportLabel(&form);
          label->SetParent(detail);
          label->AutoSize = false;
          label->Transparent = true;
          // All eleven labels of a line share the bounds of its shape, so they lie on top of each
          // other.
          label->SetBounds(c * cellWidth, l * 14, cellWidth, 14);
          labels.push_back(label);
        }
      }
    // Supplies rows 0 to 119, then reports no more. row is not set back, so a second Prepare on
    // this object would get no data. The lambda keeps this, so the object must stay where it is.
    report->OnNeedData = [this](TComponent*, bool& more) {
      more = row < kRows;
      if (more) Fill(row++);
    };
  }

  // Overwrites the same items for each row, so Enabled is assigned in both directions; otherwise a
  // cell would keep the previous row's state.
  void Fill(int r) {
    for (int c = 0; c < kCells; ++c)
      for (int l = 0; l < kLines; ++l) {
        const bool filled = (c + r + l) % 3 == 0;
        shapes[c * kLines + l]->Enabled = filled;
        shapes[c * kLines + l]->Brush = {0x80FF80, static_cast<TBrushStyle>((c + l) % 8)};
        for (int i = 0; i < kItems; ++i) {
          TReportLabel* label = labels[(c * kLines + l) * kItems + i];
          // A filled line enables its shape and three of its eleven labels. Captions are set on
          // the disabled ones too, so that work is part of the layout time.
          label->Enabled = filled && i < 3;
          label->Caption = std::to_string(i);
        }
      }
  }
};

}  // namespace

int main() {
  TOverview overview;
  auto start = TClock::now();
  overview.report->Prepare();
  const double layMs = MillisecondsSince(start);
  // The three writers below share these finished pages, so their times contain no layout work.
  // Prepare has to run first.
  const TReportPages& pages = overview.report->Pages();
  std::size_t placed = 0;
  for (const TReportPage& page : pages) placed += page.Items.size();
  std::printf("layout: %d rows, %zu pages, %zu placed items, %.0f ms\n", kRows, pages.size(), placed, layMs);
  start = TClock::now();
  SavePagesAsPdf(pages, "bench_reports.pdf", "bench");
  std::printf("pdf: %.0f ms\n", MillisecondsSince(start));
  start = TClock::now();
  SavePagesAsCsv(pages, "bench_reports.csv");
  std::printf("csv: %.0f ms\n", MillisecondsSince(start));
  start = TClock::now();
  SavePagesAsText(pages, "bench_reports.txt");
  std::printf("text: %.0f ms\n", MillisecondsSince(start));
}
