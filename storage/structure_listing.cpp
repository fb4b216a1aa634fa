/*
 * Builds a printed listing that gives each group, teacher or room a page with its assignment
 * lines. The constructor creates the linked tables and the report bands in code; FormCreate then
 * fits them to the active data entry page, sets the headings and opens the tables. Table1 supplies
 * the pages, Table2 the lines belonging to its current record and Table3 the subject name of the
 * current line. FormCreate changes components by pointer and by name, so the layout must be
 * complete before it runs.
 */
#include "storage/structure_listing.h"

#include <string>

#include "kernel/text_lookup.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "platform/text/cp1252.h"
#include "storage/centre_name.h"
#include "storage/data_entry_state.h"

// While this is null, FormCreate asks nothing and the page settings made in BuildComponents stand.
TPageSetUpQuestion PageSetUpQuestion = nullptr;

namespace {

// A heading over its value on the line of an assignment; the value is an
// expression on Table2 unless Expression is null (the subject's name).
struct TStructureColumn {
  const char* Heading;
  const char* HeadingText;
  const char* Value;
  const char* Expression;
  double Left, Width;
};

// Left and Width are pixels and leave a small gap between columns: "Asig" ends at 28 + 190 = 218
// and "Grupo" starts at 222. The last column ends at 712. SetHeadings finds the heading labels by
// the names given here.
constexpr TStructureColumn Columns[] = {
    {"QRLabel13", "Nº", "QRExpr1", "Table2.N", 0, 24},
    {"QRLabel14", "Asig", "QRDBText1", nullptr, 28, 190},
    {"QRLabel15", "Grupo", "QRExpr3", "[GRUP]", 222, 34},
    {"QRLabel16", "Prof", "QRExpr4", "[PROF]", 258, 32},
    {"QRLabel17", "Aula", "QRExpr5", "[AULA0]+' '+[AULA1]+' '+[AULA2]+[AULA3]+[AULA4]", 292, 80},
    {"QRLabel18", "NALUM", "QRExpr6", "[NALUM]", 374, 38},
    {"QRLabel19", "NºH", "QRExpr7", "[NHORAS]", 414, 22},
    {"QRLabel20", "Sesiones", "QRExpr8", "[SESI]", 438, 68},
    {"QRLabel21", "TIPO", "QRExpr9", "[TIPO]", 508, 26},
    {"QRLabel22", "NCon", "QRExpr10", "[NCON]", 536, 30},
    {"QRLabel23", "Sesiones", "QRExpr11", "[SESICON]", 568, 68},
    {"QRLabel1", "NivCon", "QRExpr14", "[NIVELCON]", 638, 32},
    {"QRLabel2", "NConFlex", "QRExpr15", "[NCONFLEX]", 672, 40},
};

// What changes with the active page: Table goes to Table1, Index to Table2, Name to the expression
// beside the abbreviation, and the title to the page header. For TabProfes the pages come from
// Prof.dbf and the lines are matched through the index PROF.
struct TPageSetting {
  const char* Page;
  const char* Table;
  const char* Index;
  const char* Name;
  const char* TitleKey;
  const char* Title;
};

constexpr TPageSetting PageSettings[] = {
    {"TabProfes", "Prof.dbf", "PROF", "NOMBRE", "SListaProf", "Lista de profesores"},
    {"TabGrupos", "Grup.dbf", "GRUP", "TURNO+'  '+NIVEL+'  '+CURSO+'  '+GRUPO", "SListaGrup", "Lista de grupos"},
    {"TabAulas", "Aula.dbf", "AULA0", "NOMBRE", "SListaAulas", "Lista de aulas"},
};

std::string Looked(const char* key, const char* spanish) { return LookupText(key, spanish, nullptr); }

// The owner frees the item, so nothing here deletes it; the band is only where it is printed.
// Every item is 16 pixels high.
template <class TItem>
TItem* NewItem(TComponent* owner, TReportBand* band, const char* name, double left, double top, double width) {
  auto* item = new TItem(owner);
  item->Name = name;
  item->SetParent(band);
  item->SetBounds(left, top, width, 16);
  return item;
}

TReportExpression* NewExpression(TComponent* owner, TReportBand* band, const char* name, double left, double top,
                                 const char* expression) {
  // The width of 10 is a starting value; BuildColumns replaces it through FixWidth for the cells
  // of the columns.
  auto* item = NewItem<TReportExpression>(owner, band, name, left, top, 10);
  item->Expression = expression;
  return item;
}

// A fixed cell: texts longer than the column are cut, never wrapped.
void FixWidth(TReportItem& item, double width) {
  item.SetWidth(width);
  item.AutoSize = false;
  item.WordWrap = false;
}

void MakeBold(TReportItem& item, int size) {
  item.Font().SetSize(size);
  item.Font().SetStyle(fsBold);
}

// The table is returned closed; FormCreate opens it once its file and index are settled.
TTable* NewTable(TComponent* owner, const char* name, const char* table, const char* index) {
  auto* t = new TTable(owner);
  t->Name = name;
  t->SetDatabaseName("Mirtal");
  t->SetTableName(table);
  t->SetIndexName(index);
  return t;
}

TDataSource* NewSource(TComponent* owner, const char* name, TTable* table) {
  auto* source = new TDataSource(owner);
  source->Name = name;
  source->SetDataSet(table);
  return source;
}

}  // namespace

