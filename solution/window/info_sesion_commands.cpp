// The panel's buttons: the stored selection, cutting and pasting the
// clicked cell, reassigning and splitting the shown lesson, the search,
// and the free text's lines and placement.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "generation/window/run_generation.h"
#include "kernel/field_text.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/input_count.h"
#include "solution/cell_edits.h"
#include "solution/cell_texts.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/reassignment.h"
#include "solution/ring_moves.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/session_description_dialog.h"

namespace {

int FindTyped(TEntityRec* records, int* count, const std::string& text) {
  EntityLookupCount = count;
  return FindEntityByAbbrev(records, text.c_str(), -1);
}

bool IsSession(int session) { return session >= 0 && session <= LastSession && SessionAt(session); }

// The reassigned entities of every ring member, to give back on an undo.
struct TRingReassignment {
  int Session, Teacher, Group, Room;
};

std::vector<TRingReassignment> RingReassignments(int ring) {
  std::vector<TRingReassignment> kept;
  ForEachRingMember(ring, [&](int m) {
    const TSessionRec& s = Sessions[m];
    kept.push_back({m, s.ReassignedTeacher, s.ReassignedGroup, s.ReassignedRoom});
    return true;
  });
  return kept;
}

void RestoreReassignments(const std::vector<TRingReassignment>& kept) {
  for (const TRingReassignment& r : kept) {
    Sessions[r.Session].ReassignedTeacher = r.Teacher;
    Sessions[r.Session].ReassignedGroup = r.Group;
    Sessions[r.Session].ReassignedRoom = r.Room;
  }
}

void ShowStoredSelection() {
  if (SelectedSession >= 0)
    SelectSession(SelectedSession);
  else if (SelectedFreeText >= 0)
    SelectFreeText(SelectedFreeText);
}

void ShowChangedTimetable(TMarcoSoluc* window) {
  window->UpdateSummaryLine();
  InvalidateSolutionWindows();
}

}  // namespace

void TFormInfoSesion::ReportFreeTextLimit() {
  KernelWindow().MessageBox(
      FormatText(LookupFormat("SLimTextLib", "Se ha alcanzado el límite de textos libres disponible (%d)").c_str(),
                 FreeTextCapacity),
      CaptionAttention, MB_OK | MB_ICONSTOP);
}

TReassignmentTexts TFormInfoSesion::TypedReassignment() const {
  TReassignmentTexts texts = ReassignmentTexts();
  texts.TeacherTyped = reassignTyped_[0];
  texts.GroupTyped = reassignTyped_[1];
  texts.RoomTyped = reassignTyped_[2];
  return texts;
}

bool TFormInfoSesion::ReassignmentTyped() const {
  return std::find(std::begin(reassignTyped_), std::end(reassignTyped_), true) != std::end(reassignTyped_);
}

void TFormInfoSesion::ForgetTypedReassignment() {
  std::fill(std::begin(reassignTyped_), std::end(reassignTyped_), false);
  typedSession_ = -1;
}

// The kinds a No stopped stay typed for the session, to be corrected or
// written again; the questions come with nothing pending, so nothing is
// written twice.
void TFormInfoSesion::WriteTyped(int session, const TReassignmentTexts& texts) {
  const bool typed[3] = {texts.TeacherTyped, texts.GroupTyped, texts.RoomTyped};
  ForgetTypedReassignment();
  for (int kind = CheckReassignment(session, texts); kind < 3; ++kind) reassignTyped_[kind] = typed[kind];
  if (ReassignmentTyped()) typedSession_ = session;
}

// Fields the user left alone change nothing, whatever they show.
void TFormInfoSesion::CheckShownReassignment() { WriteTyped(ShownSession, TypedReassignment()); }

TFormInfoSesion::TTypedWrite TFormInfoSesion::WriteTypedReassignment() {
  if (RefuseUnknownTyped()) return TTypedWrite::Refused;
  WriteTyped(typedSession_, TypedReassignment());
  return ReassignmentTyped() ? TTypedWrite::Declined : TTypedWrite::Written;
}

// A typed name of nobody is told and stays in its field, focused.
bool TFormInfoSesion::RefuseUnknownTyped() {
  const TReassignmentTexts texts = TypedReassignment();
  const int unknown = UnknownReassignmentKind(texts);
  if (unknown < 0) return false;
  ReassignmentTextsKnown(texts);
  FocusReassignField(unknown);
  return true;
}

