// A headless driver of the solution window for checks: it opens a project
// as bench_generate does (current folder = start folder), makes a solution
// window and runs a script of commands, one a line; each prints one line,
// "ok ..." or "error ...", and the first error ends the run with status 1.
//
//   solution_script PROJECT.DAT SCRIPT
//
// Days and hours count from 1; a second half is written 3.5. KIND is
// teacher, group or room followed by an abbreviation, or teachers, groups,
// rooms (the overviews) followed by "-".
//   fix, mark, fixrow, markrow, fixall, copy, cut, paste KIND ABBREV DAY HOUR
//                                       the pop-up menu's command on that cell
//                                       of a single view; paste takes an ANSWER
//                                       for the report too (1 when left out)
//   generate SEED                       a "PonerTodas" run with that seed
//   view KIND ABBREV                    shows the view
//   shot FILE                           a PNG of the window
//   cells FILE                          one line per painted cell of the view:
//                                       row, day, hour, then the cell's texts
//   drag KIND ABBREV D H D H ANSWER     a drag from one cell to another; the
//                                       placement report, if shown, answers ANSWER
//   save FILE                           the project written as the program saves it
//   datatab, datatype                   the data window's pages (bench/data_script.h)
//   permute DAY HOUR ... ANSWER         marks each cell of the view for the
//                                       permutation, then permutes them
//   exchange-cells D1 H1 D2 H2 TEACHER GROUP ROOM ANSWER
//                                       the exchange dialog's first tab (0 = band)
//   exchange-teachers SUBJECT GROUP TEACHER SUBJECT GROUP TEACHER ANSWER
//                                       its second tab; questions and reports
//                                       of these three answer ANSWER
//   editor-shot FILE                    "Editar" on the view's current cell: a
//                                       PNG of the session editor
//   click KIND ABBREV DAY HOUR          a click on that cell (the session panel)
//   panel FILE                          the panel's value labels, labses, labdh,
//                                       labHoras and LSesEditada, one a line
//   reassign TEACHER GROUP ROOM ANSWER  types the panel's "Reasignar a" fields
//                                       ("-" empty) and presses "Poner"
//   split                               the panel's "Disgregar"
//   freetext T,G,R LINE|LINE ANSWER     the free-text tab's lines and targets,
//                                       then its "Poner"; questions and reports
//                                       of these answer ANSWER
//   list PAGE FILE                      shows the list page (its component name,
//                                       such as TabSinColocar) and writes its
//                                       rows as CSV in the grid's order, the
//                                       columns shown, no title line; a page
//                                       already in view is not filled again
//   sort PAGE FIELD                     shows the list page and clicks the title
//                                       of the field's column
//   print KIND [ABBREV|-] FILE          the print command on that view, the
//                                       dialog's defaults (the one timetable
//                                       of ABBREV, else all), the preview's
//                                       pages saved as FILE (.pdf, .csv, text)
//   print PAGE FILE                     the same on a list page (as for list)
//   dataprint TAB FILE ANSWER           the same on the data window's page
//                                       TAB; ANSWER si/no to "SIncluirListAsig"
//   clip KIND FROM TO ABBREVS FLAGS FILE
//                                       the clipboard copy of that view kind
//                                       with those choices; its bytes into FILE
//   layout KIND CODES                   the cell layout editor: the items of
//                                       CODES ("As4,Gr") in order, then OK
//   open FILE, new                      "Abrir datos..." on FILE, "Nuevos
//                                       datos", as the menu runs them, every
//                                       question answered No
//                                       (bench/project_script.h)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "bench/cell_command_script.h"
#include "bench/data_script.h"
#include "bench/editor_script.h"
#include "bench/exchange_script.h"
#include "bench/panel_script.h"
#include "bench/print_script.h"
#include "bench/project_script.h"
#include "bench/generation_driver.h"
#include "bench/list_script.h"
#include "bench/layout_script.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"
#include "storage/settings.h"
#include "generation/window/run_generation.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "solution/manual_placement.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"
#include "printing/register_printing.h"