TFormEstructPr::TFormEstructPr(TComponent* owner) : TForm(owner) {
  Name = "FormEstructPr";
  SetCaption("Listado");
  SetWindowState(wsMinimized);
  BuildComponents();
  // This must follow BuildComponents, whose tables, labels and report it uses.
  FormCreate(this);
}

// The tables are closed while they still exist; the base destructor frees the owned components
// afterwards.
TFormEstructPr::~TFormEstructPr() { FormDestroy(this); }

void TFormEstructPr::BuildComponents() {
  Table1 = NewTable(this, "Table1", "grup.DBF", "");
  DataSource1 = NewSource(this, "DataSource1", Table1);
  Table2 = NewTable(this, "Table2", "asig.DBF", "GRUP");
  // Two links form a chain. Table2 is narrowed to the lines whose indexed field equals ABREV in
  // the current record of Table1, and Table3 to the subject whose ABREV equals ASIG in the current
  // line. Moving Table1 to the next group thus brings its lines and their subject names along.
  Table2->SetMasterSource(DataSource1);
  Table2->SetMasterFields("ABREV");
  DataSource2 = NewSource(this, "DataSource2", Table2);
  Table3 = NewTable(this, "Table3", "NomAsg.DBF", "ABREV");
  Table3->SetMasterSource(DataSource2);
  Table3->SetMasterFields("ASIG");

  QR = new TReport(this);
  QR->Name = "QR";
  QR->PaperSize = psA4;
  QR->Orientation = poPortrait;
  // The margin is meant as 10 millimetres. The units go back to pixels at once, because the
  // positions and heights that follow are given in pixels.
  QR->SetUnits(ruMillimetres);
  QR->SetMargins(10);
  QR->SetUnits(ruPixels);
  QR->Columns = 1;
  QR->FirstPageHeader = true;
  QR->LastPageFooter = true;
  QR->Font.SetName("Arial");
  QR->Font.SetSize(8);
  QR->DataSet = Table1;
  // Capturing this is sound because the form owns the report, which therefore does not outlive it.
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  BuildHeader();
  BuildColumns();
}

void TFormEstructPr::BuildHeader() {
  TitleBand1 = new TReportBand(this, rbPageHeader);
  TitleBand1->Name = "TitleBand1";
  TitleBand1->SetReport(QR);
  TitleBand1->SetHeight(48);
  TitleBand1->Frame.DrawBottom = true;
  LabelTitulo = NewItem<TReportLabel>(this, TitleBand1, "LabelTitulo", 0, 0, 10);
  MakeBold(*LabelTitulo, 8);
  QRExpr12 = NewExpression(this, TitleBand1, "QRExpr12", 330, 0, "DATE");
  QRExpr13 = NewExpression(this, TitleBand1, "QRExpr13", 400, 0, "TIME");
  QRLabel7 = NewItem<TReportLabel>(this, TitleBand1, "QRLabel7", 620, 0, 10);
  QRLabel7->Caption = "Tesselar P10";
  QRLabel3 = NewItem<TReportLabel>(this, TitleBand1, "QRLabel3", 0, 24, 10);

  QRBand1 = new TReportBand(this, rbDetail);
  QRBand1->Name = "QRBand1";
  QRBand1->SetReport(QR);
  // The height has to hold the column headings, which BuildColumns puts at 36 with a height of 16,
  // ending at 52.
  QRBand1->SetHeight(54);
  // Each record of Table1 starts a page of its own.
  QRBand1->ForceNewPage = true;
  QRBand1->Frame.DrawBottom = true;
  QRExprAbrev = NewExpression(this, QRBand1, "QRExprAbrev", 0, 8, "[ABREV]");
  MakeBold(*QRExprAbrev, 10);
  QRExprNombre = NewExpression(this, QRBand1, "QRExprNombre", 60, 8, "NOMBRE");
  MakeBold(*QRExprNombre, 10);

  QRSubDetail1 = new TReportSubDetail(this);
  QRSubDetail1->Name = "QRSubDetail1";
  QRSubDetail1->SetReport(QR);
  QRSubDetail1->SetHeight(18);
  // The band repeats for the records of Table2, which the master link has already limited to the
  // entity heading the page.
  QRSubDetail1->DataSet = Table2;
  QRSubDetail1->PrintIfEmpty = false;
}

