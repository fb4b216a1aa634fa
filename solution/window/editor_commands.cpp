// The session editor's buttons and its distribution grid.
#include <string>

#include "generation/session_terms.h"
#include "generation/teacher_choice.h"
#include "kernel/model.h"
#include "platform/forms/application.h"
#include "solution/cell_edits.h"
#include "solution/cell_texts.h"
#include "solution/distribution_grid.h"
#include "solution/reassignment.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/session_description_dialog.h"

namespace {

constexpr int JoinWidth = 2;

// A teacher still to be chosen gets one from its row.
void ChooseOpenTeachers(int session) {
  ForEachRealMember(session, [](int m) {
    TSessionRec& s = Sessions[m];
    if (s.ChosenTeacher < 0) s.ChosenTeacher = NoneId;
    if (s.Teacher == ChooseId && s.ChosenTeacher > 29997 && s.ReassignedTeacher > 29997)
      AssignUndeterminedTeachers(m, 0);
  });
}

}  // namespace

bool TFormEditarSesion1::WritePendingReassignment() {
  if (!EditedIsSession() || Sessions[EditedSession].Start != -1) return true;
  const TReassignmentTexts texts = ReassignmentTexts();
  if (const int unknown = UnknownReassignmentKind(texts); unknown >= 0) {
    ReassignmentTextsKnown(texts);
    FocusReassignField(unknown);
    return false;
  }
  CheckReassignment(EditedSession, texts);
  return true;
}

// A name of nobody keeps the editor on its session.
void TFormEditarSesion1::BOtraSesionClick(TComponent*) {
  if (!WritePendingReassignment()) return;
  if (!DescriptionGiven()) return;
  const int found = FindDescribedSession(EditedSession < 0 ? 0 : EditedSession);
  if (found >= 0) EditedSession = found;
  const int next = FindNextSimilarSession(EditedSession);
  if (next >= 0) EditedSession = next;
  SelectedSession = EditedSession;
  ShowSessionTab();
}

// The description is emptied and shown as it is: the stored selection
// stays stored, but is not described again.
void TFormEditarSesion1::BLimpiarClick(TComponent*) {
  SessionToPlace = EditedSession = -1;
  for (char* field : {DescRoom, DescTeacher, DescGroup, DescSubject, DescTeacherList, DescRoomList}) field[0] = '\0';
  ShowSessionFields();
  DBGridAsig->Hide();
  DGConex->Hide();
}

// The search steps along the ring only from a session: after a search
// from nothing that found nothing there is no ring to step along.
void TFormEditarSesion1::BOtraAsigClick(TComponent*) {
  if (!AskSessionDescription(this) || !WritePendingReassignment()) return;
  if (!DescriptionGiven()) return;
  const int found = FindDescribedSession(EditedSession < 0 ? 0 : EditedSession);
  if (found >= 0) EditedSession = found;
  if (EditedIsSession()) EditedSession = Sessions[EditedSession].Next;
  ShowSessionTab();
  SelectedSession = EditedSession;
  LoadEditor();
}

void TFormEditarSesion1::BCerrarClick(TComponent*) {
  if (!WritePendingReassignment()) {
    SetModalResult(mrNone);
    return;
  }
  closedByButton_ = true;
  const int found = FindDescribedSession(EditedSession);
  if (found >= 0) EditedSession = found;
  if (EditedIsSession()) ChooseOpenTeachers(EditedSession);
}

// The close box writes what was typed into "Reasignar a" as "Cerrar"
// does; a name of nobody keeps the editor open.
void TFormEditarSesion1::FormCloseQuery(TComponent*, bool& CanClose) {
  if (closedByButton_ || !ReassignmentEdited()) return;
  CanClose = WritePendingReassignment();
}

void TFormEditarSesion1::BDisgregarClick(TComponent*) {
  if (!EditedIsSession()) return;
  SplitLesson(EditedSession);
  DGConex->Invalidate();
}

void TFormEditarSesion1::BAyudaClick(TComponent*) { Application->HelpCommand(3, 1064); }

// Only the colour of each unit: no text and no placed mark.
void TFormEditarSesion1::DGConexDrawCell(TComponent*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  const TDistributionCellLook look = DistributionCellLook(EditedSession, ShownConnection, ACol, ARow);
  if (look.Widen) Rect.Right += JoinWidth;
  TCanvas& canvas = DGConex->Canvas();
  canvas.Brush.Color = look.Back;
  canvas.FillRect(Rect);
}

void TFormEditarSesion1::TextFieldExit(TComponent* Sender) {
  for (int i = 0; i < 5; ++i)
    if (Sender == wwDBLookupComboDlgTexto[i]) CellTextFieldExit(wwDBLookupComboDlgTexto[i]->Text(), i, -1);
}

// The record is edited where it is; the editor closes whatever happens.
void TFormEditarSesion1::BOKTextosClick(TComponent*) {
  closedByButton_ = true;
  const int record = SelectedFreeText == -1 ? NewFreeText() : SelectedFreeText;
  if (record < 0 || record >= FreeTextCapacity) return ReportFreeTextLimit();
  std::string lines[5];
  for (int i = 0; i < 5; ++i) lines[i] = wwDBLookupComboDlgTexto[i]->Text();
  if (!PlaceFreeTextAtCell(record, CellDay, CellHalf, lines, wwDBLookupComboDlgProfesTexto->Text(),
                           wwDBLookupComboDlgGruposTexto->Text(), wwDBLookupComboDlgAulasTexto->Text()))
    return;
  SelectedFreeText = record;
  ShowFreeTextTab();
}
