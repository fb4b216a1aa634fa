// The totals of the department shown: its teachers in prof.dbf and the
// hours of its lines, each line's total written into it.
#include <memory>
#include <string>

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/text_helpers.h"
#include "platform/text/numbers.h"

namespace {

// The teachers whose department is exactly the name, case and blanks
// included; read from the file, whatever the lists are filtered to.
int TeachersOfDepartment(const std::string& department) {
  auto teachers = std::make_unique<TTable>(nullptr);
  teachers->SetDatabaseName("MIRTAL");
  teachers->SetTableType(ttDBase);
  teachers->SetTableName("PROF");
  teachers->Open();
  int count = 0;
  for (teachers->First(); !teachers->Eof(); teachers->Next()) count += ColumnText(teachers.get(), "DEPART") == department;
  teachers->Close();
  return count;
}

}  // namespace

void TMarcoDatos::ComputeDepartmentTotals() {
  TTable* departments = DataMod->TablaDepart;
  const std::string department =
      departments->Active() && !departments->IsEmpty() ? ColumnText(departments, "DEP") : std::string();
  LDepartDepart2->SetCaption(department);
  LNumProfDepart2->SetCaption(std::to_string(TeachersOfDepartment(department)));
  TTable* lines = DataMod->TablaAsigDepart;
  double total = 0.0;
  if (lines->Active()) {
    TQuietWalk walk(lines);
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const double hours = ParseHalfHours(ColumnText(lines, "NHORAS").c_str()) * 0.5;
      lines->Edit();
      lines->FieldByName("THORAS")->SetAsFloat(Number(lines, "NGRUPOS") * hours);
      lines->Post();
      total += lines->FieldByName("THORAS")->AsFloat();
    }
  }
  LTotalHorasDepart2->SetCaption(FormatC("%.15g", total));
  if (lines->Active()) lines->Edit();
}
