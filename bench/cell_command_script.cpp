/*
 * Runs one command of the cell menu from a line of words and describes the result as text. The
 * word picks a handler of the solution window, GoToCell puts the cursor on the cell, and the
 * handler then acts on that cell as it finds it in the window. The cell's session is read before
 * and after, so the text shows what changed.
 */
#include "bench/cell_command_script.h"

#include <cstdlib>
#include <map>

#include "kernel/model.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/manual_placement.h"
#include "solution/selection.h"
#include "solution/window/marco_soluc.h"

namespace {

using THandler = void (TMarcoSoluc::*)(TComponent*);

const std::map<std::string, THandler>& Commands() {
  static const std::map<std::string, THandler> commands = {
      {"fix", &TMarcoSoluc::MFijarClick},       {"mark", &TMarcoSoluc::MMarcarClick},
      {"fixrow", &TMarcoSoluc::MFijartodoClick}, {"markrow", &TMarcoSoluc::MMarcartodoClick},
      {"fixall", &TMarcoSoluc::MFijarhorarioClick}, {"copy", &TMarcoSoluc::MCopiarClick},
      {"cut", &TMarcoSoluc::MQuitarClick},      {"paste", &TMarcoSoluc::MPonerClick}};
  return commands;
}

}  // namespace

// Reads a[1] to a[4] without checking the size, so the caller must pass at least five words. The
// page is selected before the row is looked up, as the lookup uses that view's table.
std::string GoToCell(TMarcoSoluc& w, const std::vector<std::string>& a) {
  const char* const kinds[] = {"teacher", "group", "room"};
  int kind = 0;
  for (int k = 0; k < 3; ++k)
    if (a[1] == kinds[k]) kind = k + 1;
  if (kind == 0) return "KIND is teacher, group or room";
  w.PageControl->SelectPage(w.ViewPage(kind));
  if (!w.ViewTable(kind)->Locate("ABREV", {TValue(Utf8ToCp1252(a[2]))})) return "no " + a[1] + " " + a[2];
  const int day = std::atoi(a[3].c_str());
  const double hour = std::atof(a[4].c_str());
  const int whole = static_cast<int>(hour);
  // Days are the columns from 1 on, and rows count from the first hour shown: with FirstHour 8,
  // hour 10 is row 3.
  if (day < 1 || day > DayCount || !w.ActiveGrid->MoveTo(day, whole - w.Layout->FirstHour + 1))
    return "no cell " + a[3] + " " + a[4];
  // "3.5" gives whole 3 and half 1.
  w.Layout->CurrentHalf = hour - whole >= 0.5 ? 1 : 0;
  return "";
}

namespace {

std::string Flags(int session) {
  return session < 0 ? "none" : std::to_string(Sessions[session].Flags);
}

}  // namespace

// Once the word is known the result is true even on a failure: ok stays false and text holds the
// error.
bool RunCellCommand(TMarcoSoluc& w, const std::vector<std::string>& a, bool& ok, std::string& text) {
  const auto command = Commands().find(a[0]);
  if (command == Commands().end()) return false;
  ok = false;
  if (a.size() != 5 && !(a[0] == "paste" && a.size() == 6)) {
    text = "usage: " + a[0] + " KIND ABBREV DAY HOUR" + (a[0] == "paste" ? " [ANSWER]" : "");
    return true;
  }
  text = GoToCell(w, a);
  if (!text.empty()) return true;
  int day = 0, half = 0, row = 0;
  const int session = w.CurrentCell(day, half, row) ? CellSession(w.Rows, row, day, half) : -1;
  const int answer = a.size() == 6 ? std::atoi(a[5].c_str()) : 1;
  // Answers the report in place of a user. It must be set before the handler runs, and is cleared
  // afterwards so that this answer does not serve a later paste.
  PlacementReportDialog = [answer](const TPlacementReport&) { return answer; };
  (w.*command->second)(nullptr);
  PlacementReportDialog = nullptr;
  // Looked up again, since a cut or a paste may have changed which session the cell holds.
  const int after = w.CurrentCell(day, half, row) ? CellSession(w.Rows, row, day, half) : -1;
  ok = true;
  text = "cell=" + std::to_string(after) + " flags=" + Flags(after) + " before=" + std::to_string(session) +
         " selected=" + std::to_string(SelectedSession) + " freetext=" + std::to_string(SelectedFreeText) +
         " position=" + Cp1252ToUtf8(DescPosition);
  return true;
}
