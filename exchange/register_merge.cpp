/*
 * Stores the factory that builds a new merge wizard on each call.
 */
#include "exchange/register_merge.h"

#include <memory>

#include "exchange/merge_wizard.h"
#include "mainwindow/wizard_entries.h"

void RegisterMerge() {
  MergeWizardFactory = [](TComponent* owner) { return std::make_unique<TFormAsistenteFundirHorarios>(owner); };
}
