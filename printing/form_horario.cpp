/*
 * Prints one weekly timetable per table record: a heading with the day names, a band per hour,
 * then a comments box or gap and the subject rows. After construction, SetView must choose the
 * table and cell layout, and BuildTimetableLayout must measure the page and create the day cells,
 * before the report runs. During the run, DetailBandBeforePrint accepts or skips the record and
 * finds its entity; the sub-detail callbacks then request and fill the bands. They share
 * HourIndex, a count of half hours whose position relative to twice LastHour tells which kind of
 * band comes next.
 */
#include "printing/form_horario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/key_resolution.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_lookup.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "platform/text/cp1252.h"
#include "printing/print_choices.h"
#include "printing/report_parts.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "storage/centre_name.h"
#include "storage/settings.h"

namespace {


// Strips trailing spaces but no other white space, so padded table fields can be compared with
// plain abbreviations. Text made up of spaces alone becomes empty.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Returns the address of the counter and not its value, so a holder of the pointer sees later
// changes to the count. Any kind other than 1 or 2 yields the rooms' counter.
int* CountOf(int viewKind) { return viewKind == 1 ? &TeacherCount : viewKind == 2 ? &GroupCount : &RoomCount; }

}  // namespace

// The components must exist before FormCreate, which sets up the page of QR. Layout and Entities
// are still null afterwards, so SetView has to run before BuildTimetableLayout.
TFormHorario::TFormHorario(TComponent* owner, const TPrintChoices& choices) : TForm(owner), choices_(choices) {
  Name = "FormHorario";
  BuildComponents();
  FormCreate(this);
}

TReportLabel* TFormHorario::NewLabel(TReportBand* band, const std::string& name, double left, double top,
                                     double width, double height) {
  return NewRunTimeLabel(this, band, name, left, top, width, height);
}

// Creates the parts that don't depend on the view or the page size. Day cells and list labels come
// later, in BuildTimetableLayout, because their number and width follow from the week, the layout
// and the paper.
void TFormHorario::BuildComponents() {
  Tabla = new TTable(this);
  Tabla->Name = "Tabla";
  Tabla->SetDatabaseName("Mirtal");
  QR = new TReport(this);
  QR->Name = "QR";
  QR->ReportTitle = "Horarios";
  QR->PrintIfEmpty = false;
  // The report walks Tabla, giving one detail band per record, while the bands below it have no
  // table and continue for as long as SubDetailBandNeedData answers true.
  QR->DataSet = Tabla;
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  DetailBand = new TReportBand(this, rbDetail);
  DetailBand->Name = "DetailBand";
  DetailBand->SetReport(QR);
  DetailBand->BeforePrint = [this](TComponent* s, bool& p) { DetailBandBeforePrint(s, p); };
  SubDetailBand = new TReportSubDetail(this);
  SubDetailBand->Name = "SubDetailBand";
  SubDetailBand->SetReport(QR);
  SubDetailBand->PrintIfEmpty = true;
  SubDetailBand->OnNeedData = [this](TComponent* s, bool& m) { SubDetailBandNeedData(s, m); };
  SubDetailBand->BeforePrint = [this](TComponent* s, bool& p) { SubDetailBandBeforePrint(s, p); };
  QRSubDetail1 = new TReportBand(this, rbGroupFooter);
  QRSubDetail1->Name = "QRSubDetail1";
  QRSubDetail1->SetReport(QR);
  // This footer holds no items; its 17 pixels set one timetable apart from the next.
  QRSubDetail1->SetHeightPixels(17);
  SubDetailBand->FooterBand = QRSubDetail1;
  BuildHeading();
  LabelHora = NewLabel(SubDetailBand, "LabelHora", 2, 2, 40, 14);
  MemoComent = new TReportMemo(this);
  MemoComent->Name = "MemoComent";
  MemoComent->SetParent(SubDetailBand);
  MemoComent->AutoSize = false;
}

