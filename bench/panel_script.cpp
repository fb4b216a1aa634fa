/*
 * Works the session information panel from script words as a user would, by typing into its fields
 * and clicking its buttons, and reports what the panel and the model hold afterwards. The click
 * command goes to a cell and clicks it; the other commands act on whatever panel SessionPanel()
 * returns and fail when there is none. Each command gives back a TScriptResult, which
 * RunPanelCommand hands to its caller as ok and text. Dialogs that would wait for a user are
 * answered through hooks set just for the one button click.
 */
#include "bench/panel_script.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "bench/cell_command_script.h"
#include "bench/generation_driver.h"
#include "kernel/model.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "solution/manual_placement.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"

namespace {

using TArgs = std::vector<std::string>;

// When ok is false, text is the error or usage message; otherwise it is the report of the command.
struct TScriptResult {
  bool ok;
  std::string text;
};

// "-" stands for an empty text.
std::string Given(const std::string& word) { return word == "-" ? "" : Utf8ToCp1252(word); }

// Each part passes through Given, so "-" makes an empty part. An empty part at the very end is
// dropped by getline: "A,B," gives two parts, "A,B,-" gives three.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(Given(part));
  return parts;
}

// Types text into the edit as the user does, over what it holds.
void Type(TEdit* edit, const std::string& text) {
  while (!edit->Text().empty()) edit->TypeChar('\b');
  // The text is already in code page 1252, one byte a character, so an accented letter is typed by
  // a single call.
  for (char c : text) edit->TypeChar(c);
}

// Questions and reports answer `answer`; a generation run after a 6 is
// driven.
void Answering(int answer, const std::function<void()>& command) {
  // The hooks must be in place before the command runs, because its dialogs open inside that call.
  // They are removed afterwards so that later commands do not inherit this answer.
  PlacementReportDialog = [answer](const TPlacementReport&) { return answer; };
  Application->MessageBoxAnswers.assign(20, answer);
  Application->OnModalShow = [](TForm& form) { DriveGenerationWindow(form); };
  command();
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();
  PlacementReportDialog = nullptr;
}

// ShownSession may lie outside 0..LastSession; Start is then given as -1 instead of being read
// from Sessions.
std::string State(const TFormInfoSesion& p) {
  const int session = p.ShownSession;
  return "session=" + std::to_string(session) +
         " start=" + std::to_string(session >= 0 && session <= LastSession ? Sessions[session].Start : -1) +
         " freetext=" + std::to_string(PanelFreeText) + " selected=" + std::to_string(SelectedSession) +
         " page=" + Cp1252ToUtf8(p.PageControl->ActivePage()->Caption());
}

TScriptResult Click(TMarcoSoluc& w, const TArgs& a) {
  if (a.size() != 5) return {false, "usage: click KIND ABBREV DAY HOUR"};
  const std::string error = GoToCell(w, a);
  if (!error.empty()) return {false, error};
  const TRect r = w.ActiveGrid->CellRect(w.ActiveGrid->Col(), w.ActiveGrid->Row());
  // Aims three pixels inside the cell, near the bottom edge when CurrentHalf is set and near the
  // top edge otherwise: a cell from 100 to 120 is hit at 117 or at 103.
  const int y = w.Layout->CurrentHalf ? r.Bottom - 3 : r.Top + 3;
  DispatchMouse(w.ActiveGrid, maDown, r.Left + 3, y);
  DispatchMouse(w.ActiveGrid, maUp, r.Left + 3, y);
  // Asked for only after the click, since the click may be what brings the panel up.
  TFormInfoSesion* p = SessionPanel();
  return p ? TScriptResult{true, State(*p)} : TScriptResult{false, "no panel"};
}

TScriptResult Labels(TFormInfoSesion& p, const TArgs& a) {
  if (a.size() != 2) return {false, "usage: panel FILE"};
  std::ofstream out(a[1]);
  if (!out) return {false, "cannot write " + a[1]};
  // One line for each label, its component name and its caption in UTF-8 with a tab between them.
  for (TControl* c : std::initializer_list<TControl*>{p.labNomAsg, p.labProf, p.labGrup, p.labAula, p.labConex,
                                                      p.labConexFlex, p.labses, p.labdh, p.labHoras, p.LSesEditada})
    out << c->Name << '\t' << Cp1252ToUtf8(c->Caption()) << '\n';
  return {true, a[1]};
}

