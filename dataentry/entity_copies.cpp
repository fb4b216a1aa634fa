// Teachers, groups and rooms between the model and prof.dbf, grup.DBF and
// aula.DBF. Rows whose ID is no slot (the "*" pseudo rows among them)
// never reach the model.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "kernel/checks/checks.h"
#include "dataentry/marco_datos.h"
#include "dataentry/model_text.h"
#include "dataentry/table_fields.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/window_services.h"

namespace {

using TFields = std::function<void(TDataSet*, TEntityRec&)>;

// What differs between teachers, groups and rooms, so that one writer and one reader serve all
// three. The tables are member pointers, resolved against DataMod at each use, and count is a
// reference, so a change made through a TKind reaches the model's own counter.
struct TKind {
  TTable* TDataMod::*table;
  // A second table of the same kind: closed while the main table is rewritten, reopened
  // afterwards, and refreshed before a read.
  TTable* TDataMod::*list;
  TEntityRec* records;
  int& count;
  int capacity;
  // Indexed by record ID; holds the row's place in the table, counted from 1.
  int* lineMap;
  const char* checkKind;
  // Size of the occupancy grid in ints, not bytes; rooms need SlotsPerWeek cells for each of their
  // layers.
  int gridCells;
};

TKind Teachers_() {
  return {&TDataMod::TablaProf, &TDataMod::TablaProfList, Teachers, TeacherCount, TeacherCapacity,
          TeacherLineMap, "Prof", SlotsPerWeek};
}
TKind Groups_() {
  return {&TDataMod::TablaGrup, &TDataMod::TablaGrupList, Groups, GroupCount, GroupCapacity,
          GroupLineMap, "Grup", SlotsPerWeek};
}
TKind Rooms_() {
  return {&TDataMod::TablaAula, &TDataMod::TablaAulaList, Rooms, RoomCount, RoomCapacity,
          RoomLineMap, "Aula", SlotsPerWeek * RoomLayers};
}

void PutPseudoRow(TDataSet* table, const char* name) {
  table->Append();
  PutNumber(table, "N", 0);
  PutNumber(table, "ID", ChooseId);
  Put(table, "ABREV", "*");
  Put(table, "NOMBRE", name);
  table->Post();
}

// Rewrites the whole table from the model. The fields callback fills the columns peculiar to the
// kind, between Append and Post of the row, so it must not post or move the table itself.
void WriteKind(const TKind& k, const TFields& fields, const char* pseudoRow) {
  TDataSet* table = DataMod->*k.table;
  (DataMod->*k.list)->Close();
  {
    // The block ends the rewrite before the list table is opened again.
    TRewrite rewrite(table);
    int written = 0;
    for (int i = 0; i < k.count && i < k.capacity; ++i) {
      TEntityRec& e = k.records[i];
      if (e.Id < 0 || e.Id >= k.capacity) continue;
      // Places count the rows written, not the array index: records with IDs 4, -1 and 7 give
      // lineMap[4] = 1 and lineMap[7] = 2.
      if (e.Id < EntityLineMapSize) k.lineMap[e.Id] = ++written;
      table->Append();
      PutNumber(table, "N", e.LineNo);
      PutNumber(table, "ID", e.Id);
      Put(table, "ABREV", FieldString(e.Abbrev, sizeof e.Abbrev));
      fields(table, e);
      Put(table, "PREF", ConditionsPref(e.Conditions));
      Put(table, "CUAD1", AvailabilityPart1(e));
      Put(table, "CUAD2", AvailabilityPart2(e));
      table->Post();
    }
    // Comes after the real rows and takes no place in the line map.
    if (pseudoRow) PutPseudoRow(table, pseudoRow);
  }
  (DataMod->*k.list)->Open();
}

// Loads the whole table into the model, one row at a time through the window's reader for the
// kind. Nothing is read while TablesInStep is clear.
void ReadKind(const TKind& k, void (TMarcoDatos::*reader)(int), TMarcoDatos& window) {
  if (!TablesInStep) return;
  TDataSet* table = DataMod->*k.table;
  if (!table->Active()) table->Open();
  table->FlushBuffers();
  if ((DataMod->*k.list)->Active()) (DataMod->*k.list)->Refresh();
  {
    TQuietWalk walk(table);
    // ReadRecord builds the count up again as the rows pass. It ends as the highest ID plus one,
    // not the number of rows: IDs 0, 5 and 2 give 6.
    k.count = 0;
    int read = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      const int id = Number(table, "ID");
      // Must precede the reader and the line map, both of which use the ID as an index.
      if (id < 0 || id >= k.capacity) continue;
      (window.*reader)(id);
      if (id < EntityLineMapSize) k.lineMap[id] = ++read;
    }
  }
  // Runs once the walk is over, so the check sees the kind completely loaded and not half read.
  CheckEntities(k.checkKind, -1);
  AdjustPanes();
}

// A record without an occupancy grid gets one, every cell free.
void EnsureGrid(TEntityRec& e, int cells) {
  // A grid already there is kept, so rereading a record does not wipe its occupancy.
  if (GridOf(e)) return;
  e.Occupancy = NewHandleBlock(cells * sizeof(int));
  // The record then stays without a grid, and the next read of it tries again.
  if (!e.Occupancy) return ShowOutOfMemory("EN TABLAS 1");
  std::fill(GridOf(e), GridOf(e) + cells, -1);
}

