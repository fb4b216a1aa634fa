/*
 * Links a band to its report on both sides and keeps its items in paint order, with the height
 * held in report pixels and converted through the report when there is one.
 */
#include "platform/reports/report_bands.h"

#include <algorithm>

#include "platform/reports/report.h"
#include "platform/reports/report_items.h"

TReportBand::TReportBand(TComponent* owner, TBandType type) : TComponent(owner), type_(type) {}

TReportBand::~TReportBand() {
  for (TReportItem* item : items_) item->SetParent(nullptr);
  if (report_) report_->RemoveBand(this);
}

void TReportBand::SetReport(TReport* report) {
  if (report_ == report) return;
  if (report_) report_->RemoveBand(this);
  report_ = report;
  if (report_) report_->AddBand(this);
}

double TReportBand::Height() const { return report_ ? report_->ToUnits(height_) : height_; }
// Without a report the value is stored as it stands and counts as report pixels from then on.
void TReportBand::SetHeight(double height) { height_ = report_ ? report_->FromUnits(height) : height; }
double TReportBand::Width() const {
  if (!report_) return 0;
  return type_ == rbPageHeader || type_ == rbPageFooter ? report_->PrintableWidth() : report_->ColumnWidth();
}

void TReportBand::AddItem(TReportItem* item) { items_.push_back(item); }

void TReportBand::RemoveItem(TReportItem* item) { std::erase(items_, item); }

// The item painted last lies on top, so the front is the end of the list.
void TReportBand::MoveItem(TReportItem* item, bool toFront) {
  RemoveItem(item);
  if (toFront)
    items_.push_back(item);
  else
    items_.insert(items_.begin(), item);
}

TReportSubDetail::TReportSubDetail(TComponent* owner) : TReportBand(owner, rbSubDetail) {}