TScriptResult Reassign(TFormInfoSesion& p, const TArgs& a) {
  if (a.size() != 5) return {false, "usage: reassign TEACHER GROUP ROOM ANSWER"};
  Type(p.wwDBLookupComboDlgProfesLib->Edit(), Given(a[1]));
  Type(p.wwDBLookupComboDlgGruposLib->Edit(), Given(a[2]));
  Type(p.wwDBLookupComboDlgAulasLib->Edit(), Given(a[3]));
  Answering(std::atoi(a[4].c_str()), [&] { p.BPoner->Click(); });
  // Read after the click, so the figures belong to the session the panel shows now. Without a real
  // session all three are -1.
  const int s = p.ShownSession;
  const bool real = s >= 0 && s <= LastSession;
  return {true, State(p) + " reassigned=" + std::to_string(real ? Sessions[s].ReassignedTeacher : -1) + "," +
                    std::to_string(real ? Sessions[s].ReassignedGroup : -1) + "," +
                    std::to_string(real ? Sessions[s].ReassignedRoom : -1)};
}

// Overload for the split command, told apart from the text splitter above by its argument. It
// queues no dialog answers.
TScriptResult Split(TFormInfoSesion& p) {
  p.BDisgregar->Click();
  const int s = p.ShownSession;
  return {true, State(p) + " units=" + std::to_string(s >= 0 && s <= LastSession ? Sessions[s].UnitCount : 0)};
}

TScriptResult FreeText(TFormInfoSesion& p, const TArgs& a) {
  if (a.size() != 4) return {false, "usage: freetext TEACHER,GROUP,ROOM LINE|LINE|... ANSWER"};
  const std::vector<std::string> targets = Split(a[1], ',');
  const std::vector<std::string> lines = Split(a[2], '|');
  // All three targets must be written, with "-" for one left empty.
  if (targets.size() != 3 || lines.size() > 5) return {false, "three targets and at most five lines"};
  p.PageControl->SelectPage(p.TabTextoLibre);
  // All five lines are set, the ones not given to empty, so no text of an earlier entry stays
  // behind.
  for (std::size_t i = 0; i < 5; ++i) p.DBLookupComboDlgTexto[i]->SetText(i < lines.size() ? lines[i] : "");
  TLookupComboDlg* fields[] = {p.wwDBLookupComboDlgProfesTexto, p.wwDBLookupComboDlgGruposTexto,
                               p.wwDBLookupComboDlgAulasTexto};
  for (int k = 0; k < 3; ++k) Type(fields[k]->Edit(), targets[k]);
  // MessageBoxes keeps the boxes of earlier commands too, so the number before the click is
  // subtracted to count just the new ones.
  const std::size_t shown = Application->MessageBoxes.size();
  Answering(std::atoi(a[3].c_str()), [&] { p.BPonerTexto->Click(); });
  const int f = PanelFreeText;
  const bool real = f >= 0 && f < FreeTextCapacity;
  return {true, State(p) + " slot=" + std::to_string(real ? FreeTexts[f].Slot : -1) +
                    " messages=" + std::to_string(Application->MessageBoxes.size() - shown)};
}

}  // namespace

bool RunPanelCommand(TMarcoSoluc& w, const TArgs& a, bool& ok, std::string& text) {
  static const char* const commands[] = {"click", "panel", "reassign", "split", "freetext"};
  // Needs at least one word in a. An unknown word returns here, before ok and text are touched,
  // and the last branch below can therefore only be freetext.
  if (std::find(std::begin(commands), std::end(commands), a[0]) == std::end(commands)) return false;
  TScriptResult result{false, "no panel: click a cell first"};
  TFormInfoSesion* p = SessionPanel();
  if (a[0] == "click")
    result = Click(w, a);
  else if (p && a[0] == "panel")
    result = Labels(*p, a);
  else if (p && a[0] == "reassign")
    result = Reassign(*p, a);
  else if (p && a[0] == "split")
    result = Split(*p);
  else if (p)
    result = FreeText(*p, a);
  ok = result.ok;
  text = result.text;
  return true;
}
