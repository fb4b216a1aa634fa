#include "solution/manual_placement.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "generation/session_terms.h"
#include "kernel/busy_status.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/rings.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"

namespace {

constexpr int NotPut = 2;

bool CellInWeek(int day, int half) {
  return day >= 0 && day < DayCount && half >= 0 && half < HourCount * 2 &&
         (day * HourCount + HourCount) * 2 <= SlotsPerWeek;
}

// An unplaced session of the same connection, else of the same lesson;
// -1 when every one is placed.
int UnplacedTwin(int session) {
  const TSessionRec& s = Sessions[session];
  const bool connected = InConnectionTable(s.Connection);
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& t = Sessions[i];
    if (t.Start != -1 || !HasRealAssignment(t)) continue;
    if (connected ? t.Connection == s.Connection : t.Assignment == s.Assignment) return i;
  }
  return -1;
}

// The report's answer: 0 when nothing needs one, 2 when it is impossible
// or no dialog can ask.
int Analyze(int slot, int* displaced) {
  ShowBusyStatus(WorkingStatus);
  std::fill(displaced, displaced + DisplacedListSize, -1);
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) Sessions[i].Flags &= ~4;
  TPlacementReport report;
  int impossible = 0, warnings = 0;
  AnalyzePlacement(report, slot, impossible, warnings, displaced);
  if (impossible)
    AddReportLine(report, LookupText("SImposibleColocar", "¡¡¡Imposible colocar la sesión!!!", nullptr));
  int result = 0;
  if (impossible || warnings) result = AskPlacementReport(report);
  EndBusyStatus();
  return impossible ? NotPut : result;
}

// The Id of the row's record; NoneId when rows is none of the three arrays
// or the row is outside it.
int RowId(const TEntityRec* rows, int row) {
  return row >= 0 && row < EntityCapacity(rows) ? rows[row].Id : NoneId;
}

// The text as the row's cell holds it: attached to the row alone.
TFreeTextRec AttachedToRow(TFreeTextRec text, const TEntityRec* rows, int row) {
  text.Teacher = text.Group = text.Room = NoneId;
  const int id = RowId(rows, row);
  if (rows == Teachers) text.Teacher = id;
  if (rows == Groups) text.Group = id;
  if (rows == Rooms) text.Room = id;
  return text;
}

// The record of the row's own text at the slot, which a text put there
// takes over (a second record would lie hidden behind it); a text shared
// with other rows stays theirs and lets go of this row. -1 when none.
int RowsOwnText(int slot, const TEntityRec* rows, int row) {
  const int index = FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), rows, row);
  TFreeTextRec* f = FreeTextAt(index);
  if (!f) return -1;
  const auto other = [&](int id, const TEntityRec* kind) { return rows != kind && id >= 0 && id < ChooseId; };
  if (!other(f->Teacher, Teachers) && !other(f->Group, Groups) && !other(f->Room, Rooms)) return index;
  (rows == Teachers ? f->Teacher : rows == Groups ? f->Group : f->Room) = NoneId;
  return -1;
}

// FreeTextToPlace at the cell; dropped when it names no entity or has no
// text.
void PutFreeText(int slot, const TEntityRec* rows, int row) {
  int index = RowsOwnText(slot, rows, row);
  if (index < 0) index = NewFreeText();
  TFreeTextRec* f = FreeTextAt(index);
  if (!f) return;
  *f = FreeTextToPlace;
  f->Slot = static_cast<int16_t>(slot);
  const bool hasText = std::any_of(std::begin(f->Lines), std::end(f->Lines), [](const char* l) { return l[0]; });
  const int id = RowId(rows, row);
  if (id < 0 || id >= ChooseId || !hasText) return EmptyFreeText(*f);
  SolutionModified = 1;
}

void RemoveDisplaced(const int* displaced) {
  for (int i = 0; i < 20; ++i)
    if (displaced[i] >= 0) RemoveChain(displaced[i]);
}

// The report weighs the text as the row will hold it, so the entities of
// the row it was copied from keep their lessons. The text to place is
// given back unchanged, for a drop to put it back.
int PlaceFreeText(int slot, const TEntityRec* rows, int row) {
  const TFreeTextRec copied = FreeTextToPlace;
  FreeTextToPlace = AttachedToRow(copied, rows, row);
  int displaced[DisplacedListSize];
  const int result = Analyze(slot, displaced);
  if (result != NotPut) {
    RemoveDisplaced(displaced);
    PutFreeText(slot, rows, row);
  }
  FreeTextToPlace = copied;
  return result;
}

// The text's targets: each row kind with the row it names, none for a
// target that is no entity.
void ForEachTarget(const TFreeTextRec& text, const std::function<void(const TEntityRec*, int)>& act) {
  const std::pair<const TEntityRec*, int> targets[] = {{Teachers, text.Teacher}, {Groups, text.Group}, {Rooms, text.Room}};
  for (const auto& [rows, id] : targets)
    if (id >= 0 && id < ChooseId) act(rows, id);
}

// Whether a target row has a text at the text's cell.
bool OverRowsText(const TFreeTextRec& text) {
  const int daySlots = std::max(HourCount * 2, 1);
  bool over = false;
  ForEachTarget(text, [&](const TEntityRec* rows, int row) {
    over = over || FindFreeText(text.Slot / daySlots, text.Slot % daySlots, rows, row) >= 0;
  });
  return over;
}

// The paste's report on the text at its cell, the selection left as it
// was.
int WeighTypedText(const TFreeTextRec& text) {
  const int session = SessionToPlace;
  const TFreeTextRec copied = FreeTextToPlace;
  SessionToPlace = -1;
  FreeTextToPlace = text;
  ClearCombinations(1);
  int displaced[DisplacedListSize];
  const int result = Analyze(text.Slot, displaced);
  if (result != NotPut) RemoveDisplaced(displaced);
  SessionToPlace = session;
  FreeTextToPlace = copied;
  return result;
}

}  // namespace

