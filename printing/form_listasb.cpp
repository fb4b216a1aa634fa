/*
 * Prints the preference summary grid by copying its cells into run-time labels. FormCreate finds
 * the grid and its last filled row and makes a caption and a cell label per visible column; during
 * printing QRBeforePrint resets the row, QRNeedData steps it and BandaDetalleBeforePrint fills the
 * labels from it. Grid stays null when the summary page is not in front, and LastRow then stays 0,
 * so no row is printed.
 */
#include "printing/form_listasb.h"

#include <algorithm>
#include <cmath>

#include "dataentry/marco_datos.h"
#include "mainwindow/main_form.h"
#include "platform/forms/grids.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/list_text.h"
#include "printing/report_parts.h"

TFormListasb::TFormListasb(TComponent* owner) : TListForm(owner) {
  Name = "FormListasb";
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  QR->OnNeedData = [this](TComponent* s, bool& m) { QRNeedData(s, m); };
  BandaDetalle->BeforePrint = [this](TComponent* s, bool& p) { BandaDetalleBeforePrint(s, p); };
  FormCreate(this);
}

// Without the summary grid in front there is nothing to print: nothing is
// asked.
void TFormListasb::FormCreate(TComponent*) {
  auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos);
  if (MainForm && MainForm->PanelSBDatos->Visible() && data && data->ActivePageName() == "TabResPref")
    Grid = data->SGResPref;
  if (!Grid) return;
  LastRow = 0;
  // Blank rows before the last filled one still count: with text in rows 0, 1 and 3 LastRow is 3.
  for (int r = 0; r < Grid->RowCount(); ++r)
    if (!Grid->Cells(0, r).empty()) LastRow = r;
  AskPageSetUpFor(*this, *QR, LastRow > 0);  // none before a summary is counted
  if (LastRow == 0) return;
  TakeMeasures();
  LabelTitulo->Caption = LookedUp("SRecPref", "Recuento de preferencias");
  MakeColumns();
}

void TFormListasb::MakeColumns() {
  columns_ = std::min(Grid->ColCount(), MaxColumns);
  double x = 5;
  for (int c = 0; c < columns_; ++c) {
    // A column the grid hides (the second half-hour of a day without
    // half-hours) is not printed either.
    if (Grid->ColWidths(c) <= 0) continue;
    const double width = Grid->ColWidths(c);
    TReportLabel* caption = NewRunTimeLabel(this, BandaTitulo, NumberedName("Titulo%d", c + 1), x,
                                            BandaTitulo->Height() - CharHeight - 2, width, CharHeight);
    caption->Caption = Grid->Cells(c, 0);
    // Cells keeps the grid's column index, so a hidden column leaves a null entry that
    // BandaDetalleBeforePrint must pass over.
    Cells[c] = NewRunTimeLabel(this, BandaDetalle, NumberedName("Celda%d", c + 1), x, 2, width, CharHeight);
    KeepColumn(caption, Cells[c]);
    x += std::round(width);
  }
}

void TFormListasb::QRBeforePrint(TComponent*, bool&) { CurrentRow = 0; }

void TFormListasb::QRNeedData(TComponent*, bool& MoreData) {
  // Row 0 holds the captions, so printing starts at 1: with LastRow 3 the calls give 1, 2, 3, then
  // stop.
  MoreData = CurrentRow < LastRow;
  if (MoreData) ++CurrentRow;
}

void TFormListasb::BandaDetalleBeforePrint(TComponent*, bool&) {
  if (!Grid) return;
  for (int c = 0; c < columns_; ++c)
    if (Cells[c]) Cells[c]->Caption = Grid->Cells(c, CurrentRow);
}