namespace {

using TArgs = std::vector<std::string>;

struct TResult {
  bool ok;
  std::string text;
};

TMarcoSoluc* Window() { return ActiveSolutionWindow(); }

int Placed() {
  int placed = 0;
  for (int s = 0; s <= LastSession; ++s)
    placed += Sessions[s].Assignment >= 0 && Sessions[s].Assignment < AssignmentCapacity && Sessions[s].Start >= 0;
  return placed;
}

// "teacher", "group", "room" give 1..3, the plurals 4..6; 0 otherwise.
int KindOf(const std::string& word) {
  const char* const words[] = {"teacher", "group", "room", "teachers", "groups", "rooms"};
  for (int k = 0; k < 6; ++k)
    if (word == words[k]) return k + 1;
  return 0;
}

TResult View(const TArgs& a) {
  TMarcoSoluc* w = Window();
  const int kind = a.size() == 3 ? KindOf(a[1]) : 0;
  if (!w || kind == 0) return {false, "usage: view KIND ABBREV"};
  w->PageControl->SelectPage(w->ViewPage(kind));
  if (kind <= 3 && !w->ViewTable(kind)->Locate("ABREV", {TValue(Utf8ToCp1252(a[2]))}))
    return {false, "no " + a[1] + " " + a[2]};
  return {true, a[1] + " " + a[2]};
}

// Hour "3" or "3.5" as the 0-based hour and the half.
bool ParseHour(const std::string& text, int& hour, int& half) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || value < 1) return false;
  hour = static_cast<int>(value) - 1;
  half = value - static_cast<int>(value) >= 0.5 ? 1 : 0;
  return true;
}

// The grid point of a cell of a single view: the upper or lower half.
bool CellPoint(TMarcoSoluc& w, int day, int hour, int half, int& x, int& y) {
  const TRect r = w.ActiveGrid->CellRect(day + 1, hour - w.Layout->FirstHour + 2);
  if (r.Width() <= 0 || day < 0 || day >= DayCount) return false;
  x = r.Left + 3;
  y = half ? r.Bottom - 3 : r.Top + 3;
  return true;
}

TResult Drag(const TArgs& a) {
  if (a.size() != 8) return {false, "usage: drag KIND ABBREV DAY HOUR DAY HOUR ANSWER"};
  TResult shown = View({"view", a[1], a[2]});
  TMarcoSoluc* w = Window();
  if (!shown.ok || !w || w->ViewKind > 3) return shown.ok ? TResult{false, "drag needs a single view"} : shown;
  int hour[2], half[2], x[2], y[2];
  for (int i = 0; i < 2; ++i)
    if (!ParseHour(a[4 + 2 * i], hour[i], half[i]) ||
        !CellPoint(*w, std::atoi(a[3 + 2 * i].c_str()) - 1, hour[i], half[i], x[i], y[i]))
      return {false, "no cell " + a[3 + 2 * i] + " " + a[4 + 2 * i]};
  const int answer = std::atoi(a[7].c_str());
  PlacementReportDialog = [answer](const TPlacementReport&) { return answer; };
  const int before = Placed();
  DispatchMouse(w->ActiveGrid, maDown, x[0], y[0]);
  const int session = DragSourceSession;
  const int from = session >= 0 ? Sessions[session].Start : -1;
  DispatchMouse(w->ActiveGrid, maMove, x[1], y[1], mbLeft, ssLeft);
  DispatchMouse(w->ActiveGrid, maUp, x[1], y[1]);
  PlacementReportDialog = nullptr;
  const int to = session >= 0 ? Sessions[session].Start : -1;
  return {true, "session=" + std::to_string(session) + " from=" + std::to_string(from) + " to=" +
                    std::to_string(to) + " placed=" + std::to_string(Placed()) + " before=" + std::to_string(before)};
}

TResult Cells(const TArgs& a) {
  TMarcoSoluc* w = Window();
  if (!w || a.size() != 2 || !w->ActiveGrid) return {false, "usage: cells FILE"};
  std::ofstream out(a[1]);
  if (!out) return {false, "cannot write " + a[1]};
  TDrawGrid* grid = w->ActiveGrid;
  int lines = 0;
  for (int row = 1; row < grid->RowCount(); ++row)
    for (int col = 1; col < grid->ColCount(); ++col) {
      std::vector<std::string> texts;
      TBitmap bitmap(std::max(1, grid->ColWidths(col)), std::max(1, grid->RowHeights(row)));
      bitmap.Canvas().TextLog = &texts;
      w->DrawTimetableCell(bitmap.Canvas(), col, row, {0, 0, grid->ColWidths(col), grid->RowHeights(row)});
      const int shown = w->ShownHours;
      const bool single = w->ViewKind <= 3;
      const int entity = single ? w->CurrentRow : RowListEntry(row - 1);
      if (entity < 0 || entity >= EntityCountOf(w->Rows)) continue;
      const int day = single ? col : (col - 1) / shown + 1;
      const int hour = single ? row + w->Layout->FirstHour - 1 : (col - 1) % shown + w->Layout->FirstHour;
      out << Cp1252ToUtf8(FieldText(w->Rows[entity].Abbrev).c_str()) << '\t' << day << '\t' << hour;
      for (const std::string& t : texts) out << '\t' << Cp1252ToUtf8(t);
      out << '\n';
      ++lines;
    }
  return {true, std::to_string(lines) + " cells"};
}

