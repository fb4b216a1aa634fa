/*
 * Builds and prints a master-detail report: Table1 runs through conex.DBF, and Table2 follows it
 * in asig.DBF by a link on ABREV. The constructor creates the tables, the bands and the columns,
 * then FormCreate asks for the page set-up and fills in the looked-up captions. As each connection
 * is printed, QRBand1BeforePrint writes its heading and picks the index of Table2, and so decides
 * which assignments the lines below it list.
 */
#include "printing/form_conex_print.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "kernel/model.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "platform/text/cp1252.h"
#include "printing/list_frame.h"
#include "printing/list_text.h"
#include "printing/paper_fit.h"
#include "storage/centre_name.h"

namespace {

// One column of the list: its caption goes on QRBand1 and its value on QRSubDetail1, each with its
// own left edge and width in pixels.
struct TConexColumn {
  const char* Key;  // null: Caption is a fixed text
  const char* Caption;
  const char* Key2;  // looked up and added when set
  const char* Caption2;
  double CaptionLeft, CaptionWidth;
  const char* Field;
  const char* ValueName;
  double ValueLeft, ValueWidth;
};

// Keep the entries in order from left to right: BuildColumns measures the room of a caption up to
// the next entry, and the captions are numbered by their place here.
constexpr TConexColumn Columns[] = {
    {"SNum", "Nº", nullptr, nullptr, 3, 46, "N", "ValorN", 1, 48},
    {"SAsig", "Asig", nullptr, nullptr, 54, 29, "ASIG", "ValorASIG", 52, 35},
    {"SGrup", "Grup", nullptr, nullptr, 93, 29, "GRUP", "ValorGRUP", 91, 37},
    {"SProf", "Prof", nullptr, nullptr, 132, 29, "PROF", "ValorPROF", 130, 36},
    {"SAula", "Aula", nullptr, nullptr, 171, 29, "AULA0", "AULAS", 171, 42},
    {nullptr, "NALUM", nullptr, nullptr, 329, 29, "NALUM", "ValorNALUM", 326, 29},
    {nullptr, "NºH", nullptr, nullptr, 368, 22, "NHORAS", "ValorNHORAS", 365, 22},
    {"SSesiones", "Sesiones", nullptr, nullptr, 400, 76, "SESI", "ValorSESI", 397, 77},
    {nullptr, "TIPO", nullptr, nullptr, 477, 8, "TIPO", "ValorTIPO", 475, 14},
    {"SCon", "Con", nullptr, nullptr, 495, 28, "NCON", "ValorNCON", 496, 33},
    {"SCon", "Con", "SFlex", "Flex", 535, 41, "NCONFLEX", "ValorNCONFLEX", 536, 33},
    {"SNiv", "Niv", "SCon", "Con", 583, 41, "NIVELCON", "ValorNIVELCON", 584, 33},
    {"SSesiones", "Sesiones", nullptr, nullptr, 631, 76, "SESICON", "ValorSESICON", 631, 76},
};

// The two parts are joined without a space, so "Con" and "Flex" give "ConFlex".
std::string CaptionOf(const TConexColumn& c) {
  std::string text = c.Key ? LookedUp(c.Key, c.Caption) : c.Caption;
  if (c.Key2) text += LookedUp(c.Key2, c.Caption2);
  return text;
}

TReportLabel* Label(TComponent* owner, TReportBand* band, const char* name, double left, double top, int size,
                    bool bold) {
  auto* label = new TReportLabel(owner);
  label->Name = name;
  label->SetParent(band);
  label->SetBounds(left, top, 10, 16);
  label->Font().SetName("Arial");
  label->Font().SetSize(size);
  if (bold) label->Font().SetStyle(fsBold);
  return label;
}

// The connection number of a conex row: 0..999, else -1.
int ConnectionNumber(const std::string& abbrev) {
  if (abbrev.empty() || abbrev.find_first_not_of(" 0123456789") != std::string::npos) return -1;
  const int n = std::atoi(abbrev.c_str());
  return n >= 0 && n <= 999 ? n : -1;
}

}  // namespace

