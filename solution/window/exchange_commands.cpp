// The pop-up menu's commands that move several lessons at once: the
// cyclic permutation of marked cells and the exchange of two cells or of
// two lessons' teachers.
#include <cstring>

#include "generation/window/form_intercambiar.h"
#include "generation/window/form_permutar.h"
#include "generation/window/run_generation.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "solution/cell_edits.h"
#include "solution/exchange.h"
#include "solution/permutation.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"

namespace {

// These are ShowModal results, and the two dialogs number them separately: 1 and 6 occur in both
// with different meanings, so a result must be compared with the constants of its own dialog.
constexpr int PermuteMark = 6, PermuteRun = 1, PermuteClear = 7, PermuteClose = 2;
constexpr int ExchangeCellsResult = 1, ExchangeTeachersResult = 6;

// Gives RunGeneration the plain one-argument form in which it is handed as a callback to
// PermuteMarked, ExchangeCells and ExchangeTeachers.
void RunFromWindow(const char* mode) { RunGeneration(mode); }

TRowArray RowArrayTag(const TEntityRec* rows) {
  // The array is recognised by its address, not its content. A pointer to any other array gives
  // RowArrayNone.
  return rows == Teachers ? RowArrayTeachers : rows == Groups ? RowArrayGroups : rows == Rooms ? RowArrayRooms
                                                                                               : RowArrayNone;
}

void ReadText(char (&target)[ExchangeTextSize], const TLookupComboDlg* field) {
  CopyField(target, ExchangeTextSize, field->Text().c_str());
}

// The dialog's choice into the exchange globals.
void ReadExchangeDialog(const TFormIntercambiar& f) {
  // Days and hours are typed counting from 1 and stored counting from 0: day 3, hour 1 becomes 2
  // and 0.
  ExchangeDay1 = f.EdDia1->IntValue() - 1;
  ExchangeHour1 = f.EdHora1->IntValue() - 1;
  ExchangeDay2 = f.EdDia2->IntValue() - 1;
  ExchangeHour2 = f.EdHora2->IntValue() - 1;
  ReadText(ExchangeTeacherPattern, f.wwDBLookupComboDlgProfes);
  ReadText(ExchangeGroupPattern, f.wwDBLookupComboDlgGrupos);
  ReadText(ExchangeRoomPattern, f.wwDBLookupComboDlgAulas);
  ReadText(ExchangeSubject1, f.wwDBLookupComboDlgNomAsg1);
  ReadText(ExchangeGroup1, f.wwDBLookupComboDlgGrupos1);
  ReadText(ExchangeTeacher1, f.wwDBLookupComboDlgProfes1);
  ReadText(ExchangeSubject2, f.wwDBLookupComboDlgNomAsg2);
  ReadText(ExchangeGroup2, f.wwDBLookupComboDlgGrupos2);
  ReadText(ExchangeTeacher2, f.wwDBLookupComboDlgProfes2);
}

void Refuse(const char* key, const char* text) {
  KernelWindow().MessageBox(LookupText(key, text, nullptr), CaptionAttention, MB_OK | MB_ICONSTOP);
}

// The teacher exchange needs both lessons in full and two teachers.
bool TeacherLessonsGiven() {
  // Tests the globals, so ReadExchangeDialog must have run first. The first empty text ends the
  // check after a single message.
  for (const char* text : {ExchangeSubject1, ExchangeGroup1, ExchangeTeacher1, ExchangeSubject2, ExchangeGroup2,
                           ExchangeTeacher2})
    if (!text[0]) return Refuse("SDatosImcompl", "Datos incompletos"), false;
  // The comparison is exact, so names differing just in case count as two teachers.
  if (std::strcmp(ExchangeTeacher1, ExchangeTeacher2) == 0)
    return Refuse("SMismoProf", "El profesor es el mismo."), false;
  return true;
}

}  // namespace

void TMarcoSoluc::BindExchangeCommands() {
  MPermutar->OnClick = [this](TComponent* s) { MPermutarClick(s); };
  MIntercambiar->OnClick = [this](TComponent* s) { MIntercambiarClick(s); };
}

// The panel ends on the cell the grid highlights, showing what it holds
// after the command.
void TMarcoSoluc::MPermutarClick(TComponent*) {
  const TWindowCommand command(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  ClearCombinations(1);
  // The session in the cell comes first. For an empty cell the described session is used, if there
  // is a description, and with neither the command ends before the dialog opens.
  int session = CellSession(Rows, row, day, half);
  if (session < 0 && DescriptionGiven()) session = FindDescribedSession(0);
  if (session < 0) return;
  int result = 0;
  {
    TFormPermutar form(this);
    TranslateForm(&form);
    result = form.ShowModal();
  }
  // The slot counts half hours through the week. If HourCount were 10, day 2 and half 5 would give
  // 2 * 10 * 2 + 5 = 45.
  if (result != PermuteClose) ActOnPermutation(result, session, day * HourCount * 2 + half);
  ShowCursorCell();
}

void TMarcoSoluc::ActOnPermutation(int result, int session, int slot) {
  if (result == PermuteClear) {
    ClearPermutationList();
    UpdateSummaryLine();
  } else if (result == PermuteMark) {
    TogglePermutationMark(session, slot);
  } else {
    SolutionModified = 1;
    // Results other than PermuteRun skip the permutation but still renew the free texts and the
    // summary line. A false return from PermuteMarked shows the message and leaves before those
    // steps and the redraw.
    if (result == PermuteRun && !PermuteMarked(RunFromWindow))
      return Refuse("SPermutarDos", "Para permutar hay que marcar al menos dos celdas con \"Marcar\".");
    ProjectFreeTexts();
    UpdateSummaryLine();
  }
  InvalidateSolutionWindows();
}

void TMarcoSoluc::MIntercambiarClick(TComponent*) {
  const TWindowCommand command(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  ClearCombinations(1);
  int result = 0;
  {
    TFormIntercambiar form(this);
    TranslateForm(&form);
    // The dialog must know the kind and the row of the view before it is shown.
    form.Rows = RowArrayTag(Rows);
    form.CurrentRow = row;
    result = form.ShowModal();
    // Read inside the block, while the form's fields still exist. This happens whatever button
    // closed the dialog, so the exchange globals are overwritten even when no exchange follows.
    ReadExchangeDialog(form);
  }
  if (result == ExchangeCellsResult) ExchangeCells(RunFromWindow);
  // Passes for every result except a teacher exchange with unsuitable lessons, which has already
  // shown its message. The test must precede ExchangeTeachers, and closing without an exchange
  // still refreshes the view.
  if (result != ExchangeTeachersResult || TeacherLessonsGiven()) {
    if (result == ExchangeTeachersResult) ExchangeTeachers(RunFromWindow);
    ProjectFreeTexts();
    UpdateSummaryLine();
    InvalidateSolutionWindows();
  }
  ShowCursorCell();
}
