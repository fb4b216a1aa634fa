// Typing into the preferences grid and committing the grid and the macro
// line to the master table and the model.
#include <cctype>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dataentry/form_pref.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

constexpr int MacroLineLength = 80;  // PREF's width
constexpr int InvalidCellCode = 32769;

// The codes a cell of the owner may hold; null for a line or nothing.
const char* OwnerCodes(char kind) {
  if (kind == 'p' || kind == 'g') return ".pxzado";
  if (kind == 'a') return ".pxzado123456789";
  return nullptr;
}

// Alternation is a condition of lines only, capacities of rooms only.
void DropForeignItems(std::string& text, char kind) {
  const std::size_t scan = std::min<std::size_t>(text.size(), MacroLineLength);
  if (kind != 's')
    for (std::size_t i = 0; i + 3 <= scan; ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) == 'a' &&
          std::tolower(static_cast<unsigned char>(text[i + 1])) == 'l' &&
          std::tolower(static_cast<unsigned char>(text[i + 2])) == 't')
        text.replace(i, 3, "---");
  if (kind != 'a')
    for (std::size_t i = 2; i < text.size(); ++i)
      if (text[i] == '(' && text[i - 1] >= '1' && text[i - 1] <= '9') text.replace(i - 2, 3, "   ");
}

