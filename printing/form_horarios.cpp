/*
 * Prints an overview grid with one row per teacher, group or room and one column per hour of the
 * week. A week too wide for the page is cut into strips, and the whole row list is printed again
 * for each strip. SetView and then BuildOverviewLayout must run before the report; the latter
 * creates the page's columns once, and they are refilled for every row. QRNeedData moves RowIndex
 * and Strip, from which the header and detail callbacks work out the day and hour of each page
 * column.
 */
#include "printing/form_horarios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/report_parts.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "storage/centre_name.h"
#include "storage/settings.h"

namespace {


}  // namespace

// Makes the fixed parts and sets up the page. The hour columns depend on the view and the measured
// page, so they wait for BuildOverviewLayout.
TFormHorarios::TFormHorarios(TComponent* owner, const TPrintChoices& choices) : TForm(owner), choices_(choices) {
  Name = "FormHorarios";
  BuildComponents();
  FormCreate(this);
}

void TFormHorarios::BuildComponents() {
  QR = new TReport(this);
  QR->Name = "QR";
  QR->PrintIfEmpty = false;
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  // No table feeds this report: QRNeedData supplies the rows by counting through the row list.
  QR->OnNeedData = [this](TComponent* s, bool& m) { QRNeedData(s, m); };
  HeaderBand = new TReportBand(this, rbPageHeader);
  HeaderBand->Name = "HeaderBand";
  HeaderBand->SetReport(QR);
  HeaderBand->BeforePrint = [this](TComponent* s, bool& p) { HeaderBandBeforePrint(s, p); };
  QRLabel7 = new TReportLabel(this);
  QRLabel7->Name = "QRLabel7";
  QRLabel7->SetParent(HeaderBand);
  QRLabel7->Caption = "Tesselar P10";
  QRLabel7->Font().SetName("Arial");
  QRLabel7->Font().SetSize(8);
  QRSysData2 = new TReportSystemData(this);
  QRSysData2->Name = "QRSysData2";
  QRSysData2->SetParent(HeaderBand);
  QRSysData2->Data = sdPageNumber;
  QRSysData2->Text = "P.: ";
  QRSysData2->Alignment = taRightJustify;
  LabCentro = new TReportLabel(this);
  LabCentro->Name = "LabCentro";
  LabCentro->SetParent(HeaderBand);
  LabTitulo = new TReportLabel(this);
  LabTitulo->Name = "LabTitulo";
  LabTitulo->SetParent(HeaderBand);
  DetailBand = new TReportBand(this, rbDetail);
  DetailBand->Name = "DetailBand";
  DetailBand->SetReport(QR);
  DetailBand->BeforePrint = [this](TComponent* s, bool& p) { DetailBandBeforePrint(s, p); };
  LabNombreST = new TReportLabel(this);
  LabNombreST->Name = "LabNombreST";
  LabNombreST->SetParent(DetailBand);
  LabNombreST->AutoSize = false;
}

// Page set-up from the dialog's choices, in millimetres.
void TFormHorarios::FormCreate(TComponent*) {
  SetUpPage(*QR, choices_);
  // The dialog's column count isn't used here, because one row of the grid takes the full page
  // width.
  QR->Columns = 1;
}

// View 4 is teachers, 5 groups, and any other value rooms. The layouts are entries 3, 1 and 5 of
// the same table from which the single timetables take 2, 0 and 4.
void TFormHorarios::SetView(int viewKind) {
  ViewKind = static_cast<short>(viewKind);
  Entities = viewKind == 4 ? Teachers : viewKind == 5 ? Groups : Rooms;
  Layout = &CellLayouts[viewKind == 4 ? 3 : viewKind == 5 ? 1 : 5];
}

