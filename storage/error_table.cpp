/*
 * Clears HasErrors first, even without a DataMod, then empties TablaErrores while it is closed.
 */
#include "storage/error_table.h"

#include "storage/data_entry_state.h"
#include "storage/data_module.h"

void ResetErrorTable() {
  HasErrors = 0;
  if (!DataMod) return;
  DataMod->TablaErrores->Close();
  DataMod->EmptyTable(DataMod->TablaErrores);
  DataMod->TablaErrores->Open();
}
