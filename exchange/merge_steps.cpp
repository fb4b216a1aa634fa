// The wizard's steps 2 and 3 without the window: the checks and starts,
// and the merge of both files followed by the re-placing.
#include <algorithm>
#include <cstring>
#include <string>

#include "exchange/file_merge.h"
#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/seams.h"
#include "storage/session_entry.h"

bool TFileMerge::CheckFiles(const std::string& path1, const std::string& path2) {
  FilesChecked = Start1 = Start2 = Hours1 = Hours2 = 0;
  const bool first = CheckProjectFile(path1) == 1;
  if (first) {
    Hours1 = HoursRead;
    Start1 = 1;
    FilesChecked = 1;
  }
  const bool second = CheckProjectFile(path2) == 1;
  if (second) {
    Hours2 = HoursRead;
    Start2 = Hours1 + 1;
    FilesChecked = 2;
  }
  Combine();
  return first && second;
}

void TFileMerge::UpdateCombined() {
  if (Start1 > 0) Combine();
}

void TFileMerge::Combine() {
  CombinedStart = Start1;
  if (Start2 > 0 && Start2 < CombinedStart) CombinedStart = Start2;
  CombinedEnd = Start1 + Hours1;
  if (Start2 > 0) CombinedEnd = std::max(CombinedEnd, Start2 + Hours2);
  --CombinedEnd;
}

namespace {

// Every unit of the ring, placed from its head's start, lies inside that
// day of the week.
bool RingFitsItsDay(int head) {
  const int start = Sessions[head].Start;
  if (start < 0 || start >= WeekSlots()) return false;
  bool fits = true;
  ForEachRealMember(head, [&](int m) {
    const TSessionRec& s = Sessions[m];
    const int from = start + (s.Offset + s.UnitIndex) * UnitSlots();
    const int last = from + std::max<int>(s.Length, 1) - 1;
    fits = fits && from >= 0 && last < WeekSlots() && last / DaySlots() == start / DaySlots();
  });
  return fits;
}

bool HoldsSlot(const int* grid, int slot, int m) { return !grid || SameChain(grid[slot], m); }

bool RoomHoldsSlot(const int* grid, int slot, int m) {
  if (!grid) return true;
  for (int layer = 0; layer < RoomLayers; ++layer)
    if (SameChain(grid[layer * SlotsPerWeek + slot], m)) return true;
  return false;
}

// Every placed unit of the ring holds its slots in its group's, teacher's
// and room's grids. PlaceChain leaves a unit after the head that meets a
// taken cell placed without them, and reading the file back takes such a
// ring out.
bool RingHoldsItsCells(int head) {
  bool holds = true;
  ForEachRealMember(head, [&](int m) {
    const TSessionRec& s = Sessions[m];
    const int* group = GroupGrid(EffectiveGroup(s));
    const int* teacher = TeacherGrid(EffectiveTeacher(s, true));
    const int* room = RoomGrid(EffectiveRoom(s, true));
    for (int slot = std::max<int>(s.Start, 0); s.Start >= 0 && slot < s.Start + s.Length; ++slot)
      holds = holds && HoldsSlot(group, slot, m) && HoldsSlot(teacher, slot, m) &&
              RoomHoldsSlot(room, slot, m);
  });
  return holds;
}

// The ring's placed lessons, now unplaced.
int UnplaceRing(int head) {
  int placed = 0;
  ForEachRingMember(head, [&](int m) {
    placed += Sessions[m].Start >= 0 && HasRealAssignment(Sessions[m]);
    Sessions[m].Start = -1;
    return true;
  });
  return placed;
}

int PlacedSessions() {
  int placed = 0;
  for (int i = 0; i <= LastSession; ++i) placed += Sessions[i].Start >= 0 && HasRealAssignment(Sessions[i]);
  return placed;
}

void AddLine(std::string& text, const char* key, const char* defaultText, int count, int hour = 0) {
  if (count <= 0) return;
  if (!text.empty()) text += "\n";
  const std::string format = LookupFormat(key, defaultText);
  text += hour > 0 ? FormatText(format.c_str(), count, hour) : FormatText(format.c_str(), count);
}

}  // namespace

// From the last session down, each ring at its head's start; a ring that
// runs past its day stays unplaced whole, and so does a ring that meets
// placed ones, whichever of its units meets them.
void TFileMerge::PlaceAgain() {
  for (int i = LastSession; i >= 0;) {
    const TSessionRec& s = Sessions[i];
    if (s.Assignment == NoneId || s.Start < 0 || s.Start >= SlotsPerWeek || s.Next > i + 1000) {
      --i;
      continue;
    }
    const int head = ChainHead(i);
    if (RingFitsItsDay(head)) {
      PlaceChain(head, Sessions[head].Start);
      if (!RingHoldsItsCells(head)) RemoveChain(head);
    } else
      pastTheDay_ += UnplaceRing(head);
    const int below = SkipToPrevChain(head);
    i = below < i ? below : i - 1;
  }
  // The teacher-assignment rows moved: their uses are counted again.
  for (int r = 0; r < TeacherAssignmentCapacity; ++r)
    std::memset(TeacherAssignments[r].Used, 0, sizeof TeacherAssignments[r].Used);
  for (int i = 0; i <= LastSession; ++i)
    if (Sessions[i].Start >= 0) LinkChosenTeacherRow(i);
  DeriveDayBlocks();
}

// What the merged timetable lacks of the two files' lessons, and why.
void TFileMerge::ReportLeftOut() const {
  std::string text;
  AddLine(text, "SCombRepetidas",
          "No se han tomado %d sesiones del segundo horario: sus asignaturas repiten las del primero.",
          duplicateSessions_);
  AddLine(text, "SCombFueraDia",
          "%d sesiones quedan sin colocar porque caen después de la hora %d del horario combinado.", pastTheDay_,
          HourCount);
  AddLine(text, "SCombOcupadas",
          "%d sesiones quedan sin colocar porque su hora ya está ocupada en el horario combinado.",
          placedInFiles_ - pastTheDay_ - PlacedSessions());
  if (!text.empty()) KernelWindow().MessageBox(text.c_str(), CaptionInformation, MB_OK | MB_ICONINFORMATION);
}

// A merge that failed leaves nothing behind that could be saved.
int TFileMerge::MergeFiles(const std::string& path1, const std::string& path2) {
  ProjectTables().ClearErrors();
  ResetModel();
  ResetSessions(1);
  StartMerge();
  LastSession = 0;
  const int first = MergeProjectFile(path1, 1);
  const int second = first == 1 ? MergeProjectFile(path2, 2) : 0;
  if (first == 1 && second == 1) {
    --LastSession;
    RepairRings();
    KeysDirty = 1;
    if (ResolveAssignmentKeys() == 1) {
      PlaceAgain();
      ReportLeftOut();
      return 1;
    }
  }
  ResetModel();
  ResetSessions(1);
  DataLoaded = SolutionExists = 0;
  return 0;
}
