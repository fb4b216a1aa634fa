// Corrections made in the solution window to the data, in the whole
// program: the data window shows them, the next generation keeps them,
// and the saved file holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/program_fixture.h"
#include "bench/generation_driver.h"
#include "generation/window/form_intercambiar.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// Width is deduced from the array itself, so one helper serves record fields of different sizes.
// The result is a std::string, which makes == compare characters, not addresses.
template <std::size_t Width>
std::string Text(const char (&field)[Width]) {
  return FieldText<Width>(field).c_str();
}

// The project lives in globals that outlast a test, so SetUp opens a fresh copy of the sample
// school and TearDown puts the globals back by hand.
class SolutionEditsProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    // The test works on a copy in its own start folder, so saving can't alter the sample.
    fs::copy_file(MIRTAL_SAMPLE_SCHOOL, start.Path() + "/escuela.dat");
    RegisterSolutionWindow();
    main = OpenProjectWithoutScreen(start.Path() + "/escuela.dat", "test");
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when main may still be null.
    if (main) CloseProjectWithoutScreen(main);
    SolutionWindowFactory = nullptr;
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The teachers tab of the exchange dialog, every report accepted.
  static void ExchangeTeachers(const char* first[3], const char* second[3]) {
    // Each array holds subject, group and teacher, in that order. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    TMarcoSoluc* w = ActiveSolutionWindow();
    ASSERT_NE(w, nullptr);
    w->PageControl->SelectPage(w->ViewPage(1));
    ASSERT_TRUE(w->ActiveGrid->MoveTo(1, 1));
    // Set before the click, because the dialog is answered while the click is still running. It
    // captures the arguments by reference, so it is removed before they go out of scope.
    Application->OnModalShow = [&](TForm& form) {
      // The name is checked first because the static_cast below checks nothing; other forms are
      // just accepted.
      if (form.Name != "FormIntercambiar") return form.SetModalResult(1);
      auto& f = static_cast<TFormIntercambiar&>(form);
      TLookupComboDlg* fields[] = {f.wwDBLookupComboDlgNomAsg1, f.wwDBLookupComboDlgGrupos1,
                                   f.wwDBLookupComboDlgProfes1, f.wwDBLookupComboDlgNomAsg2,
                                   f.wwDBLookupComboDlgGrupos2, f.wwDBLookupComboDlgProfes2};
      // Fields 0 to 2 take the first line and 3 to 5 the second: k = 4 writes second[1], the group
      // "3EB".
      for (int k = 0; k < 6; ++k) fields[k]->SetText(k < 3 ? first[k] : second[k - 3]);
      f.SetModalResult(6);
    };
    w->MIntercambiarClick(nullptr);
    Application->OnModalShow = nullptr;
  }
  // The teacher of the subject's line of the group in the model.
  static std::string LineTeacher(const char* subject, const char* group) {
    // The first matching line wins; "none" makes a missing line fail the comparison with a
    // teacher's code.
    for (int i = 0; i < AssignmentCount; ++i)
      if (Text(Assignments[i].SubjectCode) == subject && Text(Assignments[i].GroupCode) == group)
        return Text(Assignments[i].TeacherCode);
    return "none";
  }
  // The same in the working table the data window's "Asignaturas" shows.
  static std::string TableTeacher(const char* subject, const char* group) {
    TTable* t = DataMod->TablaAsig;
    if (!t->Active()) t->Open();
    // The search moves the table's own cursor and leaves it on the row found, or at the end.
    for (t->First(); !t->Eof(); t->Next())
      if (t->FieldByName("ASIG")->AsString() == subject && t->FieldByName("GRUP")->AsString() == group)
        return t->FieldByName("PROF")->AsString();
    return "none";
  }
  // The sessions of the line placed with that teacher, and all of them.
  static std::pair<int, int> SessionsTaughtBy(const char* subject, const char* group, const char* teacher) {
    int taught = 0, all = 0;
    // LastSession is itself an index in use, hence <=.
    for (int s = 0; s <= LastSession; ++s) {
      const TSessionRec& r = Sessions[s];
      if (r.Assignment < 0 || r.Assignment >= AssignmentCapacity) continue;
      const TAssignmentRec& a = Assignments[r.Assignment];
      if (Text(a.SubjectCode) != subject || Text(a.GroupCode) != group) continue;
      ++all;
      // A session without a valid teacher counts in all but not in taught, so the two then differ.
      taught += r.Teacher >= 0 && r.Teacher < TeacherCapacity && Text(Teachers[r.Teacher].Abbrev) == teacher;
    }
    return {taught, all};
  }

  TMainForm* main = nullptr;
};

TEST_F(SolutionEditsProgramTest, ATeacherExchangeOutlivesTheNextGenerationAndTheSave) {
  RunDrivenGeneration(1);
  // These two teachers are the starting point; without them the exchange below would prove
  // nothing.
  ASSERT_EQ(LineTeacher("BYG", "3EA"), "BY04");
  ASSERT_EQ(LineTeacher("BYG", "3EB"), "BY20");
  const char* first[3] = {"BYG", "3EA", "BY04"};
  const char* second[3] = {"BYG", "3EB", "BY20"};
  ExchangeTeachers(first, second);
  EXPECT_EQ(LineTeacher("BYG", "3EA"), "BY20");
  EXPECT_EQ(TableTeacher("BYG", "3EA"), "BY20");
  EXPECT_EQ(TableTeacher("BYG", "3EB"), "BY04");

  RunDrivenGeneration(2);
  EXPECT_EQ(LineTeacher("BYG", "3EA"), "BY20");
  EXPECT_EQ(LineTeacher("BYG", "3EB"), "BY04");
  const auto [taught, all] = SessionsTaughtBy("BYG", "3EA", "BY20");
  // Without this, a line with no sessions placed would pass the next check as 0 == 0.
  EXPECT_GT(all, 0);
  EXPECT_EQ(taught, all);

  TDialogAnswer answer;
  answer.Text = start.Path() + "/kept.dat";
  DialogAnswers.push_back(answer);
  main->MSalvarDatosComoClick(main);
  // The name was given as "kept.dat", but the file is looked for with its extension in capitals.
  ASSERT_TRUE(fs::exists(start.Path() + "/kept.DAT"));
  // Each file dialog needs its own queued answer: the first was for saving, this one for opening.
  DialogAnswers.push_back(answer);
  Application->MessageBoxAnswers = {IDNO};
  main->FileOpen(main);
  EXPECT_EQ(LineTeacher("BYG", "3EA"), "BY20");
  EXPECT_EQ(LineTeacher("BYG", "3EB"), "BY04");
  EXPECT_EQ(TableTeacher("BYG", "3EA"), "BY20");
}

}  // namespace
