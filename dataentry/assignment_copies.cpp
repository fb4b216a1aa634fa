// Assignment lines between the model and asig.dbf, and connections into
// conex.dbf.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/checks/checks.h"
#include "dataentry/marco_datos.h"
#include "dataentry/model_text.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "storage/model_slots.h"

namespace {

constexpr int RoomSlots = 5;
const char* const RoomFields[RoomSlots] = {"AULA0", "AULA1", "AULA2", "AULA3", "AULA4"};

std::string Code(const char* field) { return FieldString(field, 5); }

std::string Padded(const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "%03d" of a connection number 1..999, else empty.
std::string ConnectionText(int n) { return n >= 1 && n <= 999 ? Padded("%03d", n) : ""; }

int RoomCodeCount(const TAssignmentRec& a) {
  int count = 0;
  for (const auto& code : a.RoomCodes) count += code[0] != '\0';
  return count;
}

// A lone code with a '*' also counts as several rooms. Only the first place is looked at then, so
// the codes must stand without gaps, as CloseRoomGaps leaves them.
bool SeveralRooms(const TAssignmentRec& a) {
  return RoomCodeCount(a) >= 2 || (RoomCodeCount(a) == 1 && std::strchr(a.RoomCodes[0], '*'));
}

// The lookup gets its record count through the global EntityLookupCount, which must point to the
// count belonging to the same records before the call. It stays set afterwards.
int FindIn(TEntityRec* records, int& count, const char* code) {
  EntityLookupCount = &count;
  return FindEntityByAbbrev(records, code, -1);
}

// A real teacher gives its line number; otherwise a code starting with '*' gives ChooseId and the
// rest NoneId.
int TeacherKey(const TAssignmentRec& a) {
  if (IsRealTeacher(a.Teacher)) return Teachers[a.Teacher].LineNo;
  return a.TeacherCode[0] == '*' ? ChooseId : NoneId;
}

int GroupKey(const TAssignmentRec& a) { return IsRealGroup(a.Group) ? Groups[a.Group].LineNo : NoneId; }

// Worked out from the room codes, not from a.Room, so it holds even when that index is out of
// date.
int RoomKey(const TAssignmentRec& a) {
  if (SeveralRooms(a)) return ChooseId;
  const int room = RoomCodeCount(a) ? FindIn(Rooms, RoomCount, a.RoomCodes[0]) : NoneId;
  return IsRealRoom(room) ? Rooms[room].LineNo : NoneId;
}

// Fills the row the caller has appended and will post. Connection 7 is written as "007", while 0
// or 1000 gives an empty text; a flex level is written only from 1 to 20. ReadLine applies the
// same limits.
void WriteLine(TDataSet* t, const TAssignmentRec& a, int n) {
  PutNumber(t, "N", n);
  PutNumber(t, "ID", a.Id);
  Put(t, "ASIG", Code(a.SubjectCode));
  Put(t, "GRUP", Code(a.GroupCode));
  Put(t, "PROF", Code(a.TeacherCode));
  for (int k = 0; k < RoomSlots; ++k) Put(t, RoomFields[k], Code(a.RoomCodes[k]));
  Put(t, "ACTIV", Code(a.ActivityCode));
  Put(t, "EDIFICIO", a.Building ? std::string(1, a.Building) : "");
  PutNonZero(t, "NALUM", a.Pupils);
  Put(t, "NHORAS", FieldString(a.Hours, sizeof a.Hours));
  Put(t, "SESI", FieldString(a.Sessions, sizeof a.Sessions));
  Put(t, "TIPO", a.Type ? std::string(1, a.Type) : "");
  Put(t, "NCON", ConnectionText(a.Connection));
  Put(t, "NCONFLEX", ConnectionText(a.FlexConnection));
  Put(t, "NIVELCON", a.FlexLevel >= 1 && a.FlexLevel <= 20 ? std::to_string(a.FlexLevel) : "");
  Put(t, "SESICON", FieldString(a.ConnSessions, sizeof a.ConnSessions));
  Put(t, "PREF", ConditionsPref(a.Conditions));
  PutNumber(t, "PROFN", TeacherKey(a));
  PutNumber(t, "GRUPN", GroupKey(a));
  PutNumber(t, "AULAN", RoomKey(a));
}

// Empty codes give way to the later ones, which keep their order.
void CloseRoomGaps(TAssignmentRec& a) {
  // Collects the codes in a zeroed buffer, so {"", "A1", "", "B2", ""} becomes {"A1", "B2", "",
  // "", ""}.
  int to = 0;
  char codes[RoomSlots][5] = {};
  for (const auto& code : a.RoomCodes)
    if (code[0]) std::memcpy(codes[to++], code, 5);
  std::memcpy(a.RoomCodes, codes, sizeof codes);
}

// The gaps are closed first because SeveralRooms and the lookup both read the first place. The
// index ends as NoneId without codes, ChooseId for several rooms, and the lookup's result for one.
void ReadRooms(TDataSet* t, TAssignmentRec& a) {
  for (int k = 0; k < RoomSlots; ++k) StoreText(a.RoomCodes[k], 5, ColumnText(t, RoomFields[k]));
  CloseRoomGaps(a);
  a.Room = NoneId;
  if (!RoomCodeCount(a)) return;
  a.Room = SeveralRooms(a) ? ChooseId : FindIn(Rooms, RoomCount, a.RoomCodes[0]);
}

// Limits are inclusive: with high 20, "20" gives 20, while "0" and "21" give NoneId.
int Ranged(const std::string& text, int high) {
  const int n = LeadingNumber(text);
  return n >= 1 && n <= high ? n : NoneId;
}

// Stores each code and then resolves the stored copy to an index. The key columns GRUPN, PROFN and
// AULAN are not read; the codes alone decide.
void ReadLine(TDataSet* t, TAssignmentRec& a) {
  StoreText(a.SubjectCode, 5, ColumnText(t, "ASIG"));
  a.Subject = FindSubjectByAbbrev(a.SubjectCode, -1);
  StoreText(a.GroupCode, 5, ColumnText(t, "GRUP"));
  const int group = FindIn(Groups, GroupCount, a.GroupCode);
  // A lookup result from ChooseId upwards is no group index and becomes NoneId.
  a.Group = group < ChooseId ? group : NoneId;
  StoreText(a.TeacherCode, 5, ColumnText(t, "PROF"));
  const int teacher = FindIn(Teachers, TeacherCount, a.TeacherCode);
  a.Teacher = a.TeacherCode[0] == '*' ? ChooseId : teacher < ChooseId ? teacher : NoneId;
  ReadRooms(t, a);
  StoreText(a.ActivityCode, 5, ColumnText(t, "ACTIV"));
  a.Activity = FindSubjectByAbbrev(a.ActivityCode, -1);
  // An empty column gives '\0' here, which WriteLine turns back into an empty text.
  a.Building = ColumnText(t, "EDIFICIO")[0];
  // Capped before the cast, so that 40000 is stored as 32767 and does not wrap to a negative
  // number.
  a.Pupils = static_cast<int16_t>(std::min(LeadingNumber(ColumnText(t, "NALUM")), 32767));
  StoreText(a.Hours, sizeof a.Hours, ColumnText(t, "NHORAS"));
  StoreText(a.Sessions, sizeof a.Sessions, ColumnText(t, "SESI"));
  a.Type = ColumnText(t, "TIPO")[0];
  a.Connection = static_cast<int16_t>(Ranged(ColumnText(t, "NCON"), 999));
  a.FlexConnection = static_cast<int16_t>(Ranged(ColumnText(t, "NCONFLEX"), 999));
  a.FlexLevel = static_cast<int16_t>(Ranged(ColumnText(t, "NIVELCON"), 20));
  StoreText(a.ConnSessions, sizeof a.ConnSessions, ColumnText(t, "SESICON"));
  ReadConditions(a.Conditions, ColumnText(t, "PREF"));
}

}  // namespace

void TMarcoDatos::AssignmentsToTable() {
  DataMod->TablaAsigEstruct->Close();
  TRewrite rewrite(DataMod->TablaAsig);
  int written = 0;
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    const TAssignmentRec& a = Assignments[i];
    // A line whose Id is outside the table of lines gets no row; N counts only the rows written
    // and so has no gaps.
    if (a.Id < 0 || a.Id >= AssignmentCapacity) continue;
    if (TAssignmentWork* work = AssignmentWorkAt(i)) work->LineNo = i + 1;
    DataMod->TablaAsig->Append();
    WriteLine(DataMod->TablaAsig, a, ++written);
    DataMod->TablaAsig->Post();
  }
}