// The heading of each timetable, on its detail band (pixels).
void TFormHorario::BuildHeading() {
  // Items given a width of 0 here receive their real width in BuildTimetableLayout, once the page
  // is measured. PlaceHeadingLines likewise replaces the tops, except those of LabTesselar,
  // QRSysData1 and LabCentro, which stay as set here.
  const auto text = [this](auto* item, const char* name, double left, double top, double width) {
    item->Name = name;
    item->SetParent(DetailBand);
    item->SetBoundsPixels({left, top, width, 15});
    item->AutoSize = false;
    item->Transparent = true;
    return item;
  };
  LabTesselar = text(new TReportLabel(this), "LabTesselar", 0, 0, 120);
  LabTesselar->Caption = "Tesselar P10";
  LabTesselar->Font().SetName("Arial");
  LabTesselar->Font().SetSize(8);
  QRSysData1 = text(new TReportSystemData(this), "QRSysData1", 0, 0, 0);
  QRSysData1->Data = sdPageNumber;
  QRSysData1->Text = "P.: ";
  QRSysData1->Alignment = taRightJustify;
  LabCentro = text(new TReportLabel(this), "LabCentro", 0, 14, 0);
  LabTitulo = text(new TReportLabel(this), "LabTitulo", 0, 30, 0);
  QRSysData2 = text(new TReportSystemData(this), "QRSysData2", 0, 30, 0);
  QRSysData2->Data = sdRecordNumber;
  QRSysData2->Text = SourceText("Nº ");
  QRSysData2->Alignment = taRightJustify;
  ExprAbrev = text(new TReportExpression(this), "ExprAbrev", 0, 44, 60);
  ExprAbrev->Expression = "ABREV";
  ExprNombre = text(new TReportExpression(this), "ExprNombre", 64, 44, 0);
  ExprNombre->Expression = "NOMBRE";
  // Shares its place with ExprNombre. SetView enables just one of the two, so they don't print
  // over each other: this one for groups, the name for teachers and rooms.
  ExprTNCG = text(new TReportExpression(this), "ExprTNCG", 64, 44, 0);
  ExprTNCG->Expression = "TURNO+ ' - '+NIVEL+' - '+CURSO+' - '+GRUPO";
  LabTutor = text(new TReportLabel(this), "LabTutor", 0, 57, 0);
  LabDepart = text(new TReportLabel(this), "LabDepart", 0, 57, 0);
}

// Page set-up from the dialog's choices, in millimetres.
void TFormHorario::FormCreate(TComponent*) {
  SetUpPage(*QR, choices_);
  // Raises a column count of zero or less to 1.
  QR->Columns = std::max(1, choices_.Columns);
}

// viewKind must be 1, 2 or 3, because it indexes the file names directly. Teachers, groups and
// rooms use layouts 2, 0 and 4; the headings that have no meaning in the chosen view are disabled.
// The table is closed while its file and index change, then opened again for the report to walk.
void TFormHorario::SetView(int viewKind, const std::string& indexName, const std::string& currentAbbrev) {
  static const char* const files[] = {"PROF.DBF", "GRUP.DBF", "AULA.DBF"};
  ViewKind = viewKind;
  Entities = viewKind == 1 ? Teachers : viewKind == 2 ? Groups : Rooms;
  Layout = &CellLayouts[viewKind == 1 ? 2 : viewKind == 2 ? 0 : 4];
  currentAbbrev_ = currentAbbrev;
  ExprTNCG->Enabled = viewKind == 2;
  ExprNombre->Enabled = viewKind != 2;
  LabTutor->Enabled = viewKind == 2;
  LabDepart->Enabled = viewKind == 1;
  Tabla->Close();
  Tabla->SetTableName(files[viewKind - 1]);
  Tabla->SetIndexName(indexName);
  Tabla->Open();
}

// Gives the hour and day-name labels their grey background, or white in draft. It copies QR->Font,
// so that font must be final before the call.
void TFormHorario::Shade(TReportLabel* label) {
  label->Transparent = false;
  label->Color = Layout->Draft ? clWhite : clSilver;
  label->Font() = QR->Font;
}

