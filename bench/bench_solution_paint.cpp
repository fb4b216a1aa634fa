// Milliseconds of one full offscreen repaint of each view of the solution
// window: every cell of the view's grid painted on a bitmap of the grid's
// size, for the first teacher, group and room and the three overviews.
// The project is opened and generated as bench_generate does it.
//
//   bench_solution_paint PROJECT.DAT [--seed N]
//
// One line per view: view=<1..6> cells=<n> ms=<milliseconds>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/generation_driver.h"
#include "dataentry/marco_datos.h"
#include "generation/window/run_generation.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/sound.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"
#include "storage/create_tables.h"
#include "storage/data_module.h"

namespace {

// Every cell of the grid, laid out as the grid lays them out.
int PaintView(TMarcoSoluc& w, TBitmap& bitmap) {
  TDrawGrid* grid = w.ActiveGrid;
  int cells = 0;
  int top = 0;
  for (int row = 0; row < grid->RowCount(); ++row) {
    int left = 0;
    for (int col = 0; col < grid->ColCount(); ++col) {
      const TRect r{left, top, left + grid->ColWidths(col), top + grid->RowHeights(row)};
      w.DrawTimetableCell(bitmap.Canvas(), col, row, r);
      left = r.Right + 1;
      ++cells;
    }
    top += grid->RowHeights(row) + 1;
  }
  return cells;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_solution_paint PROJECT.DAT [--seed N]\n");
    return 2;
  }
  std::uint32_t seed = 1;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<std::uint32_t>(std::atoi(argv[i + 1]));
  InitApplication();
  Application->Scripted = true;
  SoundEnabled = false;
  CreateDataModule();
  RegisterDataWindow();
  RegisterGenerationWindow();
  RegisterSolutionWindow();
  auto* main = new TMainForm(nullptr);
  CreateTables();
  TDialogAnswer chosen;
  chosen.Text = Utf8ToCp1252(std::filesystem::absolute(argv[1]).string());
  DialogAnswers.push_back(chosen);
  main->FileOpen(main);
  if (!DataEntryWindow()) {
    std::fprintf(stderr, "bench_solution_paint: cannot open %s\n", argv[1]);
    return 1;
  }
  RunDrivenGeneration(seed);
  TMarcoSoluc* w = ActiveSolutionWindow();
  if (!w) {
    std::fprintf(stderr, "bench_solution_paint: no solution window\n");
    return 1;
  }
  for (int kind = 1; kind <= 6; ++kind) {
    w->PageControl->SelectPage(w->ViewPage(kind));
    TDrawGrid* grid = w->ActiveGrid;
    int width = 0;
    int height = 0;
    for (int c = 0; c < grid->ColCount(); ++c) width += grid->ColWidths(c) + 1;
    for (int r = 0; r < grid->RowCount(); ++r) height += grid->RowHeights(r) + 1;
    TBitmap bitmap(width, height);
    const auto start = std::chrono::steady_clock::now();
    const int cells = PaintView(*w, bitmap);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("view=%d cells=%d ms=%.1f\n", kind, cells, ms);
  }
  CloseAllWindows();
  delete main;
  FreeDataModule();
  return 0;
}
