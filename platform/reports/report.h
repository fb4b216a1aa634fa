// A report: the component (named QR on the report forms) that lays its
// bands out into pages, previews them modally, prints them and saves them.
//
// Rows come from DataSet (its current index order, from the first row) or,
// without a data set, from OnNeedData, which is asked before every detail
// band. For each row the detail band prints, then every sub-detail whose
// master is the report. The page header starts every page (the first one
// too when FirstPageHeader); the page footer ends every page but the last,
// which has it when LastPageFooter. A band that does not fit what is left
// of its column moves to the next column, or the next page.
//
// Pages are built on the calling thread by Prepare (PreviewModal, Print and
// SaveToFile prepare when nothing is prepared yet). Band handlers may call
// NewPage or NewColumn; the band being printed then starts there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/graphics.h"
#include "platform/reports/page_model.h"
#include "platform/reports/report_types.h"

class TTable;
class TReportBand;
struct TReportRun;

using TReportBeforePrintEvent = std::function<void(TComponent* Sender, bool& PrintReport)>;
using TReportNeedDataEvent = std::function<void(TComponent* Sender, bool& MoreData)>;

class TReport : public TComponent {
 public:
  explicit TReport(TComponent* owner);
  ~TReport() override;

  // --- Page. Lengths in Units.
  TReportUnits Units() const { return units_; }
  void SetUnits(TReportUnits units) { units_ = units; }
  TPaperSize PaperSize = psA4;
  TPrintOrientation Orientation = poPortrait;
  // Paper width and length as oriented; setting them makes the paper custom.
  double PageWidth() const;
  double PageLength() const;
  void SetPageWidth(double width);
  void SetPageLength(double length);
  double TopMargin() const { return ToUnits(marginTop_); }
  double BottomMargin() const { return ToUnits(marginBottom_); }
  double LeftMargin() const { return ToUnits(marginLeft_); }
  double RightMargin() const { return ToUnits(marginRight_); }
  void SetTopMargin(double v) { marginTop_ = FromUnits(v); }
  void SetBottomMargin(double v) { marginBottom_ = FromUnits(v); }
  void SetLeftMargin(double v) { marginLeft_ = FromUnits(v); }
  void SetRightMargin(double v) { marginRight_ = FromUnits(v); }
  // The same margin on every side.
  void SetMargins(double v) { marginTop_ = marginBottom_ = marginLeft_ = marginRight_ = FromUnits(v); }
  // Below 1 counts as 1.
  int Columns = 1;
  // Width between the margins, and of one column (the bands' width).
  double PrintableWidth() const;
  double ColumnWidth() const;

  TFont Font;  // the font of every item that sets none
  std::string ReportTitle;
  bool FirstPageHeader = true;
  bool LastPageFooter = true;
  // False: a report without any detail band printed has no pages, and the
  // preview, printer and save do nothing.
  bool PrintIfEmpty = true;
  bool PreviewMaximized = true;
  TTable* DataSet = nullptr;

  // --- Events.
  TReportBeforePrintEvent BeforePrint;  // once, before the first page
  TReportNeedDataEvent OnNeedData;      // rows without a data set
  TNotifyEvent OnStartPage;             // each page, before its header
  TNotifyEvent AfterPreview;            // when the preview closes

  // --- From band handlers while pages are built.
  void NewPage();
  void NewColumn();
  int PageNumber() const;    // from 1
  int RecordNumber() const;  // detail rows printed so far, from 1

  // The size of a text in a font, in Units.
  double TextWidth(const TFont& font, const std::string& text) const;
  double TextHeight(const TFont& font, const std::string& text) const;
  // The width of the widest word of text: a wrapped text at least this
  // wide breaks only between words.
  double LongestWordWidth(const TFont& font, const std::string& text) const;

  // --- Bands, in the order they were given this report.
  const std::vector<TReportBand*>& Bands() const { return bands_; }

  // --- Output.
  // Builds the pages anew; false when the report printed nothing (its
  // BeforePrint said no, or it is empty and not printed when empty).
  bool Prepare();
  const TReportPages& Pages() const { return pages_; }
  // Prepares and shows the pages in the modal preview; AfterPreview runs
  // when it closes.
  void PreviewModal();
  // The system print dialog, then the printer; false when cancelled or
  // nothing was printed.
  bool Print();
  // PDF, CSV or text by the file's extension (.pdf, .csv, anything else
  // text); a failure says so in a message box and gives false.
  bool SaveToFile(const std::string& path);

  // Unit conversion of this report.
  double ToUnits(double pixels) const;
  double FromUnits(double value) const;

  // Engine internals.
  void AddBand(TReportBand* band);
  void RemoveBand(TReportBand* band);
  TReportRun* Run() const { return run_.get(); }

 private:
  TReportUnits units_ = ruMillimetres;
  double width_;   // report pixels, custom paper as oriented
  double length_;
  double marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
  std::vector<TReportBand*> bands_;
  TReportPages pages_;
  bool prepared_ = false;
  std::unique_ptr<TReportRun> run_;
};
