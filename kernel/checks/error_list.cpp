// The error list: one row of errores.dbf per finding.
#include <cstring>

#include "kernel/checks/checks.h"
#include "kernel/text_lookup.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

// The heading of the assignment check, in Spanish or as translated.
bool IsAssignmentHeading(const char* text) {
  return std::strcmp(text, "EN ASIGNATURAS") == 0 ||
         std::strcmp(text, LookupText("SErrAsig", "EN ASIGNATURAS", nullptr)) == 0;
}

}  // namespace

void AddError(const char* text, const char* tableCode, int line, int item) {
  if (line >= 0) HasErrors = 1;
  if (std::strcmp(tableCode, "ASIG") == 0 && !IsAssignmentHeading(text)) HasAssignmentErrors = 1;
  TTable* errors = DataMod ? DataMod->TablaErrores : nullptr;
  if (!errors || !errors->Active()) return;
  errors->Append();
  errors->FieldByName("TABLA")->SetAsString(tableCode);
  errors->FieldByName("LINEA")->SetAsInteger(line);
  errors->FieldByName("ITEM")->SetAsInteger(item);
  errors->FieldByName("TEXTO")->SetAsString(text);
  errors->Post();
  errors->First();  // the list opens at its first finding, not its last
}
