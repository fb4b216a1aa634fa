// What the panel shows: the tab for the current selections, the session's
// values and the distribution of its lesson or connection, the free text's
// lines and targets, and which buttons can act.
#include <algorithm>
#include <cstdio>
#include <string>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "solution/cell_edits.h"
#include "solution/distribution_grid.h"
#include "solution/reassignment.h"
#include "solution/selection.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"

namespace {

// ShowSelection is the centre: from the panel's and the selected session or free text it settles
// ShownSession, brings the matching tab forward, and has either ShowSessionInfo or ShowFreeText
// fill it. Both empty their fields before filling them and end by setting the buttons.
// SizeDistributionGrid then fits the grid to the panel's session, and its cells are painted from
// ShownSession and ShownConnection. A click on a cell changes PanelSession and SelectedSession and
// runs ShowSelection again, so these members must agree before any repaint.
constexpr int LessonMarkerHeight = 14;
constexpr int ConnectionMarkerHeight = 3;

// Null for a negative index or one past LastSession, which is itself a valid index. Callers take
// null to mean that there is no session to show.
const TSessionRec* PanelSessionRec(int session) {
  return session >= 0 && session <= LastSession ? SessionAt(session) : nullptr;
}

void OpenLookupTables() {
  if (!DataMod) return;
  for (TTable* table : {DataMod->TablaNomAsgList, DataMod->TablaProfList, DataMod->TablaGrupList,
                        DataMod->TablaAulaList, DataMod->TablaTextosCelda})
    if (!table->Active()) table->Open();
}

// The plain entity, else (when it is to be chosen) the chosen one if it is
// a record in use.
std::string OwnOrChosen(const TEntityRec* records, bool (*isReal)(int), int plain, int chosen) {
  if (isReal(plain)) return EntityAbbrev(records, isReal, plain);
  // A record still to be chosen gives an empty text until the chosen one passes both tests.
  if (plain == ChooseId && isReal(chosen) && records[chosen].Id < NoneId) return EntityAbbrev(records, isReal, chosen);
  return "";
}

std::string Number(int value) { return value == NoneId ? "" : std::to_string(value); }

// "Sesión actual - Duración : 1½": whole hours and a half.
std::string DurationText(const TSessionRec& p) {
  const std::string title = p.Split ? LookupText("SSesActDisg", "Sesión actual disgregada - Duración :", nullptr)
                                    : LookupText("SSesAct", "Sesión actual - Duración :", nullptr);
  // Durations are counted in half hours. With UnitSlots() at 1, a UnitCount of 3 gives 3 halves: 3
  // / 2 is 1 and the remainder adds the ½, so "1½"; a UnitCount of 4 gives "2".
  const int halves = p.UnitCount * UnitSlots();
  return title + " " + std::to_string(halves / 2) + (halves % 2 ? "\xBD" : "");
}

std::string RoomList(const TSessionRec& p) {
  // Only a room still to be chosen has a list of candidates; the assignment index is checked
  // before it is used. Each code is followed by a space, the last one too.
  if (p.Room != ChooseId || !Assignments || p.Assignment < 0 || p.Assignment >= AssignmentCapacity) return "";
  std::string list;
  for (const auto& code : Assignments[p.Assignment].RoomCodes) list += std::string(FieldText(code).c_str()) + " ";
  return list;
}

// The abbreviation of the clicked row for the target field of its kind.
void PrefillTarget(const TEntityRec* rows, int row, TLookupComboDlg* teacher, TLookupComboDlg* group,
                   TLookupComboDlg* room) {
  // The kind of row is told by the array's address, so rows must point to the start of Teachers,
  // Groups or Rooms. Any other array leaves all three fields as they are.
  TLookupComboDlg* field = rows == Teachers ? teacher : rows == Groups ? group : rows == Rooms ? room : nullptr;
  if (field && row >= 0 && row < EntityCapacity(rows)) field->SetText(FieldText(rows[row].Abbrev).c_str());
}

}  // namespace

void TFormInfoSesion::SetLookupCaptions() {
  SetEntityListCaptions();
}

