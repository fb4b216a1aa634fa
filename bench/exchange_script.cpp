/*
 * Plays the permutation and exchange commands of the solution window and reports their effect.
 * Each command goes through Answering, which installs the replies and the modal hook, runs the
 * menu handler and takes them away again. The result text comes from the model itself, by
 * comparing the starts and teachers of the sessions before and after, so it shows what really
 * moved.
 */
#include "bench/exchange_script.h"

#include <cstdlib>
#include <functional>

#include "bench/generation_driver.h"
#include "generation/window/form_intercambiar.h"
#include "kernel/model.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "solution/manual_placement.h"
#include "solution/window/marco_soluc.h"

namespace {

using TArgs = std::vector<std::string>;

struct TScriptResult {
  bool ok;
  std::string text;
};

// The modal results with which the script closes the two forms. Equal numbers do not clash, since
// MarkResult and PermuteResult go to FormPermutar, the other two to FormIntercambiar.
constexpr int MarkResult = 6, PermuteResult = 1, CellsResult = 1, TeachersResult = 6;

// Day and hour of the script (from 1) as the grid's cursor on that cell of
// a single view.
bool Press(TMarcoSoluc& w, const std::string& day, const std::string& hour) {
  const int d = std::atoi(day.c_str()), h = std::atoi(hour.c_str());
  // Text that is no number reads as 0, which the day test refuses. The hour must lie within the
  // hours the layout shows.
  if (w.ViewKind > 3 || d < 1 || d > DayCount || h < w.Layout->FirstHour || h > w.Layout->LastHour) return false;
  // Grid rows count from the first hour shown: with FirstHour 2, hour 4 is row 3.
  w.ActiveGrid->MoveTo(d, h - w.Layout->FirstHour + 1);
  return true;
}

// The forms of the command play as play says; a generation run after a 6
// is driven; questions and reports answer `answer`.
void Answering(int answer, const std::function<void(TForm&)>& play, const std::function<void()>& command) {
  PlacementReportDialog = [answer](const TPlacementReport&) { return answer; };
  // Twenty equal answers are queued because a command may ask several times; those left over are
  // cleared below so that they cannot answer a later command.
  Application->MessageBoxAnswers.assign(20, answer);
  // Forms other than the two of these commands go to DriveGenerationWindow, which ignores whatever
  // is not the generation window. The hook holds play by reference and so must be removed before
  // returning.
  Application->OnModalShow = [&](TForm& form) {
    if (form.Name == "FormPermutar" || form.Name == "FormIntercambiar")
      play(form);
    else
      DriveGenerationWindow(form);
  };
  command();
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();
  PlacementReportDialog = nullptr;
}

std::string Starts(const std::vector<int>& sessions) {
  std::string text;
  for (int s : sessions) text += " " + std::to_string(s) + "@" + std::to_string(Sessions[s].Start);
  return text;
}

// Sessions whose start (or teacher) differs from the snapshot.
std::vector<std::pair<int, int>> Snapshot() {
  // The position in the list is the session number, which Changes relies on.
  std::vector<std::pair<int, int>> all;
  for (int s = 0; s <= LastSession; ++s) all.emplace_back(Sessions[s].Start, Sessions[s].Teacher);
  return all;
}

// A session that both moved and changed teacher counts in both figures.
std::string Changes(const std::vector<std::pair<int, int>>& before) {
  int moved = 0, taught = 0;
  for (size_t s = 0; s < before.size(); ++s) {
    moved += Sessions[s].Start != before[s].first;
    taught += Sessions[s].Teacher != before[s].second;
  }
  return "moved=" + std::to_string(moved) + " newteacher=" + std::to_string(taught);
}

int Placed() {
  // Counts sessions that have a start and whose assignment number is within the table's capacity.
  int placed = 0;
  for (int s = 0; s <= LastSession; ++s)
    placed += Sessions[s].Assignment >= 0 && Sessions[s].Assignment < AssignmentCapacity && Sessions[s].Start >= 0;
  return placed;
}

TScriptResult Permute(TMarcoSoluc& w, const TArgs& a) {
  // The command word, two numbers per cell and the answer make an even count, and two cells are
  // the least: permute 1 1 2 3 0 has six words.
  if (a.size() < 6 || a.size() % 2 != 0) return {false, "usage: permute DAY HOUR DAY HOUR ... ANSWER"};
  const int answer = std::atoi(a.back().c_str());
  std::vector<int> marked;
  // The bound k + 1 keeps the closing answer from being read as a day. Each cell is marked by
  // opening the form anew and closing it with MarkResult.
  for (size_t k = 1; k + 1 < a.size(); k += 2) {
    if (!Press(w, a[k], a[k + 1])) return {false, "no cell " + a[k] + " " + a[k + 1]};
    Answering(answer, [](TForm& f) { f.SetModalResult(MarkResult); }, [&] { w.MPermutarClick(nullptr); });
  }
  // Read before the final run, so that both halves of the report name the same sessions. The list
  // is taken from entry 1 up to the first negative session.
  for (int i = 1; i < PermutationListSize && PermutationList[i].Session >= 0; ++i)
    marked.push_back(PermutationList[i].Session);
  const std::string before = Starts(marked);
  Answering(answer, [](TForm& f) { f.SetModalResult(PermuteResult); }, [&] { w.MPermutarClick(nullptr); });
  return {true, "marked" + before + " now" + Starts(marked) + " placed=" + std::to_string(Placed())};
}

TScriptResult ExchangeCellsCommand(TMarcoSoluc& w, const TArgs& a) {
  if (a.size() != 9) return {false, "usage: exchange-cells DAY1 HOUR1 DAY2 HOUR2 TEACHER GROUP ROOM ANSWER"};
  const auto before = Snapshot();
  Answering(
      std::atoi(a[8].c_str()),
      [&](TForm& form) {
        // Answering hands FormPermutar to play as well; the cast holds because this command opens
        // FormIntercambiar.
        auto& f = static_cast<TFormIntercambiar&>(form);
        TSpinEdit* spins[] = {f.EdDia1, f.EdHora1, f.EdDia2, f.EdHora2};
        for (int k = 0; k < 4; ++k) spins[k]->SetValue(std::atoi(a[1 + k].c_str()));
        f.wwDBLookupComboDlgProfes->SetText(Utf8ToCp1252(a[5]));
        f.wwDBLookupComboDlgGrupos->SetText(Utf8ToCp1252(a[6]));
        f.wwDBLookupComboDlgAulas->SetText(Utf8ToCp1252(a[7]));
        f.SetModalResult(CellsResult);
      },
      [&] { w.MIntercambiarClick(nullptr); });
  return {true, Changes(before) + " placed=" + std::to_string(Placed())};
}

TScriptResult ExchangeTeachersCommand(TMarcoSoluc& w, const TArgs& a) {
  if (a.size() != 8) return {false, "usage: exchange-teachers SUBJECT GROUP TEACHER SUBJECT GROUP TEACHER ANSWER"};
  // Emptied first, because any message found afterwards is taken as this command's refusal.
  Application->MessageBoxes.clear();
  const auto before = Snapshot();
  Answering(
      std::atoi(a[7].c_str()),
      [&](TForm& form) {
        auto& f = static_cast<TFormIntercambiar&>(form);
        // The fields stand in the order of the script's words: subject, group and teacher, twice.
        TLookupComboDlg* fields[] = {f.wwDBLookupComboDlgNomAsg1, f.wwDBLookupComboDlgGrupos1,
                                     f.wwDBLookupComboDlgProfes1, f.wwDBLookupComboDlgNomAsg2,
                                     f.wwDBLookupComboDlgGrupos2, f.wwDBLookupComboDlgProfes2};
        for (int k = 0; k < 6; ++k) fields[k]->SetText(Utf8ToCp1252(a[1 + k]));
        f.SetModalResult(TeachersResult);
      },
      [&] { w.MIntercambiarClick(nullptr); });
  if (!Application->MessageBoxes.empty()) return {false, Application->MessageBoxes.back().Text};
  return {true, Changes(before) + " placed=" + std::to_string(Placed())};
}

}  // namespace

// Reads args[0] at once, so the caller must pass at least the command word.
bool RunExchangeCommand(TMarcoSoluc& w, const TArgs& args, bool& ok, std::string& text) {
  TScriptResult result;
  if (args[0] == "permute")
    result = Permute(w, args);
  else if (args[0] == "exchange-cells")
    result = ExchangeCellsCommand(w, args);
  else if (args[0] == "exchange-teachers")
    result = ExchangeTeachersCommand(w, args);
  else
    return false;
  ok = result.ok;
  text = result.text;
  return true;
}