// Measures first and builds last: MeasureColumns needs NameWidth and ColumnWidth, while
// BuildColumn needs ColumnsPerPage, lastItem_ and the final height of HeaderBand. After a false
// return no column has been built.
bool TFormHorarios::BuildOverviewLayout() {
  QR->SetUnits(ruPixels);
  const int layoutIndex = static_cast<int>(Layout - CellLayouts);
  QR->Font = LayoutFont(layoutIndex, 10);
  if (!Layout->InColour || Layout->Draft) QR->Font.SetColor(clBlack);
  LabNombreST->Font() = QR->Font;
  TextLineHeight = QR->TextHeight(QR->Font, "O") + 2;
  TextCharWidth = QR->TextWidth(QR->Font, "O");
  const TShownHours shown = ::ShownHours(*Layout);
  Layout->FirstHour = shown.First;
  Layout->LastHour = shown.Last;
  ShownHours = shown.Count();
  // Half-hour mode stacks two halves in each cell, which doubles the lines: two lines of 20 give
  // 20 * 2 * 2 + 4 = 84, against 44 without it.
  CellHeight = Layout->LineHeight * shown.Lines * (HalfHourMode + 1) + 4;
  ColumnWidth = Layout->ColumnWidth + 4;
  double widest = 10;
  const int count = EntityCountOf(Entities);
  // Measures all entities, chosen or not, so the name column has the same width whichever rows are
  // printed.
  for (int i = 0; i < count; ++i)
    widest = std::max(widest, QR->TextWidth(QR->Font, ViewKind == 4 ? FieldText(Entities[i].Name).c_str()
                                                                   : FieldText(Entities[i].Abbrev).c_str()));
  // Adds 10 pixels and then a fifth: a widest name of 90 gives 120.
  NameWidth = (widest + 10) * 1.2;
  if (!MeasureColumns()) return false;
  LabNombreST->SetBounds(0, 2, NameWidth - 4, TextLineHeight);
  HeaderLook(LabNombreST);
  HeaderBand->SetHeight(2 * TextLineHeight + 60);
  DetailBand->SetHeight(CellHeight + 3);
  const double width = QR->PrintableWidth();
  QRLabel7->SetBounds(0, 0, 100, 14);
  QRSysData2->SetBounds(width - 80, 0, 80, 14);
  LabCentro->Caption = CentreName;
  LabCentro->SetBounds(0, 16, width, 18);
  LabCentro->Font() = QR->Font;
  LabCentro->Font().SetSize(10);
  LabCentro->Font().SetStyle(fsBold);
  // Views 4 to 6 map to words 1 to 3, the same ones that title the single timetables.
  LabTitulo->Caption = std::string(PrintWords[0]) + " x " + PrintWords[ViewKind - 3];
  LabTitulo->SetBounds(0, 34, width, 20);
  LabTitulo->Font() = LabCentro->Font();
  LabTitulo->Font().SetSize(12);
  lastItem_ = LastItemSlot(*Layout);
  for (int j = 0; j < ColumnsPerPage; ++j) BuildColumn(j);
  return true;
}

// A page that cannot hold one column beside the names, or more columns
// than the report keeps, is refused before anything is built.
bool TFormHorarios::MeasureColumns() {
  if (!PageHasRoom(*QR)) return false;
  // Example: a width of 1000 with names of 120 and columns of 64 leaves room for 13.75, so 13
  // columns.
  const double columns = std::floor((QR->ColumnWidth() - NameWidth) / ColumnWidth);
  if (columns < 1)
    return RefusePage("SPaginaEstrecha",
                      "La página es demasiado estrecha para una columna de horario junto a los nombres.");
  if (columns > MaxPageColumns)
    return RefusePage("SDemasiadasColumnas", "Caben más de 140 columnas de horario en la página: use un papel más estrecho o celdas más anchas.");
  ColumnsPerPage = static_cast<int>(columns);
  // Division rounded up, so a part-filled last strip still counts: five days of six hours are 30
  // columns, and at 13 per page (30 + 12) / 13 gives 3 strips.
  StripCount = (DayCount * ShownHours + ColumnsPerPage - 1) / ColumnsPerPage;
  return true;
}

