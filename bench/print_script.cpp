// print KIND [ABBREV|-] FILE: the page of that view in front, the print
// command as the menu runs it, the dialog's defaults (only the current
// timetable when an abbreviation is given), and the preview's pages saved
// through "Guardar" as PDF, CSV or text by the file's extension.
#include "bench/print_script.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/report_preview.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"

namespace {

int KindOf(const std::string& word) {
  const char* const words[] = {"teacher", "group", "room", "teachers", "groups", "rooms"};
  for (int k = 0; k < 6; ++k)
    if (word == words[k]) return k + 1;
  return 0;
}

}  // namespace

bool RunPrintCommand(TMarcoSoluc& w, const std::vector<std::string>& a, bool& ok, std::string& text) {
  if (a.empty() || a[0] != "print") return false;
  const int kind = a.size() >= 3 ? KindOf(a[1]) : 0;
  const bool current = a.size() == 4 && kind <= 3 && a[2] != "-";
  ok = false;
  if (kind == 0 || a.size() > 4) return text = "usage: print KIND [ABBREV|-] FILE", true;
  w.PageControl->SelectPage(w.ViewPage(kind));
  if (current && !w.ViewTable(kind)->Locate("ABREV", {TValue(Utf8ToCp1252(a[2]))}))
    return text = "no " + a[1] + " " + a[2], true;
  MainForm->PanelSBDatos->Hide();  // the solution window is in front
  MainForm->PanelSBSoluc->Show();
  const std::string file = std::filesystem::absolute(a.back()).string();
  int pages = 0;
  Application->OnModalShow = [&](TForm& form) {
    if (auto* dialog = dynamic_cast<TFormSelecImprimir*>(&form)) {
      dialog->CBHorActual->SetChecked(current);
      dialog->BOK->Click();
    } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
      const std::string caption = preview->LabelPagina->Caption();
      pages = std::atoi(caption.c_str() + caption.rfind('/') + 1);
      TDialogAnswer answer;
      answer.Text = Utf8ToCp1252(file);
      DialogAnswers.push_back(answer);
      preview->BGuardar->Click();
      preview->BCerrar->Click();
    }
  };
  const auto started = std::chrono::steady_clock::now();
  MainForm->FilePrint(MainForm);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Application->OnModalShow = nullptr;
  ok = pages > 0 && std::filesystem::exists(file);
  char figures[64];
  std::snprintf(figures, sizeof figures, " pages=%d seconds=%.2f", pages, seconds);
  text = a.back() + figures;
  return true;
}
