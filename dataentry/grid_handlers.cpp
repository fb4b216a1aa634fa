// What the data grids share: the red title of the sort column, sorting by
// a title click (the model takes the new line order), selecting rows with
// Ctrl and Shift for the cut, copy and delete commands, and the colours of
// subjects and connections.
#include <algorithm>
#include <cstring>

#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/busy_status.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "storage/error_table.h"

namespace {

// The cast to unsigned char matters: toupper is undefined for negative values, which accented
// letters give where char is signed.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The field a code column sorts by, when the sort field is its number.
bool SortsColumn(const std::string& field, const std::string& sort) {
  // Either form of the sort field belongs to the one visible column, so the PROF title counts as
  // sorted under both PROF and PROFN.
  if (field == "PROF") return sort == "PROF" || sort == "PROFN";
  if (field == "GRUP") return sort == "GRUP" || sort == "GRUPN";
  if (field == "AULA0") return sort == "AULA0" || sort == "AULAN";
  return Upper(field) == Upper(sort);
}

// The menu items and the named commands are switched together, so both follow the grid's
// selection.
void EnableSelectionCommands(TMarcoDatos& w, bool enabled) {
  for (TMenuItem* item : {w.MCortar, w.MCopiar, w.MBorrar}) item->SetEnabled(enabled);
  MainWindowParts::EnableCommands({"MCortar", "MCopiar", "MBorrar", "SpeedButtonCorta", "SpeedButtonCopia"}, enabled);
}

}  // namespace

// The sort field is looked up per page. A page without a grid gives an empty one, and all its
// titles stay black.
void TMarcoDatos::DBGridCalcTitleAttributes(TComponent*, const std::string& FieldName, TFont& Font) {
  const TTabSheet* page = PageControl->ActivePage();
  const std::string sort = PageGrid(page) ? TabSortFields[PageSortEntry(page)] : "";
  const bool assignments = CurrentDataSet == DataMod->TablaAsig || CurrentDataSet == DataMod->TablaAsigEstruct;
  const bool red = !sort.empty() && (assignments ? SortsColumn(FieldName, sort) : Upper(FieldName) == Upper(sort));
  Font.SetColor(red ? clRed : clBlack);
}

void TMarcoDatos::DBGridTitleButtonClick(TComponent*, const std::string& FieldName) {
  if (!CurrentDataSet || FieldName == "N") return;
  std::string field = FieldName;
  const bool assignments = CurrentDataSet == DataMod->TablaAsig || CurrentDataSet == DataMod->TablaAsigEstruct;
  if (assignments && CurrentGrid) CurrentGrid->SetSelectedField("EDIFICIO");
  const TSortEntry entry = PageSortEntry(PageControl->ActivePage());
  const std::string sort = TabSortFields[entry];
  if (assignments) {
    // A repeated click on a code title alternates between its two sort fields: with PROF stored, a
    // click sorts by PROFN; the next click finds PROFN stored, so the field stays PROF and the
    // order returns to it.
    if (field == "PROF" && sort == "PROF") field = "PROFN";
    if (field == "GRUP" && sort == "GRUP") field = "GRUPN";
    if (field == "AULA0" && sort == "AULA0") field = "AULAN";
    if (CurrentGrid) SetCodeTitles(CurrentGrid, field);
  }
  ShowBusyStatus(WorkingStatus);
  SortBy(CurrentDataSet, field);
  // DBGridCalcTitleAttributes reads this entry to choose the red title, so it must hold the field
  // just sorted by.
  TabSortFields[entry] = field;
  if (entry == seAssignments) AssignmentLineOrder = field;  // the checks number the lines so too
  // Renumbering comes before RereadAfterSort, which copies the records into the model and would
  // otherwise pass on the numbers of the old order.
  RenumberLines();
  ResetErrorTable();
  AdjustPanes();
  RereadAfterSort();
  if (CurrentGrid == DBGridConex) KeepConnectionLinesOrder();
  EndBusyStatus();
  SessionsInStep = 0;
  AdjustPanes();
  ShowErrorLines();  // the lines' check may have listed errors in a list last entered empty
}

// The model takes the line numbers of the new order.
void TMarcoDatos::RereadAfterSort() {
  TDataSet* table = CurrentDataSet;
  if (table == DataMod->TablaAsig) {
    // A filtered table shows part of the lines: the hidden ones keep their
    // slots and the count, else they would leave the model and the save.
    const bool whole = !table->Filtered();
    TQuietWalk walk(table);
    DataMod->TablaAsigEstruct->Close();
    if (whole) AssignmentCount = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      const int id = Number(table, "ID");
      // The ID serves as the slot in the model, so a record whose ID falls outside the capacity is
      // passed over.
      if (id >= 0 && id < AssignmentCapacity) AssignmentRecordToModel(id);
    }
    DataMod->TablaAsigEstruct->Open();
    CheckAssignments();
    if (!whole) EnableFilterCommands(false);
  } else if (table == DataMod->TablaAsigEstruct) {
    // Unlike the branch above, this one leaves AssignmentCount as it stands, and it ends on the
    // first record instead of going back to an earlier one.
    table->DisableControls();
    DataMod->TablaAsig->Close();
    for (table->First(); !table->Eof(); table->Next()) {
      const int id = Number(table, "ID");
      if (id >= 0 && id < AssignmentCapacity) AssignmentRecordToModel(id);
    }
    table->EnableControls();
    DataMod->TablaAsig->Open();
    CheckAssignments();
    table->First();
  } else if (table == DataMod->TablaNomAsg) {
    TQuietWalk walk(table);
    SubjectNameCount = 0;
    for (table->First(); !table->Eof(); table->Next()) SubjectRecordToModel(Number(table, "ID"));
    CheckSubjectNames();
  } else if (table == DataMod->TablaAsigProf) {
    TQuietWalk walk(table);
    TeacherAssignmentCount = 0;
    for (table->First(); !table->Eof(); table->Next()) TeacherAssignmentRecordToModel(Number(table, "ID"));
    CheckTeacherAssignments();
  } else if (table == DataMod->TablaAsigDepart) {
    // Department lines are only reread: no count is reset and no check is run.
    TQuietWalk walk(table);
    for (table->First(); !table->Eof(); table->Next()) DepartmentLineRecordToModel(Number(table, "ID"));
  }
}

