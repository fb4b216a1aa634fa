// What the session editor shows: the stored selection loaded, the two
// tabs, and the assignment lines with the session a click on one of them
// chooses.
#include <algorithm>
#include <cstring>

#include "generation/session_terms.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/text/numbers.h"
#include "solution/cell_edits.h"
#include "solution/distribution_grid.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "solution/window/form_editar_sesion.h"
#include "storage/data_module.h"

namespace {

constexpr int LessonRowHeight = 9;
constexpr int MarkerRowHeight = 3;

// This is the data module's shared table, not a copy. An index, range or cursor move made through
// it stays in force for the next method, so the steps in LoadEditor depend on their order.
TTable& Lines() { return *DataMod->TablaAsigEditSes; }

// Strips blanks at both ends, and no other white space. For "  MAT ", first is 2 and the last
// non-blank is at 4, so 4 + 1 - 2 = 3 characters are kept. Text of blanks alone, or none, gives
// "".
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string LineText(const char* field) { return Trimmed(Lines().FieldByName(field)->AsString()); }

void Put(char (&field)[DescSize], const std::string& text) { CopyField(field, DescSize, text.c_str()); }

// "*" in the line's field, or the field equal to the description.
bool LineMatches(const char* field, const char* described, bool patternAccepted) {
  const std::string text = LineText(field);
  // A "*" anywhere in the field is enough, not just a field that is "*" alone. The field has been
  // trimmed but the description is compared as it stands, so blanks around it would prevent a
  // match.
  return (patternAccepted && text.find('*') != std::string::npos) || text == described;
}

// Subject and group must be equal to the description, since a "*" there is not taken as a pattern.
// Teacher and room may be open in the line while the session already has a definite one.
bool LineDescribesSelection() {
  return LineMatches("ASIG", DescSubject, false) && LineMatches("GRUP", DescGroup, false) &&
         LineMatches("PROF", DescTeacher, true) && LineMatches("AULA0", DescRoom, true);
}

// Indexes from ChooseId upwards stand for no definite record and show as empty text.
// ShowSessionFields writes this text and ReassignmentEdited compares with it, so both must go on
// using the same function.
std::string Reassigned(const TEntityRec* records, bool (*isReal)(int), int index) {
  return index < ChooseId ? EntityAbbrev(records, isReal, index) : "";
}

std::string DurationLine(const TSessionRec& s) {
  // The wording depends on the record, but the length comes from the global DescLength. The
  // description must therefore belong to the same session when this is called.
  const std::string head = s.Split ? LookupText("SSesActDisg", "Sesión actual disgregada - Duración :", nullptr)
                                   : LookupText("SSesAct", "Sesión actual - Duración :", nullptr);
  return head + " " + DescLength;
}

}  // namespace

bool TFormEditarSesion1::EditedIsSession() const {
  // LastSession is itself a valid index while SessionCapacity is one past the end, hence <= and
  // then <. The other methods rely on this test before they index Sessions.
  return Sessions && EditedSession >= 0 && EditedSession <= LastSession && EditedSession < SessionCapacity;
}

void TFormEditarSesion1::LoadEditor() {
  loaded_ = true;
  for (TTable* t : {DataMod->TablaNomAsgList, DataMod->TablaProfList, DataMod->TablaGrupList,
                    DataMod->TablaAulaList, DataMod->TablaTextosCelda})
    if (!t->Active()) t->Open();
  // Setting ranges and moving the cursor below can raise the data change event. While this is 1
  // its handler returns at once, otherwise it would replace the stored selection with whatever
  // line the cursor passed.
  EditorLoading = 1;
  if (!Lines().Active()) Lines().Open();
  for (const char* field : {"NCONFLEX", "NIVELCON"}) Lines().FieldByName(field)->SetVisible(HasFlexibleConnections);
  EditedSession = SelectedSession;
  // A stored free text takes precedence over a stored session for the tab shown first.
  if (SelectedFreeText < 0) {
    if (EditedSession < 0) {
      // With neither a session nor a free text stored, ShowSessionTab selects nothing, so texts
      // left from an earlier selection would be shown again if they were not emptied here.
      for (char* field : {DescSubject, DescGroup, DescTeacher, DescRoom, DescLength, DescType}) field[0] = '\0';
      DescPosition[0] = '\0';
    }
    PageControl->SetActivePage(TabSesion);
    ShowSessionTab();
  } else {
    PageControl->SetActivePage(TabTextoLibre);
    ShowFreeTextTab();
  }
  if (!EditedIsSession()) {
    Lines().SetIndexName("ID");
    // Limits the grid to lines with ID -1, so that the lines of a previously edited session do not
    // remain in view.
    Lines().SetRange({-1}, {-1});
    PageControl->SetActivePage(TabTextoLibre);
    ShowFreeTextTab();
    wwDBLookupComboDlgTexto[0]->Edit()->SetFocus();
    return;
  }
  const TSessionRec& p = Sessions[EditedSession];
  if (p.FlexConnection != NoneId) CacheDistributionCells(p.FlexConnection, true, true);
  DBGridAsig->Show();
  DGConex->Show();
  // A range left by an earlier load would hide lines outside it from FindKey, so it is cancelled
  // and the ID index restored before the search by assignment.
  Lines().CancelRange();
  Lines().SetIndexName("ID");
  if (!Lines().FindKey({p.Assignment})) return;
  // Reads its fields from the line FindKey has just reached, so it cannot come earlier. It also
  // sets ShownConnection, which SizeDistributionGrid needs next.
  SelectAssignmentLines();
  SizeDistributionGrid(EditedSession);
  GoToDescribedLine();
  DGConex->Invalidate();
  // From here on a move in the grid is taken as the user's choice of a line.
  EditorLoading = 0;
}

