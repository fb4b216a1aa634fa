// The permutation and exchange commands of the pop-up menu on the
// generated sample school, with their dialogs played by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/timetable_check.h"
#include "generation/window/form_intercambiar.h"
#include "kernel/field_text.h"
#include "solution/cell_edits.h"
#include "solution/exchange.h"
#include "solution/manual_placement.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "solution_window_fixture.h"

namespace {

// Shared steps for the tests below: ThreeLessonStarts picks the cells, Press puts the grid's
// cursor on one, and Permute runs the command there with a scripted dialog result. The results
// used are 6 to mark, 7 to clear, 1 to carry out and 2 to close.
class ExchangeCommandsTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    // CurrentRow is used as an index into Teachers throughout, so the teachers' page has to be the
    // one in view.
    w->PageControl->SelectPage(w->TabProfe);
    PlacementReportDialog = [this](const TPlacementReport&) { return ++reports, 1; };
  }
  void TearDown() override {
    // The permutation list is global, so marks left here would still be there for the next test,
    // and some tests expect entry 1 to be unmarked.
    ClearPermutationList();
    SolutionWindowTest::TearDown();
  }

  // Three lessons of the teacher in view, each starting a cell of its own
  // day: their start slots.
  std::vector<int> ThreeLessonStarts() const {
    std::vector<int> starts;
    const int* grid = GridOf(Teachers[w->CurrentRow]);
    // Slots are half hours counted through the week, so the step of 2 visits whole hours. A
    // negative cell is empty and is ruled out before it can index Sessions; the Start test skips
    // cells a lesson merely continues into. Fewer than three starts may come back, so callers
    // check the size.
    for (int day = 0; day < DayCount && starts.size() < 3; ++day)
      for (int slot = day * HourCount * 2; slot < (day + 1) * HourCount * 2; slot += 2)
        if (grid[slot] >= 0 && Sessions[grid[slot]].Start == slot && Sessions[grid[slot]].UnitCount == 1) {
          starts.push_back(slot);
          break;
        }
    return starts;
  }
  // The grid's cursor on the cell of the week slot.
  void Press(int slot) {
    // Column 0 and row 0 are headings. With 6 hours a day, slot 14 is day 1, half hour 2: column
    // 2, and row 2 when FirstHour is 1.
    w->ActiveGrid->MoveTo(slot / (HourCount * 2) + 1, (slot % (HourCount * 2)) / 2 - w->Layout->FirstHour + 2);
  }
  // The permutation palette answers with result.
  void Permute(int slot, int result) {
    Press(slot);
    // The result is captured by value because the handler stays installed after this method
    // returns.
    Application->OnModalShow = [result](TForm& form) {
      if (form.Name == "FormPermutar") form.SetModalResult(result);
    };
    w->MPermutarClick(nullptr);
  }
  int SessionAt(int slot) const { return GridOf(Teachers[w->CurrentRow])[slot]; }

  TMarcoSoluc* w = nullptr;
  int reports = 0;
};

TEST_F(ExchangeCommandsTest, MarkedCellsShowTheirDigitsAndClearingForgetsThem) {
  const std::vector<int> starts = ThreeLessonStarts();
  ASSERT_EQ(starts.size(), 3u);
  for (int slot : starts) Permute(slot, 6);

  // Entries are filled from index 1, in the order the cells were marked.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PermutationList[i + 1].Session, SessionAt(starts[i]));
    EXPECT_EQ(PermutationList[i + 1].Slot, starts[i]);
  }
  EXPECT_TRUE(w->SaveScreenshot(Screenshots() + "/TMarcoSoluc-permutar.png"));

  Permute(starts[0], 7);
  EXPECT_EQ(PermutationList[1].Session, -1);
}

TEST_F(ExchangeCommandsTest, PermutingMovesEachMarkedLessonToTheNextMarkedCell) {
  const std::vector<int> starts = ThreeLessonStarts();
  ASSERT_EQ(starts.size(), 3u);
  std::vector<int> lessons;
  // The lesson is noted down now because its cell will hold another one after the permutation.
  for (int slot : starts) lessons.push_back(SessionAt(slot)), Permute(slot, 6);

  Permute(starts[1], 1);

  // The last lesson wraps round to the first cell: 0 goes to 1, 1 to 2 and 2 to 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Sessions[lessons[i]].Start, starts[(i + 1) % 3]) << i;
  EXPECT_EQ(PermutationList[1].Session, -1);
  CheckTimetable(false);
}

