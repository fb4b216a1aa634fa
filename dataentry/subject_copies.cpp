// Subject names between the model and Nomasg.dbf.
#include <string>

#include "kernel/checks/checks.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "platform/text/numbers.h"
#include "storage/model_slots.h"

namespace {

constexpr int NoColour = 16777215;  // 0xFFFFFF and above: no colour chosen

// Colours out of range are repaired in the model before they are written.
void RepairColours(TSubjectNameRec& s, int index) {
  // A default colour depends on the index passed in. Fill styles 0 to 7 are kept and larger ones
  // become 0.
  if (s.BackColor >= NoColour) s.BackColor = DefaultColor(index);
  if (s.FillStyle >= 8) s.FillStyle = 0;
  if (s.FontColor >= NoColour) s.FontColor = 0;
}

// SubjectsToTable writes the colours as text, so they are parsed here instead of being read with
// Number.
int NumberText(TDataSet* table, const char* field, int otherwise) {
  int value = 0;
  return ParseInt(ColumnText(table, field), value) ? value : otherwise;
}

}  // namespace

void TMarcoDatos::SubjectsToTable() {
  TDataSet* table = DataMod->TablaNomAsg;
  DataMod->TablaNomAsgList->Close();
  {
    // The inner block ends the rewrite, destructor included, before the list table is opened again
    // on the new rows.
    TRewrite rewrite(table);
    int written = 0;
    for (int i = 0; i < SubjectNameCount && i < SubjectNameCapacity; ++i) {
      TSubjectNameRec& s = SubjectNames[i];
      // Unused records are skipped without leaving a gap in N: records with Ids 0, -1 and 2 give
      // rows 1 and 2, and SubjectLineMap[2] becomes 2.
      if (s.Id < 0 || s.Id >= SubjectNameCapacity) continue;
      RepairColours(s, i);
      SubjectLineMap[s.Id] = ++written;
      table->Append();
      PutNumber(table, "N", written);
      PutNumber(table, "ID", s.Id);
      Put(table, "ABREV", FieldString(s.Abbrev, sizeof s.Abbrev));
      Put(table, "ABREV8", FieldString(s.Abbrev8, sizeof s.Abbrev8));
      Put(table, "NOMBRE", FieldString(s.Name, sizeof s.Name));
      PutNumber(table, "POND", s.Weighting);
      PutNumber(table, "ACTIV", s.UsedAsActivity);
      Put(table, "COLORFUENT", std::to_string(s.FontColor));
      Put(table, "COLORFONDO", std::to_string(s.BackColor));
      PutNumber(table, "ESTILOFOND", s.FillStyle);
      table->Post();
    }
  }
  DataMod->TablaNomAsgList->Open();
}

void TMarcoDatos::TableToSubjects() {
  // After a rewrite that failed, the table may hold only part of the subjects; reading it back
  // would replace the model with that part.
  if (!TablesInStep) return;
  TDataSet* table = DataMod->TablaNomAsg;
  if (!table->Active()) table->Open();
  table->FlushBuffers();
  if (DataMod->TablaNomAsgList->Active()) DataMod->TablaNomAsgList->Refresh();
  {
    TQuietWalk walk(table);
    // Records are placed by ID, so every slot is emptied first; an ID missing from the table then
    // stays an empty subject.
    for (int i = 0; i < SubjectNameCapacity; ++i) EmptySubjectName(SubjectNames[i]);
    SubjectNameCount = 0;
    for (table->First(); !table->Eof(); table->Next()) SubjectRecordToModel(Number(table, "ID"));
  }
  CheckSubjectNames();
  AdjustPanes();
}

// A colour that is not a number reads as no colour chosen.
void TMarcoDatos::SubjectRecordToModel(int n) {
  if (n < 0 || n >= SubjectNameCapacity) return;
  TDataSet* table = DataMod->TablaNomAsg;
  TSubjectNameRec& s = SubjectNames[n];
  EmptySubjectName(s);
  StoreText(s.Abbrev, sizeof s.Abbrev, ColumnText(table, "ABREV"));
  if (n < SubjectLineMapSize) SubjectLineMap[n] = Number(table, "N");
  s.Id = n;
  StoreText(s.Name, sizeof s.Name, ColumnText(table, "NOMBRE"));
  StoreText(s.Abbrev8, sizeof s.Abbrev8, ColumnText(table, "ABREV8"));
  s.Weighting = static_cast<uint8_t>(Number(table, "POND"));
  s.UsedAsActivity = Number(table, "ACTIV");
  // A subject that an assignment uses as its activity is marked as one even when the ACTIV column
  // says 0.
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i)
    if (Assignments[i].Activity == n) s.UsedAsActivity = 1;
  s.BackColor = NumberText(table, "COLORFONDO", DefaultColor(n));
  s.FillStyle = Number(table, "ESTILOFOND");
  s.FontColor = NumberText(table, "COLORFUENT", 0);
  // The count is one past the highest ID, not the number of rows: IDs 0 and 4 alone give 5.
  if (n >= SubjectNameCount) SubjectNameCount = n + 1;
}
