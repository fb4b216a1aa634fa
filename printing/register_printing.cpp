#include "printing/register_printing.h"

#include "mainwindow/print_entries.h"
#include "printing/form_horario.h"
#include "printing/form_horarios.h"

void RegisterPrinting() {
  PrintEntries.PrintTimetables = PrintTimetables;
  PrintEntries.PrintOverviewTimetables = PrintOverviewTimetables;
}

void UnregisterPrinting() {
  PrintEntries.PrintTimetables = nullptr;
  PrintEntries.PrintOverviewTimetables = nullptr;
}