// The order of the steps matters: fonts come before measuring, measuring before the heading is
// placed, and lastItem_, ColumnWidth and CellScale before BuildDay, which uses all three. A false
// return means that the day cells were not created and the report should not run.
bool TFormHorario::BuildTimetableLayout() {
  QR->SetUnits(ruPixels);
  if (!PageHasRoom(*QR)) return false;
  const TShownHours shown = ::ShownHours(*Layout);
  // The shown range is stored in the layout entry itself, since the report callbacks read
  // FirstHour and LastHour from there.
  Layout->FirstHour = shown.First;
  Layout->LastHour = shown.Last;
  ShownHours = shown.Count();
  const int layoutIndex = static_cast<int>(Layout - CellLayouts);
  // Font 10 of a layout serves the headings, hours and free texts, while the cell items take the
  // fonts numbered like themselves. The index comes from pointer subtraction, so Layout must point
  // into CellLayouts.
  QR->Font = LayoutFont(layoutIndex, 10);
  if (!Layout->InColour || Layout->Draft) QR->Font.SetColor(clBlack);
  TextLineHeight = QR->TextHeight(QR->Font, "O") + 2;
  TextCharWidth = QR->TextWidth(QR->Font, "O");
  // Four pixels are added to the lines: two lines of 30 make a cell of 64. PrintHour works out the
  // height again for each band, so this is the starting value.
  CellHeight = Layout->LineHeight * shown.Lines + 4;
  ColumnWidth = Layout->ColumnWidth + 4;
  double widest = 10;
  // Hour labels are stored per half hour. With hours 1 to 6 shown, this measures entries 0 to 11
  // in half-hour mode and 0, 2, 4 up to 10 otherwise. Entries past the end of the label table are
  // skipped.
  for (int k = 2 * (shown.First - 1); k <= 2 * shown.Last - 1 && k < HourLabelCount; k += HalfHourMode == 1 ? 1 : 2)
    widest = std::max(widest, QR->TextWidth(QR->Font, FieldText(HourLabels[k].Label).c_str()));
  HourColumnWidth = widest + 10;
  SubDetailBand->SetHeight(CellHeight);
  const double width = QR->ColumnWidth();
  for (TReportItem* item : std::initializer_list<TReportItem*>{QRSysData1, QRSysData2})
    item->SetBounds(width - 100, item->Top(), 100, 15);
  // Each item runs from its left edge to the column's right edge, but never gets less than 10
  // pixels. The title gives up 100 more for the record number on its line: in a column of 700,
  // LabTitulo gets 600 and ExprNombre, starting at 64, gets 636.
  for (TReportItem* item : std::initializer_list<TReportItem*>{LabCentro, LabTitulo, ExprNombre, ExprTNCG, LabTutor, LabDepart})
    item->SetWidth(std::max(10.0, width - item->Left() - (item == LabTitulo ? 100 : 0)));
  LabCentro->Caption = CentreName;
  LabCentro->Font() = QR->Font;
  LabCentro->Font().SetSize(10);
  LabCentro->Font().SetStyle(fsBold);
  LabTitulo->Caption = std::string(PrintWords[0]) + " - " + PrintWords[ViewKind];
  LabTitulo->Font() = LabCentro->Font();
  LabTitulo->Font().SetSize(12);
  for (TReportItem* item : std::initializer_list<TReportItem*>{ExprAbrev, ExprNombre, ExprTNCG}) {
    item->Font() = QR->Font;
    item->Font().SetStyle(fsBold);
  }
  // Has to follow the font changes above, because it measures the heading's fonts. It sets
  // HeadingHeight, which the band height below and the day names in BuildDay depend on.
  PlaceHeadingLines();
  DetailBand->SetHeight(1.5 * TextLineHeight + HeadingHeight);
  LabelHora->SetBounds(2, 2, HourColumnWidth - 4, TextLineHeight);
  Shade(LabelHora);
  lastItem_ = LastItemSlot(*Layout);
  FitDaysToPage(width);
  if (PrintedDays == 0)
    return RefusePage("SPaginaEstrechaDia", "La página es demasiado estrecha para un día de horario junto a las horas.");
  // Days that don't fit the paper are built as well; BuildDay marks their items as off paper.
  for (int d = 0; d < BuiltDays(); ++d) BuildDay(d);
  BuildListLabels(width);
  return true;
}

