// The merge wizard as a user drives it: files chosen in the file dialog,
// "&Siguiente" to the checks and to the merge, the starts typed.
#include <memory>

#include "exchange/merge_wizard.h"
#include "generation/timetable_check.h"
#include "merge_fixture.h"
#include "platform/forms/dialogs.h"
#include "storage/settings.h"

namespace {

// Keeps one wizard alive across the steps of a test. Queued dialog answers and shown message boxes
// live in global state outside the wizard, so the fixture clears them around each use.
class MergeWizardTest : public MergeTest {
 protected:
  std::unique_ptr<TFormAsistenteFundirHorarios> wizard = nullptr;

  // The wizard is destroyed before the base fixture takes down the state it was built on. Answers
  // a test did not use up are dropped, or the next test's file dialog would receive them.
  void TearDown() override {
    wizard.reset();
    DialogAnswers.clear();
    MergeTest::TearDown();
  }
  // Both answers are queued before the first click, in the order of the clicks, so the first
  // button gets the first file. Boxes are cleared first, so BoxTexts() reports only what this
  // wizard shows.
  void ChooseFiles(const std::string& first, const std::string& second) {
    HeadlessKernelWindow().Clear();
    wizard = std::make_unique<TFormAsistenteFundirHorarios>(nullptr);
    DialogAnswers.push_back(FileAnswer(first));
    DialogAnswers.push_back(FileAnswer(second));
    wizard->BHorario1->Click();
    wizard->BHorario2->Click();
  }
  // Schools of the given hours a day, without a timetable.
  void WriteWeeks(int hours1, int hours2) {
    // HourCount is global and is changed between building the school and writing it. After the
    // loop it still holds hours2.
    for (const auto& [path, hours] : {std::pair{morning, hours1}, std::pair{afternoon, hours2}}) {
      BuildSampleSchool(2);
      HourCount = hours;
      ASSERT_EQ(WriteDataFile(path.c_str()), 1);
    }
  }
};

TEST_F(MergeWizardTest, MergesTheTwoChosenFiles) {
  WriteBothSchools();
  DataFolder = folder.Path();
  ChooseFiles(morning, afternoon);
  EXPECT_EQ(wizard->OpenDialog1->InitialDir, folder.Path());
  EXPECT_EQ(wizard->LHorario11->Caption(), morning);
  EXPECT_EQ(wizard->LHorario12->Caption(), afternoon);
  wizard->BSiguiente->Click();
  EXPECT_EQ(wizard->Step, 2);
  // The second step shows the bare file name, while the first step's labels carry the full path.
  EXPECT_EQ(wizard->LHorario22->Caption(), "tarde.dat");
  wizard->BSiguiente->Click();
  EXPECT_EQ(wizard->Tag, 1);
  EXPECT_EQ(HourCount, 14);
  EXPECT_GT(CheckTimetable(false), 100);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MergeWizardTest, StepTwoWithoutFilesShowsTwoMessagesAndCloses) {
  wizard = std::make_unique<TFormAsistenteFundirHorarios>(nullptr);
  wizard->BSiguiente->Click();
  // One message for each file that was not chosen; the path between the parentheses is empty.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "Imposible abrir archivo. ()"));
  EXPECT_EQ(wizard->Tag, 0);
}

TEST_F(MergeWizardTest, BackToTheFirstStepKeepsTheFilesAndTheChecksStartAgain) {
  WriteWeeks(6, 6);
  ChooseFiles(morning, afternoon);
  wizard->BSiguiente->Click();
  wizard->EdCom2->SetText("3");
  wizard->BAnterior->Click();
  EXPECT_EQ(wizard->Step, 1);
  EXPECT_TRUE(wizard->Draw3D1->Visible());
  EXPECT_FALSE(wizard->Draw3D2->Visible());
  EXPECT_EQ(wizard->LHorario12->Caption(), afternoon);
  wizard->BSiguiente->Click();
  // The typed 3 is lost on the way back: the second pass proposes 7 again, the hour after the
  // first school's six.
  EXPECT_EQ(wizard->Start2, 7);
  EXPECT_EQ(wizard->EdCom2->Text(), "7");
}

TEST_F(MergeWizardTest, AyudaOpensTheWizardsHelpPage) {
  wizard = std::make_unique<TFormAsistenteFundirHorarios>(nullptr);
  Application->HelpCalls.clear();
  wizard->BAyuda->Click();
  ASSERT_EQ(Application->HelpCalls.size(), 1u);
  EXPECT_EQ(Application->HelpCalls[0].Command, 1);
  EXPECT_EQ(Application->HelpCalls[0].Data, 10004);
}

// The first school has six hours a day in each case, so the proposed start of the second is 6 + 1
// = 7.
struct TStartCase {
  const char* name;
  int hours2;
  const char* typed;  // into EdCom2; null: the proposal
  int start2;
  const char* shown;
  // Last hour of the combined day: the later of 6 and start2 + hours2 - 1. Four hours from the 3rd
  // end at 3 + 4 - 1 = 6, and six hours from the 20th end at 25.
  int end;
};

class MergeWizardStarts : public MergeWizardTest, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(MergeWizardStarts, TheCombinedDayFollowsTheStarts) {
  const TStartCase& c = GetParam();
  WriteWeeks(6, c.hours2);
  ChooseFiles(morning, afternoon);
  wizard->BSiguiente->Click();
  if (c.typed) wizard->EdCom2->SetText(c.typed);
  EXPECT_EQ(wizard->Start1, 1);
  EXPECT_EQ(wizard->Start2, c.start2);
  // The text and the number can differ: "x" stays in the box while Start2 keeps 7, whereas "0" is
  // replaced by the old 7.
  EXPECT_EQ(wizard->EdCom2->Text(), c.shown);
  EXPECT_EQ(wizard->LComHor->Caption(), "1");
  EXPECT_EQ(wizard->LFinHor->Caption(), std::to_string(c.end));
}

INSTANTIATE_TEST_SUITE_P(Typed, MergeWizardStarts,
                         ::testing::Values(TStartCase{"Proposal", 6, nullptr, 7, "7", 12},
                                           TStartCase{"InsideTheFirstDay", 4, "3", 3, "3", 6},
                                           TStartCase{"ZeroPutsTheOldBack", 6, "0", 7, "7", 12},
                                           TStartCase{"PastHourTwenty", 6, "20", 20, "20", 25},
                                           TStartCase{"NotANumber", 6, "x", 7, "x", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeWizardTest, Screenshot) {
  WriteWeeks(6, 6);
  ChooseFiles(morning, afternoon);
  wizard->Show();
  wizard->BSiguiente->Click();
  EXPECT_EQ(wizard->LnHoras1->Caption(), "6");
  EXPECT_EQ(wizard->LFinHor->Caption(), "12");
  EXPECT_TRUE(wizard->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteFundirHorarios.png"));
}

}  // namespace
