// The overview printout as the print command runs it.
#include <memory>

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/reports/report.h"
#include "printing/form_horarios.h"
#include "printing/paper_fit.h"

namespace {

int OverviewKind(const std::string& page) {
  if (page == "TabProfes") return 4;
  if (page == "TabGrupos") return 5;
  if (page == "TabAulas") return 6;
  return 0;
}

}  // namespace

void PrintOverviewTimetables() {
  const int kind = MarcoSoluc ? OverviewKind(MarcoSoluc->ActivePageName()) : 0;
  TCellLayout* active = MarcoSoluc ? MarcoSoluc->CurrentLayout() : nullptr;
  // Only the three pages known to OverviewKind, with a layout in use, can be printed; otherwise
  // the command ends silently.
  if (kind == 0 || !active) return;
  const unsigned char inColour = active->InColour;
  TPrintChoices choices;
  // The department is read only for the teachers' page, kind 4.
  if (!AskPrintChoices(choices, kind == 4)) return;
  // Lets the closed dialog's area be repainted before the build starts.
  Application->ProcessMessages();
  auto form = std::make_unique<TFormHorarios>(MainForm, choices);
  form->SetView(kind);
  Screen->SetCursor(crHourGlass);
  const bool built = form->BuildOverviewLayout();
  Screen->SetCursor(crDefault);
  // A failed build skips the preview only; the layout's InColour is still put back below.
  if (built) PreviewWhatFits(*form->QR);
  active->InColour = inColour;
}