TEST_F(ExchangeCommandsTest, AClosedPaletteMarksNothing) {
  const std::vector<int> starts = ThreeLessonStarts();
  ASSERT_FALSE(starts.empty());
  Permute(starts[0], 2);
  EXPECT_EQ(PermutationList[1].Session, -1);
}

// The texts are subject, group and teacher of the first lesson, then of the second, the same order
// as the fields array they are typed into.
struct TTeacherTabCase {
  const char* texts[6];
  const char* message;
};

// The teachers' tab needs both lessons in full and two teachers.
TEST_F(ExchangeCommandsTest, TheTeachersTabRefusesIncompleteLessonsAndOneTeacher) {
  // The first case lacks only the first lesson's teacher; the second is complete but names P01
  // twice.
  const TTeacherTabCase cases[] = {
      {{"MAT", "1A", "", "LEN", "1B", "P02"}, "Datos incompletos"},
      {{"MAT", "1A", "P01", "LEN", "1B", "P01"}, "El profesor es el mismo."},
  };
  for (const TTeacherTabCase& c : cases) {
    // Emptied for each case, so that the count of one below covers this case's message alone.
    Application->MessageBoxes.clear();
    Press(ThreeLessonStarts()[0]);
    Application->OnModalShow = [&](TForm& form) {
      auto* f = dynamic_cast<TFormIntercambiar*>(&form);
      if (!f) return;
      TLookupComboDlg* fields[] = {f->wwDBLookupComboDlgNomAsg1, f->wwDBLookupComboDlgGrupos1,
                                   f->wwDBLookupComboDlgProfes1, f->wwDBLookupComboDlgNomAsg2,
                                   f->wwDBLookupComboDlgGrupos2, f->wwDBLookupComboDlgProfes2};
      for (int k = 0; k < 6; ++k) fields[k]->SetText(c.texts[k]);
      form.SetModalResult(6);
    };
    w->MIntercambiarClick(nullptr);
    ASSERT_EQ(Application->MessageBoxes.size(), 1u) << c.message;
    EXPECT_EQ(Application->MessageBoxes[0].Text, c.message);
  }
}

// The days-and-hours tab: the window's teacher is the pattern; the days
// and hours of the dialog reach the exchange (0 is the whole band).
TEST_F(ExchangeCommandsTest, TheDaysAndHoursTabExchangesTheTeachersCells) {
  const std::vector<int> starts = ThreeLessonStarts();
  ASSERT_GE(starts.size(), 2u);
  const int a = SessionAt(starts[0]), b = SessionAt(starts[1]);
  Press(starts[0]);
  Application->OnModalShow = [&](TForm& form) {
    auto* f = dynamic_cast<TFormIntercambiar*>(&form);
    if (!f) return;
    // The dialog counts days and hours from 1: with 6 hours a day, slot 14 is day 2, hour 2.
    f->EdDia1->SetValue(starts[0] / (HourCount * 2) + 1);
    f->EdHora1->SetValue(starts[0] % (HourCount * 2) / 2 + 1);
    f->EdDia2->SetValue(starts[1] / (HourCount * 2) + 1);
    f->EdHora2->SetValue(starts[1] % (HourCount * 2) / 2 + 1);
    form.SetModalResult(1);
  };

  w->MIntercambiarClick(nullptr);

  EXPECT_STREQ(ExchangeTeacherPattern, FieldText(Teachers[w->CurrentRow].Abbrev).c_str());
  EXPECT_STREQ(ExchangeGroupPattern, "*");
  EXPECT_EQ(Sessions[a].Start, starts[1]);
  EXPECT_EQ(Sessions[b].Start, starts[0]);
  CheckTimetable(false);
}

// On an empty cell the palette marks the session the description names;
// without a description it is not even shown.
TEST_F(ExchangeCommandsTest, AnEmptyCellMarksTheDescribedSession) {
  const int* grid = GridOf(Teachers[w->CurrentRow]);
  int empty = 0;
  while (grid[empty] >= 0) empty += 2;
  // The empty cell must lie in the first day.
  ASSERT_LT(empty, HourCount * 2);
  SelectSession(-1);
  // Emptied so that the check below shows whether this command opened a form.
  Application->ModalForms.clear();
  Permute(empty, 6);
  EXPECT_EQ(PermutationList[1].Session, -1);
  EXPECT_TRUE(Application->ModalForms.empty());

  SelectSession(SessionAt(ThreeLessonStarts()[0]));
  const int described = FindDescribedSession(0);
  Permute(empty, 6);
  EXPECT_EQ(PermutationList[1].Session, described);
  // The mark pairs the described session with the empty cell pressed, not with the slot where that
  // session now stands.
  EXPECT_EQ(PermutationList[1].Slot, empty);
}

}  // namespace
