// New rows of the data tables: each takes the first free slot of its model
// array, its line number and its defaults. A full array gives the new row
// up silently by moving the table to its first row. A new assignment line
// stays open until it is typed into (the first typed cell posts it into its
// slot), so a line left untouched goes whichever way it is left; a new
// teacher, group or room is posted at once and goes, untouched, when the
// user moves on from it (DropUntouchedRows, the navigators and grids).
#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/text/numbers.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/department_line_slot.h"
#include "storage/model_slots.h"
#include "storage/settings.h"

namespace {

// NewRecordId holds the slot while the row is filled; every exit, also by
// an abort or an error, puts it and Filling back.
class TNewRecordScope {
 public:
  TNewRecordScope(TDataMod& module, int slot) : module_(module), filling_(module.Filling) {
    module_.NewRecordId = slot;
  }
  ~TNewRecordScope() {
    module_.NewRecordId = -1;
    module_.Filling = filling_;
  }
  TNewRecordScope(const TNewRecordScope&) = delete;
  TNewRecordScope& operator=(const TNewRecordScope&) = delete;

 private:
  TDataMod& module_;
  int filling_;
};

void Set(TDataSet* d, const char* field, const std::string& value) {
  d->FieldByName(field)->SetAsString(value);
}

void SetInt(TDataSet* d, const char* field, int value) { d->FieldByName(field)->SetAsInteger(value); }

// fill runs with NewRecordId set to the first free slot of the model's
// array and says whether the row was filled; a full array gives the row up
// (back to the first row).
template <typename Fill>
bool FillNewLineAt(TDataMod& module, TDataSet* d, int slot, Fill fill) {
  if (slot < 0) {
    d->First();
    return false;
  }
  TNewRecordScope scope(module, slot);
  return fill(slot);
}

template <typename Rec, typename Fill>
bool FillNewLine(TDataMod& module, TDataSet* d, const Rec* records, int capacity, Fill fill) {
  return FillNewLineAt(module, d, FirstFreeSlot(records, capacity), fill);
}

// The fields every new line starts with. It follows the other lines in N,
// and in N2 where a view lists its lines by it (N2 never passes the
// file's line count).
void StartLine(TDataSet* d, int slot, int number) {
  SetInt(d, "ID", slot);
  SetInt(d, "N", number);
  if (d->FindField("N2")) SetInt(d, "N2", number);
  Set(d, "ASIG", ".");
}

// One past the largest N of the lines' file, whatever the view hides and
// however it is sorted: a new line never takes another line's number.
int NextLineNumber(const TTable* d) {
  TTable whole;
  whole.SetDatabaseName(d->DatabaseName());
  whole.SetTableName(d->TableName());
  whole.Open();
  whole.SetIndexName("N");
  whole.Last();
  return whole.IsEmpty() ? 1 : whole.FieldByName("N")->AsInteger() + 1;
}

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// ABREV of the current row of an open table, "" otherwise.
std::string CurrentAbbrev(TTable* table) {
  return table->Active() && !table->IsEmpty() ? table->FieldByName("ABREV")->AsString() : "";
}

int HighestLineNo(const TEntityRec* records, int count, int capacity) {
  int highest = 0;
  for (int i = 0; records && i < count && i < capacity; ++i)
    if (records[i].Id != NoneId && records[i].LineNo > highest) highest = records[i].LineNo;
  return highest;
}

bool IsFlexible(int connection) {
  return Connections && connection >= 1 && connection < ConnectionTableSize &&
         Connections[connection].Kind != 0;
}

struct TEntityTable {
  TEntityRec* records;
  int count;
  int capacity;
  void (TDataEntryLink::*toModel)(int);
};

// Teachers, groups and rooms: number N ten past the highest, post at
// once and copy the row into the model.
void NewEntityRecord(TDataMod& module, TDataSet* d, const TEntityTable& kind, bool teachers) {
  if (module.Filling) return;
  if (LockNames) Abort();
  const int slot = FirstFreeSlot(kind.records, kind.capacity);
  if (slot < 0 || d->RecordCount() >= kind.capacity) return d->First();
  TDataEntryLink* link = DataEntryLink();
  {
    TNewRecordScope scope(module, slot);
    const int n = HighestLineNo(kind.records, kind.count, kind.capacity) + 10;
    SetInt(d, "N", n);
    SetInt(d, "ID", slot);
    Set(d, "ABREV", std::to_string(n));
    if (teachers) {
      SetInt(d, "MAXHDIA", DefaultMaxPerDay);
      SetInt(d, "MINHDIA", DefaultMinPerDay);
    } else {
      SetInt(d, "MAXALUM", 0);
    }
    Set(d, "CUAD1", std::string(200, '.'));
    Set(d, "CUAD2", std::string(200, '.'));
    if (link) link->ShowLinePreferences();
    d->Post();
  }
  MarkDataPageChanged();
  if (link) (link->*kind.toModel)(slot);
}

// The filter boxes of the assignment page that hold a text give it to the
// new line; false when the connection filter is not a number.
bool CopyAssignmentFilters(TDataSet* d, const TDataEntryLink& link) {
  static const std::pair<TAssignmentFilter, const char*> boxes[] = {
      {TAssignmentFilter::Subject, "ASIG"}, {TAssignmentFilter::Teacher, "PROF"},
      {TAssignmentFilter::Group, "GRUP"}, {TAssignmentFilter::Room, "AULA0"}};
  for (const auto& [box, field] : boxes)
    if (const std::string text = Trimmed(link.FilterText(box)); !text.empty()) Set(d, field, text);
  const std::string connection = Trimmed(link.FilterText(TAssignmentFilter::Connection));
  if (connection.empty()) return true;
  int n = 0;
  if (!ConnectionFilterNumber(connection, n)) return false;
  if (n >= 1 && n <= 999) Set(d, IsFlexible(n) ? "NCONFLEX" : "NCON", connection);
  return true;
}

// A line of the teacher, group, room or connection page needs one shown:
// without it the page's filter would hide the line.
bool OwnerMissing(TDataMod& module, const std::string& page) {
  TTable* owner = page == "TabProfes"  ? module.TablaProf
                  : page == "TabGrupos" ? module.TablaGrup
                  : page == "TabAulas"  ? module.TablaAula
                  : page == "TabConex"  ? module.TablaConex
                                        : nullptr;
  return owner && CurrentAbbrev(owner).empty();
}

// The line shown beside the current teacher, group, room or connection
// belongs to it.
void FillFromOwner(TDataMod& module, TDataSet* d, const std::string& page) {
  if (page == "TabProfes") {
    Set(d, "PROF", CurrentAbbrev(module.TablaProf));
  } else if (page == "TabGrupos") {
    Set(d, "GRUP", CurrentAbbrev(module.TablaGrup));
  } else if (page == "TabAulas") {
    const std::string room = CurrentAbbrev(module.TablaAula);
    Set(d, "AULA0", room);
    for (const char* f : {"AULA1", "AULA2", "AULA3", "AULA4"}) Set(d, f, "");
    if (room == "*") SetInt(d, "AULAN", ChooseId);
  } else if (page == "TabConex") {
    const std::string number = CurrentAbbrev(module.TablaConex);
    int n = 0;
    const bool flexible = ParseInt(number, n) && IsFlexible(n);
    Set(d, flexible ? "NCONFLEX" : "NCON", number);
  }
}

}  // namespace

