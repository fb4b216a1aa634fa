// A group added from the template "general" to the sample school, through
// the data window's button, reaches the saved project file with its lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dataentry/data_window_fixture.h"
#include "dataentry/template_dialogs.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/register_tools.h"
#include "storage/project_file.h"

namespace {

class AddGroupProjectTest : public DataWindowTest {
 protected:
  void TearDown() override {
    AddTeachersDialogFactory = AddRoomsDialogFactory = AddGroupDialogFactory = nullptr;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }
};

TEST_F(AddGroupProjectTest, AGroupFromTheGeneralTemplateIsSavedWithItsLines) {
  std::filesystem::copy(std::string(MIRTAL_SOURCE_DIR) + "/data/plantillas", start.Path() + "/plantillas",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  StartScriptedPlainSchool();
  ASSERT_EQ(ReadDataFile(MIRTAL_SAMPLE_SCHOOL, false), 1);
  const int groups = GroupCount;
  TMarcoDatos& w = MakeWindow();
  RegisterDataEntryTools();
  Application->OnModalShow = [](TForm& form) {
    auto& dialog = static_cast<TFormAnadirGrupo&>(form);
    dialog.wwDBLookupComboNivCur->SetText("ESO1");
    dialog.wwDBLookupComboNivCurChange(nullptr);
    dialog.EdGrupo->SetText("Z");
    dialog.SGOptativas->SetRow(0);
    dialog.SBDerClick(nullptr);  // Francés
    dialog.BCrearGrupoClick(nullptr);
    form.SetModalResult(mrOk);
  };
  w.BAnadirGrupo->Click();
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormAnadirGrupo"}));
  const std::string saved = start.Path() + "/con_grupo.dat";
  ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
  window.reset();

  ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
  EXPECT_EQ(GroupCount, groups + 1);
  int lines = 0;
  bool french = false;
  for (int i = 0; i < AssignmentCount; ++i) {
    if (Assignments[i].Id == NoneId || std::string(Assignments[i].GroupCode) != "E1Z") continue;
    ++lines;
    french |= std::string(Assignments[i].SubjectCode) == "FRA";
  }
  EXPECT_EQ(lines, 11);
  EXPECT_TRUE(french);
}

}  // namespace