void TFormInfoSesion::ShowSelection() {
  OpenLookupTables();
  // The panel's own session comes first; the selected one counts only while no free text is on the
  // panel. With PanelSession -1, SelectedSession 4 and PanelFreeText 2 the result is -1, and the
  // free text tab is shown.
  if (PanelSession >= 0)
    ShownSession = PanelSession;
  else if (SelectedSession >= 0 && PanelFreeText < 0)
    ShownSession = SelectedSession;
  else
    ShownSession = -1;
  // With nothing chosen at all the session tab is the default, and its fields stay blank.
  const bool sessionTab = ShownSession >= 0 || (PanelFreeText < 0 && SelectedFreeText < 0);
  TTabSheet* page = sessionTab ? TabSesion : TabTextoLibre;
  // A page that comes to the front fills itself (its OnShow).
  if (PageControl->ActivePage() != page)
    PageControl->SetActivePage(page);
  else if (sessionTab)
    ShowSessionInfo();
  else
    ShowFreeText();
  SizeDistributionGrid();
  // A reassignment written by the panel's commands shows in the lists.
  ShowTimetableAsItIs();
}

void TFormInfoSesion::SizeDistributionGrid() {
  const TSessionRec* p = PanelSessionRec(PanelSession);
  if (!p) {
    DGConex->Hide();
    return;
  }
  // A session may have both numbers, so each is cached separately; the second argument is true for
  // FlexConnection and false for Connection.
  if (p->FlexConnection != NoneId) CacheDistributionCells(p->FlexConnection, true, false);
  if (p->Connection != NoneId) CacheDistributionCells(p->Connection, false, false);
  ShownConnection = DistributionConnection(PanelSession);
  const TDistributionGridSize size = DistributionGridSize(PanelSession, ShownConnection);
  if (size.Columns <= 0) {
    DGConex->Hide();
    return;
  }
  // In a connected grid row 0 is just a thin strip for the marker and the cells begin at row 1. An
  // unconnected lesson has its units along the columns, so its row 0 is tall enough for text.
  const bool connected = ShownConnection != NoneId && ShownConnection >= 1;
  DGConex->SetColCount(size.Columns);
  DGConex->SetRowCount(size.Rows);
  DGConex->SetRowHeight(0, connected ? ConnectionMarkerHeight : LessonMarkerHeight);
  DGConex->Show();
  // The size may be the same as before while the session is another, so the cells are always
  // repainted.
  DGConex->Invalidate();
}

// What the user typed stays while the panel shows the session it was
// typed for; before the panel shows another, it is written to its own.
void TFormInfoSesion::ShowSessionInfo() {
  // Text typed for session 7 is kept while ShownSession is 7. When it becomes 9, the text goes to
  // 7 first and is then forgotten, so it can't end up on 9.
  const bool keepTyped = ReassignmentTyped() && typedSession_ == ShownSession;
  if (ReassignmentTyped() && !keepTyped) {
    // Texts that ReassignmentTextsKnown rejects are not written, but they are forgotten all the
    // same.
    if (const TReassignmentTexts texts = TypedReassignment(); ReassignmentTextsKnown(texts))
      WriteTyped(typedSession_, texts);
    ForgetTypedReassignment();
  }
  // Taken before the fields are emptied below, because the typed texts are put back from this
  // copy.
  const TReassignmentTexts typed = TypedReassignment();
  SelectSession(SelectedSession >= 0 ? SelectedSession : -1);
  // Stays set while the code itself changes the fields, so those changes can be told from the
  // user's typing. A return added before it is lowered would leave it set.
  fillingFields_ = true;
  for (TLabel* label : {labNomAsg, labProf, labGrup, labAula, labConex, labConexFlex}) label->SetCaption("");
  for (TStaticText* text : {labses, labdh, labProfVar, labAulaVar}) text->SetCaption("");
  for (TLookupComboDlg* field : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib})
    field->SetText("");
  if (const TSessionRec* p = PanelSessionRec(PanelSession)) FillSessionFields(*p);
  if (keepTyped) {
    // Only the fields the user typed in are put back; the others keep the session's stored
    // reassignment.
    if (typed.TeacherTyped) wwDBLookupComboDlgProfesLib->SetText(typed.Teacher);
    if (typed.GroupTyped) wwDBLookupComboDlgGruposLib->SetText(typed.Group);
    if (typed.RoomTyped) wwDBLookupComboDlgAulasLib->SetText(typed.Room);
  } else {
    ForgetTypedReassignment();
  }
  fillingFields_ = false;
  EnableSessionButtons();
}