bool ConnectionFilterNumber(const std::string& text, int& n) {
  if (ParseInt(text, n)) return true;
  LookupText("SConexNoNumero", "El filtro de conexión no es un número: ", TextBuffer);
  const std::string message = TextBuffer + text;
  KernelWindow().MessageBox(message.c_str(), CaptionAttention, MB_OK | MB_ICONSTOP);
  return false;
}

void TDataMod::DropUntouchedRows() {
  for (TTable* t : {TablaNomAsg, TablaProf, TablaGrup, TablaAula, TablaAsig, TablaAsigEstruct, TablaAsigProf,
                    TablaAsigDepart})
    if (t->Active()) t->DropUntouchedRow();
}

void TDataMod::TablaNomAsgNewRecord(TDataSet* d) {
  if (Filling) return;
  if (LockNames) Abort();
  const bool filled = FillNewLine(*this, d, SubjectNames, SubjectNameCapacity, [&](int slot) {
    NewRecordNumber = d->RecordCount() + 1;
    SetInt(d, "N", NewRecordNumber);
    SetInt(d, "ID", slot);
    SetInt(d, "POND", 1);
    Set(d, "COLORFONDO", std::to_string(DefaultColor(NewRecordNumber)));
    SetInt(d, "ESTILOFOND", 4);
    Set(d, "COLORFUENT", "0");
    return true;
  });
  if (filled) LinesChanged = DataModified = 1;
}

