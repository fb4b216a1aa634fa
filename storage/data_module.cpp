/*
 * Sets up the one data module, opens its three database connections and shows exceptions as
 * message boxes. CreateDataModule builds the module and installs its project tables;
 * FreeDataModule undoes both. The constructor builds the connections and tables first, then
 * attaches masks and events, and only then runs DataModCreate, which needs the database components
 * to exist. StartFolder is set there, and the three connection paths derive from it.
 */
#include "storage/data_module.h"

#include <filesystem>
#include <memory>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/db_errors.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/system/files.h"
#include "storage/module_project_tables.h"
#include "storage/seams.h"

TDataMod* DataMod = nullptr;

namespace {

struct TConnectionDef {
  TDatabase* TDataMod::*member;
  const char* name;
  const char* subfolder;
};

const TConnectionDef ConnectionDefs[] = {
    {&TDataMod::Database, "Mirtal", ""},
    {&TDataMod::DatabasePlanti, "MirtalPl", "/plantillas/general"},
    {&TDataMod::DatabaseDepart, "MirtalDepart", "/Departamentos"},
};

std::string ProgramTitle() { return Application && !Application->Title.empty() ? Application->Title : "Mirtal"; }

// Straight to the application when there is one: the main window's own
// route for boxes may not be in place yet (the tables are made before it).
void ShowStop(const std::string& text) {
  if (Application)
    Application->MessageBox(text, ProgramTitle(), MB_OK | MB_ICONSTOP);
  else
    KernelWindow().MessageBox(text.c_str(), ProgramTitle().c_str(), MB_OK | MB_ICONSTOP);
}

void ShowDispatchedError(const std::exception& error) {
  if (dynamic_cast<const EDatabaseError*>(&error))
    return ShowTableError(LookupText("SErrorTablas", "Error en las tablas de datos.", nullptr), error);
  ShowStop(SourceText(error.what()));
}

}  // namespace

void ShowTableError(const char* failed, const std::exception& error) {
  ShowStop(std::string(failed) + "\n(" + SourceText(error.what()) + ")");
}

// Old creation order: the components, DataModCreate, then the body.
TDataMod::TDataMod(TComponent* owner) : TComponent(owner) {
  Name = "DataMod";
  BuildConnections();
  BuildWorkingTables();
  BuildListTables();
  BuildTemplateTables();
  AttachMasks();
  BindEvents();
  DataModCreate(this);
  Filling = Checking = Syncing = 0;
  NewRecordId = -1;
  if (Application) Application->OnException = ShowDispatchedError;
}

TDataMod::~TDataMod() {
  // The handler goes first, so an exception during teardown is not sent to ShowDispatchedError.
  if (Application) Application->OnException = nullptr;
  DataModDestroy(this);
  DestroyComponents();
}

// The folders of the templates and departments come with the program; one
// that is missing is made, so the connection can open.
void TDataMod::DataModCreate(TComponent*) {
  // Takes the working directory at this moment; paths built from StartFolder do not follow a later
  // change of it.
  StartFolder = std::filesystem::current_path().string();
  CloseTables();
  for (const TConnectionDef& def : ConnectionDefs) {
    TDatabase* database = this->*def.member;
    const std::string folder = StartFolder + def.subfolder;
    // Closed before its name and path change; the folder is made before Open so that the path
    // exists.
    database->Close();
    database->SetDatabaseName(def.name);
    database->DriverName = "STANDARD";
    database->Params = {"Path=" + folder};
    ForceFolders(folder);
    database->Open();
  }
}

void TDataMod::DataModDestroy(TComponent*) { CloseTables(); }

void TDataMod::CloseTables() {
  // The cast skips components that are not tables.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* table = dynamic_cast<TTable*>(Components(i))) table->Close();
}

void TDataMod::EmptyTable(TTable* table) {
  // Works through a second component over the same table, without the events bound to the module's
  // own one.
  auto scratch = std::make_unique<TTable>(this);
  scratch->SetDatabaseName(table->DatabaseName());
  scratch->SetTableName(table->TableName());
  scratch->SetTableType(ttDBase);
  scratch->EmptyTable();
}

bool CreateDataModule() {
  if (DataMod) return false;
  DataMod = new TDataMod(nullptr);
  SetProjectTables(&ModuleProjectTables());
  return true;
}

void FreeDataModule() {
  // Done before the delete, while the module still exists. Other project tables installed in the
  // meantime stay in place.
  if (&ProjectTables() == &ModuleProjectTables()) SetProjectTables(nullptr);
  delete DataMod;
  DataMod = nullptr;
}