// The heading's lines one under the other, each as high as its font's
// line, and a line of the text below left empty under the title.
void TFormHorario::PlaceHeadingLines() {
  // An item that still takes its parent's font is measured with QR->Font. No line gets lower than
  // 13 pixels.
  const auto lineOf = [this](TReportItem* item) {
    return std::max(13.0, QR->TextHeight(item->ParentFont() ? QR->Font : item->Font(), "O"));
  };
  const auto place = [](std::initializer_list<TReportItem*> items, double top, double height) {
    for (TReportItem* item : items) {
      item->SetTop(top);
      item->SetHeight(height);
    }
  };
  // With LabCentro at 14 and lines of 16 for the centre, 19 for the title and 13 for the text, the
  // title goes to 30, the names to 62, the tutor or department to 75, and HeadingHeight becomes
  // 88.
  const double centreTop = LabCentro->Top();
  const double titleTop = centreTop + lineOf(LabCentro);
  const double nameTop = titleTop + lineOf(LabTitulo) + lineOf(ExprAbrev);
  const double underTop = nameTop + lineOf(ExprAbrev);
  place({LabCentro}, centreTop, lineOf(LabCentro));
  place({LabTitulo, QRSysData2}, titleTop, lineOf(LabTitulo));
  place({ExprAbrev, ExprNombre, ExprTNCG}, nameTop, lineOf(ExprAbrev));
  place({LabTutor, LabDepart}, underTop, lineOf(LabTutor));
  HeadingHeight = underTop + lineOf(LabTutor);
}

// Limits the days to MaxDays, the size of the per-day arrays, so loops up to this value stay
// inside them even if DayCount is larger or negative.
int TFormHorario::BuiltDays() const { return std::clamp(DayCount, 0, MaxDays); }

// As many days as fit at the narrowest, each then as wide as the page
// lets it be, never wider than the layout's column.
void TFormHorario::FitDaysToPage(double width) {
  // Example: a ColumnWidth of 100 may shrink to 75, so a room of 420 holds five days. Five days
  // then get 84 each and a CellScale of 0.84; with three days each would have 140, and the cap
  // keeps them at 100 with scale 1.
  const double room = width - HourColumnWidth;
  const double narrowest = ColumnWidth * MinCellScale;
  const double fitting = narrowest > 0 ? std::floor(room / narrowest) : 0;
  PrintedDays = static_cast<int>(std::clamp(fitting, 0.0, static_cast<double>(BuiltDays())));
  // Leaves before the division by PrintedDays. The caller refuses the page in this case, so
  // ColumnWidth and CellScale may stay as they were.
  if (PrintedDays == 0) return;
  // Rounding down to hundredths keeps the sum of the columns within the room.
  const double fitted = std::min(ColumnWidth, std::floor(room / PrintedDays * 100) / 100);
  CellScale = fitted / ColumnWidth;
  ColumnWidth = fitted;
}

// Meaningful after BuildTimetableLayout has succeeded; before that PrintedDays is 0 and every day
// in use would be listed.
std::vector<std::string> TFormHorario::LeftOutDays() const {
  std::vector<std::string> names;
  for (int d = PrintedDays; d < BuiltDays(); ++d) names.push_back(FieldText(DayNames[d]).c_str());
  return names;
}

// The subject list's four columns; a column the page narrows wraps its
// texts.
void TFormHorario::BuildListLabels(double width) {
  const double c = TextCharWidth;
  // Columns are measured in widths of the letter O. At 8 pixels they start at 0, 48, 288 and 336
  // and end at 576; on a width of 500 the last one shrinks from 240 to 164 and wraps. Even a
  // column starting beyond the page keeps one character.
  const double lefts[4] = {0, 6 * c, 36 * c, 42 * c}, widths[4] = {6 * c, 30 * c, 6 * c, 30 * c};
  for (int i = 0; i < 4; ++i) {
    const double room = std::max(c, std::min(widths[i], width - lefts[i]));
    ListLabels[i] = NewLabel(SubDetailBand, NumberedName("LabLista%d", i), lefts[i], 2, room, TextLineHeight);
    ListLabels[i]->Font() = QR->Font;
    ListLabels[i]->WordWrap = ListLabels[i]->AutoStretch = room < widths[i];
    ListColumns[i].clear();
  }
}

