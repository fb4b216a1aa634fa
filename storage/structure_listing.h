// The listing of the data's structure by teacher, group or room: a page per
// record of that table with the assignment lines that name it. The data
// window's active page picks the table; the form itself is never shown.
#pragma once

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/forms/form.h"

class TReport;
class TReportBand;
class TReportExpression;
class TReportLabel;
class TReportDataText;
class TReportSubDetail;

// The paper and orientation question of the printouts: sets the report's
// paper and orientation, and the form's Tag to 1 when the user confirmed.
// The printouts install it (the dialog lives above this library); while
// none is installed nothing is asked and Tag stays 0.
using TPageSetUpQuestion = void (*)(TForm& form, TReport& report);
extern TPageSetUpQuestion PageSetUpQuestion;

class TFormEstructPr : public TForm {
 public:
  explicit TFormEstructPr(TComponent* owner);
  ~TFormEstructPr() override;

  TTable* Table1;
  TDataSource* DataSource1;
  TTable* Table2;
  TDataSource* DataSource2;
  TTable* Table3;
  TReport* QR;
  TReportBand* TitleBand1;
  TReportLabel* LabelTitulo;
  TReportLabel* QRLabel7;
  TReportExpression* QRExpr12;
  TReportExpression* QRExpr13;
  TReportLabel* QRLabel3;
  TReportBand* QRBand1;
  TReportExpression* QRExprAbrev;
  TReportExpression* QRExprNombre;
  TReportSubDetail* QRSubDetail1;
  TReportDataText* QRDBText1;

  void FormCreate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);

 private:
  void BuildComponents();
  void BuildHeader();
  void BuildColumns();
  void ApplyActivePage();
  void SetHeadings();
};
