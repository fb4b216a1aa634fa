/*
 * Drives two dialogs of the main window from a script: copying timetables to the clipboard and
 * arranging the items of a timetable cell. Both commands first select the page of the wanted view
 * kind, then set a modal hook that fills in the dialog and presses OK, call the main window's
 * handler and remove the hook. The hooks refer to locals, so they must be cleared before the
 * function returns.
 */
#include "bench/layout_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "kernel/field_text.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp1252.h"
#include "solution/window/form_conf_celda.h"
#include "solution/window/marco_soluc.h"

namespace {

using TArgs = std::vector<std::string>;

// "teacher", "group", "room" give 1..3, the plurals 4..6; 0 otherwise.
int ViewKindOf(const std::string& word) {
  const char* const words[] = {"teacher", "group", "room", "teachers", "groups", "rooms"};
  for (int k = 0; k < 6; ++k)
    if (word == words[k]) return k + 1;
  return 0;
}

// A lone "-" stands for an empty field, so the words after it keep their positions.
std::string Given(const std::string& word) { return word == "-" ? "" : Utf8ToCp1252(word); }

// clip KIND FROM TO ABBREVS FLAGS FILE; FLAGS of A (current only), I, D,
// H, M (identifier, days, hours, marks), "-" none.
bool Clip(TMarcoSoluc& w, const TArgs& a, std::string& text) {
  // A wrong number of words gives kind 0 too, so one test covers both mistakes.
  const int kind = a.size() == 7 ? ViewKindOf(a[1]) : 0;
  if (kind == 0) return text = "usage: clip KIND FROM TO ABBREVS FLAGS FILE", false;
  w.PageControl->SelectPage(w.ViewPage(kind));
  const std::string flags = a[5];
  Application->OnModalShow = [&](TForm& form) {
    auto& f = dynamic_cast<TFormSelecClip&>(form);
    f.CBMarcas->SetChecked(flags.find('M') != std::string::npos);
    f.CBHorActual->SetChecked(flags.find('A') != std::string::npos);
    f.CBIdent->SetChecked(flags.find('I') != std::string::npos);
    f.CBDias->SetChecked(flags.find('D') != std::string::npos);
    f.CBHoras->SetChecked(flags.find('H') != std::string::npos);
    f.EdDesde->SetText(Given(a[2]));
    f.EdHasta->SetText(Given(a[3]));
    f.EdAbrevHorarios->SetText(Given(a[4]));
    f.BOK->Click();
  };
  MainForm->SpeedButtonCopiaClipClick(MainForm);
  Application->OnModalShow = nullptr;
  const std::string bytes = ClipboardText();
  // Binary mode keeps the clipboard's bytes and line ends unchanged.
  std::ofstream out(a[6], std::ios::binary);
  out << bytes;
  // Testing after the write also catches a file that could not be opened.
  if (!out) return text = "cannot write " + a[6], false;
  return text = std::to_string(bytes.size()) + " bytes", true;
}

// layout KIND CODES: the editor's items removed, then one placed for each
// code (comma-separated) from left to right; OK.
bool Layout(TMarcoSoluc& w, const TArgs& a, std::string& text) {
  const int kind = a.size() == 3 ? ViewKindOf(a[1]) : 0;
  if (kind == 0) return text = "usage: layout KIND CODES", false;
  w.PageControl->SelectPage(w.ViewPage(kind));
  std::vector<int> kinds;
  std::istringstream in(a[2]);
  for (std::string code; std::getline(in, code, ',');) {
    // Item kinds count from 1 and a null entry ends them. All codes are looked up before the
    // dialog opens, so an unknown one leaves the cell layout as it was.
    int k = 1;
    while (CellItemKind(k) && code != CellItemKind(k)->Code) ++k;
    if (!CellItemKind(k)) return text = "no item " + code, false;
    kinds.push_back(k);
  }
  Application->OnModalShow = [&](TForm& form) {
    auto& e = dynamic_cast<TFormConfCelda&>(form);
    // The delete button works on the item selected in SizeControl1, so each visible item is made
    // the target first.
    for (TStaticText* item : e.Elements)
      if (item->Visible() && e.SizeControl1->SetTarget(item)) e.BBorrar->Click();
    // Each item goes 4 to the right of the furthest edge so far: one at 2 that is 30 wide puts the
    // next at 36.
    int x = 2;
    for (int k : kinds) {
      // The button chooses the kind of item, and the press and release on the panel place it at x.
      dynamic_cast<TControl*>(e.FindComponent(CellItemKind(k)->Button))->Click();
      DispatchMouse(e.PanelCelda, maDown, x, 2);
      DispatchMouse(e.PanelCelda, maUp, x, 2);
      for (TStaticText* item : e.Elements)
        if (item->Visible()) x = std::max(x, item->Left() + item->Width() + 4);
    }
    e.BOK->Click();
  };
  MainForm->ConfigurarceldaClick(MainForm);
  Application->OnModalShow = nullptr;
  // The codes are read back from the view's layout, so the reply shows what took effect and not
  // what was asked for.
  text.clear();
  for (const auto& code : w.Layout->ItemCodes) text += std::string(text.empty() ? "" : ",") + code;
  return true;
}

}  // namespace

bool RunLayoutCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text) {
  if (args.empty() || (args[0] != "clip" && args[0] != "layout")) return false;
  ok = args[0] == "clip" ? Clip(w, args, text) : Layout(w, args, text);
  return true;
}
