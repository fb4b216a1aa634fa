// The single-timetables printout as the print command runs it.
#include <memory>

#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/reports/report.h"
#include "printing/form_horario.h"
#include "printing/paper_fit.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"
#include "mainwindow/main_form.h"

void PrintTimetables() {
  TMarcoSoluc* window = ActiveSolutionWindow();
  const int kind = window ? window->PageViewKind(window->PageControl->ActivePage()) : 0;
  // Kinds 1, 2 and 3 are teachers, groups and rooms, as the choice of the shared table below
  // shows.
  if (kind < 1 || kind > 3 || !window->Layout) return;
  TCellLayout* active = window->Layout;
  const unsigned char inColour = active->InColour;
  TPrintChoices choices;
  if (!AskPrintChoices(choices, kind == 1)) return;
  Application->ProcessMessages();
  auto form = std::make_unique<TFormHorario>(MainForm, choices);
  TTable* own = window->ViewTable(kind);
  // The window's own table gives the abbreviation of the current record, the shared table the
  // index to sort by. A closed own table gives an empty abbreviation, and no DataMod an empty
  // index name.
  const std::string current = own->Active() ? own->FieldByName("ABREV")->AsString() : "";
  TTable* shared = !DataMod ? nullptr : kind == 1 ? DataMod->TablaProf : kind == 2 ? DataMod->TablaGrup : DataMod->TablaAula;
  form->SetView(kind, shared ? shared->IndexName() : "", current);
  Screen->SetCursor(crHourGlass);
  const bool built = form->BuildTimetableLayout();
  Screen->SetCursor(crDefault);
  if (built)
    PreviewWhatFits(*form->QR, form->LeftOutDays(), "SDiasNoCaben",
                    "No caben en el ancho de la hoja y no se imprimen: %s.\\n"
                    "Elija una hoja mayor o apaisada, o celdas más estrechas en \"Conf. celda\".");
  // Put back whether or not the build succeeded, so a change made to the layout's InColour while
  // printing does not outlast the command.
  active->InColour = inColour;
  form->Tabla->Close();
}
