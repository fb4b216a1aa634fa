// The connections: for each connection a heading with its number and the
// assignment lines that belong to it.
#pragma once

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "printing/list_frame.h"

class TReportExpression;
class TReportSubDetail;

// A form that owns its tables, bands and labels: each is created with the form as owner, which
// deletes it, so the raw pointers below must not be deleted by hand.
class TFormConexPrint : public TPrintForm {
 public:
  explicit TFormConexPrint(TComponent* owner);

  // Table1 feeds QRBand1 and Table2 feeds QRSubDetail1; DataSource1 ties the second to the current
  // row of the first.
  TTable* Table1;
  TDataSource* DataSource1;
  TTable* Table2;
  TDataSource* DataSource2;
  TReport* QR;
  TReportBand* TitleBand1;
  TReportLabel* QRLabel1;
  TReportExpression* QRExpr12;
  TReportLabel* QRLabel7;
  TReportLabel* QRLabel3;
  TReportBand* QRBand1;
  TReportLabel* QRLabel2;
  TReportDataText* QRDBText1;
  TReportSubDetail* QRSubDetail1;

  void PreviewReport() override;
  void OpenTables() override;
  void CloseTables() override;

  void FormCreate(TComponent* Sender);
  // Handlers that the report and its detail band call while printing.
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);
  void QRBand1BeforePrint(TComponent* Sender, bool& PrintBand);

 private:
  void BuildComponents();
  void BuildColumns();
};