// Day d: its name over the column (the paper cuts it to the width), the
// frame of its cell and per cell line the item labels, the free-text label
// and the shape behind them; past the paper when the page leaves the day
// out.
void TFormHorario::BuildDay(int d) {
  const double x = d * ColumnWidth + HourColumnWidth + 2;
  DayNameLabels[d] = NewLabel(DetailBand, NumberedName("LabDia%d", d), x, 0.2 * TextLineHeight + HeadingHeight, ColumnWidth - 3,
                              TextLineHeight);
  DayNameLabels[d]->Caption = " " + std::string(FieldText(DayNames[d]).c_str());
  Shade(DayNameLabels[d]);
  TReportLabel* frame = NewLabel(SubDetailBand, NumberedName("MarcoDia%d", d), x, 2, ColumnWidth - 2, CellHeight - 2);
  frame->Frame.DrawTop = frame->Frame.DrawBottom = frame->Frame.DrawLeft = frame->Frame.DrawRight = true;
  frame->SendToBack();
  DayCellLabels[d] = frame;
  const int layoutIndex = static_cast<int>(Layout - CellLayouts);
  const double lh = Layout->LineHeight;
  std::vector<TReportItem*> made = {DayNameLabels[d], frame};
  for (int k = 0; k < ::ShownHours(*Layout).Lines; ++k) {
    TCellLine& line = CellLines[d][k];
    for (int l = 0; l <= lastItem_; ++l) {
      // A rectangle is left, top, right, bottom. CellScale applies to the horizontal values alone,
      // because narrowing the day leaves the line height as it was: an item from 0 to 40 at scale
      // 0.84 becomes 33.6 wide.
      const int32_t* r = Layout->ItemRects[l];
      line.Items[l] = NewLabel(SubDetailBand, NumberedName("Celda%d_%d_%d", d, k, l), x + 5 + r[0] * CellScale,
                               r[1] + k * lh + 4, (r[2] - r[0]) * CellScale, r[3] - r[1]);
      line.Items[l]->Font() = LayoutFont(layoutIndex, l);
      made.push_back(line.Items[l]);
    }
    const double left = d * ColumnWidth + HourColumnWidth + 5, top = k * lh + 4;
    line.Whole = NewLabel(SubDetailBand, NumberedName("Texto%d_%d", d, k), left, top, ColumnWidth - 7, lh - 1);
    line.Whole->Font() = QR->Font;
    line.Shape = new TReportShape(this);
    line.Shape->Name = NumberedName("Fondo%d_%d", d, k);
    line.Shape->SetParent(SubDetailBand);
    line.Shape->SetBounds(left, top, ColumnWidth - 7, lh - 1);
    line.Shape->Brush = {clWhite, bsClear};
    line.Shape->Pen.Style = psClear;
    line.Shape->SendToBack();
    made.insert(made.end(), {line.Whole, line.Shape});
  }
  // Marks every item of the day together, so that a day left out doesn't print some of its parts.
  // Anything new added to a day's cell belongs in this list too.
  for (TReportItem* item : made) item->OffPaper = d >= PrintedDays;
}

// Starts the counters afresh on every run of the report, so that a repeated run numbers its
// records and breaks its pages like the first.
void TFormHorario::QRBeforePrint(TComponent*, bool& PrintReport) {
  PrintReport = true;
  TimetableNumber = 0;
  printedCount_ = 0;
  HourIndex = 2 * (Layout->FirstHour - 1);
}

// A field the current table lacks reads as empty text instead of raising an error.
std::string TFormHorario::Field(const char* name) const {
  const TField* field = Tabla->FindField(name);
  return field ? TrimRight(field->AsString()) : "";
}

