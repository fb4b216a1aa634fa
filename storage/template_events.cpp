// Rows of the curriculum templates: new rows take their number and
// defaults, and a key may not be entered twice.
#include <memory>
#include <string>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "storage/data_module.h"

namespace {

// Lets the checks before posting skip rows under edit: those are stored already, and a search for
// their key would find the row itself.
bool Inserting(TDataSet* d) { return d->Active() && d->State() == dsInsert; }

std::string Text(TDataSet* d, const char* field) { return d->FieldByName(field)->AsString(); }

// A table of the template folder, opened on its own cursor.
std::unique_ptr<TTable> TemplateTable(TDataMod& module, const char* name, const char* index) {
  // A separate cursor leaves the user's table on its new row while the search moves about. The
  // callers use it as a temporary, so it is gone before the warning box opens.
  auto table = std::make_unique<TTable>(&module);
  table->SetDatabaseName("MirtalPl");
  table->SetTableName(name);
  table->SetTableType(ttDBase);
  table->SetIndexName(index);
  table->Open();
  return table;
}

// Abort leaves by an exception, so the BeforePost handler never returns and the row is not posted.
[[noreturn]] void RefuseDuplicate(const char* key, const char* text) {
  LookupText(key, text, TextBuffer);
  KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
  Abort();
}

}  // namespace

void TDataMod::TablaNomAsgPlNewRecord(TDataSet* d) {
  d->FieldByName("N")->SetAsInteger(NewRecordNumber);
  d->FieldByName("POND")->SetAsInteger(1);
  // The colour is kept as decimal text, since COLORFONDO is a string column.
  d->FieldByName("COLORFONDO")->SetAsString(std::to_string(DefaultColor(NewRecordNumber)));
  d->FieldByName("ESTILOFOND")->SetAsInteger(4);
  d->FieldByName("COLORFUENT")->SetAsString("0");
}

void TDataMod::TablaAsigCurPlNewRecord(TDataSet* d) {
  d->FieldByName("N")->SetAsInteger(NewRecordNumber);
  // A new row belongs to the course that is current in TablaNivCurPl; with no course there, NIVCUR
  // stays unset.
  if (TablaNivCurPl->Active() && !TablaNivCurPl->IsEmpty())
    d->FieldByName("NIVCUR")->SetAsString(Text(TablaNivCurPl, "NIVCUR"));
}

void TDataMod::TablaNivCurPlBeforePost(TDataSet* d) {
  if (!Inserting(d)) return;
  const std::string level = Text(d, "NIVEL");
  const std::string course = Text(d, "CURSO");
  if (level.empty() || course.empty()) return;
  // "ESO" and "1" give "ESO1", the value the NIVCUR tag is searched for.
  const std::string key = level + course;
  if (TemplateTable(*this, "NivCurPl", "NIVCUR")->FindKey({TValue(key)}))
    RefuseDuplicate("SCursoExist", "Este curso ya existe.");
  // Set only once the search has found no such course; a row lacking level or course returned
  // earlier without it.
  d->FieldByName("NIVCUR")->SetAsString(key);
}

void TDataMod::TablaNomAsgPlBeforePost(TDataSet* d) {
  if (!Inserting(d)) return;
  const std::string abbrev = Text(d, "ABREV");
  if (abbrev.empty()) return;
  if (TemplateTable(*this, "NomAsgPl", "ABREV")->FindKey({TValue(abbrev)}))
    RefuseDuplicate("SAsigExist", "Esta asignatura ya existe.");
}

// The same subject may appear once per level and course.
void TDataMod::TablaAsigCurPlBeforePost(TDataSet* d) {
  if (!Inserting(d)) return;
  const std::string abbrev = Text(d, "ABREV");
  if (abbrev.empty()) return;
  const std::string course = Text(d, "NIVCUR");
  // The ABREV tag alone can't decide this, so Locate compares both fields: "MAT" in "ESO1" does
  // not stop "MAT" in "ESO2".
  if (TemplateTable(*this, "AsigCurPl", "ABREV")->Locate("NIVCUR;ABREV", {TValue(course), TValue(abbrev)}))
    RefuseDuplicate("SAsigExist", "Esta asignatura ya existe.");
}
