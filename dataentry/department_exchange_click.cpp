// "Exportar hacia MirtalDep" and "Importar desde MirtalDep": the department
// shown handed to the department tool through the exchange folder, and the
// tool's answers taken back.
#include <string>

#include "dataentry/department_exchange.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/error_table.h"

namespace {

std::string ShownDepartment() {
  TTable* departments = DataMod->TablaDepart;
  return departments->Active() && !departments->IsEmpty() ? ColumnText(departments, "DEP") : std::string();
}

void Tell(const char* key, const char* text, const char* caption, int icon) {
  KernelWindow().MessageBox(LookupText(key, text, nullptr), caption, MB_OK | icon);
}

void TellFailedCopy(const std::string& file) {
  const std::string format = LookupFormat("SErrCopiaDepart", "No se ha podido copiar el archivo %s.");
  KernelWindow().MessageBox(FormatText(format.c_str(), Utf8ToCp1252(file).c_str()), CaptionAttention,
                            MB_OK | MB_ICONEXCLAMATION);
}

TButton* MakeButton(TComponent* owner, TPanel* panel, const char* name, const char* caption, int left) {
  auto* button = new TButton(owner);
  button->Name = name;
  button->SetParent(panel);
  button->SetCaption(caption);
  button->SetBounds(left, 36, 170, 24);
  return button;
}

}  // namespace

void TMarcoDatos::BuildDepartmentExchangeButtons(TPanel* panel) {
  BExportarDepart = MakeButton(this, panel, "BExportarDepart", "Exportar hacia MirtalDep", 290);
  BExportarDepart->OnClick = [this](TComponent* s) { BExportarDepartClick(s); };
  BImportarDepart = MakeButton(this, panel, "BImportarDepart", "Importar desde MirtalDep", 470);
  BImportarDepart->OnClick = [this](TComponent* s) { BImportarDepartClick(s); };
}

// The exchange folder always gets the new tables; copying it onto itself
// (under any spelling) would delete its files before copying them.
void TMarcoDatos::BExportarDepartClick(TComponent*) {
  ResetErrorTable();
  AdjustPanes();
  CreateDepartmentExchangeTables();
  WriteDepartmentExchange(ShownDepartment(), *DataMod->TablaAsigDepart, *DataMod->TablaProfList);
  std::string destination;
  if (!SelectFolder(LookupText("SSelecDestino", "Seleccione un destino", nullptr), destination)) return;
  if (SamePlace(destination, DepartmentExchangeFolder()))
    return Tell("SNoExpCarpeta", "No se puede exportar a esta carpeta.", CaptionAttention, MB_ICONEXCLAMATION);
  if (const std::string failed = CopyExchangeFolderTo(destination); !failed.empty()) return TellFailedCopy(failed);
  Tell("SProcesoFin", "Proceso terminado", CaptionInformation, MB_ICONINFORMATION);
}

// A cancelled folder choice goes on with the tables already in the
// exchange folder. Lines reach the model as they are posted; the teachers
// are read again, so a save writes the new availability.
void TMarcoDatos::BImportarDepartClick(TComponent*) {
  ResetErrorTable();
  AdjustPanes();
  std::string source;
  if (SelectFolder(LookupText("SSelecOrigen", "Seleccione un origen", nullptr), source)) {
    if (!FileExists(source + "\\AsigDeProf.dbf"))
      return Tell("SNoDatosImport", "No hay datos para importar", CaptionAttention, MB_ICONEXCLAMATION);
    if (const std::string failed = CopyIntoExchangeFolder(source); !failed.empty()) return TellFailedCopy(failed);
  }
  const std::string department = ShownDepartment();
  TTable* lines = DataMod->TablaAsigDepart;
  const int taken = TakeTeacherGroups(department, *lines, [this, lines] {
    DepartmentLineRecordToModel(Number(lines, "ID"));
    DataModified = 1;
    LinesChanged = EditsUnchecked = 1;
  });
  const int found = TakeAvailability(department, *DataMod->TablaProf);
  if (found > 0) {
    TableToTeachers();
    DataModified = 1;
  }
  if (taken + found == 0)
    return Tell("SNoDatosDepart", "No hay datos de este departamento.", CaptionAttention, MB_ICONEXCLAMATION);
  Tell("SProcesoFin", "Proceso terminado", CaptionInformation, MB_ICONINFORMATION);
}