// A No keeps what it stopped in the fields; the command goes on.
bool TFormInfoSesion::StorePendingReassignment() {
  if (!ReassignmentTyped()) return true;
  if (WriteTypedReassignment() == TTypedWrite::Refused) return false;
  ShowSelection();
  return true;
}

// The lesson shown is not left while a name of nobody is typed for it:
// told once for one press or key, the text and the focus kept.
bool TFormInfoSesion::RefuseLeavingLesson() {
  const TReassignmentTexts texts = TypedReassignment();
  const int unknown = UnknownReassignmentKind(texts);
  if (unknown < 0) return false;
  const std::string typed = texts.Teacher + '\n' + texts.Group + '\n' + texts.Room;
  if (typed != refusedOnLeaving_ || UserInputCount() != refusedAt_) {
    ReassignmentTextsKnown(texts);
    refusedOnLeaving_ = typed;
    refusedAt_ = UserInputCount();
  }
  FocusReassignField(unknown);
  return true;
}

// Leaving the panel for another control of the window writes what was
// typed, as a click on another cell would. A name of nobody keeps the
// focus, so the panel stays where it was; a No lets it be left without
// what it stopped.
void TFormInfoSesion::FormDeactivate(TComponent*) {
  if (!ReassignmentTyped() || RefuseLeavingLesson()) return;
  WriteTypedReassignment();
  refusedOnLeaving_.clear();
  ForgetTypedReassignment();
  ShowSelection();
}

void TFormInfoSesion::BLimpiarClick(TComponent*) {
  ForgetTypedReassignment();
  SessionToPlace = ShownSession = SelectedSession = PanelSession = -1;
  for (char* field : {DescRoom, DescTeacher, DescGroup, DescSubject, DescTeacherList, DescRoomList})
    CopyField(field, DescSize, "");
  ShowSessionInfo();
  DGConex->Hide();
}

// The search steps along the found session's ring; a search from nothing
// that found nothing has no ring to step along.
void TFormInfoSesion::BBuscaSesionClick(TComponent*) {
  if (RefuseUnknownTyped() || !AskSessionDescription(this)) return;
  CheckShownReassignment();
  ForgetTypedReassignment();  // the search moves on
  if (!DescriptionGiven()) return;
  const int found = FindDescribedSession(ShownSession >= 0 ? ShownSession : 0);
  if (found >= 0) ShownSession = found;
  if (IsSession(ShownSession)) ShownSession = Sessions[ShownSession].Next;
  PanelSession = SelectedSession = ShownSession;
  ShowSelection();
  if (TMarcoSoluc* window = ActiveSolutionWindow(); window && found >= 0) window->ShowSessionCell(ShownSession);
}

void TFormInfoSesion::BDisgregarClick(TComponent*) {
  ShownSession = PanelSession;
  if (ShownSession < 0) return;
  SplitLesson(ShownSession);
  DGConex->Invalidate();
  ShowTimetableAsItIs();
}

void TFormInfoSesion::BCopiarClick(TComponent*) {
  if (RefuseUnknownTyped()) return;
  SelectedSession = ShownSession = PanelSession;
  CheckShownReassignment();
  ShowSelection();
}

// The shown session's ring leaves the timetable as a cleared cell's does:
// its chosen teachers no longer count in their teacher rows.
void TFormInfoSesion::RemoveShownRing(int session) {
  if (RingStart(session) < 0) return;
  RemoveChain(session);
  ReleaseRingTeachers(session);
  SolutionModified = 1;
}

void TFormInfoSesion::BQuitarClick(TComponent*) {
  TMarcoSoluc* window = ActiveSolutionWindow();
  int day = 0, half = 0, row = 0;
  if (!window || !window->CurrentCell(day, half, row)) return;
  SelectedSession = CellSession(window->Rows, row, day, half);
  SelectedFreeText = FindFreeText(day, half, window->Rows, row);
  if (PanelSession >= 0) {
    SelectedSession = PanelSession;
    RemoveShownRing(PanelSession);
  } else if (SelectedSession >= 0) {
    ClearCell(window->Rows, row, day, half);
  }
  ShowStoredSelection();
  ShowSelection();
  ShowChangedTimetable(window);
}