void TDataMod::TablaProfNewRecord(TDataSet* d) {
  NewEntityRecord(*this, d, {Teachers, TeacherCount, TeacherCapacity, &TDataEntryLink::TeacherRecordToModel},
                  true);
}

void TDataMod::TablaGrupNewRecord(TDataSet* d) {
  NewEntityRecord(*this, d, {Groups, GroupCount, GroupCapacity, &TDataEntryLink::GroupRecordToModel},
                  false);
}

void TDataMod::TablaAulaNewRecord(TDataSet* d) {
  NewEntityRecord(*this, d, {Rooms, RoomCount, RoomCapacity, &TDataEntryLink::RoomRecordToModel},
                  false);
}

void TDataMod::TablaAsigNewRecord(TDataSet* d) {
  if (Filling) return;
  const bool filled = FillNewLine(*this, d, Assignments, AssignmentCapacity, [&](int slot) {
    NewRecordNumber = NextLineNumber(d);
    StartLine(d, slot, NewRecordNumber);
    if (TDataEntryLink* link = DataEntryLink(); link && !CopyAssignmentFilters(d, *link)) {
      d->Cancel();
      return false;
    }
    return true;
  });
  if (filled) MarkDataPageChanged();
}

void TDataMod::TablaAsigEstructNewRecord(TDataSet* d) {
  if (Filling) return;
  TDataEntryLink* link = DataEntryLink();
  const std::string page = link ? link->ActivePageName() : "";
  if (OwnerMissing(*this, page)) return d->First();
  const bool filled = FillNewLine(*this, d, Assignments, AssignmentCapacity, [&](int slot) {
    d->DisableControls();
    struct TEnable {
      TDataSet* d;
      ~TEnable() { d->EnableControls(); }
    } enable{d};
    StartLine(d, slot, NextLineNumber(d));
    FillFromOwner(*this, d, page);
    return true;
  });
  if (filled) MarkDataPageChanged();
}

// A new line shows in line-number order, after the lines already there;
// a view listed in its own order (N2) keeps it.
void TDataMod::LinesBeforeInsert(TDataSet* d) {
  if (!Filling && d->Active() && !d->IsEmpty() && d->IndexName() != "N2") d->SetIndexName("N");
}

void TDataMod::TablaAsigProfNewRecord(TDataSet* d) {
  if (Filling) return;
  if (TablaNomAsgList->Active()) TablaNomAsgList->First();
  const bool filled = FillNewLine(*this, d, TeacherAssignments, TeacherAssignmentCapacity, [&](int slot) {
    NewRecordNumber = d->RecordCount() + 1;
    StartLine(d, slot, NewRecordNumber);
    return true;
  });
  if (filled) MarkDataPageChanged();
}

// As an assignment line, the line stays open until it is typed into. It
// is numbered after the department's lines: the number the other pages
// leave belongs to their tables.
void TDataMod::TablaAsigDepartNewRecord(TDataSet* d) {
  if (Filling) return;
  const bool filled = FillNewLineAt(*this, d, FreeDepartmentLineSlot(TablaAsigDepart), [&](int slot) {
    NewRecordNumber = d->RecordCount() + 1;
    d->FieldByName("MARCA")->SetAsBoolean(true);
    const bool department = TablaDepart->Active() && !TablaDepart->IsEmpty();
    Set(d, "DEPART", department ? TablaDepart->FieldByName("DEP")->AsString() : "");
    StartLine(d, slot, NewRecordNumber);
    return true;
  });
  if (filled) MarkDataPageChanged();
}
