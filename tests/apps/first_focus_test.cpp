// The data window a project opens in takes the keys in the grid of its
// page, not in a button of the side panel shown beside it: typing at once
// goes into the grid.
#include <filesystem>
#include <string>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"

namespace {

class FirstFocusTest : public RealTypingTest {};

TEST_F(FirstFocusTest, ANewSchoolTakesTheKeysInTheSubjectGrid) {
  TMarcoDatos& w = NewSchool();
  EXPECT_EQ(RealFocusedControl(), w.DBGridNomAsg);
  RealType("LEN");
  RealKey(VK_RETURN);
  EXPECT_EQ(Current(*w.DBGridNomAsg, "ABREV"), "LEN");
}

TEST_F(FirstFocusTest, AnOpenedSchoolTakesTheKeysInTheSubjectGrid) {
  const std::string sample = start.Path() + "/instituto_ejemplo.dat";
  std::filesystem::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
  DialogAnswers.push_back({true, sample, clBlack, {}});
  Click("MAbrirDatos0");
  DialogAnswers.clear();
  ShowForInput(*main);
  TMarcoDatos& w = *DataEntryWindow();
  EXPECT_EQ(RealFocusedControl(), w.DBGridNomAsg);
}

}  // namespace