// RecordPrints outlives this call because SubDetailBandNeedData refuses bands to a skipped record.
// EntityIndex may end up out of range when the abbreviation isn't found; the comments, hours,
// cells and subject list each test for that and then print blank or unfilled.
void TFormHorario::DetailBandBeforePrint(TComponent*, bool& PrintBand) {
  const std::string abbrev = Field("ABREV");
  // Counts skipped records too, so a choice by number refers to the record's position in the table
  // order and not to the timetables already printed.
  ++TimetableNumber;
  HourIndex = 2 * (Layout->FirstHour - 1);
  if (abbrev == "*")
    RecordPrints = false;
  else if (choices_.CurrentOnly)
    RecordPrints = abbrev == currentAbbrev_;
  else
    RecordPrints = RowChosen(choices_, TimetableNumber, abbrev, ViewKind == 1 ? Field("DEPART") : "");
  PrintBand = RecordPrints;
  if (!RecordPrints) return;
  // Breaks before each printed timetable but the first, so that no blank sheet leads the printout.
  // With several columns the next timetable starts a new column instead of a new page.
  if (Layout->OnePerSheet && printedCount_ > 0) QR->Columns >= 2 ? QR->NewColumn() : QR->NewPage();
  ++printedCount_;
  ShowTutorOrDepartment();
  EntityLookupCount = CountOf(ViewKind);
  EntityIndex = FindEntityByAbbrev(Entities, abbrev.c_str(), -1);
  // Needs the EntityIndex found just above. A count of 0 also keeps SubDetailBandNeedData from
  // asking for list rows.
  SubjectListCount = Layout->AddList ? BuildSubjectList() : 0;
}

// A tutor's name when the teachers' table knows the abbreviation; the
// abbreviation alone otherwise (also when that table cannot be read).
void TFormHorario::ShowTutorOrDepartment() {
  if (ViewKind == 1)
    LabDepart->Caption = std::string(LookupTextIn("Datos", "LDepartProf", "Departamento:", nullptr)) + " " + Field("DEPART");
  if (ViewKind != 2) return;
  const std::string tutor = Field("TUTOR");
  std::string text = LookupText("STutor", "Tutor:", nullptr);
  std::string name;
  try {
    // A table object of its own leaves Tabla on the group record that the report is printing.
    TTable prof(this);
    prof.SetDatabaseName("MIRTAL");
    prof.SetTableName("prof.dbf");
    prof.SetIndexName("ABREV");
    prof.Open();
    if (!tutor.empty() && prof.FindKey({TValue(tutor)})) name = TrimRight(prof.FieldByName("NOMBRE")->AsString());
    prof.Close();
  } catch (const EDatabaseError&) {
    name.clear();
  }
  LabTutor->Caption = text + " " + (name.empty() ? tutor : name);
}

// Lessons of this timetable's row that start at the half slot, most of
// any day.
int TFormHorario::LessonsStartingAt(int halfSlot) const {
  // Turns the view into an index for own below. A lesson counts if its start is this very slot,
  // its assignment is valid and its effective teacher, group or room is the printed entity; one
  // continuing from an earlier slot doesn't. Days with 1, 0 and 3 such lessons give 3, and a slot
  // where nothing starts still gives 1, so its band keeps a line.
  const int kind = (ViewKind - 1) % 3;
  const int layers = ViewKind == 3 ? RoomLayers : 1;
  int most = 0;
  for (int d = 0; d < BuiltDays(); ++d) {
    // Slots number the whole week in half hours: with 12 hours a day, half slot 4 of day 2 is 2 *
    // 12 * 2 + 4 = 52.
    const int slot = d * HourCount * 2 + halfSlot;
    int count = 0;
    for (int layer = 0; layer < layers; ++layer) {
      const int held = OccupancyAt(Entities, EntityIndex, slot, layer);
      if (held < 0 || held >= SessionCapacity) continue;
      ForEachRingMember(held, [&](int m) {
        const TSessionRec& s = Sessions[m];
        const int own[3] = {EffectiveTeacher(s, false), EffectiveGroup(s), EffectiveRoom(s, false)};
        if (s.Assignment >= 0 && s.Assignment < AssignmentCapacity && s.Start == slot && own[kind] == EntityIndex) ++count;
        return true;
      });
    }
    most = std::max(most, count);
  }
  return std::max(1, most);
}

// With LastHour 6, end is 12: lower values are hours, 12 is the comments box or gap, and three
// subjects take 13 to 15, so 16 stops. HourIndex starts even and moves by 1 or 2, so it always
// lands on end exactly.
void TFormHorario::SubDetailBandNeedData(TComponent*, bool& MoreData) {
  const int end = 2 * Layout->LastHour;
  MoreData = RecordPrints && (HourIndex < end || (HourIndex == end && Layout->AddComments) ||
                              (Layout->AddList && HourIndex < end + SubjectListCount + 1));
}

