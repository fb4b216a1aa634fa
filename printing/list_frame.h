// The frame every list printout shares: a title band with the title, the
// date, the program's mark, the school and the column captions, and a
// detail band of one row per record.
#pragma once

#include <string>
#include <vector>

#include "mainwindow/print_entries.h"

struct TBookmark;
class TReport;
class TReportBand;
class TReportItem;
class TReportLabel;
class TReportSystemData;
class TReportDataText;
class TTable;

// "Imprimir en ": A4 and portrait preselected. Tag of form is 1 only after
// OK; the paper and orientation are set whatever the answer.
void AskPageSetUp(TForm& form, TReport& report);
// The same for a report that may have nothing to print: then that is said
// instead and nothing asked. True when the user confirmed.
bool AskPageSetUpFor(TForm& form, TReport& report, bool somethingToPrint);

// The table's controls stop following it; saved keeps its current record.
void HoldStill(TTable& table, TBookmark& saved);
// Back to saved, or to the first record when that one is gone (the table
// was refilled meanwhile); the controls follow again.
void PutBack(TTable& table, TBookmark& saved);

class TListForm : public TPrintForm {
 public:
  explicit TListForm(TComponent* owner);
  // The columns fitted to the page's width first, their captions wrapped
  // within them; what still does not fit is named before the preview, an
  // empty list says so instead.
  void PreviewReport() override;

  TReport* QR;
  TReportBand* BandaTitulo;
  TReportLabel* LabelTitulo;
  TReportSystemData* QRSysData1;
  TReportLabel* QRLabel7;
  TReportLabel* LabelCentro;
  TReportBand* BandaDetalle;
  double CharHeight = 0;
  double CharWidth = 0;

 protected:
  // Pixels, the grids' font as the report font, the character measures and
  // the school's name.
  void TakeMeasures();
  // A caption on the title band and its cell on the detail band, at left x
  // and `chars` characters wide; returns the left of the next column.
  double AddColumn(int index, double x, int chars, const std::string& caption, TTable* table, const std::string& field);
  // A column made by the form itself: its caption and its cell, whose left
  // and width fitting the page may change.
  void KeepColumn(TReportLabel* caption, TReportItem* cell);
  // Widths kept when the columns fit; else narrowed, their texts wrapped
  // over more lines; the captions of the columns left out.
  std::vector<std::string> FitColumnsToPage();

 private:
  struct TFittedColumn {
    TReportLabel* Caption;
    TReportItem* Cell;
  };
  std::vector<TFittedColumn> columns_;
  void BuildListFrame();
};