// The lines of the session's flexible connection, else of its connection,
// else its own line; ShownConnection follows.
void TFormEditarSesion1::SelectAssignmentLines() {
  // The first field with text decides. A line with empty NCONFLEX, NCON 7 and ID 42 gives
  // ShownConnection 7 and a range of 7 to 7 on NCON, thus every line of that connection. With NCON
  // empty too, the range is 42 to 42 on ID and ShownConnection stays NoneId.
  ShownConnection = NoneId;
  for (const char* field : {"NCONFLEX", "NCON", "ID"}) {
    const std::string text = LineText(field);
    if (text.empty()) continue;
    // Taken while the cursor is still on the session's own line, because the new index and range
    // may move it.
    const TValue key = Lines().FieldByName(field)->Value();
    // The initial N tells the two connection fields from "ID", whose number must not be taken for
    // a connection. Text that is no number leaves no connection shown.
    if (field[0] == 'N' && !ParseInt(text, ShownConnection)) ShownConnection = NoneId;
    Lines().SetIndexName(field);
    Lines().SetRange({key}, {key});
    return;
  }
}

void TFormEditarSesion1::SizeDistributionGrid(int session) {
  const TDistributionGridSize size = DistributionGridSize(session, ShownConnection);
  // The grid keeps at least one column even when the computed size has none.
  DGConex->SetColCount(std::max(1, size.Columns));
  DGConex->SetRowCount(size.Rows);
  // Without a connection number of 1 or more the first row gets height 9, otherwise 3.
  const bool lesson = ShownConnection == NoneId || ShownConnection < 1;
  DGConex->SetRowHeight(0, lesson ? LessonRowHeight : MarkerRowHeight);
}

void TFormEditarSesion1::GoToDescribedLine() {
  // The bound controls are held still during the scan, so the grid does not follow each step. If
  // no line matches, the scan simply runs to the end of the range.
  Lines().DisableControls();
  Lines().First();
  while (!Lines().Eof() && !LineDescribesSelection()) Lines().Next();
  Lines().EnableControls();
}

void TFormEditarSesion1::ShowSessionTab() {
  // The description is taken from SelectedSession, but ShowSessionFields reads the record of
  // EditedSession. A caller that wants one session shown whole must make the two agree first.
  if (SelectedSession >= 0)
    SelectSession(SelectedSession);
  else if (SelectedFreeText >= 0)
    SelectFreeText(SelectedFreeText);
  ShowSessionFields();
}

bool TFormEditarSesion1::ReassignmentEdited() const {
  if (!EditedIsSession()) return false;
  const TSessionRec& s = Sessions[EditedSession];
  // There is no separate flag for typing: a field counts as edited when it differs from what
  // ShowSessionFields put there. Typing a text and then restoring the old one therefore counts as
  // no change.
  return wwDBLookupComboDlgProfesLib->Text() != Reassigned(Teachers, IsRealTeacher, s.ReassignedTeacher) ||
         wwDBLookupComboDlgGruposLib->Text() != Reassigned(Groups, IsRealGroup, s.ReassignedGroup) ||
         wwDBLookupComboDlgAulasLib->Text() != Reassigned(Rooms, IsRealRoom, s.ReassignedRoom);
}

void TFormEditarSesion1::ShowSessionFields() {
  labNomAsg->SetCaption(DescSubject);
  labProf->SetCaption(DescTeacher);
  labGrup->SetCaption(DescGroup);
  labAula->SetCaption(DescRoom);
  const bool session = EditedIsSession();
  const TSessionRec* s = session ? &Sessions[EditedSession] : nullptr;
  wwDBLookupComboDlgProfesLib->SetText(s ? Reassigned(Teachers, IsRealTeacher, s->ReassignedTeacher) : "");
  wwDBLookupComboDlgGruposLib->SetText(s ? Reassigned(Groups, IsRealGroup, s->ReassignedGroup) : "");
  wwDBLookupComboDlgAulasLib->SetText(s ? Reassigned(Rooms, IsRealRoom, s->ReassignedRoom) : "");
  // The same condition as in WritePendingReassignment, which writes nothing for a session whose
  // Start is not -1.
  for (TLookupComboDlg* field : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib})
    field->SetEnabled(s && s->Start == -1);
  labSesion->SetCaption(DescLength);
  labTipo->SetCaption(DescType);
  labdh->SetCaption(s ? DescPosition : "");
  labses->SetCaption(s ? DurationLine(*s) : "");
  labProfVar->SetCaption(DescTeacherList);
  labAulaVar->SetCaption(DescRoomList);
  // Splitting needs more than one unit, and a session in a flexible connection is left out.
  BDisgregar->SetEnabled(s && s->UnitCount > 1 && s->FlexConnection == NoneId);
}