// The order counts: the columns are placed on bands that BuildComponents creates, and FormCreate
// finds the captions by the names BuildColumns gave them.
TFormConexPrint::TFormConexPrint(TComponent* owner) : TPrintForm(owner) {
  Name = "FormConexPrint";
  BuildComponents();
  BuildColumns();
  FormCreate(this);
}

void TFormConexPrint::BuildComponents() {
  Table1 = new TTable(this);
  Table1->Name = "Table1";
  Table1->SetDatabaseName("Mirtal");
  Table1->SetTableName("conex.DBF");
  DataSource1 = new TDataSource(this);
  DataSource1->Name = "DataSource1";
  DataSource1->SetDataSet(Table1);
  Table2 = new TTable(this);
  Table2->Name = "Table2";
  Table2->SetDatabaseName("Mirtal");
  Table2->SetTableName("asig.DBF");
  Table2->SetIndexName("NCON");
  // The link limits Table2 to the rows whose value in the active index equals ABREV of the current
  // row of Table1. The index therefore decides which field of asig.DBF is compared.
  Table2->SetMasterSource(DataSource1);
  Table2->SetMasterFields("ABREV");
  DataSource2 = new TDataSource(this);
  DataSource2->Name = "DataSource2";
  DataSource2->SetDataSet(Table2);

  QR = new TReport(this);
  QR->Name = "QR";
  // The margin is given in millimetres, so the unit changes for that one call and goes back to
  // pixels, in which the bounds and heights below are given.
  QR->SetUnits(ruMillimetres);
  QR->SetMargins(10);  // off the paper's edge, where printers cannot print
  QR->SetUnits(ruPixels);
  QR->Font.SetName("Arial");
  QR->Font.SetSize(8);
  QR->PrintIfEmpty = false;
  QR->PreviewMaximized = false;
  QR->DataSet = Table1;
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  TitleBand1 = new TReportBand(this, rbPageHeader);
  TitleBand1->Name = "TitleBand1";
  TitleBand1->SetReport(QR);
  TitleBand1->SetHeight(76);
  TitleBand1->Frame.DrawBottom = true;
  QRLabel1 = Label(this, TitleBand1, "QRLabel1", 0, 0, 8, true);
  QRExpr12 = new TReportExpression(this);
  QRExpr12->Name = "QRExpr12";
  QRExpr12->SetParent(TitleBand1);
  QRExpr12->SetBounds(330, 0, 10, 16);
  QRExpr12->Expression = "DATE";
  QRLabel7 = Label(this, TitleBand1, "QRLabel7", 520, 0, 8, false);
  QRLabel7->Caption = "Tesselar P9";
  QRLabel3 = Label(this, TitleBand1, "QRLabel3", 0, 29, 8, false);

  QRBand1 = new TReportBand(this, rbDetail);
  QRBand1->Name = "QRBand1";
  QRBand1->SetReport(QR);
  QRBand1->SetHeight(55);
  QRBand1->Frame.DrawBottom = true;
  QRBand1->BeforePrint = [this](TComponent* s, bool& p) { QRBand1BeforePrint(s, p); };
  QRLabel2 = Label(this, QRBand1, "QRLabel2", 6, 11, 9, true);
  QRDBText1 = new TReportDataText(this);
  QRDBText1->Name = "QRDBText1";
  QRDBText1->SetParent(QRBand1);
  QRDBText1->SetBounds(148, 11, 40, 18);
  QRDBText1->Font().SetName("Arial");
  QRDBText1->Font().SetSize(9);
  QRDBText1->Font().SetStyle(fsBold);
  QRDBText1->DataSet = Table1;
  QRDBText1->DataField = "ABREV";

  QRSubDetail1 = new TReportSubDetail(this);
  QRSubDetail1->Name = "QRSubDetail1";
  QRSubDetail1->SetReport(QR);
  QRSubDetail1->SetHeight(25);
  QRSubDetail1->DataSet = Table2;
  QRSubDetail1->PrintIfEmpty = false;
}

