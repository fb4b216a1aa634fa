// Going to the cell of a session found elsewhere (the panel's search).
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"

namespace {

// The row of the view's kind (1..6) that the placed session occupies.
int RowOfSession(const TSessionRec& s, int kind) {
  // Kinds 1..3 and 4..6 repeat the order teacher, group, room, so the remainder picks the entity:
  // kind 5 gives 4 % 3 = 1, the group.
  switch ((kind - 1) % 3) {
    case 0: return EffectiveEntity(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher, false, true);
    case 1: return EffectiveEntity(Groups, IsRealGroup, s.ReassignedGroup, s.Group, -1, false, true);
    default: return EffectiveEntity(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, false, true);
  }
}

int OverviewGridRow(int entity) {
  for (int r = 0; r < RowListCount; ++r)
    if (RowList[r] == entity) return r + 1;
  return -1;
}

}  // namespace

void TMarcoSoluc::ShowSessionCell(int session) {
  const int kind = PageViewKind(PageControl->ActivePage());
  if (kind == 0 || !ActiveGrid || !Layout || session < 0 || session > LastSession || !SessionAt(session)) return;
  const TSessionRec& s = Sessions[session];
  const int entity = RowOfSession(s, kind);
  const TShownHours shown = ::ShownHours(*Layout);
  const int day = s.Start / (HourCount * 2);
  // Start counts half hours through the week. With HourCount 10, Start 47 is day 47 / 20 = 2, hour
  // 7 / 2 = 3 and, below, half 1.
  const int hour = s.Start % (HourCount * 2) / 2;
  if (s.Start < 0 || entity < 0 || hour < shown.First - 1 || hour > shown.Last - 1) return;
  if (kind <= 3) {
    const TEntityKind entityKind = kind == 1 ? ekTeacher : kind == 2 ? ekGroup : ekRoom;
    const TEntityRec* rows = kind == 1 ? Teachers : kind == 2 ? Groups : Rooms;
    // A page of one entity must first switch to the session's; if CurrentRow still differs
    // afterwards, the cursor stays where it is.
    if (entity != CurrentRow) FollowEntity(entityKind, FieldText(rows[entity].Abbrev).c_str());
    if (entity != CurrentRow) return;
    ActiveGrid->SetCol(day + 1);
    // Hour counts from 0 and First from 1: First 3 and hour 4 give grid row 3.
    ActiveGrid->SetRow(hour - shown.First + 2);
  } else {
    const int gridRow = OverviewGridRow(entity);
    if (gridRow < 0) return;
    // Days stand side by side here: day 1, Count() 6, First 1 and hour 2 give column 6 + 2 - 1 + 2
    // = 9.
    ActiveGrid->SetCol(day * shown.Count() + hour - shown.First + 2);
    ActiveGrid->SetRow(gridRow);
    CurrentRow = entity;
  }
  Layout->CurrentDay = day;
  Layout->CurrentHourSlot = hour * 2;
  Layout->CurrentHalf = s.Start % 2;
  Layout->CurrentRow = entity;
  // Read from the occupancy, so the layout records what the row holds there, even if that is not
  // the argument.
  Layout->CurrentSession = OccupancyAt(Rows, entity, s.Start);
  if (TFormInfoSesion* panel = SessionPanel()) ShowCellInPanel(entity, day, hour * 2, panel);
  UpdateSummaryLine();
  ActiveGrid->Invalidate();
}
