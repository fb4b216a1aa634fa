// print KIND [ABBREV|-] FILE, print PAGE FILE, dataprint TAB FILE ANSWER:
// the page in front, the print command as the menu runs it, every dialog
// at its defaults (only the current timetable when an abbreviation is
// given), and the preview's pages saved through "Guardar" as PDF, CSV or
// text by the file's extension.
#include "bench/print_script.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/list_script.h"
#include "dataentry/marco_datos.h"
#include "mainwindow/form_conf_imp.h"
#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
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

// The data window or the solution window in front, as the print command
// sees them.
void BringToFront(bool data) {
  MainForm->PanelSBSoluc->SetVisible(!data);
  MainForm->PanelSBDatos->SetVisible(data);
}

// "Imprimir" on the window in front; says how many pages the preview saved
// into path and how long it took. Nothing to print is no failure: an empty
// list prints no page.
bool PrintInFront(bool currentOnly, const std::string& path, std::string& text) {
  const std::string file = std::filesystem::absolute(path).string();
  std::filesystem::remove(file);
  int pages = 0;
  Application->OnModalShow = [&](TForm& form) {
    if (auto* dialog = dynamic_cast<TFormSelecImprimir*>(&form)) {
      dialog->CBHorActual->SetChecked(currentOnly);
      dialog->BOK->Click();
    } else if (auto* setUp = dynamic_cast<TFormConfImp*>(&form)) {
      setUp->BOK->Click();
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
  char figures[64];
  std::snprintf(figures, sizeof figures, " pages=%d seconds=%.2f", pages, seconds);
  text = path + figures + (pages ? "" : " (nothing printed)");
  return pages == 0 || std::filesystem::exists(file);
}

bool PrintView(TMarcoSoluc& w, const std::vector<std::string>& a, std::string& text) {
  const int kind = a.size() >= 3 ? KindOf(a[1]) : 0;
  const bool current = a.size() == 4 && kind <= 3 && a[2] != "-";
  if (kind == 0 || a.size() > 4) return text = "usage: print KIND [ABBREV|-] FILE, print PAGE FILE", false;
  BringToFront(false);
  w.PageControl->SelectPage(w.ViewPage(kind));
  if (current && !w.ViewTable(kind)->Locate("ABREV", {TValue(Utf8ToCp1252(a[2]))}))
    return text = "no " + a[1] + " " + a[2], false;
  return PrintInFront(current, a.back(), text);
}

bool PrintListPage(TMarcoSoluc& w, const std::vector<std::string>& a, std::string& text) {
  BringToFront(false);
  if (!ShowListPage(w, a[1])) return text = "no solution page named " + a[1], false;
  return PrintInFront(false, a[2], text);
}

bool PrintDataPage(const std::vector<std::string>& a, std::string& text) {
  if (a.size() != 4 || (a[3] != "si" && a[3] != "no")) return text = "usage: dataprint TAB FILE si|no", false;
  TMarcoDatos* window = DataEntryWindow();
  auto* page = window ? dynamic_cast<TTabSheet*>(window->FindComponent(a[1])) : nullptr;
  if (!page || page->PageControl() != window->PageControl) return text = "no data page named " + a[1], false;
  BringToFront(true);
  window->PageControl->SelectPage(page);
  if (window->PageControl->ActivePage() != page) return text = "the data page " + a[1] + " is not shown", false;
  Application->MessageBoxAnswers = {a[3] == "si" ? IDYES : IDNO};
  const bool printed = PrintInFront(false, a[2], text);
  Application->MessageBoxAnswers.clear();
  return printed;
}

}  // namespace

bool RunPrintCommand(TMarcoSoluc& w, const std::vector<std::string>& a, bool& ok, std::string& text) {
  if (a.empty()) return false;
  if (a[0] == "dataprint") {
    ok = PrintDataPage(a, text);
  } else if (a[0] == "print") {
    const bool listPage = a.size() == 3 && KindOf(a[1]) == 0;
    ok = listPage ? PrintListPage(w, a, text) : PrintView(w, a, text);
  } else {
    return false;
  }
  return true;
}
