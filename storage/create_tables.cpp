#include "storage/create_tables.h"

#include <memory>
#include <string>

#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "storage/data_module.h"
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

// Existing files of Import are never replaced here.
void SeedImportFolder() {
  ForceFolders(ImportFolder());
  for (const char* ext : {".dbf", ".mdx"})
    for (const char* name : ImportSeeds) {
      const std::string target = ImportFolder() + "/" + name + ext;
      if (!FileExists(target)) CopyFile(InStart(std::string(name) + ext), target);
    }
}

// An Import\Asig of an older layout (no TIPOCON) gives way to an empty one
// in the import layout.
void UpgradeImportAssignments() {
  auto table = TableOn(ImportFolder(), "Asig");
  table->Open();
  const bool current = table->FindField("TIPOCON") != nullptr;
  table->Close();
  if (current) return;
  DeclareSchema(*table, TSchema::ImportAsig);
  table->CreateTable();
}

}  // namespace

void CreateTables() {
  DataMod->CloseTables();
  ForceFolders(ExchangeFolder);
  for (const TWorkingTable& working : WorkingTables()) {
    CreateOne(working);
    if (const TTempCopy* copy = TempCopyOf(working.Name)) RemakeTempCopy(*copy);
  }
  SeedImportFolder();
  UpgradeImportAssignments();
}
