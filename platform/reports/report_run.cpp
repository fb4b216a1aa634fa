/*
 * Builds a report's pages row by row. Execute opens the first page, PrintRows feeds the rows to
 * PrintRow, and PrintBand settles the breaks before Lay turns the band's items into placed ones
 * and Emit puts them on the last page of pages_. The cursor they share is y_, column_ and bottom_;
 * StartPage sets it up, and only PrintBand marks the column and page as in use. PageAsked and
 * ColumnAsked are set from outside and wait for the next band that prints.
 */
#include "platform/reports/report_run.h"

#include <algorithm>
#include <string>

#include "platform/db/table.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_expression.h"
#include "platform/reports/report_items.h"
#include "platform/reports/report_text.h"

namespace {

TPlacedKind KindOf(const TReportItem& item) {
  if (dynamic_cast<const TReportLabel*>(&item)) return pkLabel;
  if (dynamic_cast<const TReportDataText*>(&item)) return pkDataText;
  if (dynamic_cast<const TReportExpression*>(&item)) return pkExpression;
  if (dynamic_cast<const TReportSystemData*>(&item)) return pkSystemData;
  if (dynamic_cast<const TReportMemo*>(&item)) return pkMemo;
  // Whatever matches no test counts as a shape, and LayItem then casts it to TReportShape, so a
  // new item class needs its own test here.
  return pkShape;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

std::string DataFieldText(const TReportDataText& item) {
  if (!item.DataSet || !item.DataSet->Active()) return "";
  const TField* field = item.DataSet->FindField(item.DataField);
  return field ? field->AsString() : "";
}

// Lines below the rectangle are dropped (the first one stays) and each
// line is cut at its width, so every output shows the same text.
void CutLines(TPlacedItem& placed, double lineHeight) {
  // A rectangle 40 high with 16 pixel lines gives 2.51, so 2 lines stay. The 0.01 makes up for
  // rounding when the height is an exact multiple of the line height, as after AutoStretch.
  const auto fit = static_cast<std::size_t>(std::max(1.0, placed.Rect.Height / lineHeight + 0.01));
  if (placed.Lines.size() > fit) placed.Lines.resize(fit);
  for (std::string& line : placed.Lines) line = CutToWidth(placed.Font, line, placed.Rect.Width + 0.5);
}

// The width follows the text, kept inside the band unless it lies past
// the paper.
void AutoSizeWidth(TPlacedItem& placed, TAlignment alignment, double bandWidth) {
  double width = 0;
  for (const std::string& line : placed.Lines) width = std::max(width, TextWidthPixels(placed.Font, line));
  // With Left 100, Width 50 and a text 80 wide, grow is 30: right alignment moves Left to 70 and
  // keeps the right edge at 150, centring moves it to 85.
  const double grow = width - placed.Rect.Width;
  if (alignment == taRightJustify)
    placed.Rect.Left -= grow;
  else if (alignment == taCenter)
    placed.Rect.Left -= grow / 2;
  placed.Rect.Width = width;
  if (!placed.OffPaper) placed.Rect.Left = std::max(0.0, std::min(placed.Rect.Left, bandWidth - width));
}

}  // namespace

TReportRun::TReportRun(TReport& report, TReportPages& pages) : report_(report), pages_(pages) {}

void TReportRun::Execute() {
  StartPage();
  PrintRows();
  FinishPage(true);
}

void TReportRun::PrintRows() {
  if (TTable* data = report_.DataSet) {
    // A data set that is assigned but closed prints no rows, and OnNeedData is not asked in its
    // place.
    if (!data->Active()) return;
    for (data->First(); !data->Eof(); data->Next()) PrintRow();
  } else if (report_.OnNeedData) {
    for (;;) {
      // Reset for each call, so a handler that leaves more untouched ends the rows.
      bool more = false;
      report_.OnNeedData(&report_, more);
      if (!more) return;
      PrintRow();
    }
  } else {
    PrintRow();
  }
}

void TReportRun::PrintRow() {
  // Counts the rows read, also those a BeforePrint turns down; DetailsPrinted counts those whose
  // detail bands all printed.
  ++RecordNumber;
  bool printed = true;
  // PrintBand stands before the &&, so the remaining detail bands are still tried after one was
  // declined.
  for (TReportBand* band : report_.Bands())
    if (band->BandType() == rbDetail) printed = PrintBand(*band) && printed;
  if (printed) ++DetailsPrinted;
  if (!printed) return;
  for (TReportBand* band : report_.Bands())
    if (band->BandType() == rbSubDetail) PrintSubDetail(static_cast<TReportSubDetail&>(*band));
}

void TReportRun::PrintSubDetail(TReportSubDetail& band) {
  int rows = 0;
  if (TTable* data = band.DataSet) {
    if (data->Active())
      for (data->First(); !data->Eof(); data->Next()) rows += PrintBand(band);
  } else if (band.OnNeedData) {
    for (;;) {
      bool more = false;
      band.OnNeedData(&band, more);
      if (!more) break;
      rows += PrintBand(band);
    }
  }
  // The footer follows rows that printed, not rows read: if BeforePrint declines each one, rows
  // stays 0 and only PrintIfEmpty brings the footer.
  if (band.FooterBand && (rows > 0 || band.PrintIfEmpty)) PrintBand(*band.FooterBand);
}

bool TReportRun::PrintBand(TReportBand& band) {
  if (!band.Enabled) return false;
  bool print = true;
  // Runs before the layout, so what the handler changes in the band shows in this print. A band
  // declined here leaves an asked break pending for the next one.
  if (band.BeforePrint) band.BeforePrint(&band, print);
  if (!print) return false;
  // On an empty page the break is already met, and breaking again would leave a blank page. A page
  // break also uses up an asked column break.
  if ((band.ForceNewPage || PageAsked) && !pageEmpty_) {
    FinishPage(false);
    StartPage();
  } else if ((band.ForceNewColumn || ColumnAsked) && !columnEmpty_) {
    NextColumn();
  }
  PageAsked = ColumnAsked = false;
  const double width = report_.FromUnits(report_.ColumnWidth());
  double height = band.HeightPixels();
  std::vector<TPlacedItem> items = Lay(band, width, height);
  // With y_ 900, height 150 and bottom_ 1000 the band moves on. In an empty column it prints even
  // if too tall, since moving on would leave that column blank.
  if (y_ + height > bottom_ + 0.01 && !columnEmpty_) {
    NextColumn();
    // Lay only ever raises height, so it has to start again from the band's own.
    height = band.HeightPixels();
    items = Lay(band, width, height);  // page numbers as on the page it moved to
  }
  Emit(band, items, {ColumnLeft(), y_, width, height});
  y_ += height;
  columnEmpty_ = pageEmpty_ = false;
  return true;
}

void TReportRun::StartPage() {
  TReportPage page;
  page.Width = report_.FromUnits(report_.PageWidth());
  page.Length = report_.FromUnits(report_.PageLength());
  pages_.push_back(std::move(page));
  ++PageNumber;
  column_ = 0;
  columnEmpty_ = pageEmpty_ = true;
  // The handler can still change margins, header and footer for this page, as they are read below;
  // the page size is already taken.
  if (report_.OnStartPage) report_.OnStartPage(&report_);
  y_ = report_.FromUnits(report_.TopMargin());
  const TReportBand* footer = FirstBand(rbPageFooter);
  // The footer's room is kept free even when its BeforePrint later declines it: a page 1100 long
  // with margin 40 and footer 60 gives 1000.
  bottom_ = pages_.back().Length - report_.FromUnits(report_.BottomMargin()) -
            (footer && footer->Enabled ? footer->HeightPixels() : 0);
  TReportBand* header = FirstBand(rbPageHeader);
  if (header && header->Enabled && (PageNumber > 1 || report_.FirstPageHeader)) {
    bool print = true;
    if (header->BeforePrint) header->BeforePrint(header, print);
    if (print) Place(*header, report_.FromUnits(report_.LeftMargin()), y_, report_.FromUnits(report_.PrintableWidth()));
  }
  columnTop_ = y_;
}

void TReportRun::FinishPage(bool last) {
  TReportBand* footer = FirstBand(rbPageFooter);
  if (!footer || !footer->Enabled || (last && !report_.LastPageFooter)) return;
  bool print = true;
  if (footer->BeforePrint) footer->BeforePrint(footer, print);
  if (!print) return;
  y_ = pages_.back().Length - report_.FromUnits(report_.BottomMargin()) - footer->HeightPixels();
  Place(*footer, report_.FromUnits(report_.LeftMargin()), y_, report_.FromUnits(report_.PrintableWidth()));
}

void TReportRun::NextColumn() {
  // Columns below 1 count as one. With two, column 0 moves on to column 1 under the same page
  // header, and column 1 moves on to a new page.
  if (column_ + 1 < std::max(1, report_.Columns)) {
    ++column_;
    y_ = columnTop_;
    columnEmpty_ = true;
  } else {
    FinishPage(false);
    StartPage();
  }
}

// Page header and footer: placed where they stand, whatever the columns.
void TReportRun::Place(TReportBand& band, double left, double top, double width) {
  double height = band.HeightPixels();
  std::vector<TPlacedItem> items = Lay(band, width, height);
  Emit(band, items, {left, top, width, height});
  y_ = top + height;
}

void TReportRun::Emit(const TReportBand& band, std::vector<TPlacedItem>& items, const TReportRect& at) {
  TReportPage& page = pages_.back();
  TPlacedItem frame;
  frame.Kind = pkBand;
  frame.Name = band.Name;
  frame.Band = page.BandCount++;
  frame.Rect = at;
  frame.Brush = {band.Color, bsSolid};
  frame.Background = band.Color;
  frame.Frame = band.Frame;
  frame.EveryPage = band.BandType() == rbPageHeader || band.BandType() == rbPageFooter;
  // Goes in ahead of the items, so that the band's colour is painted beneath them.
  page.Items.push_back(frame);
  for (TPlacedItem& item : items) {
    item.Band = frame.Band;
    item.Rect.Left += at.Left;
    item.Rect.Top += at.Top;
    page.Items.push_back(std::move(item));
  }
}

// The band's enabled items as they print, relative to the band; height
// grows to items that stretch.
std::vector<TPlacedItem> TReportRun::Lay(TReportBand& band, double width, double& height) {
  TTable* bandData = band.BandType() == rbSubDetail ? static_cast<TReportSubDetail&>(band).DataSet : nullptr;
  std::vector<TPlacedItem> items;
  for (TReportItem* item : band.Items()) {
    if (!item->Enabled) continue;
    items.push_back(LayItem(*item, bandData ? bandData : report_.DataSet, width));
    if (item->AutoStretch) height = std::max(height, items.back().Rect.Bottom());
  }
  return items;
}

TPlacedItem TReportRun::LayItem(TReportItem& item, TTable* data, double bandWidth) {
  TPlacedItem placed;
  placed.Kind = KindOf(item);
  placed.Name = item.Name;
  placed.Rect = item.BoundsPixels();
  placed.Font = item.ParentFont() ? report_.Font : item.Font();
  placed.Alignment = item.Alignment;
  placed.Background = item.Transparent ? clNone : item.Color;
  placed.Frame = item.Frame;
  placed.OffPaper = item.OffPaper;
  if (placed.Kind == pkShape) {
    const auto& shape = static_cast<const TReportShape&>(item);
    placed.Brush = shape.Brush;
    placed.Pen = shape.Pen;
    placed.Background = clNone;
    return placed;
  }
  const std::string text = ItemText(item, placed.Kind, data);
  const bool wrap = item.WordWrap && !item.AutoSize;
  placed.Lines = BreakLines(placed.Font, text, placed.Rect.Width, wrap, &placed.BrokenWords);
  if (item.AutoSize) AutoSizeWidth(placed, item.Alignment, bandWidth);
  const double lineHeight = LineHeightPixels(placed.Font);
  if (item.AutoStretch) placed.Rect.Height = std::max(placed.Rect.Height, lineHeight * placed.Lines.size());
  // Keeps the full text from before the cut; it is cleared again below when nothing was lost, so a
  // filled Whole marks a text cut short.
  placed.Whole = placed.Text();
  CutLines(placed, lineHeight);
  if (placed.Whole == placed.Text()) placed.Whole.clear();
  return placed;
}

std::string TReportRun::ItemText(const TReportItem& item, TPlacedKind kind, TTable* data) const {
  switch (kind) {
    case pkLabel:
      return static_cast<const TReportLabel&>(item).Caption;
    case pkDataText:
      return DataFieldText(static_cast<const TReportDataText&>(item));
    case pkExpression:
      return EvaluateExpression(static_cast<const TReportExpression&>(item).Expression, data, item.Owner());
    case pkSystemData:
      return SystemDataText(static_cast<const TReportSystemData&>(item));
    case pkMemo:
      return JoinLines(static_cast<const TReportMemo&>(item).Lines);
    default:
      return "";
  }
}

std::string TReportRun::SystemDataText(const TReportSystemData& item) const {
  switch (item.Data) {
    case sdPageNumber:
      return item.Text + std::to_string(PageNumber);
    case sdRecordNumber:
      return item.Text + std::to_string(RecordNumber);
    case sdDate:
      return item.Text + ReportDate();
    case sdTime:
      return item.Text + ReportTime();
    default:
      return item.Text + ReportDate() + " " + ReportTime();
  }
}

// Only the first band of a type counts, so a second page header is passed over.
TReportBand* TReportRun::FirstBand(int type) const {
  for (TReportBand* band : report_.Bands())
    if (band->BandType() == type) return band;
  return nullptr;
}

double TReportRun::ColumnLeft() const {
  return report_.FromUnits(report_.LeftMargin()) + column_ * report_.FromUnits(report_.ColumnWidth());
}
