// A group added from the template "general" to the sample school, through
// the data window's button, reaches the saved project file with its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dataentry/data_window_fixture.h"
#include "dataentry/template_dialogs.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/register_tools.h"
#include "kernel/difficulty_order.h"
#include "kernel/session_building.h"
#include "kernel/window_services.h"
#include "storage/project_file.h"

namespace {

// Adds and deletes groups through the data window's button on the sample school, then follows the
// change into the tables, the model and a project file read back. Each test copies the templates,
// loads the school, makes the window and registers the tools before the click. The dialog is
// modal, so its part of the test runs inside Application->OnModalShow, and the click returns once
// that script has set a modal result.
class AddGroupProjectTest : public DataWindowTest {
 protected:
  void TearDown() override {
    // These factories are globals shared by the whole test program; they go back to null so that
    // the next test does not start with them.
    AddTeachersDialogFactory = AddRoomsDialogFactory = AddGroupDialogFactory = nullptr;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }
  void CopyTemplates() {
    // With overwrite_existing the copy also works when the folder already holds files of the same
    // names.
    std::filesystem::copy(std::string(MIRTAL_SOURCE_DIR) + "/data/plantillas", start.Path() + "/plantillas",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(AddGroupProjectTest, AGroupFromTheGeneralTemplateIsSavedWithItsLines) {
  CopyTemplates();
  StartScriptedPlainSchool();
  ASSERT_EQ(ReadDataFile(MIRTAL_SAMPLE_SCHOOL, false), 1);
  // Taken before the dialog runs, so the check after reading back does not depend on the size of
  // the sample.
  const int groups = GroupCount;
  TMarcoDatos& w = MakeWindow();
  RegisterDataEntryTools();
  Application->OnModalShow = [](TForm& form) {
    auto& dialog = static_cast<TFormAnadirGrupo&>(form);
    dialog.wwDBLookupComboNivCur->SetText("ESO1");
    dialog.wwDBLookupComboNivCurChange(nullptr);
    dialog.EdGrupo->SetText("Z");
    // Row 0 is the first optional subject of the course; SBDerClick moves the selected row into
    // the group's lines.
    dialog.SGOptativas->SetRow(0);
    dialog.SBDerClick(nullptr);  // Francés
    dialog.BCrearGrupoClick(nullptr);
    form.SetModalResult(mrOk);
  };
  w.BAnadirGrupo->Click();
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormAnadirGrupo"}));
  const std::string saved = start.Path() + "/con_grupo.dat";
  ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
  // The window goes before the model is filled anew from the saved file.
  window.reset();

  ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
  EXPECT_EQ(GroupCount, groups + 1);
  int lines = 0;
  bool french = false;
  for (int i = 0; i < AssignmentCount; ++i) {
    // ESO1 with letter Z gives E1Z: the level adds its first letter, then come course and group.
    // Free slots are passed over.
    if (Assignments[i].Id == NoneId || std::string(Assignments[i].GroupCode) != "E1Z") continue;
    ++lines;
    french |= std::string(Assignments[i].SubjectCode) == "FRA";
  }
  // Ten common lines of ESO1 and the French one moved over by hand.
  EXPECT_EQ(lines, 11);
  EXPECT_TRUE(french);
}

// A group of a school with a timetable, deleted in the dialog, goes with
// its lines and sessions: no question, nothing of it left in the tables,
// the model or the saved file.
TEST_F(AddGroupProjectTest, ADeletedGroupGoesWithItsLinesFromTablesModelAndFile) {
  CopyTemplates();
  StartScriptedPlainSchool();
  ASSERT_EQ(ReadDataFile(MIRTAL_SAMPLE_SCHOOL, false), 1);
  ASSERT_TRUE(OrderByDifficulty() && BuildSessions()) << "the sample's sessions, not placed yet";
  const std::string gone = Groups[0].Abbrev;
  // A session names its group by slot, so 0 means Groups[0], the group about to be deleted.
  auto usesGroup = [](int i) { return Sessions[i].Group == 0; };
  int sessions = 0;
  // LastSession is itself a valid index, hence the <=.
  for (int i = 0; i <= LastSession; ++i) sessions += usesGroup(i);
  ASSERT_GT(sessions, 0);
  const int groups = GroupCount;
  TMarcoDatos& w = MakeWindow();
  RegisterDataEntryTools();
  // Drops messages raised so far, so that a box found after the click belongs to the deletion.
  HeadlessKernelWindow().Clear();
  Application->OnModalShow = [&gone](TForm& form) {
    auto& dialog = static_cast<TFormAnadirGrupo&>(form);
    ASSERT_TRUE(dialog.TablaGrup2->Locate("ABREV", {TValue(gone)}));
    dialog.TablaGrup2->Delete();
    form.SetModalResult(mrOk);
  };
  w.BAnadirGrupo->Click();
  for (const auto& box : HeadlessKernelWindow().Boxes) ADD_FAILURE() << box.Text;
  auto lineGroups = Column(*Open("asig"), "GRUP");
  EXPECT_EQ(std::count(lineGroups.begin(), lineGroups.end(), gone), 0);
  auto groupCodes = Column(*Open("grup"), "ABREV");
  EXPECT_EQ(std::count(groupCodes.begin(), groupCodes.end(), gone), 0);
  // Searches the groups over the whole capacity, not just up to GroupCount, so a copy left in a
  // later slot is found too. It runs on the live model and again on the one read back.
  auto modelHolds = [&gone] {
    int found = 0;
    for (int i = 0; i < GroupCapacity; ++i) found += Groups[i].Id != NoneId && Groups[i].Abbrev == gone;
    for (int i = 0; i < AssignmentCount; ++i)
      found += Assignments[i].Id != NoneId && std::string(Assignments[i].GroupCode) == gone;
    return found;
  };
  EXPECT_EQ(modelHolds(), 0);
  for (int i = 0; i <= LastSession; ++i) EXPECT_FALSE(usesGroup(i)) << i;

  const std::string saved = start.Path() + "/sin_grupo.dat";
  ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
  window.reset();
  ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
  EXPECT_EQ(modelHolds(), 0);
  int left = 0;
  // Used slots are counted one by one, because GroupCount alone does not tell whether a slot below
  // it is empty.
  for (int i = 0; i < GroupCount; ++i) left += Groups[i].Id != NoneId;
  EXPECT_EQ(left, groups - 1);
}

}  // namespace
