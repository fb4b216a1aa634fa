// Milliseconds of one full offscreen repaint of each view of the solution
// window: every cell of the view's grid painted on a bitmap of the grid's
// size, for the first teacher, group and room and the three overviews.
// The project is opened and generated as bench_generate does it.
//
//   bench_solution_paint PROJECT.DAT [--seed N]
//
// One line per view, the best of three paints: view=<1..6> cells=<n> ms=<milliseconds>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/generation_driver.h"
#include "generation/window/run_generation.h"
#include "mainwindow/main_form.h"
#include "solution/window/marco_soluc.h"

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
  RegisterSolutionWindow();
  TMainForm* main = OpenProjectWithoutScreen(argv[1], "bench_solution_paint");
  if (!main) return 1;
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
    // The best of three, so that the first paint's font loading does not count.
    int cells = 0;
    double ms = 1e9;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      cells = PaintView(*w, bitmap);
      ms = std::min(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("view=%d cells=%d ms=%.1f\n", kind, cells, ms);
  }
  CloseProjectWithoutScreen(main);
  return 0;
}
