// One building of a report's pages: the cursor on the page, the columns,
// the breaks asked for and the counters that system data print. Engine
// internals.
#pragma once

#include <string>
#include <vector>

#include "platform/reports/page_model.h"

class TReport;
class TReportBand;
class TReportItem;
class TReportSubDetail;
class TReportSystemData;
class TTable;

struct TReportRun {
  TReportRun(TReport& report, TReportPages& pages);
  void Execute();

  int PageNumber = 0;
  int RecordNumber = 0;
  int DetailsPrinted = 0;
  bool PageAsked = false;
  bool ColumnAsked = false;

 private:
  TReport& report_;
  TReportPages& pages_;
  int column_ = 0;
  double y_ = 0;            // next band's top on the page
  double columnTop_ = 0;    // below the page header
  double bottom_ = 0;       // above the page footer
  bool columnEmpty_ = true;
  bool pageEmpty_ = true;
  bool inHeader_ = false;

  void PrintRows();
  void PrintRow();
  void PrintSubDetail(TReportSubDetail& band);
  bool PrintBand(TReportBand& band);
  void StartPage();
  void FinishPage(bool last);
  void NextColumn();
  void Place(TReportBand& band, double left, double top, double width);
  void Emit(const TReportBand& band, std::vector<TPlacedItem>& items, const TReportRect& at);
  std::vector<TPlacedItem> Lay(TReportBand& band, double width, double& height);
  TPlacedItem LayItem(TReportItem& item, TTable* data, double bandWidth);
  std::string ItemText(const TReportItem& item, TPlacedKind kind, TTable* data) const;
  std::string SystemDataText(const TReportSystemData& item) const;
  TReportBand* FirstBand(int type) const;
  double ColumnLeft() const;
};
