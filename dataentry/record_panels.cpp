/*
 * Flushes the active teacher, group and room tables, turns an EAbort into false and treats a
 * missing preferences panel as nothing left to store.
 */
#include "dataentry/record_panels.h"

#include "dataentry/form_pref.h"
#include "mainwindow/child_windows.h"
#include "platform/core/abort.h"
#include "storage/data_module.h"

bool StoreOpenRecords() {
  try {
    for (TTable* table : {DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula})
      if (table->Active()) table->FlushBuffers();
  } catch (const EAbort&) {
    return false;
  }
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  return !panel || panel->StoreTypedConditions();
}
