// The session search dialog on the sample school: its list titles, the
// type field that takes only G or B, and how it looks.
#include <gtest/gtest.h>

#include <utility>

#include "platform/forms/application.h"
#include "solution/window/form_buscar_sesion.h"
#include "solution_window_fixture.h"

namespace {

using SearchDialogTest = SolutionWindowTest;

TEST_F(SearchDialogTest, TheListsAreTitledAndTheTypeTakesOnlyGOrB) {
  OpenGeneratedSample();
  TFormBuscarSesion f(main.get());
  main->TranslateForm(&f);
  EXPECT_EQ(f.wwDBLookupComboDlgNomAsg->SearchDialogCaption, "Lista de nombres de asignaturas");
  EXPECT_EQ(f.wwDBLookupComboDlgGrupos->SearchDialogCaption, "Lista de grupos");
  EXPECT_EQ(f.wwDBLookupComboDlgProfes->SearchDialogCaption, "Lista de profesores");
  EXPECT_EQ(f.wwDBLookupComboDlgAulas->SearchDialogCaption, "Lista de aulas");
  EXPECT_FALSE(f.wwDBLookupComboDlgGrupos->Values().empty());
  // What the field keeps of a text typed into it.
  const std::pair<const char*, const char*> typed[] = {{"b", "B"}, {"G", "G"}, {"x", ""}, {"GB", "B"}, {"B1", ""}};
  for (const auto& [text, kept] : typed) {
    f.wwDBComboBoxTipo->SetText(text);
    f.wwDBComboBoxTipo->OnChange(f.wwDBComboBoxTipo);
    EXPECT_EQ(f.wwDBComboBoxTipo->Text(), kept) << text;
  }
  EXPECT_EQ(f.wwDBComboBoxTipo->Items().Count(), 2);
}

TEST_F(SearchDialogTest, Screenshot) {
  OpenGeneratedSample();
  TFormBuscarSesion f(main.get());
  f.wwDBLookupComboDlgNomAsg->SetText("MAT");
  f.wwDBLookupComboDlgGrupos->SetText("1EA");
  f.EdSesion->SetText("2");
  f.wwDBComboBoxTipo->SetText("G");
  f.Show();
  EXPECT_TRUE(f.SaveScreenshot(Screenshots() + "/TFormBuscarSesion.png"));
}

}  // namespace
