/*
 * Holds small building steps for report forms: component names, layout fonts, run-time labels and
 * page set-up. SetUpPage has to run before PageHasRoom, which judges the paper and margins then in
 * force.
 */
#include "printing/report_parts.h"

#include <cstdio>

#include "mainwindow/main_form.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/print_choices.h"

std::string NumberedName(const char* format, int a, int b, int c) {
  char name[40];
  // Longer names are cut to 39 characters; numbers the format does not use are ignored, so
  // "Titulo%d" with 3 gives "Titulo3".
  std::snprintf(name, sizeof name, format, a, b, c);
  return name;
}

TFont LayoutFont(int layout, int item) { return MainForm ? MainForm->CellLayoutFont(layout, item) : TFont(); }

TReportLabel* NewRunTimeLabel(TComponent* owner, TReportBand* band, const std::string& name, double left,
                              double top, double width, double height) {
  auto* label = new TReportLabel(owner);
  label->Name = name;
  label->SetParent(band);
  label->SetBounds(left, top, width, height);
  label->AutoSize = false;
  label->AutoStretch = false;
  label->WordWrap = false;
  label->Transparent = true;
  label->Alignment = taLeftJustify;
  return label;
}

void SetUpPage(TReport& report, const TPrintChoices& choices) {
  // Units first: the sizes that follow are read as millimetres.
  report.SetUnits(ruMillimetres);
  report.SetPageWidth(choices.PaperWidth);
  report.SetPageLength(choices.PaperLength);
  report.SetTopMargin(choices.MarginTop);
  report.SetLeftMargin(choices.MarginLeft);
  report.SetBottomMargin(choices.MarginBottom);
  report.SetRightMargin(choices.MarginRight);
}

bool PageHasRoom(const TReport& report) {
  // A length of 297 with margins of 10 leaves 297 - 10 - 10 = 277; exactly 0 is refused.
  if (report.PrintableWidth() > 0 && report.PageLength() - report.TopMargin() - report.BottomMargin() > 0)
    return true;
  return RefusePage("SPaginaSinSitio", "La página no deja sitio para imprimir: revise el tamaño y los márgenes.");
}