void RefuseLongText() {
  KernelWindow().MessageBox(
      LookupText("SMacroLarga",
                 "La macro de preferencias no puede pasar de 80 caracteres. Se mantienen las condiciones anteriores.",
                 nullptr),
      CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

int TFormPref::CellSlot(int row, int col) {
  return ((col - 1) / 2) * HourCount * 2 + (row - 1) * 2 + ((col - 1) % 2);
}

void TFormPref::BuildGrid() {
  gridPref->EditorKind = ceCharacter;
  gridPref->SetColCount(15);
  gridPref->SetDefaultColWidth(22);
  gridPref->SetDefaultRowHeight(20);
  gridPref->SetColWidth(0, 24);
  gridPref->OnGetCellData = [this](TComponent* s, int r, int c, TCellData& d) { gridPrefGetCellData(s, r, c, d); };
  gridPref->OnGetCellAttributes = [this](TComponent* s, int r, int c, TColor& b, TColor& t) {
    gridPrefGetCellAttributes(s, r, c, b, t);
  };
  gridPref->OnDoneEdit = [this](TComponent* s, int r, int c) { gridPrefDoneEdit(s, r, c); };
  gridPref->OnActiveCellChanged = [this](TComponent* s, int r, int c) { gridPrefActiveCellChanged(s, r, c); };
  gridPref->OnExit = [this](TComponent* s) { gridPrefExit(s); };
  gridPref->OnEditorKeyPress = [this](TComponent* s, char& k) { OvcTCFieldKeyPress(s, k); };
  gridPref->OnEditorChange = [this](TComponent* s) { OvcTCFieldChange(s); };
  gridPref->OnUserValidation = [this](TComponent* s, const std::string& t, int& e) { OvcTCFieldUserValidation(s, t, e); };
  gridPref->OnEditorError = [this](TComponent* s, int e) { OvcTCFieldError(s, e); };
}

void TFormPref::SetupGrid() {
  for (int c = 1; c <= 14; ++c) {
    const bool hidden = c > DayCount * 2 || (!HalfHourMode && c % 2 == 0);
    gridPref->SetColWidth(c, hidden ? 0 : gridPref->DefaultColWidth());
  }
  gridPref->SetRowLimit(HourCount + 1);
  int width = gridPref->ColWidths(0);
  for (int c = 1; c <= 14; ++c) width += gridPref->ColWidths(c);
  gridPref->SetBounds(gridPref->Left(), gridPref->Top(), width + 5, gridPref->RowHeights(0) * (HourCount + 1) + 5);
}

// Headings, hour numbers, and the cells' codes where they lie: the
// character editor writes ShownCells itself.
void TFormPref::gridPrefGetCellData(TComponent*, int RowNum, int ColNum, TCellData& Data) {
  static const char Headings[] = " LuMaMiJuViSaDo";
  if (RowNum < 0 || RowNum > 20 || ColNum < 0 || ColNum > 14 || (RowNum == 0 && ColNum == 0)) return;
  if (RowNum > 0 && ColNum > 0) {
    Data.Text = ShownCells + CellSlot(RowNum, ColNum);
    Data.Size = 1;
    return;
  }
  char* heading = headings_[RowNum == 0 ? ColNum : 14 + RowNum];
  std::snprintf(heading, 3, RowNum == 0 ? "%c" : "%d", RowNum == 0 ? Headings[ColNum] : RowNum);
  Data.Text = heading;
  Data.Size = 3;
}

void TFormPref::gridPrefGetCellAttributes(TComponent*, int RowNum, int ColNum, TColor& Back, TColor& Text) {
  if (RowNum < 1 || RowNum > HourCount || ColNum < 1 || ColNum > 14) return;
  PrefCellColours(ShownCells[CellSlot(RowNum, ColNum)], Back, Text);
}

void TFormPref::gridPrefActiveCellChanged(TComponent*, int, int) { gridPref->Invalidate(); }

void TFormPref::OvcTCFieldKeyPress(TComponent*, char& Key) {
  DataModified = 1;
  CellTyped = 1;
  const int row = gridPref->ActiveRow();
  const int col = gridPref->ActiveCol();
  const char* codes = OwnerCodes(OwnerKind);
  if (Key == ' ' && codes && row >= 1 && row <= HourCount && col >= 1 && col <= 14) {
    char& cell = ShownCells[CellSlot(row, col)];
    const char* at = cell ? std::strchr(codes, cell) : nullptr;
    if (at) {
      cell = at[1] ? at[1] : codes[0];
      Key = cell;
      CellTyped = 0;
      gridPref->Invalidate();
    }
  }
  if (Key && std::strchr("PXZADO", Key)) Key = static_cast<char>(std::tolower(static_cast<unsigned char>(Key)));
  if (Key == '\r') {
    MoveToNextCell();
    return;
  }
  if (codes && !std::strchr(codes, Key)) Key = '.';
}

void TFormPref::OvcTCFieldUserValidation(TComponent*, const std::string& Text, int& ErrorCode) {
  const char* codes = OwnerCodes(OwnerKind);
  if (codes && (Text.empty() || !std::strchr(codes, Text[0]))) ErrorCode = InvalidCellCode;
}

void TFormPref::OvcTCFieldError(TComponent*, int) { MessageBeep(1); }

// A typed key moves on; a cycled code stays. Either way the code is
// stored at once, before anything can load another owner.
void TFormPref::OvcTCFieldChange(TComponent*) {
  const int row = gridPref->ActiveRow();
  const int col = gridPref->ActiveCol();
  if (CellTyped) MoveToNextCell();
  if (row == gridPref->ActiveRow() && col == gridPref->ActiveCol()) gridPrefDoneEdit(gridPref, row, col);
}

// Right to the next shown day column, else to the first of the next hour.
void TFormPref::MoveToNextCell() {
  const int last = HalfHourMode ? DayCount * 2 : DayCount * 2 - 1;
  const int row = gridPref->ActiveRow();
  const int col = gridPref->ActiveCol();
  if (col < last)
    gridPref->SetActiveCell(row, col + (HalfHourMode ? 1 : 2));
  else if (row < HourCount)
    gridPref->SetActiveCell(row + 1, 1);
}

void TFormPref::gridPrefDoneEdit(TComponent*, int RowNum, int ColNum) {
  if (RowNum < 1 || RowNum > HourCount || ColNum < 1 || ColNum > DayCount * 2) return;
  const int s = CellSlot(RowNum, ColNum);
  if (!GridEditable) ShownCells[s] = MacroCells[s];
  if (MacroCells[s] == '.') {
    Availability[s] = ShownCells[s];
    if (!HalfHourMode && s + 1 < SlotsPerWeek) Availability[s + 1] = ShownCells[s];
  } else {
    ShownCells[s] = MacroCells[s];
  }
  gridPref->Invalidate();
  gridPrefExit(gridPref);
}

// The owner's cells go into its record only while that record is current;
// a page whose table holds no owners (the departments') takes none.
void TFormPref::gridPrefExit(TComponent*) {
  const unsigned char kept = DataModified;
  TDataSet* master = MasterTable ? MasterTable() : nullptr;
  if (!master || !master->Active() || master->IsEmpty() || !master->FindField("ABREV")) return;
  if (ColumnText(master, "ABREV") != FieldString(OwnerAbbrev, sizeof OwnerAbbrev)) return;
  DataMod->Filling = 1;
  if (OwnerKind == 'p' || OwnerKind == 'g' || OwnerKind == 'a')
    DataModified = kept | CommitOwnerCells(master);
  else
    DataModified = kept;
  DataMod->Filling = 0;
}

// CUAD1 and CUAD2 from the owner's string, and the model's copy; 1 when
// the table's value changed.
unsigned char TFormPref::CommitOwnerCells(TDataSet* master) {
  const int n = std::clamp(DayCount * HourCount * 2, 0, SlotsPerWeek);
  const std::string first(Availability, std::min(n, 200));
  const std::string second = n > 200 ? std::string(Availability + 200, n - 200) : "";
  const unsigned char changed = ColumnText(master, "CUAD1") != first || ColumnText(master, "CUAD2") != second;
  master->DisableControls();
  master->Edit();
  Put(master, "CUAD1", first);
  Put(master, "CUAD2", second);
  master->Post();
  master->EnableControls();
  const int i = OwnerIndex();
  if (i >= 0) std::memcpy(OwnerEntities()[i].Availability, Availability, n);
  return changed;
}

void TFormPref::EditPrefKeyPress(TComponent*, char& Key) {
  if (Key == '"') Key = '\xBD';
}

// Return stores the line as leaving it does, the focus staying on it.
void TFormPref::EditPrefKeyDown(TComponent*, int& Key, TShiftState Shift) {
  if (Key != VK_RETURN || Shift != 0) return;
  Key = 0;
  StoreTypedConditions();
}

// The text as it will be stored: foreign items dropped, normalised through
// the coded list; false (after the message) when it cannot be stored whole.
bool TFormPref::AcceptedConditionText(std::string& text) const {
  if (static_cast<int>(text.size()) > MacroLineLength) {
    RefuseLongText();
    return false;
  }
  DropForeignItems(text, OwnerKind);
  char buffer[ConditionTextSize] = {};
  std::memcpy(buffer, text.data(), text.size());
  char list[ConditionListSize];
  TextToConditions(list, buffer);
  char normal[ConditionTextSize];
  ConditionsToText(list, normal);
  if (std::strlen(normal) > MacroLineLength) {
    RefuseLongText();
    return false;
  }
  text = normal;
  return true;
}

// A line that cannot be stored keeps its text and the focus for
// correction, and stops what left it.
void TFormPref::EditPrefExit(TComponent*) {
  if (!StoreTypedConditions()) Abort();
}

bool TFormPref::StoreTypedConditions() {
  if (StoreConditionText()) return true;
  if (EditPref->CanFocus()) EditPref->SetFocus();
  return false;
}

// The macro line into its owner's record and the model; false (after the
// message) when it cannot be stored whole.
bool TFormPref::StoreConditionText() {
  std::string text = EditPref->Text();
  if (!OwnerKind || text == shownText_) return true;  // nothing to store; a long list stays whole
  if (!AcceptedConditionText(text)) return false;
  StoreText(ConditionText, sizeof ConditionText, text);
  TDataSet* master = MasterTable ? MasterTable() : nullptr;
  if (OwnerKind != 's' && (!master || !master->Active() || master->IsEmpty())) return true;
  unsigned char kept = DataModified;
  DataMod->Filling = 1;
  char list[ConditionListSize];
  char buffer[ConditionTextSize];
  StoreText(buffer, sizeof buffer, text);
  TextToConditions(list, buffer);
  if (OwnerKind == 's')
    kept |= CommitLineConditions(text, list);
  else
    kept |= CommitOwnerConditions(master, text, list);
  LoadOwnerPreferences();
  DataModified = kept;
  DataMod->Filling = 0;
  return true;
}

// The line's own conditions; its row of TablaAsig when that is current.
unsigned char TFormPref::CommitLineConditions(const std::string& text, const char* list) {
  if (!Assignment) return 0;
  unsigned char changed = std::memcmp(Assignment->Conditions, list, ConditionListSize) != 0;
  std::memcpy(Assignment->Conditions, list, ConditionListSize);
  TTable* lines = DataMod->TablaAsig;
  if (lines->Active() && !lines->IsEmpty() && Number(lines, "ID") == Assignment->Id) {
    changed |= ColumnText(lines, "PREF") != text;
    lines->Edit();
    Put(lines, "PREF", text);
    lines->Post();
  }
  return changed;
}

// The text goes to the owner's row even when the master table has moved
// on since the owner was loaded (the panel keeps the owner it shows).
unsigned char TFormPref::CommitOwnerConditions(TDataSet* master, const std::string& text, const char* list) {
  const std::string owner = FieldString(OwnerAbbrev, sizeof OwnerAbbrev);
  master->DisableControls();
  const bool away = ColumnText(master, "ABREV") != owner;
  TBookmark current = master->GetBookmark();
  unsigned char changed = 0;
  if (!away || master->Locate("ABREV", {TValue(owner)})) {
    changed = ColumnText(master, "PREF") != text;
    master->Edit();
    if (master->State() == dsEdit) {
      Put(master, "PREF", text);
      master->Post();
    }
  }
  if (away && master->BookmarkValid(current)) master->GotoBookmark(current);
  master->FreeBookmark(current);
  master->EnableControls();
  const int i = OwnerIndex();
  if (i >= 0) std::memcpy(OwnerEntities()[i].Conditions, list, ConditionListSize);
  return changed;
}