void TFormHorario::SubDetailBandBeforePrint(TComponent*, bool& PrintBand) {
  PrintBand = true;
  // All bands of a timetable share one set of items, so everything is switched off and the branch
  // below turns on what it needs. Each branch must also advance HourIndex, or the report would
  // keep asking for the same band.
  for (TReportItem* item : SubDetailBand->Items()) item->Enabled = false;
  const int end = 2 * Layout->LastHour;
  if (HourIndex == end)
    PrintComments();
  else if (HourIndex > end)
    PrintListRow(HourIndex - end - 1);
  else
    PrintHour();
}

void TFormHorario::PrintComments() {
  if (Layout->AddComments) {
    SubDetailBand->SetHeight(6 * TextLineHeight + 4);
    MemoComent->SetBounds(0, 2, SubDetailBand->Width(), 6 * TextLineHeight);
    std::string comment;
    // The comment goes through a shared buffer, which is read right after a successful load. An
    // entity out of range, a failed load and an empty comment all leave an empty box to write in.
    if (EntityIndex >= 0 && EntityIndex < EntityCapacity(Entities) && LoadEntityComment(Entities, EntityIndex))
      comment = TrimRight(EntityCommentBuffer);
    MemoComent->Lines = {comment.empty() ? " " : comment};
    MemoComent->Frame.DrawTop = MemoComent->Frame.DrawBottom = MemoComent->Frame.DrawLeft =
        MemoComent->Frame.DrawRight = true;
    MemoComent->Enabled = true;
  } else {
    // Without comments, this band is a narrow gap between the last hour and the subject list.
    SubDetailBand->SetHeight(4);
  }
  ++HourIndex;
}

void TFormHorario::PrintListRow(int row) {
  SubDetailBand->SetHeight(TextLineHeight);
  for (int i = 0; i < 4; ++i) {
    ListLabels[i]->Enabled = true;
    // A row outside the column's texts prints blank.
    ListLabels[i]->Caption = row >= 0 && row < static_cast<int>(ListColumns[i].size()) ? ListColumns[i][row] : "";
  }
  ++HourIndex;
}

void TFormHorario::PrintHour() {
  const int entry = std::min(HourIndex, HourLabelCount - 1);
  LabelHora->Caption = " " + std::string(FieldText(HourLabels[entry].Label).c_str());
  LabelHora->Enabled = true;
  const int lines = ::ShownHours(*Layout).Lines;
  const bool resolved = EntityIndex >= 0 && EntityIndex < EntityCapacity(Entities);
  // With FitCellHeight, the band shrinks to the busiest day: of four lines of 30, two lessons use
  // two and the cell is 64 high instead of 124. An entity that wasn't found keeps the full height.
  UsedLines = Layout->FitCellHeight && resolved ? std::min(lines, LessonsStartingAt(HourIndex)) : lines;
  CellHeight = Layout->LineHeight * UsedLines + 4;
  SubDetailBand->SetHeight(CellHeight);
  // The cells read HourIndex and the new CellHeight, so the heights are set before this loop and
  // the index advances after it.
  for (int d = 0; d < BuiltDays(); ++d) PrintDayCell(d);
  HourIndex += HalfHourMode == 1 ? 1 : 2;
}