// A text naming nobody stops the command. An unplaced lesson pasted into
// an empty cell takes what was typed there with it.
void TFormInfoSesion::BPonerClick(TComponent*) {
  if (RefuseUnknownTyped()) return;
  const bool pasting = PanelSession < 0 && SelectedSession >= 0;
  if (pasting) {
    PanelSession = SelectedSession;
    ShowSelection();
  }
  const int teacher = FindTyped(Teachers, &TeacherCount, wwDBLookupComboDlgProfesLib->Text());
  const int group = FindTyped(Groups, &GroupCount, wwDBLookupComboDlgGruposLib->Text());
  const int room = FindTyped(Rooms, &RoomCount, wwDBLookupComboDlgAulasLib->Text());
  if (!IsSession(PanelSession)) return;
  const TSessionRec& p = Sessions[PanelSession];
  const bool unchanged = p.ReassignedTeacher == teacher && p.ReassignedGroup == group && p.ReassignedRoom == room;
  if (unchanged || (pasting && RingStart(PanelSession) < 0)) {
    ShownSession = PanelSession;
    CheckShownReassignment();
    if (TMarcoSoluc* window = ActiveSolutionWindow()) window->MPonerClick(nullptr);
  } else {
    PlaceWithNewReassignment(PanelSession);
  }
  ShowSelection();
}

// The lesson leaves the timetable, takes its new teacher, group or room
// and goes back where its ring began, through the placement report. An
// unplaced lesson has no place to go back to: it is only reassigned.
void TFormInfoSesion::PlaceWithNewReassignment(int session) {
  const int start = RingStart(session);
  ShownSession = session;
  if (start < 0) {
    CheckShownReassignment();
    return;
  }
  const std::vector<TRingReassignment> kept = RingReassignments(session);
  const TChosenEntities chosen;
  RemoveShownRing(session);
  CheckShownReassignment();
  ClearCombinations(1);
  SessionToPlace = session;
  const TFreeTextRec* text = SelectedFreeText >= 0 && SelectedFreeText < FreeTextCapacity && FreeTexts
                                 ? &FreeTexts[SelectedFreeText]
                                 : nullptr;
  if (text) {
    FreeTextToPlace = *text;
  } else {
    EmptyFreeText(FreeTextToPlace);
  }
  const int daySlots = HourCount * 2;
  const int result = PlaceCurrentSession(start / daySlots, start % daySlots, Rows, CellRow);
  if (result == 2) {
    RestoreReassignments(kept);
    chosen.Restore();
    PlaceChain(session, start);
    CountRingTeachers(session);
    ShowSessionInfo();
    InvalidateSolutionWindows();
    return;
  }
  if (result == 6) RunGeneration("PonerDesplazadas");
  ProjectFreeTexts();
  if (TMarcoSoluc* window = ActiveSolutionWindow()) ShowChangedTimetable(window);
}

void TFormInfoSesion::BEditarClick(TComponent*) {
  if (RefuseLeavingLesson()) return;
  PanelSession = SelectedSession;
  PanelFreeText = BroughtFreeText();
  ShowSelection();
}

// A stored text placed in another cell comes in as an unplaced copy: what
// is typed over it is put in the clicked cell and leaves that text as it
// was.
int TFormInfoSesion::BroughtFreeText() {
  const TFreeTextRec* stored = FreeTextAt(SelectedFreeText);
  if (!stored || stored->Slot == -1 || SelectedFreeText == FindFreeText(CellDay, CellHalf, Rows, CellRow))
    return SelectedFreeText;
  const TFreeTextRec kept = *stored;
  TFreeTextRec* copy = FreeTextAt(NewFreeText());
  if (!copy) return -1;
  *copy = kept;
  copy->Slot = -1;
  return static_cast<int>(copy - FreeTexts);
}

// Only the user's typing or choice makes the shown session the stored one.
void TFormInfoSesion::ReassignChange(TComponent* Sender) {
  if (fillingFields_) return;
  const TComponent* fields[] = {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib};
  for (int kind = 0; kind < 3; ++kind) reassignTyped_[kind] = reassignTyped_[kind] || Sender == fields[kind];
  typedSession_ = ShownSession;
  refusedOnLeaving_.clear();
  if (PanelSession >= 0) SelectedSession = PanelSession;
}

std::string TFormInfoSesion::FreeTextLine(int line) const { return DBLookupComboDlgTexto[line]->Text(); }

