// The assignment grids' cell-changed checks: a subject typed as "." becomes
// "-", and a line with hours but no sessions gets the default pattern.
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/text_helpers.h"

namespace {

// Edit state first where the record is browsed; false when the table
// refused it (the record is left as it is).
bool PutInEdit(TDataSet* table, const char* field, const std::string& text) {
  if (table->State() == dsBrowse) table->Edit();
  if (table->State() != dsEdit && table->State() != dsInsert) return false;
  Put(table, field, text);
  return true;
}

// A new row nothing was typed into yet: not a line until it is.
bool Untouched(const TDataSet* table) { return table->State() == dsInsert && !table->Modified(); }

// "." -> "-" in ASIG; true when it was changed.
bool DotSubjectToDash(TDataSet* table) {
  return !Untouched(table) && ColumnText(table, "ASIG") == "." && PutInEdit(table, "ASIG", "-");
}

// True when SESI was filled from NHORAS.
bool FillDefaultSessions(TDataSet* table) {
  const std::string hours = ColumnText(table, "NHORAS");
  if (hours.empty() || !ColumnText(table, "SESI").empty()) return false;
  return PutInEdit(table, "SESI", TMarcoDatos::DefaultSessions(hours));
}

}  // namespace

std::string TMarcoDatos::DefaultSessions(const std::string& hoursText) {
  const int h = ParseHalfHours(hoursText.c_str());
  const std::string half = "\xBD";
  if (h >= 57 || h < 0) return "";
  if (h <= 28) return std::string(h / 2, '1') + (h % 2 ? half : "");
  const std::string tails[] = {"", half, "1", "1" + half};
  return std::string(h / 4, '2') + tails[h % 4];
}

void TMarcoDatos::DBGridAsigCellChanged(TComponent*) {
  if (DataMod->Filling) return;
  TTable* table = DataMod->TablaAsig;
  if (CurrentDataSet == table) {
    ShowLinePreferences();
    UpdateFindCaption();
    if (table->Active() && !table->IsEmpty()) {
      if (DotSubjectToDash(table)) return;
      FillDefaultSessions(table);
    }
  }
  if (CurrentDataSet && CurrentDataSet->Active()) DataMod->NewRecordNumber = Number(CurrentDataSet, "N");
}

void TMarcoDatos::DBGridAsigEstructCellChanged(TComponent*) {
  TTable* table = DataMod->TablaAsigEstruct;
  if (DataMod->Filling || CurrentDataSet != table || !table->Active() || table->IsEmpty()) return;
  if (!DotSubjectToDash(table)) FillDefaultSessions(table);
}

void TMarcoDatos::DBGridAsigDeProfCellChanged(TComponent*) {
  TTable* table = DataMod->TablaAsigProf;
  if (DataMod->Filling || CurrentDataSet != table || !table->Active() || table->IsEmpty()) return;
  if (DotSubjectToDash(table)) table->Post();
}

void TMarcoDatos::DBGridAsigDepartCellChanged(TComponent*) {
  if (DataMod->Filling) return;
  TFillingScope filling;
  TTable* table = DataMod->TablaAsigDepart;
  if (CurrentDataSet != table || !table->Active() || table->IsEmpty()) return;
  if (table->Modified()) ComputeDepartmentTotals();
  if (DotSubjectToDash(table)) table->Post();
  if (FillDefaultSessions(table)) {
    table->Post();
    table->Edit();
  }
}