int PlaceTypedFreeText(int index, const TFreeTextRec& text) {
  TFreeTextRec* f = FreeTextAt(index);
  if (!f) return NotPut;
  const TFreeTextRec before = *f;
  // The record is rewritten: what it held is no text in the way.
  f->Slot = -1;
  const int result = OverRowsText(text) ? WeighTypedText(text) : 0;
  if (result == NotPut) {
    *f = before;
    return NotPut;
  }
  ForEachTarget(text, [&](const TEntityRec* rows, int row) {
    if (TFreeTextRec* own = FreeTextAt(RowsOwnText(text.Slot, rows, row))) EmptyFreeText(*own);
  });
  *f = text;
  SolutionModified = 1;
  return result;
}

int PlaceCurrentSession(int day, int half, const TEntityRec* rows, int row) {
  const bool session = SessionAt(SessionToPlace) && SessionToPlace <= LastSession;
  if (!session && FreeTextToPlace.Slot < 0) return 1;
  if (!CellInWeek(day, half)) return NotPut;
  if (session && Sessions[SessionToPlace].Start != -1) {
    const int twin = UnplacedTwin(SessionToPlace);
    if (twin < 0) {
      LookupText("STodasColoc",
                 "Todas las sesiones idénticas a la editada\\n o de la misma conexión están colocadas",
                 TextBuffer);
      KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    SessionToPlace = twin;
  }
  const int slot = day * HourCount * 2 + half;
  if (!session) return PlaceFreeText(slot, rows, row);
  int displaced[DisplacedListSize];
  const int result = Analyze(slot, displaced);
  if (result == NotPut) return NotPut;
  RemoveDisplaced(displaced);
  PlaceChain(SessionToPlace, slot);
  CountRingTeachers(SessionToPlace);
  SolutionModified = 1;
  return result;
}

namespace {

// What a cancelled drop gives back to the ring: the rooms and teachers its
// members had chosen before the analysis chose again.
struct TMemberChoice {
  int Session;
  int ChosenRoom;
  int ChosenTeacher;
};

std::vector<TMemberChoice> RingChoices(int session) {
  std::vector<TMemberChoice> choices;
  ForEachRingMember(session, [&](int m) {
    choices.push_back({m, Sessions[m].ChosenRoom, Sessions[m].ChosenTeacher});
    return true;
  });
  return choices;
}

void PutRingBack(const std::vector<TMemberChoice>& choices, int session, int slot) {
  for (const TMemberChoice& c : choices) {
    Sessions[c.Session].ChosenRoom = c.ChosenRoom;
    Sessions[c.Session].ChosenTeacher = c.ChosenTeacher;
  }
  PlaceChain(session, slot);
  // Clearing the cell released the chosen teachers.
  CountRingTeachers(session);
}

void PutFreeTextBack() {
  const int index = NewFreeText();
  if (TFreeTextRec* f = FreeTextAt(index)) *f = FreeTextToPlace;
  SelectedFreeText = PanelFreeText = index;
  SelectFreeText(index);
}

int DaySlotsOrOne() { return std::max(HourCount * 2, 1); }

}  // namespace

int DropDraggedCell(const TEntityRec* rows, int row, int day, int half, const TGenerationRun& runGeneration) {
  if (day == DragSourceDay && half == DragSourceSlot) return -1;
  const bool session = SessionAt(DragSourceSession) && Sessions[DragSourceSession].Start >= 0;
  if (!session && !FreeTextAt(DragSourceFreeText)) return -1;
  ClearCombinations(1);
  if (session) {
    const TCombinationMove removal = RingRemoval(DragSourceSession);
    DragSourceDay = removal.FromSlot / DaySlotsOrOne();
    DragSourceSlot = removal.FromSlot % DaySlotsOrOne();
    DisplacedSessions[DisplacedCount++] = removal;
  }
  SelectedFreeText = PanelFreeText = FindFreeText(DragSourceDay, DragSourceSlot, rows, DragSourceRow);
  int held = CellSession(rows, DragSourceRow, DragSourceDay, DragSourceSlot);
  // A member of another entity may start the ring: the row's own session
  // stands for it.
  if (session && (held < 0 || !SameChain(held, DragSourceSession))) held = DragSourceSession;
  SelectedSession = PanelSession = SessionToPlace = held;
  const TFreeTextRec* text = FreeTextAt(SelectedFreeText);
  FreeTextToPlace = text ? *text : TFreeTextRec{};
  if (!text) FreeTextToPlace.Slot = -1;
  const std::vector<TMemberChoice> choices = RingChoices(session ? held : -1);
  ClearCell(rows, DragSourceRow, DragSourceDay, DragSourceSlot);

  const int result = PlaceCurrentSession(day, half, rows, row);
  if (result == NotPut && session) {
    PutRingBack(choices, held, DragSourceDay * HourCount * 2 + DragSourceSlot);
    SessionToPlace = SelectedSession = -1;
    SelectSession(-1);
  } else if (result == NotPut) {
    PutFreeTextBack();
  } else if (!session) {
    // The text went into the first free record, not always its own.
    SelectedFreeText = PanelFreeText = FindFreeText(day, half, rows, row);
  } else if (result == 6 && runGeneration) {
    runGeneration("PonerDesplazadas");
  }
  ProjectFreeTexts();
  if (SelectedSession >= 0)
    SelectSession(SelectedSession);
  else if (SelectedFreeText >= 0)
    SelectFreeText(SelectedFreeText);
  return result;
}