// Heading and value of a column share the same Left and Width but lie in different bands, so the
// headings appear once per entity above a value row for each line.
void TFormEstructPr::BuildColumns() {
  for (const TStructureColumn& c : Columns) {
    auto* heading = NewItem<TReportLabel>(this, QRBand1, c.Heading, c.Left, 36, c.Width);
    heading->Caption = Utf8ToCp1252(c.HeadingText);
    FixWidth(*heading, c.Width);
    TReportItem* value;
    if (c.Expression) {
      value = NewExpression(this, QRSubDetail1, c.Value, c.Left, 2, c.Expression);
    } else {
      // The subject name is not a field of the line: it is read from Table3, which follows the
      // line's ASIG.
      QRDBText1 = NewItem<TReportDataText>(this, QRSubDetail1, c.Value, c.Left, 2, c.Width);
      QRDBText1->DataSet = Table3;
      QRDBText1->DataField = "NOMBRE";
      value = QRDBText1;
    }
    FixWidth(*value, c.Width);
    // Only the line number's column starts at 0; it is set flush right together with its heading
    // so that the digits line up.
    if (c.Left == 0) heading->Alignment = value->Alignment = taRightJustify;
  }
}

void TFormEstructPr::FormCreate(TComponent*) {
  Tag = 0;
  if (PageSetUpQuestion) PageSetUpQuestion(*this, *QR);
  // The tables must be closed before ApplyActivePage, since the file name of an open table cannot
  // be changed.
  Table1->Close();
  Table2->Close();
  Table3->Close();
  ApplyActivePage();
  SetHeadings();
  // Masters are opened before their details, so that each detail finds a current record to follow.
  Table1->Open();
  Table2->Open();
  Table3->Open();
}

// On a page that lists no teachers, groups or rooms the layout's values stay.
void TFormEstructPr::ApplyActivePage() {
  const std::string page = DataEntryLink() ? DataEntryLink()->ActivePageName() : "";
  for (const TPageSetting& s : PageSettings) {
    if (page != s.Page) continue;
    Table1->SetTableName(s.Table);
    // File and index change together: the index must be on the field that holds codes of the kind
    // Table1 now lists, or the link by ABREV would match the wrong lines.
    Table2->SetIndexName(s.Index);
    QRExprNombre->Expression = s.Name;
    LabelTitulo->Caption = Looked(s.TitleKey, s.Title);
  }
}

void TFormEstructPr::SetHeadings() {
  auto set = [this](const char* name, const std::string& text) {
    // The cast is not checked, so each name below must be that of a heading label in Columns. The
    // headings NALUM, NºH, TIPO, NCon and NConFlex are not set here and keep their text from that
    // table.
    static_cast<TReportLabel*>(FindComponent(name))->Caption = text;
  };
  set("QRLabel13", Looked("SNum", "Nº"));
  set("QRLabel14", Looked("SAsig", "Asig."));
  set("QRLabel15", Looked("SGrupo", "Grupo"));
  set("QRLabel16", Looked("SProf", "Prof."));
  set("QRLabel17", Looked("SAula", "Aula"));
  set("QRLabel20", Looked("SSesiones", "Sesiones"));
  set("QRLabel23", Looked("SSesiones", "Sesiones") + Looked("SCon", "Con"));
  set("QRLabel1", Looked("SNivel", "Nivel"));
}

void TFormEstructPr::FormDestroy(TComponent*) {
  Table1->Close();
  Table2->Close();
  Table3->Close();
}

// The name is taken when printing starts, so a change made after the form was created still
// reaches the page header.
void TFormEstructPr::QRBeforePrint(TComponent*, bool&) { QRLabel3->Caption = CentreName; }
