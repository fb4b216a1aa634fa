/*
 * Builds the bands and labels common to the list printouts, asks for paper and orientation, and
 * fits the columns to the page. The constructor makes the frame; a derived form then calls
 * TakeMeasures before AddColumn, since column widths are multiples of CharWidth, which is 0 until
 * measured. AddColumn and KeepColumn fill columns_, left to right, and PreviewReport uses it to
 * move, narrow or switch off columns before the pages are made. HoldStill and PutBack work as a
 * pair around the use of a table.
 */
#include "printing/list_frame.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/form_conf_imp.h"
#include "mainwindow/translate_form.h"
#include "platform/db/table.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/paper_fit.h"
#include "printing/report_parts.h"
#include "storage/centre_name.h"
#include "storage/settings.h"

namespace {

TReportLabel* HeaderLabel(TComponent* owner, TReportBand* band, const char* name, double left, double top) {
  auto* label = new TReportLabel(owner);
  label->Name = name;
  label->SetParent(band);
  label->SetBounds(left, top, 10, 16);
  label->Font().SetName("Arial");
  label->Font().SetSize(8);
  return label;
}

}  // namespace

void AskPageSetUp(TForm& form, TReport& report) {
  TFormConfImp dialog(&form);
  TranslateForm(&dialog);
  dialog.RGPapel->SetItemIndex(0);
  dialog.RGOrienta->SetItemIndex(0);
  form.Tag = dialog.ShowModal() == mrOk ? 1 : 0;
  // Only index 1 changes the choice; any other, no selection included, gives portrait and A4.
  report.Orientation = dialog.RGOrienta->ItemIndex() == 1 ? poLandscape : poPortrait;
  report.PaperSize = dialog.RGPapel->ItemIndex() == 1 ? psA3 : psA4;
}

bool AskPageSetUpFor(TForm& form, TReport& report, bool somethingToPrint) {
  // Cleared first, so that an empty report cannot keep a 1 from an earlier answer.
  form.Tag = 0;
  if (!somethingToPrint) {
    SayNothingToPrint();
    return false;
  }
  AskPageSetUp(form, report);
  return form.Tag == 1;
}

void HoldStill(TTable& table, TBookmark& saved) {
  table.DisableControls();
  saved = table.GetBookmark();
}

void PutBack(TTable& table, TBookmark& saved) {
  // A closed table has no record to go back to, but its bookmark is still freed and its controls
  // enabled, which balances HoldStill.
  if (table.Active()) {
    if (table.BookmarkValid(saved))
      table.GotoBookmark(saved);
    else
      table.First();
  }
  table.FreeBookmark(saved);
  table.EnableControls();
}

TListForm::TListForm(TComponent* owner) : TPrintForm(owner) { BuildListFrame(); }

void TListForm::BuildListFrame() {
  QR = new TReport(this);
  QR->Name = "QR";
  QR->FirstPageHeader = true;
  QR->LastPageFooter = true;
  QR->Columns = 1;
  QR->PrintIfEmpty = false;
  QR->PreviewMaximized = true;
  // The margin is given in millimetres; the units then change to pixels because the bounds and
  // heights below are in pixels.
  QR->SetUnits(ruMillimetres);
  QR->SetMargins(10);  // off the paper's edge, where printers cannot print
  QR->SetUnits(ruPixels);
  BandaTitulo = new TReportBand(this, rbPageHeader);
  BandaTitulo->Name = "BandaTitulo";
  BandaTitulo->SetReport(QR);
  BandaTitulo->SetHeight(75);
  BandaTitulo->Color = clWhite;
  BandaTitulo->Frame.DrawBottom = true;
  LabelTitulo = HeaderLabel(this, BandaTitulo, "LabelTitulo", 0, 0);
  LabelTitulo->Font().SetStyle(fsBold);
  QRSysData1 = new TReportSystemData(this);
  QRSysData1->Name = "QRSysData1";
  QRSysData1->SetParent(BandaTitulo);
  QRSysData1->SetBounds(330, 0, 10, 16);
  QRSysData1->Data = sdDateTime;
  QRSysData1->Font().SetName("Arial");
  QRSysData1->Font().SetSize(8);
  QRLabel7 = HeaderLabel(this, BandaTitulo, "QRLabel7", 520, 0);
  QRLabel7->Caption = "Tesselar P10";
  LabelCentro = HeaderLabel(this, BandaTitulo, "LabelCentro", 0, 24);
  BandaDetalle = new TReportBand(this, rbDetail);
  BandaDetalle->Name = "BandaDetalle";
  BandaDetalle->SetReport(QR);
  BandaDetalle->SetHeight(20);
  BandaDetalle->Color = clWhite;
}

