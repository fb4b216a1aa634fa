// The assignment grids' cell-changed checks (default sessions, "." as a
// subject) and the preference summary page.
#include <cstring>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/table_fields.h"
#include "storage/settings.h"

namespace {

// Each test starts with a one-line plan: two teachers, one group, one room, and an assignment line
// with 15 hours and no sessions. The empty Sessions field matters, because the checks are expected
// to fill it.
class LineChecksTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubject(0, "MAT");
    AddEntity(Teachers, TeacherCount, 0, "P1");
    AddEntity(Teachers, TeacherCount, 1, "P2");
    AddEntity(Groups, GroupCount, 0, "1A");
    AddEntity(Rooms, RoomCount, 0, "A1");
    TAssignmentRec& line = AddLine(0, "MAT", "1A", "P1");
    Copy(line.Hours, sizeof line.Hours, "15");
    Copy(line.Sessions, sizeof line.Sessions, "");
    // The codes were written straight into the record, so the keys derived from them have to be
    // marked as out of date.
    KeysDirty = 1;
  }
  void TearDown() override {
    // A global that the summary test switches on. Left at 1, it would change what later tests see.
    HalfHourMode = 0;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // The summary of that kind's button, as the grid shows it.
  static std::string Cell(TMarcoDatos& w, int col, int row) { return w.SGResPref->Cells(col, row); }
};

// Up to exactly 14 hours each hour is a session of its own. Anything above that is cut into
// two-hour sessions, with a single hour for an odd rest and the half hour last: 15 gives seven 2s
// and a 1, and 14 and a half already gives seven 2s and the half. Beyond 28 the result is empty.
TEST(DefaultSessionsTest, OneHourThenTwoHourSessionsUpToTwentyEightHours) {
  const std::string half = "\xBD";
  const struct {
    const char* hours;
    std::string sessions;
  } cases[] = {
      {"0", ""},
      {"5", "11111"},
      {"5\xBD", "11111" + half},
      {"14", std::string(14, '1')},
      {"14\xBD", std::string(7, '2') + half},
      {"15", std::string(7, '2') + "1"},
      {"15\xBD", std::string(7, '2') + "1" + half},
      {"28", std::string(14, '2')},
      {"28\xBD", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TMarcoDatos::DefaultSessions(c.hours), c.sessions) << c.hours;
}

TEST_F(LineChecksTest, ALineWithHoursAndNoSessionsGetsTheDefaultAndADotSubjectBecomesADash) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabAsig);
  TTable* lines = DataMod->TablaAsig;
  // Moving to another column is what sets off the check, so SESI is filled while the row may still
  // be in edit state. The model is compared only after the row is posted.
  w.DBGridAsig->SetSelectedField("NHORAS");
  EXPECT_EQ(ColumnText(lines, "SESI"), "22222221");
  if (lines->State() != dsBrowse) lines->Post();
  EXPECT_EQ(FieldString(Assignments[0].Sessions, 29), "22222221");
  EXPECT_EQ(DataMod->NewRecordNumber, 1);
  // The dot is put into the field directly, without the grid noticing. Only the column change that
  // follows runs the check and turns it into a dash.
  lines->Edit();
  Put(lines, "ASIG", ".");
  w.DBGridAsig->SetSelectedField("ASIG");
  EXPECT_EQ(ColumnText(lines, "ASIG"), "-");
}

TEST_F(LineChecksTest, TheTeacherPageGridAlsoFillsSessions) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  TTable* view = DataMod->TablaAsigEstruct;
  ASSERT_FALSE(view->IsEmpty());
  w.DBGridAsigProf->SetSelectedField("NHORAS");
  EXPECT_EQ(ColumnText(view, "SESI"), "22222221");
}