void TFormInfoSesion::StoreFreeTextLines() {
  for (int i = 0; i < 5; ++i) {
    std::string text = FreeTextLine(i);
    if (text.empty()) continue;
    text = text.substr(0, FreeTextLineLength);
    if (SelectedFreeText >= 0 && SelectedFreeText < FreeTextCapacity && !FieldIs(FreeTexts[SelectedFreeText].Lines[i], text.c_str()))
      SelectedFreeText = -1;
    if (PanelFreeText >= 0 && PanelFreeText < FreeTextCapacity)
      CopyField(FreeTexts[PanelFreeText].Lines[i], sizeof FreeTexts[PanelFreeText].Lines[i], text.c_str());
    RememberCellText(text);
  }
}

void TFormInfoSesion::BCopiarTextoClick(TComponent*) {
  StoreFreeTextLines();
  SelectedFreeText = PanelFreeText;
  ShowSelection();
}

void TFormInfoSesion::BQuitarTextoClick(TComponent*) {
  TMarcoSoluc* window = ActiveSolutionWindow();
  int day = 0, half = 0, row = 0;
  if (!window || !window->CurrentCell(day, half, row)) return;
  SelectedSession = CellSession(window->Rows, row, day, half);
  SelectedFreeText = FindFreeText(day, half, window->Rows, row);
  if (SelectedFreeText >= 0) ClearCell(window->Rows, row, day, half);
  ShowStoredSelection();
  ShowSelection();
  ShowChangedTimetable(window);
}

namespace {

// What the free-text page holds as typed: its five lines and three targets.
struct TTypedFreeText {
  std::string Lines[5];
  std::string Targets[3];
};

TLookupComboDlg* TSessionFields::* const TargetFields[3] = {&TSessionFields::wwDBLookupComboDlgProfesTexto,
                                                            &TSessionFields::wwDBLookupComboDlgGruposTexto,
                                                            &TSessionFields::wwDBLookupComboDlgAulasTexto};

TTypedFreeText TypedFreeText(const TFormInfoSesion& panel) {
  TTypedFreeText typed;
  for (int i = 0; i < 5; ++i) typed.Lines[i] = panel.DBLookupComboDlgTexto[i]->Text();
  for (int k = 0; k < 3; ++k) typed.Targets[k] = (panel.*TargetFields[k])->Text();
  return typed;
}

void ShowTyped(TFormInfoSesion& panel, const TTypedFreeText& typed) {
  panel.PageControl->SetActivePage(panel.TabTextoLibre);
  for (int i = 0; i < 5; ++i) panel.DBLookupComboDlgTexto[i]->SetText(typed.Lines[i]);
  for (int k = 0; k < 3; ++k) (panel.*TargetFields[k])->SetText(typed.Targets[k]);
}

}  // namespace

// A text refused or not put stays as typed, lines and targets, to be
// changed: a window activated as the question closed showed the panel
// afresh.
void TFormInfoSesion::BPonerTextoClick(TComponent*) {
  StoreFreeTextLines();
  if (PanelFreeText < 0 && SelectedFreeText >= 0) {
    PanelFreeText = SelectedFreeText;
    ShowSelection();
  }
  const int cellSlot = CellDay * HourCount * 2 + CellHalf;
  if (PanelFreeText < 0 || PanelFreeText >= FreeTextCapacity || FreeTexts[PanelFreeText].Slot != cellSlot) {
    PanelFreeText = NewFreeText();
    if (PanelFreeText < 0) return ReportFreeTextLimit();
  }
  SelectedFreeText = PanelFreeText;
  const TTypedFreeText typed = TypedFreeText(*this);
  if (!PlaceFreeTextAtCell(PanelFreeText, CellDay, CellHalf, typed.Lines, typed.Targets[0], typed.Targets[1],
                           typed.Targets[2]))
    return ShowTyped(*this, typed);
  ShowFreeText();
  if (TMarcoSoluc* window = ActiveSolutionWindow()) ShowChangedTimetable(window);
}

void TFormInfoSesion::BLimpiarTextoClick(TComponent*) {
  for (TDBLookupCombo* line : DBLookupComboDlgTexto) line->SetText("");
  SelectedFreeText = PanelFreeText = -1;
  ShowFreeText();
}

void TFormInfoSesion::TextoExit(TComponent* Sender) {
  auto* field = static_cast<TDBLookupCombo*>(Sender);
  CellTextFieldExit(field->Text(), field->Tag, PanelFreeText);
}

// What was typed is kept in the panel's record before the fields are
// shown again from it.
void TFormInfoSesion::TextoDropDown(TComponent*) {
  SelectedFreeText = -1;
  StoreFreeTextLines();
  ShowFreeText();
  StoreFreeTextLines();
}
