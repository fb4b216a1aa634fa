/*
 * Stores typed lines in a vocabulary table and puts whole free texts into cells of the week.
 * PlaceFreeTextAtCell checks the position, resolves the three names through Resolve, and only then
 * builds a record for PlaceTypedFreeText, so a refused name leaves the existing record as it was.
 * Lines are cut by Line on both paths, so the vocabulary and the records hold the same text.
 */
#include "solution/cell_texts.h"

#include "generation/session_terms.h"
#include "kernel/lookups.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "solution/manual_placement.h"
#include "storage/data_module.h"

namespace {

std::string Line(const std::string& text) { return text.substr(0, FreeTextLineLength); }

// The first four characters, without blanks around them.
std::string TargetText(const std::string& text) {
  // Four characters and the terminator. The cut comes before the trimming, so " AB CD" becomes "
  // AB " and then "AB".
  char target[5] = {};
  CopyField(target, sizeof target, text.c_str());
  return TrimLeft(TrimRight(target));
}

// What Resolve needs to treat a teacher, a group and a room alike: the table, its count, its grid,
// and a key and default text for each of the two refusals.
struct TTarget {
  TEntityRec* records;
  int* count;
  const int* (*grid)(int);
  const char* unknownKey;
  const char* unknownText;
  const char* busyKey;
  const char* busyText;
};

void Refuse(const char* key, const char* text) {
  KernelWindow().MessageBox(LookupText(key, text, nullptr), CaptionAttention, MB_OK | MB_ICONSTOP);
}

// NoneId for an empty text; -1 after a refusal.
int Resolve(const TTarget& t, const std::string& text, int slot) {
  if (text.empty()) return NoneId;
  // The search is not passed a count, so the one of this table has to be set before the call.
  EntityLookupCount = t.count;
  const int found = FindEntityByAbbrev(t.records, text.c_str(), -1);
  // The comma expression shows the message and then yields -1. The caller takes any negative value
  // as a refusal, so NoneId must not be negative.
  if (found == NoneId || found == ChooseId) return Refuse(t.unknownKey, t.unknownText), -1;
  const int* grid = t.grid(found);
  if (grid && grid[slot] >= 0) return Refuse(t.busyKey, t.busyText), -1;
  return found;
}

}  // namespace

void RememberCellText(const std::string& text) {
  const std::string line = Line(text);
  if (line.empty() || !DataMod) return;
  TTable* table = DataMod->TablaTextosCelda;
  // The table is left as it was found: it is closed at the end only if it was opened here.
  const bool open = table->Active();
  if (!open) table->Open();
  if (!table->FindKey({TValue(line)})) {
    table->Append();
    table->FieldByName("TEXTO")->SetAsString(line);
    table->Post();
  }
  if (!open) table->Close();
}

bool PlaceFreeTextAtCell(int index, int day, int half, const std::string (&lines)[5], const std::string& teacher,
                         const std::string& group, const std::string& room) {
  TFreeTextRec* f = FreeTextAt(index);
  if (!f || day < 0 || day >= DayCount || half < 0 || half >= DaySlots()) return false;
  const int slot = day * DaySlots() + half;
  if (slot >= WeekSlots()) return false;
  const TTarget targets[] = {
      {Teachers, &TeacherCount, TeacherGrid, "SProfDesc", "Profesor desconocido", "SProfOcup",
       "El profesor tiene la celda ocupada por una sesión normal"},
      {Groups, &GroupCount, GroupGrid, "SGrupDesc", "Grupo desconocido", "SGrupOcup",
       "El grupo tiene la celda ocupada por una sesión normal"},
      {Rooms, &RoomCount, RoomGrid, "SAulaDesc", "Aula desconocido", "SAulaOcup",
       "El aula tiene la celda ocupada por una sesión normal"}};
  const std::string texts[] = {TargetText(teacher), TargetText(group), TargetText(room)};
  int found[3];
  // Stops at the first refusal, so at most one of these messages appears.
  for (int k = 0; k < 3; ++k)
    if ((found[k] = Resolve(targets[k], texts[k], slot)) < 0) return false;
  if (texts[0].empty() && texts[1].empty() && texts[2].empty()) {
    EmptyFreeText(*f);
    SolutionModified = 1;
    return true;
  }
  TFreeTextRec text{};
  text.Slot = static_cast<int16_t>(slot);
  for (int l = 0; l < 5; ++l) CopyField(text.Lines[l], sizeof text.Lines[l], Line(lines[l]).c_str());
  text.Teacher = found[0];
  text.Group = found[1];
  text.Room = found[2];
  // Of the results of the call, 2 is the one reported as not put.
  return PlaceTypedFreeText(index, text) != 2;
}

void CellTextFieldExit(const std::string& text, int line, int freeText) {
  RememberCellText(text);
  TFreeTextRec* f = FreeTextAt(freeText);
  if (f && line >= 0 && line < 5) CopyField(f->Lines[line], sizeof f->Lines[line], Line(text).c_str());
}
