// The rules of the groups, teachers and rooms.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

// Lets one set of rules serve groups, teachers and rooms. It points at the model's own records and
// count, so corrections made through it change the model itself.
struct TEntityKind {
  TEntityRec* records;
  int* count;
  int capacity;
  TTable* table;
  int* lineMap;
  const char* headingKey;
  const char* heading;
  const char* code;
  bool isGroup;
  bool isRoom;
};

// Fills k for a kind named in any letter case; false for an unknown kind. It reads DataMod, which
// the caller must have found non-null.
bool KindFor(const char* kind, TEntityKind& k) {
  if (strcasecmp(kind, "Grup") == 0)
    k = {Groups, &GroupCount, GroupCapacity, DataMod->TablaGrup, GroupLineMap, "SErrGrup",
         "EN GRUPOS:", "GRUPOS", true, false};
  else if (strcasecmp(kind, "Prof") == 0)
    k = {Teachers, &TeacherCount, TeacherCapacity, DataMod->TablaProf, TeacherLineMap, "SErrProf",
         "EN PROFESORES:", "PROFES", false, false};
  else if (strcasecmp(kind, "Aula") == 0)
    k = {Rooms, &RoomCount, RoomCapacity, DataMod->TablaAula, RoomLineMap, "SErrAula", "EN AULAS:",
         "AULAS", false, true};
  else
    return false;
  // The same capacity bounds both the records and the line map, so the smaller of the two sizes
  // holds.
  k.capacity = std::min(k.capacity, EntityLineMapSize);
  return true;
}

// The width bounds the scan, since a full field may have no terminator.
bool Empty(const char* field, size_t width) { return strnlen(field, width) == 0; }

bool AllowedSlot(char c, bool room) {
  // strchr also finds the terminator of its string, so '\0' would pass as allowed if it were not
  // ruled out first.
  if (c != '\0' && std::strchr(".pxzoad", c)) return true;
  return room && c >= '0' && c <= '9';
}

void CheckAvailability(TEntityRec& e, const TEntityKind& k, int line) {
  // Two slots an hour: 5 days of 6 hours check the first 60 slots.
  const int slots = std::clamp(2 * DayCount * HourCount, 0, SlotsPerWeek);
  for (int s = 0; s < slots; ++s)
    if (!AllowedSlot(e.Availability[s], k.isRoom)) {
      // The bad character is replaced as well as reported, which leaves the record with an allowed
      // one.
      e.Availability[s] = '.';
      AddLineError("SErrCaracIncorr", "Caracter incorrecto en el cuadro horario Nº %d", k.code,
                   line, -1);
    }
}

void CheckEntity(TEntityRec& e, int index, const TEntityKind& k) {
  const int line = k.lineMap[index] - 1;
  // Ended by force before the trimming, which needs a terminated string.
  e.Abbrev[sizeof e.Abbrev - 1] = '\0';
  TrimRight(e.Abbrev);
  if (e.Abbrev[0] == '\0')
    AddLineError("SErrSinAbrev", "Nº %d sin abreviatura", k.code, line, -1);
  if (k.isGroup) {
    if (Empty(e.Level(), 6))
      AddLineError("SErrGrupSinNivel", "Grupo nº %d sin nivel", k.code, line, -1);
    if (Empty(e.Course(), 4))
      AddLineError("SErrGrupSinCurso", "Grupo nº %d sin curso", k.code, line, -1);
    if (Empty(e.Letter(), 2))
      AddLineError("SErrGrupSinGrupo", "Grupo nº %d sin grupo", k.code, line, -1);
  }
  if (FindEntityByAbbrev(k.records, e.Abbrev, index) < ChooseId)
    AddLineError("SErrAbrevRep", "Abreviatura repetida en nº %d", k.code, line, -1);
  CheckAvailability(e, k, line);
}

}  // namespace

// A negative index checks all the records, another just that one. Returns 1 for findings or an
// unknown kind, 0 when clear or when there is nothing to check.
int CheckEntities(const char* kind, int index) {
  if (!ChecksEnabled || !DataMod || !kind) return 0;
  TEntityKind k;
  if (!KindFor(kind, k)) return 1;
  TCheckingScope checking;
  if (!k.table || !k.table->Active() || k.table->IsEmpty()) return 0;
  // FindEntityByAbbrev gets its record count through this global, so it must point at this kind's
  // count before any entity is checked.
  EntityLookupCount = k.count;
  NumberRows(k.table, k.lineMap, k.capacity);
  DataMod->TablaErrores->DisableControls();
  LookupText(k.headingKey, k.heading, TextBuffer);
  std::string heading = std::string(TextBuffer) + " ";
  AddError(heading.c_str(), k.code, -1, -1);
  const int count = std::clamp(*k.count, 0, k.capacity);
  const int from = index < 0 ? 0 : index;
  const int to = index < 0 ? count : std::min(index + 1, count);
  // Cleared after the heading is entered, so the result depends on this run's findings alone.
  HasErrors = 0;
  for (int i = from; i < to; ++i)
    if (k.records[i].Id != NoneId) CheckEntity(k.records[i], i, k);
  DataMod->TablaErrores->EnableControls();
  return HasErrors ? 1 : 0;
}
