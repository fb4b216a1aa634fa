#include "storage/create_tables.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/db_errors.h"
#include "platform/db/mdx_file.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"
#include "storage/file_io.h"
#include "storage/table_schema.h"

namespace {

const char* const ExchangeFolder = "\\MTEMP";

// The copies the data-entry tools use as scratch tables: X -> XTemp.
struct TTempCopy {
  const char* table;
  const char* renamed;
};
const TTempCopy TempCopies[] = {
    {"asig", "AsigTemp"}, {"prof", "profTemp"}, {"grup", "grupTemp"}, {"aula", "aulaTemp"}};

// The tables seeded into Import when it lacks them.
const char* const ImportSeeds[] = {"nomasg", "prof", "grup", "aula", "asig"};

std::string InStart(const std::string& file) { return StartFolder + "/" + file; }
std::string InExchange(const std::string& file) { return std::string(ExchangeFolder) + "\\" + file; }
std::string ImportFolder() { return StartFolder + "/Import"; }

// A folder the tables need that cannot be made (a file of that name is in
// the way, or no permission) stops the preparation with a clear message.
void ForceFolder(const std::string& folder) {
  if (ForceFolders(folder)) return;
  const std::string format = LookupFormat(
      "SCarpetaNoCreada", "No se puede crear la carpeta %s (hay un archivo con ese nombre o falta permiso).");
  DatabaseError(FormatText(format.c_str(), Utf8ToCp1252(ResolvePath(folder)).c_str()));
}

std::unique_ptr<TTable> TableOn(const std::string& database, const std::string& name) {
  auto table = std::make_unique<TTable>(DataMod);
  table->SetDatabaseName(database);
  table->SetTableName(name);
  table->SetTableType(ttDBase);
  return table;
}

void CreateOne(const TWorkingTable& working) {
  DeleteFile(InStart(std::string(working.Name) + ".dbf"));
  if (working.Schema != TSchema::Errores) DeleteFile(InStart(std::string(working.Name) + ".mdx"));
  auto table = TableOn("MIRTAL", working.Name);
  DeclareSchema(*table, working.Schema);
  table->CreateTable();
}

void CopyBoth(const std::string& from, const std::string& to) {
  CopyFile(from + ".dbf", to + ".dbf");
  CopyFile(from + ".mdx", to + ".mdx");
}

void RemakeTempCopy(const TTempCopy& copy) {
  const std::string temp = std::string(copy.table) + "temp";
  for (const char* ext : {".dbf", ".mdx"}) {
    DeleteFile(InStart(temp + ext));
    DeleteFile(InExchange(temp + ext));
  }
  CopyBoth(InStart(copy.table), InExchange(copy.table));
  auto table = TableOn(ExchangeFolder, copy.table);
  table->RenameTable(copy.renamed);
  table.reset();
  CopyBoth(InExchange(temp), InStart(temp));
}

// The temp copy made from that table, or null.
const TTempCopy* TempCopyOf(const char* name) {
  for (const TTempCopy& copy : TempCopies)
    if (std::string(copy.table) == name) return &copy;
  return nullptr;
}

void RaiseForTable(const char* key, const char* text, const std::string& name) {
  DatabaseError(FormatText(LookupFormat(key, text).c_str(), name.c_str()));
}

// Nothing is deleted while a component still holds a table open: the
// tables of the project shown stay as they are.
void CheckNoneOpen() {
  std::vector<std::string> held;
  for (TTable* open : TTable::OpenTables()) held.push_back(open->TablePath());
  if (held.empty()) return;
  std::vector<std::string> names;
  for (const TWorkingTable& working : WorkingTables()) {
    names.push_back(working.Name);
    if (const TTempCopy* copy = TempCopyOf(working.Name)) names.push_back(std::string(copy->table) + "temp");
  }
  for (const std::string& name : names)
    if (std::find(held.begin(), held.end(), TableOn("MIRTAL", name)->TablePath()) != held.end())
      RaiseForTable("STablaAbierta", "La tabla de trabajo %s sigue abierta en una ventana del programa.", name);
}

// The engine's own texts are English: the user is told which table failed.
template <class TMake>
void ForTable(const std::string& name, TMake&& make) {
  try {
    make();
  } catch (const EDatabaseError&) {
    RaiseForTable("STablaNoCreada", "No se ha podido crear la tabla de trabajo %s.", name);
  }
}

// Existing files of Import are never replaced here.
void SeedImportFolder() {
  ForceFolder(ImportFolder());
  for (const char* ext : {".dbf", ".mdx"})
    for (const char* name : ImportSeeds) {
      const std::string target = ImportFolder() + "/" + name + ext;
      if (!FileExists(target)) CopyFile(InStart(std::string(name) + ext), target);
    }
}

bool Opens(TTable& table) {
  try {
    table.Open();
    table.Close();
    return true;
  } catch (const EDatabaseError&) {
    return false;
  }
}

void Warn(const char* key, const char* text, const std::string& name) {
  const std::string format = LookupFormat(key, text);
  KernelWindow().MessageBox(FormatText(format.c_str(), name.c_str()), CaptionWarning,
                            MB_OK | MB_ICONEXCLAMATION);
}

bool WriteIndexFile(const std::string& path, const TIndexDefs& tags) {
  TSafeFileWriter out;
  return out.Create(path) && out.Print(EncodeIndexFile(tags)) && out.Commit();
}

// Import\Asig is ours. An index file that does not fit the table is
// written again from the layout; a table that still does not open is made
// again, empty. Either way one warning names it.
void RepairImportAssignments(TTable& table) {
  if (Opens(table)) return;
  const std::string shown = "Import\\Asig";
  const std::string index = ImportFolder() + "/Asig.mdx";
  DeleteFile(index);
  if (Opens(table)) {
    DeclareSchema(table, TSchema::ImportAsig);
    if (WriteIndexFile(index, table.IndexDefs) && Opens(table))
      return Warn("SIndiceRehecho", "El índice de la tabla %s no correspondía a ella y se ha rehecho.", shown);
  }
  DeleteFile(ImportFolder() + "/Asig.dbf");
  DeclareSchema(table, TSchema::ImportAsig);
  table.CreateTable();
  Warn("STablaRehecha", "La tabla %s estaba dañada y se ha creado de nuevo, vacía.", shown);
}

// An Import\Asig of an older layout (no TIPOCON) gives way to an empty one
// in the import layout (the start folder's empty asig is seeded there at
// first). Rows are kept aside first, as a table of their own, so a user who
// put the wrong table there can still get them back.
void UpgradeImportAssignments() {
  auto table = TableOn(ImportFolder(), "Asig");
  RepairImportAssignments(*table);
  table->Open();
  const bool current = table->FindField("TIPOCON") != nullptr;
  const bool rows = !table->IsEmpty();
  table->Close();
  if (current) return;
  const std::string kept = ImportFolder() + "/AsigAnt.dbf";
  if (rows) DeleteFile(ResolvePath(kept));
  const bool saved = rows && CopyFile(ResolvePath(ImportFolder() + "/Asig.dbf"), kept);
  DeclareSchema(*table, TSchema::ImportAsig);
  table->CreateTable();
  if (saved)
    Warn("STablaAntigua",
         "La tabla %s tenía un formato antiguo y se ha creado de nuevo, vacía. Sus filas se han guardado en AsigAnt.dbf.",
         "Import\\Asig");
}


}  // namespace

void CreateTables() {
  DataMod->CloseTables();
  CheckNoneOpen();
  ForceFolder(ExchangeFolder);
  for (const TWorkingTable& working : WorkingTables())
    ForTable(working.Name, [&] {
      CreateOne(working);
      if (const TTempCopy* copy = TempCopyOf(working.Name)) RemakeTempCopy(*copy);
    });
  SeedImportFolder();
  UpgradeImportAssignments();
}
