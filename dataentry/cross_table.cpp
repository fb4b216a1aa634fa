// The cross table's model side: the entity lists, the matrix of cells, the
// cells' texts and colours, and the assignments the table creates, moves
// and frees.
#include "dataentry/cross_table.h"

#include <algorithm>
#include <cstring>

#include "dataentry/marco_datos.h"
#include "kernel/lookups.h"
#include "kernel/model_ranges.h"
#include "kernel/model.h"
#include "platform/forms/cell_table.h"
#include "storage/model_slots.h"

namespace {

constexpr int kCellLimit = 1000;  // rows and columns below it
constexpr TColor kOtherBack = 0x808080;
constexpr TColor kOtherText = 0x00FFFF;

int ReferenceOf(const TAssignmentRec& a, char kind) {
  return kind == 'P' ? a.Teacher : kind == 'G' ? a.Group : a.Subject;
}

void StoreCode(char* field, const char* code) {
  std::memset(field, 0, 5);
  strncpy(field, code, 4);
}

bool SameCode(const char* code, const char* abbrev) {
  return abbrev && strncmp(code, abbrev, 5) == 0 && strnlen(abbrev, 7) <= 5;
}

// The list position (from 1) of every model index of one kind; 0 when the
// index is not listed.
std::vector<int> Positions(const std::vector<int>& list, int count, int capacity) {
  std::vector<int> at(std::max(capacity, 0), 0);
  for (int p = 0; p < count; ++p)
    if (list[p] >= 0 && list[p] < capacity) at[list[p]] = p + 1;
  return at;
}

int KindCapacity(char kind) {
  return kind == 'P' ? TeacherCapacity : kind == 'G' ? GroupCapacity : kind == 'A' ? SubjectNameCapacity : 0;
}

int FindCode(TEntityRec* records, int& count, const char* code) {
  EntityLookupCount = &count;
  return FindEntityByAbbrev(records, code, -1);
}

int PositionIn(const std::vector<int>& at, int index) {
  return index >= 0 && index < static_cast<int>(at.size()) ? at[index] : 0;
}

}  // namespace

TCrossTablePage::TCrossTablePage() = default;

char* TCrossTablePage::CodeField(TAssignmentRec& a, char kind) {
  return kind == 'P' ? a.TeacherCode : kind == 'G' ? a.GroupCode : a.SubjectCode;
}

TMarcoDatos& TCrossTablePage::Window() { return static_cast<TMarcoDatos&>(*this); }

const std::vector<int>& TCrossTablePage::ListOf(char kind) const {
  return kind == 'P' ? CrossTeacherList : kind == 'G' ? CrossGroupList : CrossSubjectList;
}

int TCrossTablePage::CountOf(char kind) const {
  return kind == 'P' ? CrossTeacherCount : kind == 'G' ? CrossGroupCount : kind == 'A' ? CrossSubjectCount : 0;
}

char TCrossTablePage::ThirdKind() const {
  for (char kind : {'P', 'G', 'A'})
    if (kind != CrossRowKind && kind != CrossColumnKind) return kind;
  return 0;
}

const char* TCrossTablePage::EntityCode(char kind, int position) const {
  if (position < 1 || position > CountOf(kind)) return nullptr;
  const int i = ListOf(kind)[position - 1];
  if (kind == 'A') return i >= 0 && i < SubjectNameCapacity ? SubjectNames[i].Abbrev : nullptr;
  const TEntityRec* records = kind == 'P' ? Teachers : Groups;
  return i >= 0 && i < EntityCapacity(records) ? records[i].Abbrev : nullptr;
}

int TCrossTablePage::CrossCellGet(int row, int column) const {
  const int width = CountOf(CrossColumnKind);
  if (width == 0 || row < 1 || column < 1 || column > width) return NoneId;
  const std::size_t entry = static_cast<std::size_t>(row - 1) * width + column;
  return entry < CrossMatrix.size() ? CrossMatrix[entry] : NoneId;
}

void TCrossTablePage::CrossCellSet(int value, int row, int column) {
  const int width = CountOf(CrossColumnKind);
  if (row <= 0 || row >= kCellLimit || column <= 0 || column >= kCellLimit || column > width) return;
  const std::size_t entry = static_cast<std::size_t>(row - 1) * width + column;
  if (entry < CrossMatrix.size()) CrossMatrix[entry] = value;
}

// Each assignment into the cell of its row and column entities; of several
// in one cell the last stays.
void TCrossTablePage::FillCrossTable() {
  const int width = CountOf(CrossColumnKind);
  const int height = CountOf(CrossRowKind);
  CrossMatrix.assign(static_cast<std::size_t>(width) * height + 1, NoneId);
  const std::vector<int> rows = Positions(ListOf(CrossRowKind), height, KindCapacity(CrossRowKind));
  const std::vector<int> columns = Positions(ListOf(CrossColumnKind), width, KindCapacity(CrossColumnKind));
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    const TAssignmentRec& a = Assignments[i];
    const int row = PositionIn(rows, ReferenceOf(a, CrossRowKind));
    const int column = PositionIn(columns, ReferenceOf(a, CrossColumnKind));
    if (row > 0 && column > 0) CrossCellSet(i, row, column);
  }
}

void TCrossTablePage::ResolveCodes(TAssignmentRec& a) {
  a.Subject = FindSubjectByAbbrev(a.SubjectCode, -1);
  const int group = FindCode(Groups, GroupCount, a.GroupCode);
  a.Group = group < ChooseId ? group : NoneId;
  const int teacher = FindCode(Teachers, TeacherCount, a.TeacherCode);
  a.Teacher = a.TeacherCode[0] == '*' ? ChooseId : teacher < ChooseId ? teacher : NoneId;
  KeysDirty = 1;
}

