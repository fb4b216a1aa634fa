// Milliseconds of the data window's work on a project: making the window,
// showing the assignment page, 1,000 moves in its grid, 100 edits typed
// and posted, the cut of 100 selected lines and their paste, and the
// commit of the page; with the grid rows read for each. Then the
// project's lines are copied up to 10,000 and the find dialog walks them
// all without a match and replaces a building on each.
//
//   bench_data_window PROJECT.DAT
//
// One line per step: step=<name> ms=<milliseconds> rows_read=<n> lines=<n>;
// last, replaced_in_model=<n>: the lines whose building the model took.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/generation_driver.h"
#include "dataentry/form_buscar.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "storage/data_module.h"

namespace {

long RowsRead() {
  TMarcoDatos* w = DataEntryWindow();
  return w ? w->DBGridAsig->RowsRead() : 0;
}

void Step(const char* name, const std::function<void()>& work) {
  TMarcoDatos* const windowBefore = DataEntryWindow();
  const long before = RowsRead();
  const auto start = std::chrono::steady_clock::now();
  work();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  TMarcoDatos* w = DataEntryWindow();
  std::printf("step=%s ms=%.1f rows_read=%ld lines=%d\n", name, ms, RowsRead() - (w == windowBefore ? before : 0),
              w ? w->DBGridAsig->RecordRows() : 0);
  std::fflush(stdout);
}

// Every line repeated up to the model's capacity, each in building A.
void FillAssignments() {
  const int given = AssignmentCount;
  for (int i = given; i < AssignmentCapacity && given > 0; ++i) {
    Assignments[i] = Assignments[i % given];
    Assignments[i].Id = i;
  }
  if (given > 0) AssignmentCount = AssignmentCapacity;
  for (int i = 0; i < AssignmentCount; ++i) Assignments[i].Building = 'A';
}

void FindAndReplace() {
  Step("fill_lines", [] {
    CloseAllWindows();
    FillAssignments();
    OpenDataWindow(0);
    TMarcoDatos* w = DataEntryWindow();
    if (w) w->PageControl->SelectPage(w->TabAsig);
  });
  TMarcoDatos* w = DataEntryWindow();
  if (!w) return;
  w->DBGridAsig->SetSelectedField("ASIG");
  w->MBuscarClick(nullptr);
  auto* find = static_cast<TFormBuscar*>(FormBuscar);
  find->TextoBuscar->SetText("#NO#");
  Step("search_no_match", [w, find] {
    w->CurrentDataSet->First();
    find->FindNext();
  });
  w->DBGridAsig->SetSelectedField("EDIFICIO");
  find->TextoBuscar->SetText("A");
  find->TextoReemplazar->SetText("B");
  Step("replace_all", [w, find] {
    w->CurrentDataSet->First();
    find->ReemplazaTodo0Click(find->BReemplazaTodo);
  });
  int replaced = 0;
  for (int i = 0; i < AssignmentCount; ++i) replaced += Assignments[i].Building == 'B';
  std::printf("replaced_in_model=%d\n", replaced);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_data_window PROJECT.DAT\n");
    return 2;
  }
  TMainForm* main = OpenProjectWithoutScreen(argv[1], "bench_data_window");
  if (!main) return 1;
  main->SetBounds(0, 0, 1280, 900);
  main->Show();
  Step("create", [] {
    CloseAllWindows();
    OpenDataWindow(0);
  });
  TMarcoDatos* w = DataEntryWindow();
  if (!w) {
    std::fprintf(stderr, "bench_data_window: no data window\n");
    return 1;
  }
  Step("show_assignments", [w] { w->PageControl->SelectPage(w->TabAsig); });
  TDBGrid* grid = w->DBGridAsig;
  const int lines = grid->RecordRows();
  Step("moves_1000", [grid, lines] {
    int row = 1;
    int direction = 1;
    for (int i = 0; i < 1000; ++i) {
      if (row + direction < 1 || row + direction > lines) direction = -direction;
      grid->TypeKey(direction > 0 ? VK_DOWN : VK_UP);
      row += direction;
    }
  });
  Step("edits_100", [grid, lines] {
    for (int i = 0; i < 100; ++i) {
      grid->SetSelectedField("NALUM");
      grid->TypeText(std::to_string(10 + i % 20));
      grid->TypeKey(i % 2 == 0 && lines > 1 ? VK_DOWN : VK_UP);
    }
  });
  TTable* table = DataMod->TablaAsig;
  table->First();
  for (int i = 0; i < 100 && !table->Eof(); ++i, table->Next()) grid->SelectRecord();
  Step("cut_100", [w] { w->CutSelection(); });
  table->First();
  Step("paste_100", [w] { w->PasteSelection(); });
  Step("commit", [w] { w->CommitActivePage(); });
  FindAndReplace();
  CloseProjectWithoutScreen(main);
  return 0;
}
