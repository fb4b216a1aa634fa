// Which lines a group gets from its template course, and writing the
// group, its lines and the subject names they need into the working
// tables, each with a model slot nobody else has been given.
#include <algorithm>
#include <string>

#include "dataentry/table_fields.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/template_folders.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/data_module.h"

namespace {

// The fields a line keeps when it is shown and written again.
const char* const LineFields[] = {"ASIG", "PROF",    "AULA0",    "AULA1",    "AULA2",    "AULA3", "AULA4",
                                  "ACTIV", "NALUM",  "NHORAS",   "SESI",     "TIPO",     "NCON",  "SESICON",
                                  "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF"};
// Two hundred dots, the starting value of both CUAD1 and CUAD2 in a new group.
const std::string Available(200, '.');

// The lowest slot whose model record is free and that this dialog has not
// given out yet; it is entered in the list. -1 when none is left.
template <class TFree>
int TakeSlot(int capacity, int* taken, int takenSize, int& count, TFree isFree) {
  // With slots 0 and 1 in use in the model and slot 2 already in the list, the search passes over
  // all three and gives 3.
  for (int i = 0; i < capacity; ++i) {
    // A slot given out earlier can still look free in the model, so the list has to agree. The
    // search covers the whole array, not just its first count entries, so unused entries must hold
    // a value that is no slot number: a zero there would block slot 0.
    if (!isFree(i) || std::find(taken, taken + takenSize, i) != taken + takenSize) continue;
    // A free slot that cannot be noted is refused, because the next call could give it out again.
    if (count >= takenSize) return -1;
    taken[count++] = i;
    return i;
  }
  return -1;
}

void Warn(const std::string& text) {
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

// The looked-up text has to keep its one %s, which takes what.
void WarnAbout(const char* key, const char* text, const std::string& what) {
  Warn(FormatText(LookupFormat(key, text).c_str(), what.c_str()));
}

}  // namespace

// Fills the working lines from the stored group or, when the abbreviation is not found, from its
// template course. For a stored group, the course's subjects it does not have yet are then offered
// as options.
void TFormAnadirGrupo::ShowGroupSubjects() {
  ClearSubjectLists();
  if (ShownGroupAbbrev.empty()) return;
  TTable* groups = DataMod->TablaGrup;
  if (!groups->Active()) groups->Open();
  groups->SetIndexName("ABREV");
  if (!groups->FindKey({TValue(ShownGroupAbbrev)})) return LoadTemplateSubjects();
  TTable* source = DataMod->TablaAsig;
  TTable* lines = DataMod->TablaAsigTemp;
  if (!source->Active()) source->Open();
  source->SetIndexName("GRUP");
  // The same value at both ends leaves just this group's lines in view. The range applies to the
  // GRUP index chosen above.
  source->SetRange({TValue(ShownGroupAbbrev)}, {TValue(ShownGroupAbbrev)});
  lines->DisableControls();
  for (source->First(); !source->Eof(); source->Next()) {
    lines->Append();
    // N and GRUP are copied apart from LineFields because CreateLines gives the stored lines new
    // values for both.
    lines->FieldByName("N")->SetAsString(ColumnText(source, "N"));
    lines->FieldByName("GRUP")->SetAsString(ColumnText(source, "GRUP"));
    for (const char* field : LineFields) lines->FieldByName(field)->SetAsString(ColumnText(source, field));
    lines->Post();
  }
  // Left in place, the range would hide the other groups' lines from later users of this table.
  source->CancelRange();
  lines->SetIndexName("ASIG");
  lines->EnableControls();
  TTable* course = DataMod->TablaAsigCurPl;
  int row = 0;
  for (course->First(); !course->Eof(); course->Next()) {
    if (ColumnText(course, "NIVCUR") != ShownCourseKey) continue;
    const std::string abbrev = ColumnText(course, "ABREV");
    // A null answer means that no line has the subject. The row advances just for those offered:
    // if the course has MAT, LEN and ING and the group has MAT, LEN takes row 0 and ING row 1.
    if (lines->Lookup("ASIG", {TValue(abbrev)}, "ASIG").IsNull()) OfferSubject(row++, abbrev);
  }
  SGOptativas->SetRow(0);
  lines->First();
}

// Rows of a course are picked by their key alone, in the order stored.
void TFormAnadirGrupo::LoadTemplateSubjects() {
  TTable* course = DataMod->TablaAsigCurPl;
  TTable* lines = DataMod->TablaAsigTemp;
  const std::string key = wwDBLookupComboNivCur->Text();
  lines->SetIndexName("N");
  int row = 0;
  for (course->First(); !course->Eof(); course->Next()) {
    if (ColumnText(course, "NIVCUR") != key) continue;
    const std::string abbrev = ColumnText(course, "ABREV");
    // Subjects of block C become lines at once; those of other blocks go to the list of options.
    if (ColumnText(course, "BLOQUE") != "C") {
      OfferSubject(row++, abbrev);
      continue;
    }
    lines->Append();
    // Four fields are filled here. The others in LineFields stay as Append left them, and
    // CreateLines copies them like that.
    lines->FieldByName("ASIG")->SetAsString(abbrev);
    lines->FieldByName("GRUP")->SetAsString(EdAbrev->Text());
    lines->FieldByName("NHORAS")->SetAsString(ColumnText(course, "NHORAS"));
    lines->FieldByName("SESI")->SetAsString(ColumnText(course, "SESIONES"));
    lines->Post();
  }
  SGOptativas->SetRow(0);
  lines->First();
}

// Creates the group or, if its abbreviation exists, keeps its record and replaces its lines with
// the working ones. The steps after that are the same for both cases.
void TFormAnadirGrupo::BCrearGrupoClick(TComponent*) {
  const std::string abbrev = EdAbrev->Text();
  if (abbrev.empty() || CurrentCourse("NIVCUR").empty()) {
    return Warn(LookupText("SFaltaGrupo", "Elija un nivel/curso y escriba la abreviatura del grupo.", nullptr));
  }
  TTable* names = DataMod->TablaNomAsg;
  TTable* groups = DataMod->TablaGrup;
  OpenTables({names, groups, DataMod->TablaAsig});
  // CreateLines looks up names with FindKey and relies on this index.
  names->SetIndexName("ABREV");
  groups->DisableControls();
  groups->SetIndexName("ABREV");
  // From here to the end there is no early return, since Filling must go back to 0 and the groups'
  // controls must be enabled again. Failures are carried in done instead.
  DataMod->Filling = 1;
  std::string missing;  // the subject whose line or name found no slot
  bool done = true;
  if (groups->FindKey({TValue(abbrev)})) {
    TTable* lines = DataMod->TablaAsig;
    lines->SetIndexName("GRUP");
    lines->SetRange({TValue(abbrev)}, {TValue(abbrev)});
    DataMod->Filling = 0;  // each deletion empties the line's model record
    while (!lines->IsEmpty()) lines->Delete();
    DataMod->Filling = 1;
    // The range must go before CreateLines, which counts and appends records in this same table.
    lines->CancelRange();
  } else if (!CreateGroupRecord(abbrev)) {
    done = false;
    WarnAbout("SSinHuecoGrupo", "No caben más grupos: el grupo %s no se ha creado.", abbrev);
  }
  // Lines posted before a slot ran out stay in the table; the warning names the subject where
  // writing stopped.
  if (done && !CreateLines(abbrev, missing)) {
    done = false;
    WarnAbout("SSinHuecoLinea", "No caben más asignaturas: desde %s, las del grupo no se han creado.", missing);
  }
  if (done) RenumberSubjectNames();
  // Runs after a failure too, so that the grid reads again what the tables now hold.
  ReopenGroups(abbrev);
  groups->EnableControls();
  DataMod->Filling = 0;
}

// Takes the slot before touching the table, so a false result leaves no half-written group.
bool TFormAnadirGrupo::CreateGroupRecord(const std::string& abbrev) {
  const int slot = TakeSlot(GroupCapacity, TakenGroupIds, std::size(TakenGroupIds), TakenGroupCount,
                            [](int i) { return Groups[i].Id == NoneId; });
  if (slot < 0) return false;
  TTable* groups = DataMod->TablaGrup;
  // Numbers go up in tens: with three groups stored the new one gets 3 * 10 + 10 = 40, and the
  // first of all gets 10.
  const int n = groups->RecordCount() * 10 + 10;
  groups->Append();
  groups->FieldByName("N")->SetAsInteger(n);
  groups->FieldByName("ID")->SetAsInteger(slot);
  groups->FieldByName("ABREV")->SetAsString(abbrev);
  groups->FieldByName("TURNO")->SetAsString(EdTurno->Text());
  groups->FieldByName("NIVEL")->SetAsString(CurrentCourse("NIVEL"));
  groups->FieldByName("CURSO")->SetAsString(CurrentCourse("CURSO"));
  groups->FieldByName("GRUPO")->SetAsString(EdGrupo->Text());
  groups->FieldByName("CUAD1")->SetAsString(Available);
  groups->FieldByName("CUAD2")->SetAsString(Available);
  groups->Post();
  return true;
}

// False, with what was not written in missing, when a slot runs out.
bool TFormAnadirGrupo::CreateLines(const std::string& abbrev, std::string& missing) {
  TTable* rows = DataMod->TablaAsigTemp;
  TTable* lines = DataMod->TablaAsig;
  TTable* names = DataMod->TablaNomAsg;
  TTable* templateNames = DataMod->TablaNomAsgPl;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const std::string subject = ColumnText(rows, "ASIG");
    // Set before either slot is sought, so both failing returns report this subject.
    missing = subject;
    const int slot = TakeSlot(AssignmentCapacity, TakenLineIds, std::size(TakenLineIds), TakenLineCount,
                              [](int i) { return AssignmentAt(i)->Id == NoneId; });
    if (slot < 0) return false;
    // Counted before Append, so the new row cannot be included: twelve stored lines give 13.
    const int n = lines->RecordCount() + 1;
    lines->Append();
    lines->FieldByName("N")->SetAsInteger(n);
    lines->FieldByName("ID")->SetAsInteger(slot);
    for (const char* field : LineFields) lines->FieldByName(field)->SetAsString(ColumnText(rows, field));
    // The group comes from the argument, as the abbreviation may have been retyped since the
    // working rows were loaded.
    lines->FieldByName("GRUP")->SetAsString(abbrev);
    lines->Post();
    // A name is added when the working names lack it and the template has it. Locate also leaves
    // templateNames on the record whose fields are copied below.
    if (names->FindKey({TValue(subject)}) || !templateNames->Locate("ABREV", {TValue(subject)})) continue;
    const int name = TakeSlot(SubjectNameCapacity, TakenSubjectNameIds, std::size(TakenSubjectNameIds),
                              TakenSubjectNameCount, [](int i) { return SubjectNames[i].Id == NoneId; });
    if (name < 0) return false;
    const int count = names->RecordCount() + 1;
    names->Append();
    names->FieldByName("N")->SetAsInteger(count);
    names->FieldByName("ID")->SetAsInteger(name);
    names->FieldByName("ABREV")->SetAsString(subject);
    for (const char* field : {"ABREV8", "NOMBRE", "POND"})
      names->FieldByName(field)->SetAsString(ColumnText(templateNames, field));
    // The default colour follows from the slot number, so the slot has to be known first.
    names->FieldByName("COLORFONDO")->SetAsString(std::to_string(DefaultColor(name)));
    names->FieldByName("ESTILOFOND")->SetAsInteger(4);
    names->FieldByName("COLORFUENT")->SetAsString("0");
    names->Post();
  }
  return true;
}

// Numbers the names in the order of the index in use. BCrearGrupoClick has chosen ABREV, so FIS,
// LEN and MAT get 1, 2 and 3.
void TFormAnadirGrupo::RenumberSubjectNames() {
  TTable* names = DataMod->TablaNomAsg;
  std::vector<TBookmark> rows;
  // All positions are collected before the first write, so that posting a row cannot disturb the
  // walk.
  for (names->First(); !names->Eof(); names->Next()) rows.push_back(names->GetBookmark());
  int n = 0;
  for (const TBookmark& row : rows) {
    names->GotoBookmark(row);
    names->Edit();
    names->FieldByName("N")->SetAsInteger(++n);
    names->Post();
  }
}

// The groups grid shows the group just written (or replaced).
void TFormAnadirGrupo::ReopenGroups(const std::string& abbrev) {
  // The flag stays down while the table closes, opens and moves. The row change is then reported
  // by hand, once, for the row finally found.
  opened_ = false;
  TablaGrup2->Close();
  TablaGrup2->Open();
  TablaGrup2->Locate("ABREV", {TValue(abbrev)});
  opened_ = true;
  wwDBGridGruposRowChanged(wwDBGridGrupos);
}
