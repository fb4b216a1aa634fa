/*
 * Keeps an item's geometry, its font state and its link to a band. The geometry is held in report
 * pixels, and the getters and setters convert it through the parent band's report. The band needs
 * its report before the item's geometry is set, or the values are taken as pixels.
 */
#include "platform/reports/report_items.h"

#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"

TReportItem::TReportItem(TComponent* owner) : TComponent(owner) {
  // A change to the item's own font ends the use of the report's font until SetParentFont(true).
  font_.OnChange = [this] { parentFont_ = false; };
}

TReportItem::~TReportItem() {
  if (parent_) parent_->RemoveItem(this);
}

void TReportItem::SetParent(TReportBand* band) {
  if (parent_ == band) return;
  if (parent_) parent_->RemoveItem(this);
  parent_ = band;
  if (parent_) parent_->AddItem(this);
}

// Without a report the values are report pixels.
double TReportItem::ToUnits(double pixels) const {
  return parent_ && parent_->Report() ? parent_->Report()->ToUnits(pixels) : pixels;
}

double TReportItem::FromUnits(double value) const {
  return parent_ && parent_->Report() ? parent_->Report()->FromUnits(value) : value;
}

double TReportItem::Left() const { return ToUnits(bounds_.Left); }
double TReportItem::Top() const { return ToUnits(bounds_.Top); }
double TReportItem::Width() const { return ToUnits(bounds_.Width); }
double TReportItem::Height() const { return ToUnits(bounds_.Height); }
// With no report, SetLeft(10) stores 10 pixels; once there is one, Left() converts those pixels to
// units and need not give 10 back.
void TReportItem::SetLeft(double v) { bounds_.Left = FromUnits(v); }
void TReportItem::SetTop(double v) { bounds_.Top = FromUnits(v); }
void TReportItem::SetWidth(double v) { bounds_.Width = FromUnits(v); }
void TReportItem::SetHeight(double v) { bounds_.Height = FromUnits(v); }

void TReportItem::SetBounds(double left, double top, double width, double height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

void TReportItem::BringToFront() {
  if (parent_) parent_->MoveItem(this, true);
}

void TReportItem::SendToBack() {
  if (parent_) parent_->MoveItem(this, false);
}

TReportShape::TReportShape(TComponent* owner) : TReportItem(owner) {
  AutoSize = false;
}
