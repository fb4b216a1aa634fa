// The cross table's page: showing it, laying the table out, the panel that
// edits the active cell's assignment, the kind buttons and the cycling
// buttons.
#include <algorithm>
#include <cstring>
#include <string>

#include "dataentry/cross_table.h"
#include "dataentry/edit_commands.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/button_group.h"
#include "platform/forms/cell_table.h"
#include "storage/model_slots.h"
#include "storage/settings.h"

namespace {

std::string Field(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// A connection number (1..999) or level (1..20) typed in the panel; NoneId
// for anything else, as the line reader gives.
int16_t Ranged(const std::string& text, int high) {
  const int n = LeadingNumber(text);
  return static_cast<int16_t>(n >= 1 && n <= high ? n : NoneId);
}

std::string NumberText(int n) { return n > 29997 ? "" : std::to_string(n); }

// The kind of a button's Tag: 1 teachers, 2 groups, 3 subjects.
char KindOfTag(int tag) { return tag == 1 ? 'P' : tag == 2 ? 'G' : tag == 3 ? 'A' : 0; }
int TagOfKind(char kind) { return kind == 'P' ? 1 : kind == 'G' ? 2 : 3; }

// Walks a table from its first row, its bookmark kept, taking the IDs
// below the bound in table order.
int ListFromTable(TTable* table, std::vector<int>& list, int bound) {
  list.assign(std::max(bound, 0), NoneId);
  if (!table || !table->Active()) return 0;
  int count = 0;
  const TBookmark mark = table->GetBookmark();
  TControlsPaused paused(table);
  for (table->First(); !table->Eof(); table->Next()) {
    const int id = table->FieldByName("ID")->AsInteger();
    if (id >= 0 && id < bound) list[count++] = id;
  }
  if (table->BookmarkValid(mark)) table->GotoBookmark(mark);
  return count;
}

}  // namespace

void TCrossTablePage::TabPGAShow(TComponent*) {
  TMarcoDatos& w = Window();
  w.CurrentGrid = nullptr;
  w.CurrentDataSet = nullptr;
  w.PrefOwnerTable = nullptr;
  w.CurrentEntities = nullptr;
  w.DisableEditCommands();
  CrossRowKind = 'P';
  CrossColumnKind = 'G';
  BProfFilas->SetDown(true);
  BGrupColum->SetDown(true);
  CrossSubjectCount = ListFromTable(DataMod->TablaNomAsg, CrossSubjectList, SubjectNameCapacity);
  CrossTeacherCount = ListFromTable(DataMod->TablaProf, CrossTeacherList, TeacherCapacity);
  CrossGroupCount = ListFromTable(DataMod->TablaGrup, CrossGroupList, GroupCapacity);
  BuildCrossTable();
  PanelEntered = 1;
}

void TCrossTablePage::BuildCrossTable() {
  const TCursor cursor = Screen->Cursor();
  Screen->SetCursor(crHourGlass);
  OvcTablePGA->Hide();
  for (char kind : {'P', 'G', 'A'}) ComboOf(kind)->SetEnabled(kind != CrossRowKind && kind != CrossColumnKind);
  OvcTablePGA->SetColCount(CountOf(CrossColumnKind) + 1);
  OvcTablePGA->SetRowLimit(CountOf(CrossRowKind) + 1);
  // A table that had no rows or columns lost its headings.
  if (OvcTablePGA->FixedCols() < 1) OvcTablePGA->SetFixedCols(1);
  if (OvcTablePGA->FixedRows() < 1) OvcTablePGA->SetFixedRows(1);
  FillCrossTable();
  std::memset(CrossCellText, 0, sizeof CrossCellText);
  if (GridFont) OvcTablePGA->SetFont(*GridFont);
  const int width = OvcTablePGA->Canvas().TextWidth("OOOOO");
  for (int c = 0; c < OvcTablePGA->ColCount(); ++c) OvcTablePGA->SetColWidth(c, width);
  OvcTablePGA->SetColor(clWindow);
  OvcTablePGA->Show();
  if (!DataMod->TablaAula->Active()) DataMod->TablaAula->Open();
  Screen->SetCursor(cursor);
  CrossActiveColumn = OvcTablePGA->ActiveCol();
  CrossActiveRow = OvcTablePGA->ActiveRow();
  OvcTablePGA->Invalidate();
  OvcTablePGAActiveCellChanged(OvcTablePGA, CrossActiveRow, CrossActiveColumn);
}

TLookupComboDlg* TCrossTablePage::ComboOf(char kind) const {
  return kind == 'P' ? wwDBLookupComboDlgProf2 : kind == 'G' ? wwDBLookupComboDlgGrup2 : wwDBLookupComboDlgAsig2;
}

// The panel shows the cell's assignment, or the cell's two entities ready
// for a new one. A keyboard move makes the cell the active one too, so the
// panel always edits the cell it shows.
void TCrossTablePage::OvcTablePGAActiveCellChanged(TComponent*, int RowNum, int ColNum) {
  if (RowNum <= 0 || ColNum <= 0) return;
  CrossActiveRow = RowNum;
  CrossActiveColumn = ColNum;
  FillPanel(RowNum, ColNum);
  Window().ShowLinePreferences();
  OvcTablePGA->SetActiveCell(CrossActiveRow, CrossActiveColumn);
  OvcTablePGA->Invalidate();
}

void TCrossTablePage::FillPanel(int row, int column) {
  fillingPanel_ = true;
  const TAssignmentRec* a = AssignmentAt(CrossCellGet(row, column));
  if (a) {
    wwDBLookupComboDlgAsig2->SetText(Field(a->SubjectCode, 5));
    wwDBLookupComboDlgProf2->SetText(Field(a->TeacherCode, 5));
    wwDBLookupComboDlgGrup2->SetText(Field(a->GroupCode, 5));
    wwDBLookupComboDlgAulas2->SetText(Field(a->RoomCodes[0], 5));
    wwDBLookupComboDlgNomActiv2->SetText(Field(a->ActivityCode, 5));
    EdNAlum->SetText(std::to_string(a->Pupils));
    EdNHoras->SetText(Field(a->Hours, sizeof a->Hours));
    EdSesion->SetText(Field(a->Sessions, sizeof a->Sessions));
    EdEdificio->SetText(a->Building ? std::string(1, a->Building) : "");
    wwDBComboTipoHora2->SetText(a->Type ? std::string(1, a->Type) : "");
    EdNCon->SetText(NumberText(a->Connection));
    EdNConFlex->SetText(NumberText(a->FlexConnection));
    wwDBComboBoxNivelCon2->SetText(NumberText(a->FlexLevel));
    EdSesicon->SetText(Field(a->ConnSessions, sizeof a->ConnSessions));
  } else {
    for (char kind : {'P', 'G', 'A'}) ComboOf(kind)->SetText("");
    if (const char* code = EntityCode(CrossColumnKind, column)) ComboOf(CrossColumnKind)->SetText(code);
    if (const char* code = EntityCode(CrossRowKind, row)) ComboOf(CrossRowKind)->SetText(code);
    for (TLookupComboDlg* combo : {wwDBLookupComboDlgAulas2, wwDBLookupComboDlgNomActiv2}) combo->SetText("");
    for (TEdit* edit : {EdNAlum, EdNHoras, EdSesion, EdEdificio, EdNCon, EdNConFlex, EdSesicon}) edit->SetText("");
    wwDBComboTipoHora2->SetText("");
    wwDBComboBoxNivelCon2->SetText("");
  }
  EnableEditCommands(Window(), {ecCut, ecCopy, ecDelete}, a != nullptr);
  fillingPanel_ = false;
  panelModified_ = false;
}

// The panel into the cell's assignment; an empty cell with a typed text
// gets a new one. Any change sets DataModified.
void TCrossTablePage::OvcTablePGADoneEdit(TComponent*, int RowNum, int ColNum) {
  if (RowNum > 0 && ColNum > 0) StorePanel(RowNum, ColNum);
}

void TCrossTablePage::StorePanel(int row, int column) {
  if (row <= 0 || column <= 0) return;
  int index = CrossCellGet(row, column);
  if (index == NoneId) {
    if (!CrossCellText[0]) return;
    // The typed text is the third code unless the panel names one.
    TAssignmentRec fresh;
    EmptyAssignment(fresh);
    const std::string chosen = ComboOf(ThirdKind())->Text();
    StoreText(CodeField(fresh, ThirdKind()), 5, chosen.empty() ? Field(CrossCellText, sizeof CrossCellText) : chosen);
    std::memset(CrossCellText, 0, sizeof CrossCellText);
    index = NewAssignment(row, column, fresh);
    if (index < 0) return;
    OvcTablePGA->Invalidate();
  }
  TAssignmentRec& a = Assignments[index];
  const TAssignmentRec before = a;
  StoreText(a.RoomCodes[0], 5, wwDBLookupComboDlgAulas2->Text());
  StoreText(a.ActivityCode, 5, wwDBLookupComboDlgNomActiv2->Text());
  a.Pupils = static_cast<int16_t>(std::clamp(LeadingNumber(EdNAlum->Text()), 0, 32767));
  StoreText(a.Hours, sizeof a.Hours, EdNHoras->Text());
  StoreText(a.Sessions, sizeof a.Sessions, EdSesion->Text());
  a.Type = wwDBComboTipoHora2->Text()[0];
  a.Building = EdEdificio->Text()[0];
  a.Connection = Ranged(EdNCon->Text(), 999);
  a.FlexConnection = Ranged(EdNConFlex->Text(), 999);
  a.FlexLevel = Ranged(wwDBComboBoxNivelCon2->Text(), 20);
  StoreText(a.ConnSessions, sizeof a.ConnSessions, EdSesicon->Text());
  // The cell's own code may have been typed in place.
  ResolveCodes(a);
  if (std::memcmp(&before, &a, sizeof a) != 0) DataModified = 1;
}

void TCrossTablePage::FieldChanged() {
  if (!fillingPanel_) panelModified_ = true;
}

void TCrossTablePage::EditValoresPGAEnter(TComponent* Sender) {
  PanelEntered = 1;
  if (Sender == wwDBLookupComboDlgAsig2) {
    DataMod->TablaNomAsgList->SetFiltered(false);
  } else if (Sender == wwDBLookupComboDlgNomActiv2) {
    DataMod->TablaNomAsgList->SetFiltered(false);
    DataMod->TablaNomAsgList->SetFilter("ACTIV='1'");
    DataMod->TablaNomAsgList->SetFiltered(true);
  }
}

void TCrossTablePage::EditValoresPGAExit(TComponent*) {
  if (panelModified_) LinesChanged = EditsUnchecked = 1;
  StorePanel(CrossActiveRow, CrossActiveColumn);
  panelModified_ = false;
}

// The third entity's combo: the code of a new line for an empty cell, or
// the new third code of the cell's line.
void TCrossTablePage::wwDBLookupComboDlgPGAExit(TComponent*) {
  if (panelModified_) LinesChanged = EditsUnchecked = 1;
  panelModified_ = false;
  const std::string code = ComboOf(ThirdKind())->Text();
  if (TAssignmentRec* a = AssignmentAt(CrossCellGet(CrossActiveRow, CrossActiveColumn))) {
    StoreText(CodeField(*a, ThirdKind()), 5, code);
  } else {
    std::memset(CrossCellText, 0, sizeof CrossCellText);
    StoreText(CrossCellText, 5, code);
  }
  StorePanel(CrossActiveRow, CrossActiveColumn);
  OvcTablePGA->Invalidate();
}

// A kind taken by the other side is refused; the button of the kind in
// force stays pressed.
void TCrossTablePage::BFilasPGAClick(TComponent* Sender) {
  const char kind = KindOfTag(Sender->Tag);
  if (kind && kind != CrossColumnKind) CrossRowKind = kind;
  GrupoFilas->Press(TagOfKind(CrossRowKind));
  BuildCrossTable();
}

void TCrossTablePage::BColumPGAClick(TComponent* Sender) {
  const char kind = KindOfTag(Sender->Tag);
  if (kind && kind != CrossRowKind) CrossColumnKind = kind;
  GrupoColumnas->Press(TagOfKind(CrossColumnKind));
  BuildCrossTable();
}

void TCrossTablePage::BOtraAsigClick(TComponent*) { ShowOtherAssignment(CrossActiveRow, CrossActiveColumn); }

// The cell is emptied for a new line; its line stays in the model.
void TCrossTablePage::BNuevaAsigClick(TComponent*) {
  if (CrossCellGet(CrossActiveRow, CrossActiveColumn) == NoneId) return;
  CrossCellSet(NoneId, CrossActiveRow, CrossActiveColumn);
  OvcTablePGAActiveCellChanged(OvcTablePGA, CrossActiveRow, CrossActiveColumn);
}