// Expects fields already emptied and fillingFields_ raised, as ShowSessionInfo leaves them.
void TFormInfoSesion::FillSessionFields(const TSessionRec& p) {
  labNomAsg->SetCaption(SubjectAbbrev(p.Subject));
  labProf->SetCaption(OwnOrChosen(Teachers, IsRealTeacher, p.Teacher, p.ChosenTeacher));
  labGrup->SetCaption(EntityAbbrev(Groups, IsRealGroup, p.Group));
  labAula->SetCaption(OwnOrChosen(Rooms, IsRealRoom, p.Room, p.ChosenRoom));
  labConex->SetCaption(Number(p.Connection));
  labConexFlex->SetCaption(Number(p.FlexConnection));
  wwDBLookupComboDlgProfesLib->SetText(EntityAbbrev(Teachers, IsRealTeacher, p.ReassignedTeacher));
  wwDBLookupComboDlgGruposLib->SetText(EntityAbbrev(Groups, IsRealGroup, p.ReassignedGroup));
  wwDBLookupComboDlgAulasLib->SetText(EntityAbbrev(Rooms, IsRealRoom, p.ReassignedRoom));
  labdh->SetCaption(PositionText(p.Start));
  labses->SetCaption(DurationText(p));
  // The asterisk depends on the plain teacher alone, so it stays beside the abbreviation once a
  // teacher has been chosen.
  labProfVar->SetCaption(p.Teacher == ChooseId ? "*" : "");
  labAulaVar->SetCaption(RoomList(p));
}

void TFormInfoSesion::EnableSessionButtons() {
  // Everything starts disabled and the cases below only enable, so with no active window these
  // buttons all stay off.
  for (TShapeButton* button : {BLimpiar, BDisgregar, BCopiar, BQuitar, BPoner, BEditar}) button->SetEnabled(false);
  TabTextoLibre->SetEnabled(true);
  TMarcoSoluc* window = ActiveSolutionWindow();
  if (!window) return;
  const TSessionRec* p = PanelSessionRec(PanelSession);
  const bool stored = SelectedSession >= 0;
  if (window->PageViewKind(window->PageControl->ActivePage()) != 0) {
    if (p) {
      for (TShapeButton* button : {BLimpiar, BCopiar, BPoner}) button->SetEnabled(true);
      BQuitar->SetEnabled(p->Start >= 0);
      // Splitting needs at least two units and a session without a FlexConnection.
      BDisgregar->SetEnabled(p->UnitCount > 1 && p->FlexConnection == NoneId);
    }
    // A selected session adds editing, and can be placed or cleared even when the panel has no
    // session of its own.
    if (stored)
      for (TShapeButton* button : {BEditar, BPoner, BLimpiar}) button->SetEnabled(true);
    return;
  }
  // On pages of kind 0 nothing can be placed, removed or split, and the free text tab is closed.
  TabTextoLibre->SetEnabled(false);
  if (p)
    for (TShapeButton* button : {BLimpiar, BCopiar}) button->SetEnabled(true);
  if (stored)
    for (TShapeButton* button : {BEditar, BLimpiar}) button->SetEnabled(true);
}

