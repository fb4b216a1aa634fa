// Another language chosen in the whole program with a project open: the
// main menu, the data window's own texts and those its translation sets
// follow at once.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/language_dialog.h"
#include "mainwindow/main_form.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/page_control.h"
#include "platform/forms/standard_language.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

// Each test gets its own main form over a fresh data module, with a small translation file already
// in the start folder.
class LanguageProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The file's stem, "ingles", is the entry the test later looks up in the language list. Binary
    // mode keeps each \r\n as written on every platform.
    std::ofstream(start.Path() + "/ingles.IDI", std::ios::binary)
        << "[Menu]\r\nMSalvarDatos=&Save data\r\n[Datos]\r\nTabGrupos=Groups\r\n"
        << "[Otros]\r\nSListaGrup=List of groups\r\n";
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    // The form goes before the data module, the reverse of the order in SetUp.
    main.reset();
    FreeDataModule();
    // These globals outlive the fixture, so a project left open here would otherwise show in the
    // next test.
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
    SetStandardLanguage("Castellano");
  }
  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }

  std::unique_ptr<TMainForm> main;
};

TEST_F(LanguageProgramTest, TheOpenWindowsTakeTheChosenLanguage) {
  Application->OnModalShow = [](TForm& dialog) { dynamic_cast<TFormParaGen&>(dialog).BOK->Click(); };
  Click("MNuevosdatos0");
  ASSERT_NE(MarcoDatos, nullptr);
  // Bound before the language changes, so the later checks read this same open window, not one
  // built afterwards in the new language.
  auto& data = static_cast<TMarcoDatos&>(*MarcoDatos);
  EXPECT_EQ(data.wwSearchDialogGrup->Caption, "Lista de grupos");

  // Replaces the first handler, whose reference cast would throw std::bad_cast on this dialog.
  // Selecting the entry is all it does; no button is clicked.
  Application->OnModalShow = [](TForm& dialog) {
    auto& language = dynamic_cast<TFormCambioIdioma2&>(dialog);
    language.ComboBoxIdiomas->SelectItem(language.ComboBoxIdiomas->Items().IndexOf("ingles"));
  };
  Click("MCambioIdioma");
  EXPECT_EQ(static_cast<TMenuItem*>(main->FindComponent("MSalvarDatos"))->Caption(), "&Save data");
  EXPECT_EQ(data.TabGrupos->Caption(), "Groups");
  EXPECT_EQ(data.wwSearchDialogGrup->Caption, "List of groups");
}

}  // namespace