void TFormConexPrint::BuildColumns() {
  int i = 0;
  for (const TConexColumn& c : Columns) {
    auto* caption = new TReportLabel(this);
    caption->Name = "Cabecera" + std::to_string(++i);
    caption->SetParent(QRBand1);
    // A caption takes the room up to the next one and goes on over more
    // lines there rather than being cut ("NALUM", "TIPO").
    const bool last = i == static_cast<int>(std::size(Columns));
    // i has already been raised, so Columns[i] is the next entry, and the last one must not look
    // there. For the first column the room is 54 - 3 - 2 = 49, more than its own width of 46.
    const double room = last ? c.CaptionWidth : Columns[i].CaptionLeft - c.CaptionLeft - 2;
    caption->SetBounds(c.CaptionLeft, 35, std::max(c.CaptionWidth, room), 16);
    caption->AutoSize = false;
    caption->AutoStretch = true;
    // Fixed captions are converted here from the UTF-8 of the source; those with a key stay empty
    // until FormCreate looks them up.
    caption->Caption = c.Key ? "" : Utf8ToCp1252(c.Caption);
    auto* value = new TReportExpression(this);
    value->Name = c.ValueName;
    value->SetParent(QRSubDetail1);
    value->SetBounds(c.ValueLeft, 4, c.ValueWidth, 16);
    // Only the room value may take the width of its text; the others keep to their column.
    value->AutoSize = std::string(c.Field) == "AULA0";
    value->WordWrap = false;
    value->Expression = std::string("[") + c.Field + "]";
    if (i == 1) caption->Alignment = value->Alignment = taRightJustify;
  }
}

void TFormConexPrint::FormCreate(TComponent*) {
  // Opened only to learn whether there are connections to print, and closed again because
  // OpenTables opens both tables for the report.
  Table1->Open();
  const bool connections = !Table1->IsEmpty();
  Table1->Close();
  // When this returns false, the title and the captions with a key are left without text.
  if (!AskPageSetUpFor(*this, *QR, connections)) return;
  QRLabel1->Caption = LookedUp("SConexiones", "Conexiónes");
  int i = 0;
  for (const TConexColumn& c : Columns) {
    ++i;
    // The cast is unchecked, so the name must be the one BuildColumns made: "Cabecera1" for the
    // first entry, counting those without a key too.
    if (c.Key) static_cast<TReportLabel*>(FindComponent("Cabecera" + std::to_string(i)))->Caption = CaptionOf(c);
  }
}

// The master opens first, so that Table2 has a current row to follow; CloseTables goes the other
// way round.
void TFormConexPrint::OpenTables() {
  Table1->Open();
  Table2->Open();
}

void TFormConexPrint::CloseTables() {
  Table2->Close();
  Table1->Close();
}

void TFormConexPrint::PreviewReport() { PreviewWhatFits(*QR); }

// The centre's name is read at each print, so a change made after the form was built still shows.
void TFormConexPrint::QRBeforePrint(TComponent*, bool&) { QRLabel3->Caption = CentreName; }

// A number that is no connection prints as a normal connection.
void TFormConexPrint::QRBand1BeforePrint(TComponent*, bool&) {
  const int n = ConnectionNumber(Table1->FieldByName("ABREV")->AsString());
  // Connections is indexed only when it exists and n is within 0..999; otherwise the heading and
  // the index are those of a normal connection.
  const bool flexible = n >= 0 && Connections && Connections[n].Kind != 0;
  QRLabel2->Caption = (flexible ? LookedUp("SConexionFlex", "Conexión flexible") : LookedUp("SConexion", "Conexión")) +
                      Utf8ToCp1252(" nº:");
  // Set before the lines of this connection are read: the same ABREV now selects by the flexible
  // connection or by the normal one.
  Table2->SetIndexName(flexible ? "NCONFLEX" : "NCON");
}