void TFormEditarSesion1::ReportFreeTextLimit() {
  const std::string text =
      FormatText(LookupFormat("SLimTextLib", "Se ha alcanzado el límite de textos libres disponible (%d)").c_str(),
                 FreeTextCapacity);
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONSTOP);
}

void TFormEditarSesion1::ShowFreeTextTab() {
  // -1 asks for a new record. If none can be had, the index fails the range check below and the
  // limit is reported instead of a record being read.
  if (SelectedFreeText == -1) SelectedFreeText = NewFreeText();
  if (SelectedFreeText < 0 || SelectedFreeText >= FreeTextCapacity || !FreeTexts) {
    ReportFreeTextLimit();
    return;
  }
  SelectFreeText(SelectedFreeText);
  const TFreeTextRec& text = FreeTexts[SelectedFreeText];
  // A line that fills its 26 characters may have no terminator, so the length is bounded before
  // the string is made.
  for (int i = 0; i < 5; ++i) wwDBLookupComboDlgTexto[i]->SetText(std::string(text.Lines[i], strnlen(text.Lines[i], 26)));
  ShowTextTargets(text);
  // Comes after ShowTextTargets so that the row of the cell replaces the stored target in its
  // field.
  PrefillViewTarget();
}

// The row the editor was opened on stands in the target field of its kind.
void TFormEditarSesion1::PrefillViewTarget() {
  // The kind is told by which global array Rows points to. The null test matters because an array
  // not yet allocated is null as well and would compare equal. With no match the three fields keep
  // their text.
  if (Rows && Rows == Teachers)
    wwDBLookupComboDlgProfesTexto->SetText(EntityAbbrev(Teachers, IsRealTeacher, CellRow));
  else if (Rows && Rows == Groups)
    wwDBLookupComboDlgGruposTexto->SetText(EntityAbbrev(Groups, IsRealGroup, CellRow));
  else if (Rows && Rows == Rooms)
    wwDBLookupComboDlgAulasTexto->SetText(EntityAbbrev(Rooms, IsRealRoom, CellRow));
}

// A line of the grid chosen: its first described session becomes the
// edited and the stored one.
void TFormEditarSesion1::DataSourceAsigEditSesDataChange(TComponent*, TField*) {
  // The event also comes from moves made by the program, and an empty range has no line to read
  // from.
  if (EditorLoading || !Lines().Active() || Lines().IsEmpty()) return;
  ChooseLineSession();
}

void TFormEditarSesion1::ChooseLineSession() {
  // FindDescribedSession searches by these texts, so they are all filled from the line before it
  // is called.
  Put(DescSubject, LineText("ASIG"));
  Put(DescTeacher, LineText("PROF"));
  Put(DescGroup, LineText("GRUP"));
  Put(DescRoom, LineText("AULA0"));
  // Just the first character of the field is the length searched for: "21" gives "2".
  Put(DescLength, LineText("SESI").substr(0, 1));
  // If the search finds nothing, the editor is left with no edited session, while SelectedSession
  // keeps its former value.
  EditedSession = -1;
  const int found = FindDescribedSession(0);
  if (found >= 0) EditedSession = SelectedSession = found;
  ShowSessionTab();
  DGConex->Invalidate();
}

// A line's subject in its colours; its connections in theirs.
void TFormEditarSesion1::DBGridAsigCalcCellColors(TComponent*, const std::string& FieldName, const std::string& Text,
                                                  TCellColors& Colors) {
  const std::string text = Trimmed(Text);
  if (FieldName == "ASIG") {
    const int subject = FindSubjectByAbbrev(text.c_str(), -1);
    // Returning without touching Colors leaves the cell with the colours it came with. The same
    // holds for an unreadable or out-of-range connection number below.
    if (!SubjectNames || subject < 0 || subject >= SubjectNameCapacity) return;
    Colors.Brush = SubjectNames[subject].BackColor;
    Colors.FontColor = SubjectNames[subject].FontColor;
  } else if (FieldName == "NCON" || FieldName == "NCONFLEX") {
    int number = 0;
    if (!Connections || !ParseInt(text, number) || !InConnectionTable(number)) return;
    Colors.Brush = Connections[number].BackColor;
    Colors.FontColor = Connections[number].FontColor;
  }
}
