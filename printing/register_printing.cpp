#include "printing/register_printing.h"

#include "mainwindow/print_entries.h"
#include "printing/form_horario.h"
#include "printing/form_horarios.h"
#include "printing/form_listas.h"

namespace {

template <class TReportForm>
std::unique_ptr<TPrintForm> Make(TComponent* owner) {
  return std::make_unique<TReportForm>(owner);
}

}  // namespace

void RegisterPrinting() {
  PrintEntries.PrintTimetables = PrintTimetables;
  PrintEntries.PrintOverviewTimetables = PrintOverviewTimetables;
  PrintEntries.Listas = Make<TFormListas>;
}

void UnregisterPrinting() {
  PrintEntries = TPrintEntries();
}
