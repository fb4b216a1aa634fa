// The incidents window's print button reaches the print command, which
// prints the incidents while that window is in front.
#include <gtest/gtest.h>

#include "generation/window/form_incidencias.h"
#include "generation/window/run_generation.h"
#include "mainwindow/print_entries.h"
#include "printout_fixture.h"

namespace {

using IncidentsPrintTest = PrintoutTest;

TEST_F(IncidentsPrintTest, ThePrintButtonPrintsTheIncidentsOverTheTimetableInFront) {
  std::vector<std::string> made;
  // Stands in for the real listing and notes which form is active when it is asked for; an empty
  // name would mean none.
  PrintEntries.Listas = [&](TComponent* owner) {
    made.push_back(Screen->ActiveForm() ? Screen->ActiveForm()->Name : "");
    return std::make_unique<TPrintForm>(owner);
  };
  ShowView(1);
  main->PanelSBDatos->Hide();
  main->PanelSBSoluc->Show();
  TFormIncidencias window(main.get());
  FormIncidencias = &window;
  Application->OnModalShow = [&](TForm& form) {
    // The click has to come from inside the modal loop, while the window is in front.
    if (&form == &window) window.BImprimir->Click();
  };
  window.ShowModal();
  FormIncidencias = nullptr;
  // The entry captures a local variable by reference, so it must not outlive this test.
  PrintEntries.Listas = nullptr;
  EXPECT_EQ(made, std::vector<std::string>{"FormIncidencias"});
  // The incidents go straight to printing, without the dialog that selects what to print.
  EXPECT_EQ(std::count(Application->ModalForms.begin(), Application->ModalForms.end(), "FormSelecImprimir"), 0);
}

}  // namespace
