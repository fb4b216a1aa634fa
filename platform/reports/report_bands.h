// The bands of a report. A band belongs to the report given as its parent
// (SetReport) and is owned by its owner, usually the report form; its items
// are those given it as their parent, in paint order.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/reports/report_types.h"

class TReport;
class TReportItem;
class TTable;

using TBandBeforePrintEvent = std::function<void(TComponent* Sender, bool& PrintBand)>;
using TBandNeedDataEvent = std::function<void(TComponent* Sender, bool& MoreData)>;

class TReportBand : public TComponent {
 public:
  explicit TReportBand(TComponent* owner, TBandType type = rbDetail);
  ~TReportBand() override;

  TReport* Report() const { return report_; }
  void SetReport(TReport* report);
  TBandType BandType() const { return type_; }

  // In the report's Units. BeforePrint may change it for the band printed.
  double Height() const;
  void SetHeight(double height);
  double Width() const;  // the report's column width
  TColor Color = clWhite;
  TReportFrame Frame;  // DrawBottom: a line along the bottom edge
  bool ForceNewPage = false;
  bool ForceNewColumn = false;
  bool Enabled = true;
  // Runs before each print of the band; it may change the band's height
  // and its items, or say the band does not print.
  TBandBeforePrintEvent BeforePrint;

  const std::vector<TReportItem*>& Items() const { return items_; }

  // Engine internals.
  double HeightPixels() const { return height_; }
  void SetHeightPixels(double pixels) { height_ = pixels; }
  void AddItem(TReportItem* item);
  void RemoveItem(TReportItem* item);
  void MoveItem(TReportItem* item, bool toFront);

 private:
  TBandType type_;
  TReport* report_ = nullptr;
  double height_ = 0;  // report pixels
  std::vector<TReportItem*> items_;
};

// Rows printed under each detail row of its master: those of DataSet (held
// to the master's row by the data set's own master link), or those that
// OnNeedData gives while it says there are more. FooterBand follows the
// rows; with PrintIfEmpty it prints when there are none too.
class TReportSubDetail : public TReportBand {
 public:
  explicit TReportSubDetail(TComponent* owner);

  TReport* Master() const { return Report(); }
  TTable* DataSet = nullptr;
  TBandNeedDataEvent OnNeedData;
  bool PrintIfEmpty = true;
  TReportBand* FooterBand = nullptr;
};