// A lesson over several bands prints its texts in its first band, in one
// frame open between them, unless every cell repeats it (always for rooms).
void TFormHorario::PrintDayCell(int d) {
  for (int k = 0; k < UsedLines; ++k)
    if (TReportShape* shape = CellLines[d][k].Shape) shape->Brush = {clWhite, bsSolid};
  TReportLabel* frame = DayCellLabels[d];
  // The frame is restored in full because the previous band may have opened an edge or moved it.
  // For an entity that wasn't found, this empty frame is all the cell shows.
  frame->SetTop(2);
  frame->SetHeight(CellHeight - 2);
  frame->Frame.DrawTop = frame->Frame.DrawBottom = true;
  frame->Enabled = true;
  if (EntityIndex < 0 || EntityIndex >= EntityCapacity(Entities)) return;
  const int slot = d * HourCount * 2 + HourIndex;
  const int step = HalfHourMode == 1 ? 1 : 2;
  if (!Layout->WriteInEveryCell && ViewKind != 3) {
    // Both slots must hold something, so two free hours in a row keep their separate frames.
    const auto same = [&](int other, int otherSlot) {
      const int here = OccupancyAt(Entities, EntityIndex, slot);
      return here >= 0 && other >= 0 && SameCellContentFor(here, other, slot, otherSlot, Entities, EntityIndex);
    };
    // The bounds here and below keep the comparison within the shown hours of this day; without
    // them the neighbour slot could belong to another day.
    if (HourIndex + step < 2 * Layout->LastHour && same(OccupancyAt(Entities, EntityIndex, slot + step), slot + step)) {
      frame->Frame.DrawBottom = false;
      frame->SetHeight(CellHeight);
    }
    if (HourIndex > 2 * (Layout->FirstHour - 1) && same(OccupancyAt(Entities, EntityIndex, slot - step), slot - step)) {
      frame->Frame.DrawTop = false;
      // The open frame reaches into the band above, hiding the joint. For a CellHeight of 64, a
      // lesson of two bands has its frame from 2 to 66 in the first and from -5 to 64 in the
      // second. The early return keeps its texts from being printed twice.
      frame->SetTop(-5);
      frame->SetHeight(CellHeight + 5);
      return;
    }
  }
  TPrintedCell cell{Layout, ViewKind, Entities, EntityIndex, d, &CellLines[d], 0, UsedLines, false};
  FillCellHalf(cell, HourIndex, UsedLines, PrintTimetableCellLine);
}

// One row per assignment taught; a lesson of another line joins a listed
// one of its subject only when that one names its teacher and group in
// every teacher and group field. In session order, at most 100.
int TFormHorario::BuildSubjectList() {
  // The columns are emptied even if the entity is out of range, so no subjects remain from the
  // timetable before.
  for (auto& column : ListColumns) column.clear();
  if (EntityIndex < 0 || EntityIndex >= EntityCapacity(Entities)) return 0;
  std::vector<int> listed;
  const int kind = ViewKind - 1;
  for (int i = 0; i <= LastSession && i < SessionCapacity && listed.size() < MaxSubjectRows; ++i) {
    const TSessionRec& s = Sessions[i];
    if (s.Assignment == NoneId || s.Assignment < 0 || s.Assignment >= AssignmentCount) continue;
    const int teacher = EffectiveTeacher(s, false), group = EffectiveGroup(s), room = EffectiveRoom(s, false);
    const int own[3] = {teacher, group, room};
    if (own[kind] != EntityIndex) continue;
    // Compares with the sessions already listed, not with their printed texts. Two sessions of
    // assignment 4 and one of assignment 7 give two rows, or a single one if the listed session
    // has the same subject and names the same teacher and group throughout.
    const bool known = std::any_of(listed.begin(), listed.end(), [&](int l) {
      const TSessionRec& o = Sessions[l];
      return o.Assignment == s.Assignment ||
             (o.Subject == s.Subject && o.Teacher == teacher && o.ChosenTeacher == teacher &&
              o.ReassignedTeacher == teacher && o.Group == group && o.ReassignedGroup == group);
    });
    if (known) continue;
    listed.push_back(i);
    const bool subject = s.Subject >= 0 && s.Subject < SubjectNameCount;
    // Each accepted session adds one text to all four columns, blank where there is nothing to
    // show, so that the rows stay aligned. The group is left blank in the group view and the
    // teacher in the teacher view, as the heading already names them.
    ListColumns[0].push_back(subject ? FieldText(SubjectNames[s.Subject].Abbrev).c_str() : "");
    ListColumns[1].push_back(subject ? FieldText(SubjectNames[s.Subject].Name).c_str() : "");
    ListColumns[2].push_back(ViewKind != 2 && group >= 0 ? FieldText(Groups[group].Abbrev).c_str() : "");
    ListColumns[3].push_back(ViewKind != 1 && teacher >= 0 ? FieldText(Teachers[teacher].Name).c_str() : "");
  }
  return static_cast<int>(listed.size());
}