// Shared look of the row name and the two column headings. Draft printing drops both the grey
// background and the frame, even if the layout draws lines.
void TFormHorarios::HeaderLook(TReportLabel* label) {
  label->AutoSize = false;
  label->Transparent = false;
  label->Color = Layout->Draft ? clWhite : clSilver;
  const bool framed = !Layout->Draft && Layout->DrawLines;
  label->Frame.DrawTop = label->Frame.DrawBottom = label->Frame.DrawLeft = label->Frame.DrawRight = framed;
  label->Frame.Width = 1;
}

TReportLabel* TFormHorarios::CreateCellLabel(const char* name, double left, double top, double width,
                                             double height) {
  return NewRunTimeLabel(this, DetailBand, name, left, top, width, height);
}

// Shapes start disabled, so a column beyond the end of the week shows no empty box; FillColumn
// enables the backgrounds it uses. The outline follows the layout: none, dotted in draft, or
// solid.
TReportShape* TFormHorarios::CreateCellShape(const char* name, double left, double top, double width,
                                             double height, TColor color, TBrushStyle style) {
  auto* shape = new TReportShape(this);
  shape->Name = name;
  shape->SetParent(DetailBand);
  shape->SetBounds(left, top, width, height);
  shape->Pen.Style = !Layout->DrawLines ? psClear : Layout->Draft ? psDot : psSolid;
  shape->Brush = {color, style};
  shape->Enabled = false;
  return shape;
}

// Page column j: its two headings, the background of each half of the
// cell, and per cell line its shape, item labels and free-text label.
void TFormHorarios::BuildColumn(int j) {
  const double x = j * ColumnWidth + NameWidth + 2;
  const double header = HeaderBand->Height();
  // Every column gets a day label, since a day can begin at any of them: with 13 columns and six
  // hours, the second strip starts inside a day and the next day begins at its column 5. The label
  // spans a day's hours, cut at the last page column.
  const int spanned = std::min(ShownHours, ColumnsPerPage - j);
  TReportLabel* day = CreateCellLabel(NumberedName("LabDia%d", j).c_str(), x, header - 2 * TextLineHeight - 4,
                                      spanned * ColumnWidth - 4, TextLineHeight - 4);
  TReportLabel* hour = CreateCellLabel(NumberedName("LabHora%d", j).c_str(), x, header - TextLineHeight - 2,
                                       ColumnWidth - 4, TextLineHeight - 4);
  for (TReportLabel* label : {day, hour}) {
    // CreateCellLabel puts its labels on the detail band, so the two headings are moved to the
    // page header.
    label->SetParent(HeaderBand);
    HeaderLook(label);
    label->Font() = QR->Font;
  }
  day->Caption = "         ";
  DayHeaderLabels[j] = day;
  HourHeaderLabels[j] = hour;
  const double left = std::trunc(x);
  const int halves = HalfHourMode == 1 ? 2 : 1;
  for (int h = 0; h < halves; ++h) {
    const double height = halves == 2 ? (CellHeight - 2) * 0.5 : CellHeight - 2;
    const double top = h == 0 ? 2 : (CellHeight - 4) * 0.5 + 2;
    ColumnShapes[j][h] = CreateCellShape(NumberedName("Columna%d_%d", j, h).c_str(), left, top, ColumnWidth - 4, height,
                                         clWhite, bsClear);
    ColumnShapes[j][h]->SendToBack();
  }
  const int layoutIndex = static_cast<int>(Layout - CellLayouts);
  // In half-hour mode the first half of these lines serves the full hour and the rest the half
  // hour after it; FillColumn relies on that split.
  const int lines = ::ShownHours(*Layout).Lines * (HalfHourMode + 1);
  for (int k = 0; k < lines; ++k) {
    TCellLine& line = CellLines[j][k];
    const double lh = Layout->LineHeight;
    line.Shape = CreateCellShape(NumberedName("Fondo%d_%d", j, k).c_str(), left + 1, k * lh + 4, ColumnWidth - 5, lh,
                                 clWhite, bsSolid);
    // The line's background has no outline of its own, because the shape of the whole cell draws
    // the border.
    line.Shape->Pen.Style = psClear;
    for (int l = 0; l <= lastItem_; ++l) {
      const int32_t* r = Layout->ItemRects[l];
      line.Items[l] = CreateCellLabel(NumberedName("Celda%d_%d_%d", j, k, l).c_str(), x + r[0] + 5, r[1] + k * lh + 4,
                                      r[2] - r[0] - 1, lh);
      line.Items[l]->Font() = LayoutFont(layoutIndex, l);
    }
    line.Whole = CreateCellLabel(NumberedName("Texto%d_%d", j, k).c_str(), j * ColumnWidth + NameWidth + 5, k * lh + 5,
                                 ColumnWidth - 7, lh);
    line.Whole->Font() = QR->Font;
  }
}

