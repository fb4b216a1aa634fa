/*
 * Turns the timetable print dialog's fields into a TPrintChoices and decides from it which rows
 * are printed. AskPrintChoices shows the dialog and, on OK, has ReadPrintChoices read it;
 * RowChosen then applies the filters to one row at a time.
 */
#include "printing/print_choices.h"

#include <cstdlib>
#include <memory>

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"

namespace {

double Number(const TEdit* edit, double fallback) {
  // The fallback is returned on failure whatever the parser left in value.
  double value = fallback;
  return ParseDouble(edit->Text(), value) ? value : fallback;
}

// Its leading digits; 0 without any.
int LeadingNumber(const std::string& text) { return std::atoi(text.c_str()); }

std::string TrimmedRight(std::string text, size_t limit) {
  // Cut before trimming, so blanks laid bare by the cut go too: "AB  CD" with limit 4 becomes
  // "AB".
  if (text.size() > limit) text.resize(limit);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

TPrintChoices ReadPrintChoices(const TFormSelecImprimir& d, bool withDepartment) {
  TPrintChoices c;
  c.PaperWidth = Number(d.EditAncho, c.PaperWidth);
  c.PaperLength = Number(d.EditAlto, c.PaperLength);
  c.MarginLeft = Number(d.EditMargenIzq, c.MarginLeft);
  c.MarginTop = Number(d.EditMargenSup, c.MarginTop);
  c.MarginRight = Number(d.EditMargenDer, c.MarginRight);
  c.MarginBottom = Number(d.EditMargenInf, c.MarginBottom);
  // 2.7 gives 2; 0 or a negative number gives 1.
  c.Columns = std::max(1, static_cast<int>(Number(d.EditColumnas, 1)));
  c.RangeFrom = LeadingNumber(d.EdDesde->Text());
  c.RangeTo = LeadingNumber(d.EdHasta->Text());
  const std::string list = TrimmedRight(d.EdAbrevHorarios->Text(), ChoiceListLength);
  // The outer commas let RowChosen match whole abbreviations: "A" is not found in ",1A,2B,".
  if (!list.empty()) c.List = "," + list + ",";
  if (withDepartment) c.Department = TrimmedRight(d.EdDepart->Text(), ChoiceDepartmentLength);
  c.CurrentOnly = d.CBHorActual->Checked();
  return c;
}

bool AskPrintChoices(TPrintChoices& choices, bool withDepartment) {
  auto dialog = std::make_unique<TFormSelecImprimir>(MainForm);
  FormSelecImprimir = dialog.get();
  TranslateForm(dialog.get());
  const bool confirmed = dialog->ShowModal() == mrOk;
  // After a cancel, choices stays as the caller passed it.
  if (confirmed) choices = ReadPrintChoices(*dialog, withDepartment);
  // FormSelecImprimir stays set until the dialog's destructor has run.
  dialog.reset();
  FormSelecImprimir = nullptr;
  return confirmed;
}

bool RowChosen(const TPrintChoices& c, int number, const std::string& abbrev, const std::string& department) {
  // From 3 to 0 is no range and falls through to the list; from 5 to 3 is one and chooses nothing.
  if (c.RangeFrom > 0 && c.RangeTo > 0) return number >= c.RangeFrom && number <= c.RangeTo;
  if (!c.List.empty()) return c.List.find("," + abbrev + ",") != std::string::npos;
  if (!c.Department.empty()) return SameIgnoringCase(department, c.Department);
  return true;
}

bool RefusePage(const char* key, const char* text) {
  ShowMessageBox(LookupText(key, text, TextBuffer), CaptionAttention, MB_OK | MB_ICONSTOP);
  return false;
}
