/*
 * Builds the printed list of one of two teacher tables, picked by the name of the solution
 * window's other page. Construction does the work through FormCreate: choose the table, ask for
 * the paper, measure, add the columns, then freeze the table at its record. Destruction undoes the
 * freeze through FormDestroy. ListedTable links the two: null means that nothing was frozen and
 * nothing is to be put back.
 */
#include "printing/form_listase.h"

#include <cstdlib>
#include <string>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "platform/reports/report.h"
#include "platform/reports/report_items.h"
#include "printing/list_text.h"
#include "storage/data_module.h"

namespace {

// A period field of the availability table ("L1" .. "D20") of a day or
// hour outside the week.
bool OutsideTheWeek(const std::string& label) {
  if (label.empty()) return true;
  const int period = std::atoi(label.substr(1, 2).c_str());
  if (period > HourCount) return true;
  static const std::string days = "LMXJVSD";
  const std::size_t day = days.find(label[0]);
  // With DayCount 5, "S3" has day 5 and is outside, while "X3" has day 2 and stays. A first letter
  // that is no day keeps its field.
  return day != std::string::npos && static_cast<int>(day) >= DayCount && day > 0;
}

}  // namespace

TFormListasE::TFormListasE(TComponent* owner) : TListForm(owner) {
  Name = "FormListasE";
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  FormCreate(this);
}

TFormListasE::~TFormListasE() { FormDestroy(this); }

void TFormListasE::FormCreate(TComponent*) {
  const std::string page = MarcoSoluc ? MarcoSoluc->OtherPageName() : "";
  const bool availability = page == "TabProfDisp";
  if (page == "TabInfHorProf") {
    ListedTable = DataMod->TablaInfoProf;
    LabelTitulo->Caption = LookedUp("SInfoProf", "Informe de horarios de profesores");
  } else if (availability) {
    ListedTable = DataMod->TablaProfDisp;
    LabelTitulo->Caption = LookedUp("SProfDisp", "Disponibilidad de horas de profesores");
  }
  // Null is tested before Active, and the question comes only for an open table. Clearing
  // ListedTable on refusal keeps FormDestroy from putting back a table that HoldStill never held.
  if (!ListedTable || !ListedTable->Active() || !AskPageSetUpFor(*this, *QR, !ListedTable->IsEmpty())) {
    ListedTable = nullptr;
    return;
  }
  TakeMeasures();
  QR->DataSet = ListedTable;
  MakeColumns(availability);
  HoldStill(*ListedTable, SavedPosition);
}

void TFormListasE::MakeColumns(bool availability) {
  double x = 5;
  for (int d = 0, n = 0; d < ListedTable->FieldCount(); ++d) {
    const TField& field = *ListedTable->Fields(d);
    const std::string label = field.DisplayLabel();
    // Skipped before ++n, so the column numbers run on without gaps.
    if (availability && d > 2 && OutsideTheWeek(label)) continue;
    int chars = d > 2 ? (availability ? 2 : 7) : field.DisplayWidth();
    if (chars > 20) chars = 20;
    const std::string caption =
        field.FieldName() == "NOMPROF" ? LookedUp("SNombre", "Nombre") : WithoutFirstTilde(label);
    x = AddColumn(++n, x, chars, caption, ListedTable, field.FieldName());
  }
}

void TFormListasE::FormDestroy(TComponent*) {
  if (ListedTable) PutBack(*ListedTable, SavedPosition);
}

void TFormListasE::QRBeforePrint(TComponent*, bool&) {}
