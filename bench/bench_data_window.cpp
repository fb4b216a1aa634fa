// Milliseconds of the data window's work on a project: making the window,
// showing the assignment page, 1,000 moves in its grid, 100 edits typed
// and posted, the cut of 100 selected lines and their paste, and the
// commit of the page; with the grid rows read for each. Then the
// project's lines are copied up to 10,000 and the find dialog walks them
// all without a match and replaces a building on each. Last the cross
// table: its page shown, BuildCrossTable and one repaint of the table, on
// the project and on a school of 1,000 teachers, 1,000 groups and 10,000
// lines.
//
//   bench_data_window PROJECT.DAT
//
// One line per step: step=<name> ms=<milliseconds> rows_read=<n> lines=<n>;
// replaced_in_model=<n>: the lines whose building the model took; the
// cross table's steps give cells=<n>, the cells whose colours a repaint
// asked for.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/generation_driver.h"
#include "bench/school_generator.h"
#include "dataentry/form_buscar.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/cell_table.h"
#include "storage/settings.h"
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

// The page shown (lists rebuilt, table built), the table built again and
// repainted once, counting the cells painted.
void CrossTable(const char* school) {
  TMarcoDatos* w = DataEntryWindow();
  if (!w) return;
  const std::string name = school;
  w->TabPGA->SetTabVisible(true);
  w->SetBounds(0, 0, 1200, 800);
  w->Show();
  Application->ProcessMessages();
  Step(("cross_show_" + name).c_str(), [w] { w->PageControl->SelectPage(w->TabPGA); });
  Step(("cross_build_" + name).c_str(), [w] { w->BuildCrossTable(); });
  TCellTable* table = w->OvcTablePGA;
  long cells = 0;
  const auto colours = table->OnGetCellAttributes;
  table->OnGetCellAttributes = [&](TComponent* s, int r, int c, TColor& b, TColor& t) {
    ++cells;
    colours(s, r, c, b, t);
  };
  Application->ProcessMessages();  // the table's own paint after the build
  Step(("cross_repaint_" + name).c_str(), [table] { table->Repaint(); });
  table->OnGetCellAttributes = colours;
  std::printf("cells=%ld rows=%d columns=%d\n", cells, table->RowLimit() - 1, table->ColCount() - 1);
}

void BigCrossTable() {
  CloseAllWindows();
  TSchoolShape shape;
  shape.Teachers = 1000;
  shape.Groups = 1000;
  shape.Lines = 10000;
  BuildSchool(shape);
  UsePrGrAsView = 1;
  OpenDataWindow(0);
  CrossTable("1000x1000");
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
  CrossTable("project");
  FindAndReplace();
  BigCrossTable();
  CloseProjectWithoutScreen(main);
  return 0;
}