void TFormHorarios::QRBeforePrint(TComponent*, bool& PrintReport) {
  PrintReport = true;
  // Starts one before the first row, as QRNeedData increments before it tests.
  RowIndex = -1;
  Strip = 0;
  PrintedRowNumber = 0;
}

// Every row of the list once per strip; each strip starts a page.
void TFormHorarios::QRNeedData(TComponent*, bool& MoreData) {
  // With 40 rows and 3 strips, RowIndex runs from 0 to 39; at 40 the next strip begins again with
  // row 0, so 120 rows are offered in all.
  ++RowIndex;
  MoreData = RowIndex < RowListCount;
  // The test for an empty list matters, since starting a new strip would otherwise offer row 0 of
  // a list without rows.
  if (MoreData || RowListCount == 0 || Strip >= StripCount - 1) return;
  // Strip changes before the page break, so the new page's header shows the hours of the new
  // strip. PrintedRowNumber restarts as well, so a choice by row number picks the same rows in
  // each strip.
  ++Strip;
  RowIndex = 0;
  PrintedRowNumber = 0;
  QR->NewPage();
  MoreData = true;
}

void TFormHorarios::HeaderBandBeforePrint(TComponent*, bool& PrintBand) {
  PrintBand = true;
  PrintOverviewHeader();
}

// The day over the first column of each day (and over the strip's first
// column), the hour over every column.
void TFormHorarios::PrintOverviewHeader() {
  for (int j = 0; j < ColumnsPerPage; ++j) {
    // g is the column's place in the whole week. With 13 columns per page and six hours, column 5
    // of strip 1 is g = 18, which is day 3, hour 0.
    const int g = Strip * ColumnsPerPage + j, day = g / ShownHours, t = g % ShownHours;
    TReportLabel* dayLabel = DayHeaderLabels[j];
    TReportLabel* hourLabel = HourHeaderLabels[j];
    dayLabel->Enabled = hourLabel->Enabled = false;
    dayLabel->Caption = "         ";
    hourLabel->Caption = "  ";
    // Columns past the last day of the final strip keep their labels off.
    if (day >= DayCount) continue;
    if (j == 0 || t == 0) {
      dayLabel->Caption = " " + std::string(FieldText(DayNames[day]).c_str());
      dayLabel->Enabled = true;
    }
    // Labels are stored per half hour, so whole hours take the even entries: with FirstHour 1, t =
    // 2 reads entry 4. The cap keeps late hours inside the table.
    const int entry = std::min(2 * (Layout->FirstHour + t - 1), HourLabelCount - 1);
    hourLabel->Caption = " " + std::string(FieldText(HourLabels[entry].Label).c_str());
    hourLabel->Enabled = true;
  }
}