void TListForm::PreviewReport() {
  // Must come before PreviewWhatFits, which prepares the pages from the positions and widths set
  // here.
  const std::vector<std::string> leftOut = FitColumnsToPage();
  // A caption wider than its column goes on over more lines, the title
  // band growing with it, rather than being cut.
  for (const TFittedColumn& c : columns_) c.Caption->WordWrap = c.Caption->AutoStretch = true;
  PreviewWhatFits(*QR, leftOut, "SColumnasNoCaben",
                  "No caben en el ancho de la hoja y no se imprimen las columnas: %s.\\n"
                  "Elija una hoja mayor o apaisada para verlas.");
}

void TListForm::KeepColumn(TReportLabel* caption, TReportItem* cell) { columns_.push_back({caption, cell}); }

// A column is at least as wide as its caption's longest word, so that the
// caption wraps between words only. A narrowed column keeps at least its
// caption and ten characters, or, where the page holds the columns no
// other way, its caption's longest word and five characters.
std::vector<std::string> TListForm::FitColumnsToPage() {
  if (columns_.empty()) return {};
  const double first = columns_.front().Caption->Left();
  // The first column keeps its left, so a ColumnWidth of 700 and a first left of 5 leave 695 for
  // the columns.
  const double room = QR->ColumnWidth() - first;
  std::vector<double> widths, floors, lastFloors;
  bool widened = false;
  for (const TFittedColumn& c : columns_) {
    const double own = std::round(c.Caption->Width());
    // Half a character more keeps a gap before the next column's caption.
    const double word = std::ceil(QR->LongestWordWidth(QR->Font, c.Caption->Caption) + CharWidth / 2);
    // A 2-character column with CharWidth 8 is 16 wide; if its caption's longest word takes 45,
    // word is 49 and the column enters the fitting at 49.
    widths.push_back(std::max(own, word));
    widened = widened || widths.back() > own;
    floors.push_back(std::max(10 * CharWidth, QR->TextWidth(QR->Font, c.Caption->Caption) + 2));
    lastFloors.push_back(std::max(5 * CharWidth, word));
  }
  std::vector<double> fitted = FitColumnWidths(widths, floors, room);
  // An exact 0 marks a column left out. Only then are the lower floors tried, and a 0 in that
  // second result is final.
  if (std::find(fitted.begin(), fitted.end(), 0.0) != fitted.end())
    fitted = FitColumnWidths(widths, lastFloors, room);
  std::vector<std::string> leftOut;
  // Columns can stay where they were placed only if none was widened above; a widened one pushes
  // the later ones to the right.
  if (fitted == widths && !widened) return leftOut;
  double x = first;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const TFittedColumn& c = columns_[i];
    // Rounding down keeps the sum within room: 150.7 becomes 150.
    const double width = std::floor(fitted[i]);
    if (width <= 0) {
      c.Caption->Enabled = c.Cell->Enabled = false;
      leftOut.push_back(c.Caption->Caption);
      continue;
    }
    c.Caption->SetLeft(x);
    c.Caption->SetWidth(width);
    c.Cell->SetLeft(x);
    c.Cell->SetWidth(width);
    if (width < widths[i]) c.Cell->WordWrap = c.Cell->AutoStretch = true;
    x += width;
  }
  return leftOut;
}

void TListForm::TakeMeasures() {
  QR->SetUnits(ruPixels);
  if (GridFont) QR->Font = *GridFont;
  CharHeight = QR->TextHeight(QR->Font, "O");
  CharWidth = QR->TextWidth(QR->Font, "O");
  LabelCentro->Caption = CentreName;
}

double TListForm::AddColumn(int index, double x, int chars, const std::string& caption, TTable* table,
                            const std::string& field) {
  const double width = chars * CharWidth;
  TReportLabel* label = NewRunTimeLabel(this, BandaTitulo, NumberedName("Titulo%d", index), x,
                                        BandaTitulo->Height() - CharHeight - 2, width, CharHeight);
  label->Caption = caption;
  auto* cell = new TReportDataText(this);
  cell->Name = NumberedName("Dato%d", index);
  cell->SetParent(BandaDetalle);
  cell->SetBounds(x, 2, width, CharHeight);
  cell->AutoSize = false;
  cell->AutoStretch = false;
  cell->WordWrap = false;
  cell->DataSet = table;
  cell->DataField = field;
  KeepColumn(label, cell);
  // Seven characters of 6.5 make 45.5, so a column at 5 puts the next one at 51.
  return x + std::round(width);
}