TEST_F(LineChecksTest, ADepartmentLineGetsItsDashAndSessionsPosted) {
  TMarcoDatos& w = MakeWindow();
  TTable* lines = DataMod->TablaAsigDepart;
  if (!lines->Active()) lines->Open();
  lines->Append();
  Put(lines, "ASIG", ".");
  Put(lines, "NHORAS", "5");
  // The department page is not selected here, so the handler's data set is given by hand before
  // the handler is called directly.
  w.CurrentDataSet = lines;
  w.DBGridAsigDepartCellChanged(nullptr);
  EXPECT_EQ(ColumnText(lines, "ASIG"), "-");
  EXPECT_EQ(ColumnText(lines, "SESI"), "11111");
  EXPECT_EQ(lines->State(), dsEdit);  // posted, and back in edit state
  EXPECT_EQ(DataMod->Filling, 0);
}

TEST_F(LineChecksTest, TheTeacherSummaryAddsEveryTeacherAndHalfHourModeShowsBothHalves) {
  DayCount = 2;
  HourCount = 3;
  Teachers[0].Availability[0] = 'x';  // Monday, first hour, first half
  Teachers[1].Availability[1] = 'z';  // its second half
  // A cell's index is day * HourCount * 2 + hour * 2 + half, so with three hours a day Tuesday
  // starts at 1 * 3 * 2 = 6.
  Teachers[1].Availability[6] = 'p';  // Tuesday, first hour
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabResPref);
  EXPECT_EQ(w.wwDBLookupComboDlgProfes1->Text(), "*");
  w.BResPrefClick(w.BPrefProf);
  // One label column and two halves for each of two days make 5 columns. Three heading rows and
  // three hours make 6 rows.
  EXPECT_EQ(w.SGResPref->ColCount(), 5);
  EXPECT_EQ(w.SGResPref->RowCount(), 6);
  EXPECT_EQ(Cell(w, 0, 1), "Hora");
  EXPECT_EQ(Cell(w, 0, 3), " 1");
  // Left of the slash count the teachers marked '.' or 'p', right of it those marked 'x' or 'z'.
  // Monday's first half has one 'x' and one '.', hence 1/1. Tuesday's has a '.' and a 'p', hence
  // 2/0.
  EXPECT_EQ(Cell(w, 1, 3), "1/1");
  EXPECT_EQ(Cell(w, 2, 3), "1/1");
  EXPECT_EQ(Cell(w, 3, 3), "2/0");
  EXPECT_EQ(Cell(w, 1, 2), ".p/xz");
  // Outside half-hour mode the second half's column still holds its counts but has no width.
  EXPECT_EQ(w.SGResPref->ColWidths(2), 0);
  EXPECT_EQ(Cell(w, 1, 1), "");
  HalfHourMode = 1;
  w.wwDBLookupComboDlgProfes1->SetText("P2");
  w.BResPrefClick(w.BPrefProf);
  // With P2 alone each cell counts one teacher: '.' in the first half gives 1/0, 'z' in the second
  // gives 0/1.
  EXPECT_EQ(Cell(w, 1, 3), "1/0");
  EXPECT_EQ(Cell(w, 2, 3), "0/1");
  EXPECT_GT(w.SGResPref->ColWidths(2), 0);
  EXPECT_EQ(Cell(w, 2, 1), "2\xAA/2");
  EXPECT_TRUE(w.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMarcoDatos-respref.png"));
}

TEST_F(LineChecksTest, RoomCapacitiesCountNeitherWay) {
  DayCount = 1;
  HourCount = 2;
  // Four cells fill one day of two hours. The digits '3' and '9' add to neither side and give 0/0,
  // while '.' and 'x' count as they do for teachers.
  std::memcpy(Rooms[0].Availability, "3.x9", 4);
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabResPref);
  w.BResPrefClick(w.BPrefAula);
  EXPECT_EQ(Cell(w, 1, 3), "0/0");
  EXPECT_EQ(Cell(w, 2, 3), "1/0");
  EXPECT_EQ(Cell(w, 1, 4), "0/1");
  EXPECT_EQ(Cell(w, 2, 4), "0/0");
}

}  // namespace
