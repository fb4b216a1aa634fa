/*
 * Finds the template folders, checks their names and points the template database at one of them.
 * TemplateList gives the usable names, ChosenTemplate picks one from that list, and OpenTemplate
 * connects the database, after which OpenTables opens the tables wanted. Problems with a name come
 * back as text, while an incomplete template is reported to the user directly.
 */
#include "dataentrytools/template_folders.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// One less than the buffer, for the terminating zero.
constexpr std::size_t MaxNameLength = sizeof TemplateName - 1;
constexpr std::size_t MaxPathLength = 259;
const char* const TemplateTables[] = {"NomAsgpl.dbf", "NivCurPl.dbf", "AsigCurPl.DBF"};

bool Listed(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code error;
  const auto writable = entry.status(error).permissions() & fs::perms::owner_write;
  // Leaves out names starting with a dot, plain files, folders without owner write permission and
  // names that TemplateNameProblem rejects.
  return name[0] != '.' && entry.is_directory(error) && writable != fs::perms::none &&
         TemplateNameProblem(name).empty();
}

void Warn(const std::string& text) {
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::string TemplatesRoot() { return ResolvePath(StartFolder + "\\Plantillas"); }

std::vector<std::string> TemplateList() {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a missing root folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(TemplatesRoot(), error))
    if (Listed(entry)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ChosenTemplate(const std::vector<std::string>& list) {
  // Keeps the remembered template while it is still listed, otherwise takes the first in sort
  // order, or an empty name.
  if (std::find(list.begin(), list.end(), TemplateName) != list.end()) return TemplateName;
  return list.empty() ? "" : list.front();
}

std::string TemplateNameProblem(const std::string& name) {
  if (name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos)
    return LookupText("SPlantillaNombreMal", "El nombre de una plantilla no puede contener \\, / ni : ni ser . o ..",
                      nullptr);
  // Measures the longest of the three table paths: a start folder of 30 characters and a name of
  // 10 give 30 + 12 + 10 + 1 + 13 = 66.
  const std::size_t path = StartFolder.size() + std::string("\\Plantillas\\").size() + name.size() + 1 +
                           std::string("AsigCurPl.DBF").size();
  if (name.size() > MaxNameLength || path > MaxPathLength)
    return LookupText("SPlantillaNombreLargo", "El nombre de la plantilla es demasiado largo (40 caracteres como máximo).",
                      nullptr);
  return "";
}

bool OpenTemplate(const std::string& name) {
  const std::string folder = TemplatesRoot() + "/" + name;
  // All tables are checked before the database is touched, so a failure leaves the current
  // connection as it was.
  for (const char* table : TemplateTables) {
    if (FileExists(folder + "/" + table)) continue;
    const std::string format =
        LookupFormat("SPlantillaIncompleta", "No se puede abrir la plantilla %s: le falta la tabla %s.");
    Warn(FormatText(format.c_str(), name.c_str(), table));
    return false;
  }
  TDatabase* database = DataMod->DatabasePlanti;
  // Closed first so that the new path is set on a closed connection and used by the Open below.
  database->Close();
  database->SetDatabaseName("MirtalPl");
  database->DriverName = "STANDARD";
  database->Params = {"Path=" + StartFolder + "/plantillas/" + name};
  database->Open();
  return true;
}

// Tables already open are left alone.
void OpenTables(std::initializer_list<TTable*> tables) {
  for (TTable* table : tables)
    if (!table->Active()) table->Open();
}