// Copies the table's current row into slot n. The caller must have placed the table on the right
// row, since the row's own ID is not compared with n.
void ReadRecord(const TKind& k, int n, const TFields& fields) {
  if (n < 0 || n >= k.capacity) return;
  TDataSet* table = DataMod->*k.table;
  TEntityRec& e = k.records[n];
  StoreText(e.Abbrev, sizeof e.Abbrev, ColumnText(table, "ABREV"));
  e.LineNo = Number(table, "N");
  e.Id = n;
  fields(table, e);
  ReadConditions(e.Conditions, ColumnText(table, "PREF"));
  EnsureGrid(e, k.gridCells);
  ReadAvailability(e, ColumnText(table, "CUAD1"), ColumnText(table, "CUAD2"));
  // The count only grows here: with 12 records, reading slot 15 makes it 16, and reading slot 3
  // leaves it at 12.
  if (n >= k.count) k.count = n + 1;
}

}  // namespace

void TMarcoDatos::TeachersToTable() {
  WriteKind(Teachers_(), [](TDataSet* t, TEntityRec& e) {
    Put(t, "NOMBRE", FieldString(e.Name, sizeof e.Name));
    PutNumber(t, "MAXHDIA", e.MaxPerDay);
    PutNumber(t, "MINHDIA", e.MinPerDay);
    // Text and MaxPerDay change meaning with the kind: Text is the department of a teacher, the
    // description of a group and the building of a room, while MaxPerDay holds MAXALUM for groups
    // and rooms.
    Put(t, "DEPART", FieldString(e.Text, sizeof e.Text));
  }, HasUndeterminedTeachers ? "***Asig. con Prof. indeterminado***" : nullptr);
}

void TMarcoDatos::GroupsToTable() {
  WriteKind(Groups_(), [](TDataSet* t, TEntityRec& e) {
    // The lengths given here must match those in GroupRecordToModel, which stores the same parts.
    Put(t, "TURNO", FieldString(e.Shift(), 2));
    Put(t, "NIVEL", FieldString(e.Level(), 6));
    Put(t, "CURSO", FieldString(e.Course(), 4));
    Put(t, "GRUPO", FieldString(e.Letter(), 2));
    Put(t, "TUTOR", FieldString(e.Tutor(), 27));
    PutNumber(t, "MAXALUM", e.MaxPerDay);
    Put(t, "DESCRIP", FieldString(e.Text, sizeof e.Text));
  }, nullptr);
}

void TMarcoDatos::RoomsToTable() {
  WriteKind(Rooms_(), [](TDataSet* t, TEntityRec& e) {
    Put(t, "NOMBRE", FieldString(e.Name, sizeof e.Name));
    PutNumber(t, "MAXALUM", e.MaxPerDay);
    Put(t, "EDIFICIO", FieldString(e.Text, sizeof e.Text));
  }, HasRoomLists ? "***Asig. con Aula indeterminada***" : nullptr);
}

void TMarcoDatos::TableToTeachers() { ReadKind(Teachers_(), &TMarcoDatos::TeacherRecordToModel, *this); }
void TMarcoDatos::TableToGroups() { ReadKind(Groups_(), &TMarcoDatos::GroupRecordToModel, *this); }
void TMarcoDatos::TableToRooms() { ReadKind(Rooms_(), &TMarcoDatos::RoomRecordToModel, *this); }

void TMarcoDatos::TeacherRecordToModel(int n) {
  ReadRecord(Teachers_(), n, [](TDataSet* t, TEntityRec& e) {
    StoreText(e.Name, sizeof e.Name, ColumnText(t, "NOMBRE"));
    StoreText(e.Text, sizeof e.Text, ColumnText(t, "DEPART"));
    e.MaxPerDay = Number(t, "MAXHDIA");
    e.MinPerDay = Number(t, "MINHDIA");
  });
}

void TMarcoDatos::GroupRecordToModel(int n) {
  ReadRecord(Groups_(), n, [](TDataSet* t, TEntityRec& e) {
    // Cleared ahead of the stores below, so that it cannot wipe a part just read.
    std::memset(e.Name, 0, sizeof e.Name);
    StoreText(e.Shift(), 2, ColumnText(t, "TURNO"));
    StoreText(e.Level(), 6, ColumnText(t, "NIVEL"));
    StoreText(e.Course(), 4, ColumnText(t, "CURSO"));
    StoreText(e.Letter(), 2, ColumnText(t, "GRUPO"));
    StoreText(e.Tutor(), 27, ColumnText(t, "TUTOR"));
    StoreText(e.Text, sizeof e.Text, ColumnText(t, "DESCRIP"));
    e.MaxPerDay = Number(t, "MAXALUM");
  });
}

void TMarcoDatos::RoomRecordToModel(int n) {
  ReadRecord(Rooms_(), n, [](TDataSet* t, TEntityRec& e) {
    std::memset(e.Name, 0, sizeof e.Name);
    StoreText(e.Name, sizeof e.Name, ColumnText(t, "NOMBRE"));
    StoreText(e.Text, sizeof e.Text, ColumnText(t, "EDIFICIO"));
    e.MaxPerDay = Number(t, "MAXALUM");
  });
}