void TFormInfoSesion::ShowFreeText() {
  SelectFreeText(SelectedFreeText >= 0 ? SelectedFreeText : -1);
  for (TDBLookupCombo* line : DBLookupComboDlgTexto) line->SetText("");
  for (TLookupComboDlg* field : {wwDBLookupComboDlgProfesTexto, wwDBLookupComboDlgGruposTexto, wwDBLookupComboDlgAulasTexto})
    field->SetText("");
  for (TShapeButton* button : {BLimpiarTexto, BCopiarTexto, BPonerTexto, BQuitarTexto}) button->SetEnabled(false);
  // Done before a text is sought, so the clicked row shows even if the limit ends the method
  // early.
  PrefillTarget(Rows, CellRow, wwDBLookupComboDlgProfesTexto, wwDBLookupComboDlgGruposTexto,
                wwDBLookupComboDlgAulasTexto);
  // Showing the page with no text at all creates one. A negative result means there is no room for
  // another: the limit is reported and the buttons stay disabled.
  if (PanelFreeText < 0 && SelectedFreeText < 0) {
    PanelFreeText = NewFreeText();
    if (PanelFreeText < 0) {
      ReportFreeTextLimit();
      return;
    }
  }
  if (PanelFreeText >= 0 && PanelFreeText < FreeTextCapacity && FreeTexts) {
    const TFreeTextRec& f = FreeTexts[PanelFreeText];
    for (int i = 0; i < 5; ++i) DBLookupComboDlgTexto[i]->SetText(FieldText(f.Lines[i]).c_str());
    ShowTextTargets(f);
    // Repeated after ShowTextTargets so that the clicked row has the last word in its field.
    PrefillTarget(Rows, CellRow, wwDBLookupComboDlgProfesTexto, wwDBLookupComboDlgGruposTexto,
                  wwDBLookupComboDlgAulasTexto);
  }
  if (PanelFreeText >= 0) {
    for (TShapeButton* button : {BLimpiarTexto, BCopiarTexto, BPonerTexto}) button->SetEnabled(true);
    // Only a text that has a slot can be taken out of the timetable.
    BQuitarTexto->SetEnabled(FreeTexts && PanelFreeText < FreeTextCapacity && FreeTexts[PanelFreeText].Slot >= 0);
  }
  if (SelectedFreeText >= 0)
    for (TShapeButton* button : {BEditar, BPonerTexto, BLimpiarTexto}) button->SetEnabled(true);
  Invalidate();
}

void TFormInfoSesion::DGConexDrawCell(TComponent*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DrawDistributionCell(DGConex->Canvas(), ACol, ARow, Rect);
}

void TFormInfoSesion::DrawDistributionCell(TCanvas& canvas, int column, int row, TRect rect) {
  const TDistributionCellLook look = DistributionCellLook(ShownSession, ShownConnection, column, row);
  // Widened before the first fill, so the background and the marker both reach the extra two
  // pixels.
  if (look.Widen) rect.Right += 2;
  canvas.Brush.Color = look.Back;
  canvas.FillRect(rect);
  canvas.Font.Assign(DGConex->Font());
  canvas.Font.SetColor(look.TextColor);
  if (!look.Text.empty()) canvas.TextRect(rect, rect.Left + 1, rect.Top + 3, look.Text);
  // A placed cell gets a white strip three pixels high with a red line along its middle: with Top
  // at 20 the strip covers 20 to 22 and the line is at 21. Text starts at Top + 3, just below it,
  // and the strip exactly fills row 0 of a connected grid.
  if (!look.Placed) return;
  canvas.Brush.Color = clWhite;
  canvas.FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 3});
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 1;
  canvas.MoveTo(rect.Left, rect.Top + 1);
  canvas.LineTo(rect.Right, rect.Top + 1);
}

void TFormInfoSesion::DGConexSelectCell(TComponent*, int ACol, int ARow, bool& CanSelect) {
  const TSessionRec* shown = PanelSessionRec(ShownSession);
  if (!shown || shown->Assignment == NoneId) return;
  // Asked before PanelSession changes, so a refusal leaves the panel and the selection as they
  // were.
  if (RefuseLeavingLesson()) {
    CanSelect = false;
    return;
  }
  if (shown->Connection == NoneId && shown->FlexConnection == NoneId) {
    const int unit = LessonUnitAt(ShownSession, ACol);
    if (unit >= 0) PanelSession = unit;
  } else if (ARow > 0) {
    // FlexConnection wins when the session has both. Row 0 holds the marker, so a click on row 2,
    // column 3 reads cell (1, 3) of the connection.
    const int connection = shown->FlexConnection != NoneId ? shown->FlexConnection : shown->Connection;
    const TDistributionCell* cell = ARow < DGConex->RowCount() && ACol < DGConex->ColCount()
                                        ? ConnectionCellAt(connection, ARow - 1, ACol)
                                        : nullptr;
    // The panel moves only to a cell with a valid assignment, a subject that has an abbreviation
    // and an existing session; otherwise it keeps its present one.
    if (cell && IsAssignmentIndex(cell->Assignment) && !SubjectAbbrev(Assignments[cell->Assignment].Subject).empty() &&
        PanelSessionRec(cell->Session))
      PanelSession = cell->Session;
  }
  if (PanelSession < 0) return;
  SelectedSession = PanelSession;
  ShowSelection();
}