void TMarcoDatos::DBGridMouseDown(TComponent*, TMouseButton Button, TShiftState Shift, int, int) {
  if (!CurrentGrid) return;
  if (CurrentDataSet == DataMod->TablaAsigEstruct) {
    // Rows of this table cannot be picked for cut, copy or delete, so the commands go off
    // whichever button was pressed.
    EnableSelectionCommands(*this, false);
    return;
  }
  TDataSet* table = CurrentGrid->DataSet();
  // Other buttons leave the selection as it is, but still reach the repaint and the command update
  // below.
  if (Button == mbLeft && table && table->Active() && !table->IsEmpty()) {
    if (Shift & ssCtrl) {
      CurrentGrid->IsSelectedRecord() ? CurrentGrid->UnselectRecord() : CurrentGrid->SelectRecord();
    } else if (Shift & ssShift) {
      // Shift extends an existing selection; with nothing selected it selects nothing, not even
      // the clicked row.
      if (!CurrentGrid->SelectedList().empty()) {
        const int n = Number(table, "N");
        // The number and bookmark of the clicked row are taken first, because both walks below
        // move the table's cursor.
        const TBookmark clicked = table->GetBookmark();
        std::vector<int> numbers;
        {
          // The inner block ends this walk's lifetime before the second pass over the table
          // begins.
          TQuietWalk walk(table);
          for (const TBookmark& b : CurrentGrid->SelectedList()) {
            table->GotoBookmark(b);
            numbers.push_back(Number(table, "N"));
          }
        }
        // The list was found non-empty above, so numbers has an element and both results can be
        // dereferenced.
        const int first = *std::min_element(numbers.begin(), numbers.end());
        const int last = *std::max_element(numbers.begin(), numbers.end());
        table->DisableControls();
        // The range runs from the lowest selected number down to the click, or from a click above
        // it to the highest. With 4 and 9 selected, a click on 6 gives 4 to 6, on 12 gives 4 to
        // 12, and on 2 gives 2 to 9. Nothing is unselected here, so after the click on 6 row 9
        // stays selected.
        const auto [from, to] = first <= n ? std::pair{first, n} : std::pair{n, last};
        if (first <= n || last >= n)
          for (table->First(); !table->Eof(); table->Next()) {
            const int number = Number(table, "N");
            if (number >= from && number <= to) CurrentGrid->SelectRecord();
          }
        // The cursor goes back to the clicked row before the controls are enabled, so the grid
        // does not show the end of the walk.
        table->GotoBookmark(clicked);
        table->EnableControls();
      }
    } else if (!CurrentGrid->SelectedList().empty()) {
      CurrentGrid->UnselectAll();
    }
  }
  CurrentGrid->Invalidate();
  EnableSelectionCommands(*this, !CurrentGrid->SelectedList().empty());
  HideUnusedAssignmentColumns();
}

// Keys can change the selection too, so the commands are set again from the list after each one.
void TMarcoDatos::DBGridKeyUp(TComponent*, int&, TShiftState) {
  if (CurrentGrid) EnableSelectionCommands(*this, !CurrentGrid->SelectedList().empty());
}

// A colour text that is no number, or a connection number outside the
// table, draws no colour.
void TMarcoDatos::DBGridCalcCellColors(TComponent*, const std::string& FieldName, const std::string& Text,
                                       TCellColors& Colors) {
  if (!CurrentGrid) return;
  // Selection colours win: the return keeps subject and connection colours off a selected row, and
  // its N column keeps the colours it came with.
  if (Colors.RowSelected && !Colors.Focused) {
    if (FieldName != "N") {
      Colors.Brush = 0xFF0000;
      Colors.FontColor = 0xFFFFFF;
    }
    return;
  }
  if (FieldName == "ASIG") {
    char code[5] = {};
    // At most four characters are copied into the zeroed array of five, so the code always ends in
    // a null; longer text is cut.
    std::strncpy(code, Text.c_str(), 4);
    const int subject = FindSubjectByAbbrev(code, -1);
    if (subject >= 0 && subject < SubjectNameCount) {
      Colors.Brush = SubjectNames[subject].BackColor;
      Colors.FontColor = SubjectNames[subject].FontColor;
    }
  } else if ((FieldName == "NCON" || FieldName == "NCONFLEX") && !Text.empty() && Connections) {
    // Digits and spaces pass, so "12 " is accepted, while "-3" or "1a" leaves the cell's colours
    // alone.
    if (Text.find_first_not_of("0123456789 ") != std::string::npos) return;
    const int c = LeadingNumber(Text);
    // Text of spaces alone passes the test above, so at least one digit is also required; the
    // number must lie within 0 to 999 before it indexes Connections.
    if (c < 0 || c >= 1000 || Text.find_first_of("0123456789") == std::string::npos) return;
    Colors.Brush = Connections[c].BackColor;
    Colors.FontColor = Connections[c].FontColor;
  }
}
