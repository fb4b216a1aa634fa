// The session search dialog on the sample school: its list titles, the
// type field that takes only G or B, and how it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kernel/field_text.h"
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

// The group list shows each group's level, course and letter beside it;
// the dialog is FormBuscarSesion while it exists.
TEST_F(SearchDialogTest, TheGroupListShowsLevelCourseAndLetter) {
  OpenGeneratedSample();
  {
    TFormBuscarSesion f(main.get());
    EXPECT_EQ(FormBuscarSesion, &f);
    const std::vector<std::string> groups = f.wwDBLookupComboDlgGrupos->Values();
    const std::vector<std::string> details = f.wwDBLookupComboDlgGrupos->Details();
    ASSERT_FALSE(groups.empty());
    ASSERT_EQ(details.size(), groups.size());
    TEntityRec* g = std::find_if(Groups, Groups + GroupCount, [&](const TEntityRec& e) {
      return FieldText(e.Abbrev).c_str() == groups[0];
    });
    ASSERT_NE(g, Groups + GroupCount);
    EXPECT_EQ(details[0], std::string(FieldText<6>(g->Level(), 6).c_str()) + "  " + FieldText<4>(g->Course(), 4).c_str() +
                              "  " + FieldText<2>(g->Letter(), 2).c_str());
  }
  EXPECT_EQ(FormBuscarSesion, nullptr);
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