void TFormHorarios::DetailBandBeforePrint(TComponent*, bool& PrintBand) {
  // Counts rows that are then skipped too, so the number passed to RowChosen is the position in
  // the list.
  ++PrintedRowNumber;
  const int entity = RowListEntry(RowIndex);
  PrintBand = entity >= 0 && entity < EntityCapacity(Entities);
  if (!PrintBand) return;
  const TEntityRec& row = Entities[entity];
  // Just teachers have a department to choose by; the other views pass an empty one.
  const std::string department = ViewKind == 4 ? FieldText(row.Text).c_str() : "";
  PrintBand = RowChosen(choices_, PrintedRowNumber, FieldText(row.Abbrev).c_str(), department);
  if (!PrintBand) return;
  FirstHalfLines = ::ShownHours(*Layout).Lines;
  SecondHalfLines = HalfHourMode == 1 ? FirstHalfLines : 0;
  for (int j = 0; j < ColumnsPerPage; ++j) {
    // The same labels and shapes serve every row, so each column is cleared before it is filled,
    // or texts of the row above would show through.
    ResetColumn(j);
    FillColumn(j, entity);
  }
  LabNombreST->Caption = " " + std::string(ViewKind == 4 ? FieldText(row.Name).c_str() : FieldText(row.Abbrev).c_str());
}

// Returns a page column to its blank state. It goes through the full array sizes and skips null
// entries, because the layout may use fewer halves, lines or items than the arrays hold.
void TFormHorarios::ResetColumn(int j) {
  const bool halves = HalfHourMode == 1;
  for (int h = 0; h < 2; ++h) {
    TReportShape* shape = ColumnShapes[j][h];
    if (!shape) continue;
    // Also undoes the stretching that FillColumn does for a joined cell. For a CellHeight of 84,
    // the halves lie from 2 to 43 and from 43 to 84.
    shape->SetTop(h == 0 ? 2 : (CellHeight - 2) * 0.5 + 2);
    shape->SetHeight(halves ? (CellHeight - 2) * 0.5 : CellHeight - 2);
    shape->Brush = {clWhite, bsSolid};
    shape->Enabled = false;
  }
  for (int k = 0; k < MaxCellLines; ++k) {
    TCellLine& line = CellLines[j][k];
    if (line.Shape) {
      line.Shape->SetTop(k * Layout->LineHeight + 3);
      line.Shape->Brush = {clWhite, bsSolid};
      line.Shape->Enabled = false;
    }
    for (TReportLabel* label : line.Items)
      if (label) label->Caption.clear(), label->Enabled = false;
    if (line.Whole) line.Whole->Caption.clear(), line.Whole->Enabled = false;
  }
}

// The cell of page column j: its first half, and in half-hour mode its
// second half, unless both hold the same lessons and read as one cell.
void TFormHorarios::FillColumn(int j, int entity) {
  const int g = Strip * ColumnsPerPage + j, day = g / ShownHours, t = g % ShownHours;
  // Leaves the column as ResetColumn left it, blank and without a border.
  if (day >= DayCount) return;
  // Half slot within the day: with FirstHour 1, t = 2 gives 4, and the second half of that hour is
  // 5.
  const int h = 2 * (t + Layout->FirstHour - 1);
  TPrintedCell cell{Layout, ViewKind, Entities, entity, day, &CellLines[j], 0, FirstHalfLines, false};
  ColumnShapes[j][0]->Enabled = true;
  FillCellHalf(cell, h, FirstHalfLines, PrintOverviewCellLine);
  if (HalfHourMode != 1) return;
  const int slot = day * HourCount * 2 + h;
  const int first = OccupancyAt(Entities, entity, slot), second = OccupancyAt(Entities, entity, slot + 1);
  const bool sameLessons = first >= 0 && second >= 0 && SameCellContent(first, second, slot, slot + 1);
  // A free text in the second half keeps the halves apart, since joining them would leave it
  // unprinted. Two empty halves aren't joined either, as both slots must hold a lesson.
  if (sameLessons && FindFreeText(day, h + 1, Entities, entity) < 0) {
    // Joined halves show one background over the full cell, and the texts already placed in the
    // first half serve for both.
    ColumnShapes[j][0]->SetHeight(CellHeight - 2);
    return;
  }
  ColumnShapes[j][1]->Enabled = true;
  cell.FirstLine = FirstHalfLines;
  cell.SecondHalf = true;
  FillCellHalf(cell, h + 1, SecondHalfLines, PrintOverviewCellLine);
}
