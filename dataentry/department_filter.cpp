// Showing the departments page and following the department shown: its
// lines in the grid, its teachers in the list beside them.
#include <string>

#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"

namespace {

// The department's name doubles its quotes, so that "Lengua d'Oc" selects
// exactly that department.
std::string DepartmentFilter(TDataSet* departments) {
  return "DEPART='" + QuotedValue(ColumnText(departments, "DEP")) + "'";
}

void FilterOn(TDataSet* table, const std::string& filter) {
  table->SetFiltered(false);
  table->SetFilter(filter);
  table->SetFiltered(true);
}

// "-" stands for no department: the page opens on a real one when there is.
void OpenDepartments(TTable* departments) {
  departments->Open();
  if (departments->IsEmpty()) {
    departments->Append();
    Put(departments, "DEP", "-");
    departments->Post();
  }
  departments->Close();
  departments->Open();
  departments->First();
  if (ColumnText(departments, "DEP") == "-" && departments->RecordCount() > 1) departments->Next();
}

// The data handlers stand still while the page is set up.
struct TCheckingScope {
  TCheckingScope() { DataMod->Checking = 1; }
  ~TCheckingScope() { DataMod->Checking = 0; }
};

}  // namespace

void TMarcoDatos::TabDepartShow(TComponent*) {
  if (CurrentGrid == DBGridAsigDepart) return;
  DisableEditCommands();
  HideDockedPanels();
  CurrentGrid = DBGridAsigDepart;
  wwDBLookupComboDlgNomAsg->SetDataSource(DataSourceAsigEstruct);
  DBGridAsigDepart->SetSelectedField("NHORAS");
  TCheckingScope checking;
  TTable* lines = DataMod->TablaAsigDepart;
  lines->Open();
  OpenDepartments(DataMod->TablaDepart);
  CurrentDataSet = lines;
  PrefOwnerTable = DataMod->TablaDepart;
  lines->First();
  DBGridAsigDepart->SetEnabled(true);
  FilterOnDepartment();
}

void TMarcoDatos::DataSourceDepartDataChange(TComponent*, TField*) {
  if (DataMod->Filling || DataMod->Checking || CurrentGrid != DBGridAsigDepart) return;
  if (!DataMod->TablaDepart->Active() || DataMod->TablaDepart->IsEmpty()) return;
  FilterOnDepartment();
}

// The lines and the teachers of the department shown, numbered, totalled,
// and the current line ready for typing.
void TMarcoDatos::FilterOnDepartment() {
  const std::string filter = DepartmentFilter(DataMod->TablaDepart);
  FilterOn(CurrentDataSet, filter);
  SortBy(CurrentDataSet, TabSortFields[seDepartments]);
  TTable* teachers = DataMod->TablaProfList;
  teachers->Close();
  FilterOn(teachers, filter);
  teachers->Open();
  RenumberLines();
  ComputeDepartmentTotals();
  CurrentDataSet->Edit();
}
