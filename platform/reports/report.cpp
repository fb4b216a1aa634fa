/*
 * Keeps a report's page settings and bands, and builds one set of pages that preview, print and
 * save share. Lengths are stored in report pixels and converted to the chosen units on the way in
 * and out. Prepare runs the layout through a run object that lives only for that call and carries
 * the page and column requests and the counters. The output calls prepare only the first time, so
 * later changes to bands or data need another Prepare.
 */
#include "platform/reports/report.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_output.h"
#include "platform/reports/report_preview.h"
#include "platform/reports/report_run.h"
#include "platform/reports/report_text.h"

namespace {
constexpr double A4Width = 210, A4Length = 297, A3Width = 297, A3Length = 420;  // mm
}  // namespace

TReport::TReport(TComponent* owner)
    : TComponent(owner), width_(A4Width * ReportPixelsPerMm), length_(A4Length * ReportPixelsPerMm) {}

TReport::~TReport() {
  // Walks a copy, so a band that leaves through RemoveBand while being detached cannot upset the
  // loop.
  const std::vector<TReportBand*> bands = bands_;
  for (TReportBand* band : bands) band->SetReport(nullptr);
}

double TReport::PageWidth() const {
  if (PaperSize == psCustom) return ToUnits(width_);
  // Landscape swaps the sides: A4 is 210 mm wide in portrait, 297 in landscape.
  const double mm = PaperSize == psA3 ? (Orientation == poPortrait ? A3Width : A3Length)
                                      : (Orientation == poPortrait ? A4Width : A4Length);
  return ToUnits(mm * ReportPixelsPerMm);
}

double TReport::PageLength() const {
  if (PaperSize == psCustom) return ToUnits(length_);
  const double mm = PaperSize == psA3 ? (Orientation == poPortrait ? A3Length : A3Width)
                                      : (Orientation == poPortrait ? A4Length : A4Width);
  return ToUnits(mm * ReportPixelsPerMm);
}

void TReport::SetPageWidth(double width) {
  // Fixes the other side while PaperSize still names the old paper; once it is psCustom,
  // PageLength reads length_ itself. A3 portrait set to 200 mm wide thus stays 420 mm long.
  length_ = FromUnits(PageLength());
  width_ = FromUnits(width);
  PaperSize = psCustom;
}

void TReport::SetPageLength(double length) {
  width_ = FromUnits(PageWidth());
  length_ = FromUnits(length);
  PaperSize = psCustom;
}

double TReport::PrintableWidth() const { return PageWidth() - LeftMargin() - RightMargin(); }
double TReport::ColumnWidth() const { return PrintableWidth() / std::max(1, Columns); }

double TReport::ToUnits(double pixels) const {
  return units_ == ruMillimetres ? pixels / ReportPixelsPerMm : pixels;
}

double TReport::FromUnits(double value) const {
  return units_ == ruMillimetres ? value * ReportPixelsPerMm : value;
}

void TReport::NewPage() {
  // Only leaves a request with the run; with no run going on, the call does nothing.
  if (run_) run_->PageAsked = true;
}

void TReport::NewColumn() {
  if (run_) run_->ColumnAsked = true;
}

int TReport::PageNumber() const { return run_ ? run_->PageNumber : 0; }
int TReport::RecordNumber() const { return run_ ? run_->RecordNumber : 0; }

double TReport::TextWidth(const TFont& font, const std::string& text) const {
  return ToUnits(TextWidthPixels(font, text));
}

double TReport::LongestWordWidth(const TFont& font, const std::string& text) const {
  double widest = 0;
  std::string::size_type start = 0;
  while (start < text.size()) {
    // The last word has no separator after it, so npos is cut down to the text's size. Two
    // separators in a row give an empty word, which cannot widen the result.
    const auto end = std::min(text.find_first_of(" \r\n", start), text.size());
    widest = std::max(widest, TextWidthPixels(font, text.substr(start, end - start)));
    start = end + 1;
  }
  return ToUnits(widest);
}

double TReport::TextHeight(const TFont& font, const std::string&) const {
  return ToUnits(LineHeightPixels(font));
}

void TReport::AddBand(TReportBand* band) { bands_.push_back(band); }
void TReport::RemoveBand(TReportBand* band) { std::erase(bands_, band); }

bool TReport::Prepare() {
  pages_.clear();
  // Set before BeforePrint can refuse, so a refused report counts as prepared: Print then returns
  // false without asking again.
  prepared_ = true;
  bool print = true;
  if (BeforePrint) BeforePrint(this, print);
  if (!print) return false;
  run_ = std::make_unique<TReportRun>(*this, pages_);
  run_->Execute();
  // The count belongs to the run, so it is read before the reset.
  if (!PrintIfEmpty && run_->DetailsPrinted == 0) pages_.clear();
  run_.reset();
  return !pages_.empty();
}

void TReport::PreviewModal() {
  if (!prepared_) Prepare();
  // Without pages no window opens, and AfterPreview does not run either.
  if (pages_.empty()) return;
  TReportPreview preview(nullptr, pages_, ReportTitle, PreviewMaximized);
  preview.ShowModal();
  if (AfterPreview) AfterPreview(this);
}

bool TReport::Print() {
  if (!prepared_) Prepare();
  return !pages_.empty() && PrintPages(pages_, ReportTitle);
}

bool TReport::SaveToFile(const std::string& path) {
  if (!prepared_) Prepare();
  return SavePages(pages_, path, ReportTitle);
}