// Row 0 heads the columns, column 0 the rows; a cell shows the code of the
// third kind of its assignment, or the one text typed into an empty cell.
void TCrossTablePage::GetCellData(int row, int column, TCellData& data) {
  if (row == 0) {
    if (const char* code = EntityCode(CrossColumnKind, column)) data = {const_cast<char*>(code), 5, nullptr};
    return;
  }
  if (row > CountOf(CrossRowKind)) return;
  if (column == 0) {
    if (const char* code = EntityCode(CrossRowKind, row)) data = {const_cast<char*>(code), 5, nullptr};
    return;
  }
  TAssignmentRec* a = AssignmentAt(CrossCellGet(row, column));
  if (!a) {
    std::memset(CrossCellText, 0, sizeof CrossCellText);
    data = {CrossCellText, 5, nullptr};
    return;
  }
  data = {CodeField(*a, ThirdKind()), 5, nullptr};
}

// The active assignment and its connection in black; others in their
// connection's or subject's colours; the active cell grey when its pair
// has assignments besides the one shown.
void TCrossTablePage::GetCellAttributes(int row, int column, TColor& back, TColor& text) {
  back = clWindow;
  text = clBlack;
  const int a = CrossCellGet(row, column);
  const int b = CrossCellGet(OvcTablePGA->ActiveRow(), OvcTablePGA->ActiveCol());
  if (const TAssignmentRec* line = AssignmentAt(a)) {
    const TAssignmentRec* active = AssignmentAt(b);
    const int connection = line->Connection;
    const bool connected = connection >= 1 && connection <= 999;
    if (active && (a == b || (connected && connection == active->Connection))) {
      back = clBlack;
      text = clWhite;
    } else if (connected) {
      back = Connections[connection].BackColor;
      text = Connections[connection].FontColor;
    } else if (const int s = FindSubjectByAbbrev(line->SubjectCode, -1); s >= 0 && s < SubjectNameCapacity) {
      back = SubjectNames[s].BackColor;
      text = SubjectNames[s].FontColor;
    }
  }
  if (row != CrossActiveRow || column != CrossActiveColumn) return;
  const int count = PairCount(row, column);
  if (count > 1 || (count == 1 && a == NoneId)) {
    back = kOtherBack;
    text = kOtherText;
  }
}

// The lines whose codes of the two kinds are the cell's entities'.
int TCrossTablePage::PairCount(int row, int column) const {
  const char* rowCode = EntityCode(CrossRowKind, row);
  const char* columnCode = EntityCode(CrossColumnKind, column);
  if (!rowCode || !columnCode) return 0;
  int count = 0;
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    if (SameCode(CodeField(a, CrossRowKind), rowCode) && SameCode(CodeField(a, CrossColumnKind), columnCode)) ++count;
  }
  return count;
}

// The next line of the cell's pair after the one shown, cyclically; with
// one line for the pair the cell alternates between it and empty.
void TCrossTablePage::ShowOtherAssignment(int row, int column) {
  const int a = CrossCellGet(row, column);
  char rowCode[8] = {};
  char columnCode[8] = {};
  if (TAssignmentRec* line = AssignmentAt(a)) {
    strncpy(rowCode, CodeField(*line, CrossRowKind), 5);
    strncpy(columnCode, CodeField(*line, CrossColumnKind), 5);
  } else {
    if (const char* code = EntityCode(CrossRowKind, row)) strncpy(rowCode, code, 7);
    if (const char* code = EntityCode(CrossColumnKind, column)) strncpy(columnCode, code, 7);
  }
  const int count = std::clamp(AssignmentCount, 0, AssignmentCapacity);
  int found = NoneId;
  for (int step = 0; step < count && found == NoneId; ++step) {
    const int i = (a + 1 + step) % count;
    TAssignmentRec& line = Assignments[i];
    if (i != a && Assignments[i].Id != NoneId && SameCode(CodeField(line, CrossRowKind), rowCode) &&
        SameCode(CodeField(line, CrossColumnKind), columnCode))
      found = i;
  }
  CrossCellSet(found, row, column);
  OvcTablePGAActiveCellChanged(OvcTablePGA, row, column);
}

// A line for a cell from a copy: the first free slot (Id NoneId), which
// becomes its Id, with the cell's row and column entities; -1 when the
// model has no room.
int TCrossTablePage::NewAssignment(int row, int column, const TAssignmentRec& from) {
  const int slot = FirstFreeSlot(Assignments, AssignmentCapacity);
  if (slot < 0) return -1;
  if (slot >= AssignmentCount) AssignmentCount = slot + 1;
  TAssignmentRec& a = Assignments[slot];
  a = from;
  a.Id = slot;
  for (auto [kind, position] : {std::pair{CrossColumnKind, column}, std::pair{CrossRowKind, row}})
    if (const char* code = EntityCode(kind, position)) StoreCode(CodeField(a, kind), code);
  ResolveCodes(a);
  CrossCellSet(slot, row, column);
  DataModified = 1;
  return slot;
}

// As a cut leaves it: the slot free for the next line.
void TCrossTablePage::FreeAssignment(int a) {
  TAssignmentRec* line = AssignmentAt(a);
  if (!line) return;
  std::memset(line, 0, sizeof *line);
  line->Id = line->Subject = line->Group = line->Teacher = line->Room = NoneId;
  line->Connection = line->FlexConnection = line->FlexLevel = NoneId;
  KeysDirty = 1;
  DataModified = 1;
}
