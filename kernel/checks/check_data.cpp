// The whole check before a generation: the error rules, the tables the
// ordering needs, and on request the capacity warnings.
#include <memory>

#include "kernel/check_data.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/checks/warnings.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/kept_place.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/error_table.h"
#include "storage/seams.h"

namespace {

// Numbers asig.dbf and the work records' lines on a cursor of its own,
// with TablaAsig closed meanwhile; 0 when the keys cannot be resolved.
// TablaAsig comes back on the row it stood on.
int RenumberOnOwnCursor() {
  {
    TCheckingScope checking;
    if (DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->FlushBuffers();
  }
  TTable* tablaAsig = DataMod->TablaAsig;
  if (!tablaAsig->Active()) return 1;
  TKeptPlace kept(tablaAsig);
  tablaAsig->Close();
  auto own = std::make_unique<TTable>();
  own->SetDatabaseName("MIRTAL");
  own->SetTableName("ASIG");
  own->Open();
  RenumberAssignmentTable(own.get());
  const int resolved = ResolveAssignmentKeys();
  if (resolved) NumberAssignmentLines(own.get());
  own->Close();
  own.reset();
  tablaAsig->Open();
  return resolved;
}

// Runs one group of rules; true when it left HasErrors set.
template <typename Rules>
bool Found(Rules rules) {
  rules();
  return HasErrors != 0;
}

bool RunErrorRules() {
  bool errors = false;
  HasErrors = 0;
  errors |= Found([] { CheckSubjectNames(); });
  HasErrors = 0;
  errors |= Found([] { CheckAssignments(); });
  HasErrors = 0;
  errors |= Found([] {
    if (TDataEntryLink* link = DataEntryLink()) link->AddUndeterminedTeacherRows();
    CheckTeacherAssignments();
  });
  for (const char* kind : {"Grup", "Prof", "Aula"}) errors |= Found([kind] { CheckEntities(kind, -1); });
  return errors;
}

bool WantsWarnings() {
  if (!AskBeforeChecks) return false;
  LookupText("SHacerComprob", " ¿ HACER COMPROBACIONES ? ", TextBuffer);
  if (KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_YESNO | MB_ICONQUESTION) != IDNO)
    return true;
  HasErrors = 0;
  return false;
}

int Verdict(bool errors) {
  if (errors) {
    HasErrors = 1;
    return 0;
  }
  return HasErrors ? 0 : 1;
}

}  // namespace

int CheckData() {
  if (!DataMod) return FillCheckTables();
  ResetErrorTable();
  StorageWindow().AdjustPanes();
  if (SubjectNameCount < 1) {
    HasErrors = 0;
    return 0;
  }
  AddHeading("SErrores", "ERRORES:", "");
  if (AssignmentCount < 1) {
    AddHeading("SNoHayAsig", "No hay asignaturas para colocar.", "");
    return Verdict(true);
  }
  if (!RenumberOnOwnCursor()) return 0;
  const bool errors = RunErrorRules();
  if (!FillCheckTables()) return 0;
  if (WantsWarnings() && !RunWarnings()) return 0;
  return Verdict(errors);
}

void InstallChecks() { CheckDataRoutine = CheckData; }

void UninstallChecks() { CheckDataRoutine = FillCheckTables; }
