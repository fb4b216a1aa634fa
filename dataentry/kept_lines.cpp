// Each page's grid keeps the line the user was on, scrolled as it was,
// across what rebuilds its view: another page's show and commit (the
// cross table rewrites the assignment lines), a generation.
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"

void TMarcoDatos::KeepActivePageLine() {
  TTabSheet* page = PageControl->ActivePage();
  const TDBGrid* grid = PageGrid(page);
  TDataSet* table = grid ? grid->DataSet() : nullptr;
  if (!table || !table->Active() || table->IsEmpty() || table->State() != dsBrowse || !table->FindField("ID")) {
    keptLines_.erase(page);
    return;
  }
  keptLines_[page] = {Number(table, "ID"), grid->Row() - grid->TopRow()};
}

// A line the page's view no longer shows leaves the grid where its show
// handler put it.
void TMarcoDatos::ReturnToKeptLine(TTabSheet* page) {
  const auto kept = keptLines_.find(page);
  TDBGrid* grid = PageGrid(page);
  TDataSet* table = grid ? grid->DataSet() : nullptr;
  if (kept == keptLines_.end() || !table || !table->Active() || table->IsEmpty() || table->State() != dsBrowse ||
      !table->FindField("ID"))
    return;
  if (Number(table, "ID") != kept->second.Id) {
    table->DisableControls();
    const TBookmark shown = table->GetBookmark();
    if (!table->Locate("ID", {TValue(kept->second.Id)}) && table->BookmarkValid(shown)) table->GotoBookmark(shown);
    table->EnableControls();
  }
  if (Number(table, "ID") != kept->second.Id) return;
  // A line the sort moved towards the end, or a pane made larger, would
  // leave blank room below the last line: the grid fills its last page.
  // A pane made smaller meanwhile shows fewer lines: the line stays in sight.
  grid->SetTopRow(grid->Row() - kept->second.FromTop);
  grid->FillLastPage();
  grid->MakeVisible();
}
