/*
 * Fills the department and cell text tables of the data module with the texts gathered by a
 * project read. Both go through EnterKeys, which adds only missing keys; without a data module the
 * calls do nothing.
 */
#include "storage/module_project_tables.h"

#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

// Appends each text absent from the table's key, then closes the table.
void EnterKeys(TTable* table, const char* field, const std::vector<std::string>& texts,
               bool dashWhenEmpty) {
  table->Open();
  for (const std::string& text : texts) {
    // Each new text is posted before the next search, so a text given twice is entered once.
    if (table->FindKey({TValue(text)})) continue;
    table->Append();
    table->FieldByName(field)->SetAsString(text);
    table->Post();
  }
  // Asks the table, not the list: rows from before also keep the dash out.
  if (dashWhenEmpty && table->IsEmpty()) {
    table->Append();
    table->FieldByName(field)->SetAsString("-");
    table->Post();
  }
  table->Close();
}

}  // namespace

void TModuleProjectTables::ClearErrors() { HasErrors = 0; }

void TModuleProjectTables::EnterDepartments(const std::vector<std::string>& names,
                                            bool dashWhenEmpty) {
  if (DataMod) EnterKeys(DataMod->TablaDepart, "DEP", names, dashWhenEmpty);
}

void TModuleProjectTables::EnterCellTexts(const std::vector<std::string>& texts) {
  if (DataMod) EnterKeys(DataMod->TablaTextosCelda, "TEXTO", texts, false);
}

TModuleProjectTables& ModuleProjectTables() {
  // Made on the first call and kept until the program ends, so the reference stays valid.
  static TModuleProjectTables tables;
  return tables;
}
