#include "printing/register_printing.h"

#include "mainwindow/print_entries.h"
#include "printing/form_conex_print.h"
#include "printing/form_horario.h"
#include "printing/form_horarios.h"
#include "printing/form_listas.h"
#include "printing/form_listasb.h"
#include "printing/form_listasc.h"
#include "printing/form_listasd.h"
#include "printing/form_listase.h"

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
  PrintEntries.ConexPrint = Make<TFormConexPrint>;
  PrintEntries.Listasb = Make<TFormListasb>;
  PrintEntries.Listasc = Make<TFormListasc>;
  PrintEntries.Listasd = Make<TFormListasd>;
  PrintEntries.ListasE = Make<TFormListasE>;
}

void UnregisterPrinting() { PrintEntries = TPrintEntries(); }