// A table without rows leaves the model's lines as they are.
void TMarcoDatos::TableToAssignments() {
  if (!TablesInStep) return;
  TTable* table = DataMod->TablaAsig;
  if (!table->Active()) table->Open();
  table->FlushBuffers();
  if (table->IsEmpty()) return;
  // Every line, also those the filter bar or the filter dialog hides.
  const bool filtered = table->Filtered();
  const std::string dialogFilter = table->ExtraFilter();
  table->SetFiltered(false);
  table->SetExtraFilter("");
  DataMod->TablaAsigEstruct->Close();
  // Each line's coded conditions stay until the line is read: PREF may
  // hold only the first 80 characters of their text.
  for (int i = 0; i < AssignmentCapacity; ++i) {
    char conditions[sizeof Assignments[i].Conditions];
    std::memcpy(conditions, Assignments[i].Conditions, sizeof conditions);
    EmptyAssignment(Assignments[i]);
    std::memcpy(Assignments[i].Conditions, conditions, sizeof conditions);
  }
  // AssignmentRecordToModel raises the count again to the highest ID read plus one: a single row
  // with ID 6 gives 7.
  AssignmentCount = 0;
  // If CurrentDataSet were still TablaAsigEstruct, closed above, AssignmentRecordToModel would
  // read that one.
  CurrentDataSet = table;
  {
    TQuietWalk quiet(table);
    VisitRows(table, [&] {
      // The ID, not the row's order, picks the line. Rows with an ID out of range are skipped, and
      // a later row with the same ID takes the line over.
      const int id = Number(table, "ID");
      if (id >= 0 && id < AssignmentCapacity) AssignmentRecordToModel(id);
    });
  }
  // Lines that got no row still hold the conditions saved above; emptying them again removes
  // these.
  for (int i = 0; i < AssignmentCapacity; ++i)
    if (Assignments[i].Id == NoneId) EmptyAssignment(Assignments[i]);
  ResolveAssignmentKeys();
  table->SetFiltered(filtered);
  table->SetExtraFilter(dialogFilter);
  AddUndeterminedTeacherRows();
  AdjustPanes();
  DataMod->TablaAsigEstruct->Open();
}