// What a file is before and after a command: whether it exists, which
// file it is and when it was changed. The program writes a new file and
// renames it over the old one, so a write always gives another stamp.
struct TFileStamp {
  bool Exists = false;
  bool Regular = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  timespec Changed = {};
  bool operator==(const TFileStamp& o) const {
    return Exists == o.Exists && Regular == o.Regular && Device == o.Device && Inode == o.Inode &&
           Changed.tv_sec == o.Changed.tv_sec && Changed.tv_nsec == o.Changed.tv_nsec;
  }
};

TFileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {true, S_ISREG(info.st_mode), info.st_dev, info.st_ino, info.st_ctim};
}

// Saved only when the file asked for (with the extension the program
// gives it) is a file now and was written by this command; the project's
// current name says nothing, since a failed save keeps the old one.
TResult Save(const TArgs& a) {
  if (a.size() != 2) return {false, "usage: save FILE"};
  TPathParts asked = SplitPath(std::filesystem::absolute(a[1]).string());
  asked.Extension = ".DAT";
  const std::string target = MergePath(asked);
  const TFileStamp before = StampOf(ResolvePath(target));
  TDialogAnswer answer;
  answer.Text = Utf8ToCp1252(std::filesystem::absolute(a[1]).string());
  DialogAnswers.push_back(answer);
  MainForm->MSalvarDatosComoClick(MainForm);
  const std::string written = ResolvePath(target);
  const TFileStamp after = StampOf(written);
  if (!after.Regular || after == before) return {false, "not saved: " + a[1]};
  return {true, written};
}

TResult Run(const TArgs& a) {
  const std::string& c = a[0];
  if (TResult r{}; Window() && RunCellCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; RunDataCommand(a, r.ok, r.text)) return r;
  if (TResult r{}; RunProjectCommand(a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunExchangeCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunEditorCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunPanelCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunListCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunPrintCommand(*Window(), a, r.ok, r.text)) return r;
  if (TResult r{}; Window() && RunLayoutCommand(*Window(), a, r.ok, r.text)) return r;
  if (c == "generate") {
    if (a.size() != 2) return {false, "usage: generate SEED"};
    RunDrivenGeneration(static_cast<std::uint32_t>(std::strtoul(a[1].c_str(), nullptr, 10)));
    if (!Window()) OpenSolutionWindow();
    return {true, "placed=" + std::to_string(Placed())};
  }
  if (c == "view") return View(a);
  if (c == "shot") {
    if (a.size() != 2 || !Window()) return {false, "usage: shot FILE"};
    TForm* shown = Window()->Parent() ? static_cast<TForm*>(MainForm) : Window();
    return shown->SaveScreenshot(a[1]) ? TResult{true, a[1]} : TResult{false, "cannot write " + a[1]};
  }
  if (c == "cells") return Cells(a);
  if (c == "drag") return Drag(a);
  if (c == "save") return Save(a);
  return {false, "unknown command " + c};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: solution_script PROJECT.DAT SCRIPT\n");
    return 2;
  }
  std::ifstream script(argv[2]);
  if (!script) {
    std::fprintf(stderr, "solution_script: cannot read %s\n", argv[2]);
    return 2;
  }
  RegisterSolutionWindow();
  RegisterPrinting();
  TMainForm* main = OpenProjectWithoutScreen(argv[1], "solution_script");
  if (!main) return 1;
  main->SetBounds(0, 0, 1600, 1200);
  main->Show();
  main->LayoutClick(main->SBLayout3);
  OpenSolutionWindow();
  int status = 0;
  for (std::string line; status == 0 && std::getline(script, line);) {
    std::istringstream words(line);
    TArgs args;
    for (std::string w; words >> w;) args.push_back(w);
    if (args.empty() || args[0][0] == '#') continue;
    const TResult result = Run(args);
    std::printf("%s %s\n", result.ok ? "ok" : "error", result.text.c_str());
    std::fflush(stdout);
    if (!result.ok) status = 1;
  }
  CloseProjectWithoutScreen(main);
  return status;
}