// The row of CurrentDataSet (TablaAsig or TablaAsigEstruct) into line n.
void TMarcoDatos::AssignmentRecordToModel(int n) {
  if (n < 0 || n >= AssignmentCapacity) return;
  TDataSet* t = CurrentDataSet == DataMod->TablaAsigEstruct ? CurrentDataSet : DataMod->TablaAsig;
  if (TAssignmentWork* work = AssignmentWorkAt(n)) work->LineNo = Number(t, "N");
  TAssignmentRec& a = Assignments[n];
  char conditions[sizeof a.Conditions];
  // Saved across EmptyAssignment, so that ReadConditions finds the old coded conditions when it
  // reads PREF.
  std::memcpy(conditions, a.Conditions, sizeof conditions);
  EmptyAssignment(a);
  std::memcpy(a.Conditions, conditions, sizeof conditions);
  a.Id = n;
  ReadLine(t, a);
  // With Filling nonzero WriteAssignmentKeys would return at once and the row would keep its old
  // keys.
  DataMod->Filling = 0;
  if (n >= AssignmentCount) AssignmentCount = n + 1;
  WriteAssignmentKeys(n, 0);
}

// Writes line n's keys to the current row of the data set, so that row must be the one of line n.
// With reread set it goes through AssignmentRecordToModel, which calls back with reread 0, so the
// two do not loop.
void TMarcoDatos::WriteAssignmentKeys(int n, int reread) {
  if (DataMod->Filling || DataMod->Checking || n < 0 || n >= AssignmentCapacity) return;
  if (reread) return AssignmentRecordToModel(n);
  TDataSet* t = CurrentDataSet == DataMod->TablaAsigEstruct ? CurrentDataSet : DataMod->TablaAsig;
  const TAssignmentRec& a = Assignments[n];
  TFillingScope filling;
  t->Edit();
  // The codes go back too, because ReadRooms may have closed gaps between them.
  for (int k = 0; k < RoomSlots; ++k) Put(t, RoomFields[k], Code(a.RoomCodes[k]));
  PutNumber(t, "GRUPN", a.Group);
  PutNumber(t, "PROFN", a.Teacher);
  PutNumber(t, "AULAN", a.Room);
  // Brings the text to three digits, "7" to "007", and touches the column only when it differs.
  // With NoneId the text stays as it is.
  if (a.Connection != NoneId && ColumnText(t, "NCON") != ConnectionText(a.Connection))
    Put(t, "NCON", ConnectionText(a.Connection));
  if (a.FlexConnection != NoneId && ColumnText(t, "NCONFLEX") != ConnectionText(a.FlexConnection))
    Put(t, "NCONFLEX", ConnectionText(a.FlexConnection));
  t->Post();
}

// Writes one row for each connection that has members, under its three-digit number; without a
// Connections table no row is written.
void TMarcoDatos::ConnectionsToTable() {
  TTable* table = DataMod->TablaConex;
  TRewrite rewrite(table);
  for (int c = 0; Connections && c < ConnectionTableSize; ++c) {
    TConnectionRec& k = Connections[c];
    if (!MembersOf(k)) continue;
    const std::string key = Padded("%03d", c);
    // A number already in the table is passed over, so its key is not appended twice.
    if (table->FindKey({TValue(key)})) continue;
    // The record is a reference, so the replaced colours and style change in the model as well as
    // in the row. The tests come before Append so that the row gets the replaced values.
    if (k.BackColor >= 16777215) k.BackColor = DefaultColor(c);
    if (k.FillStyle >= 8) k.FillStyle = 0;
    if (k.FontColor >= 16777215) k.FontColor = 0;
    table->Append();
    Put(table, "ABREV", key);
    Put(table, "COLORFONDO", std::to_string(k.BackColor));
    PutNumber(table, "ESTILOFOND", k.FillStyle);
    Put(table, "COLORFUENT", std::to_string(k.FontColor));
    table->Post();
  }
  // The grid is shown only when there is at least one connection row.
  DBGridConex->SetVisible(!table->IsEmpty());
}
