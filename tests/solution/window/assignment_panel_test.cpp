// The preferences panel beside the assignment lines of the generated
// sample: from the first click on the page, and after a click on a lesson
// of the timetable has put the session panel in its place, it shows the
// record the grid stands on (the group, teacher or room under the cell, or
// else the line), and a macro typed into it is that record's, in the model,
// the working table and the saved file.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "dataentry/form_pref.h"
#include "dataentry/table_fields.h"
#include "kernel/condition_codec.h"
#include "kernel/field_text.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "storage/project_file.h"
#include "storage/settings.h"
#include "data_pane_fixture.h"

namespace {

// A cell of the lines grid and what the panel shows for it.
struct TCell {
  const char* field;
  char kind;  // 's' the line itself
};

void PrintTo(const TCell& cell, std::ostream* os) { *os << cell.field; }

class AssignmentPanelTest : public DataPaneTest {
 protected:
  void SetUp() override {
    DataPaneTest::SetUp();
    savedMacros = UsePreferenceMacros;
    UsePreferenceMacros = 1;
  }
  void TearDown() override {
    UsePreferenceMacros = savedMacros;
    DataPaneTest::TearDown();
  }

  TDBGrid& Lines() const { return *data->DBGridAsig; }
  static TFormPref* Panel() {
    auto* panel = dynamic_cast<TFormPref*>(FormPref);
    return panel && panel->Visible() ? panel : nullptr;
  }

  // The lines page entered after the teachers' page, whose panel showed a
  // teacher, and a cell of the field clicked on a line far down the table
  // whose code there is an entity's.
  void ClickLineFarDown(const char* field) {
    ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabProfes));
    ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
    TDBGrid& grid = Lines();
    ASSERT_TRUE(RealClickCell(grid, Column(grid, field), grid.FixedRows()));
    for (int i = 0; i < 4; ++i) RealKey(VK_NEXT);
    for (int i = 0; i < 20 && !Text(grid.DataSet(), field).empty() && Text(grid.DataSet(), field)[0] == '*'; ++i)
      RealKey(VK_DOWN);
    ASSERT_TRUE(RealClickCell(grid, Column(grid, field), grid.Row()));
    ASSERT_GT(Id(grid.DataSet()), 30) << "a line far from the first";
  }

  // A click on a lesson of the timetable: the session panel takes the pane.
  void ClickLesson() {
    ASSERT_TRUE(RealClickCell(*solution->ActiveGrid, 1, 1));
    ASSERT_TRUE(FormInfoSesion && FormInfoSesion->Visible());
    ASSERT_EQ(Panel(), nullptr);
  }

  // The panel on the record under the grid's current cell: the group,
  // teacher or room of its column, else the line.
  void ExpectCurrentRecord(const char* when) {
    TFormPref* panel = Panel();
    ASSERT_NE(panel, nullptr) << when;
    TDataSet* lines = Lines().DataSet();
    const std::string field = Lines().SelectedFieldName();
    const char kind = field == "GRUP" ? 'g' : field == "PROF" ? 'p' : field == "AULA0" ? 'a' : 's';
    EXPECT_EQ(panel->OwnerKind, kind) << when << " on " << field;
    const std::string shown = FieldString(panel->OwnerAbbrev, sizeof panel->OwnerAbbrev);
    if (kind == 's') {
      ASSERT_NE(panel->Assignment, nullptr) << when;
      EXPECT_EQ(panel->Assignment->Id, Id(lines)) << when;
      EXPECT_EQ(shown, Text(lines, "ASIG")) << when;
    } else {
      EXPECT_EQ(shown, Text(lines, field.c_str())) << when;
    }
    EXPECT_NE(panel->Caption().find(shown), std::string::npos) << when << ": the title names it";
  }
  // Back on the line from the timetable, on the cell of the field.
  void ClickBackOn(const char* field) {
    const int row = Lines().Row();
    ASSERT_TRUE(RealClickCell(Lines(), Column(Lines(), field), row));
    ASSERT_EQ(Lines().Row(), row);
  }

  int savedMacros = 0;
};

class AssignmentPanelCellTest : public AssignmentPanelTest, public ::testing::WithParamInterface<TCell> {};

TEST_P(AssignmentPanelCellTest, TheFirstClickOnThePageShowsTheRecordUnderTheCell) {
  const TCell& cell = GetParam();
  ClickLineFarDown(cell.field);
  ASSERT_EQ(Lines().SelectedFieldName(), cell.field);
  ExpectCurrentRecord("first visit");
}

TEST_P(AssignmentPanelCellTest, BackFromTheTimetableThePanelShowsTheCurrentRecord) {
  const TCell& cell = GetParam();
  ClickLineFarDown(cell.field);
  const int id = Id(Lines().DataSet());
  ClickLesson();
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  EXPECT_EQ(Id(Lines().DataSet()), id);
  ExpectCurrentRecord("back through the tab");
  ClickLesson();
  ClickBackOn(cell.field);
  EXPECT_EQ(Id(Lines().DataSet()), id);
  ASSERT_EQ(Lines().SelectedFieldName(), cell.field);
  ExpectCurrentRecord("back through the cell");
}

INSTANTIATE_TEST_SUITE_P(Cells, AssignmentPanelCellTest,
                         ::testing::Values(TCell{"NALUM", 's'}, TCell{"PROF", 'p'}, TCell{"GRUP", 'g'},
                                           TCell{"AULA0", 'a'}));

// The conditions of the line with those codes, or of the entity, as text.
std::string LineConditions(const std::string& subject, const std::string& group, const std::string& teacher) {
  for (int i = 0; i < AssignmentCount; ++i)
    if (Assignments[i].Id != NoneId && FieldString(Assignments[i].SubjectCode, 5) == subject &&
        FieldString(Assignments[i].GroupCode, 5) == group && FieldString(Assignments[i].TeacherCode, 5) == teacher) {
      char text[ConditionTextSize] = {};
      ConditionsToText(Assignments[i].Conditions, text);
      return text;
    }
  return "no line";
}

std::string TeacherConditions(const std::string& abbrev) {
  for (int i = 0; i < TeacherCount; ++i)
    if (Teachers[i].Id != NoneId && FieldString(Teachers[i].Abbrev, 5) == abbrev) {
      char text[ConditionTextSize] = {};
      ConditionsToText(Teachers[i].Conditions, text);
      return text;
    }
  return "no teacher";
}

// Back on the page through its tab, the panel on the line the grid stands
// on: a macro typed into it is that line's, and the line of another cell
// of it (a teacher) takes it from that cell.
class AssignmentPanelMacroTest : public AssignmentPanelCellTest {};

TEST_P(AssignmentPanelMacroTest, AMacroTypedBackFromTheTimetableIsTheTitledRecords) {
  const TCell& cell = GetParam();
  ClickLineFarDown(cell.field);
  TDataSet* lines = Lines().DataSet();
  const int id = Id(lines);
  const std::string subject = Text(lines, "ASIG"), group = Text(lines, "GRUP"), teacher = Text(lines, "PROF");
  ASSERT_EQ(LineConditions(subject, group, teacher), "");
  ClickLesson();
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  if (cell.kind != 's') ClickBackOn(cell.field);
  TFormPref* panel = Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->OwnerKind, cell.kind);
  RealClick(*panel->EditPref, 10, 10);
  RealType("Lx(1,2)");
  // Another line clicked: the macro line is left and stored.
  ASSERT_TRUE(RealClickCell(Lines(), Lines().Col(), Lines().Row() - 1));
  ASSERT_NE(Id(lines), id);

  const auto expectStored = [&](const char* where) {
    if (cell.kind == 's') {
      EXPECT_EQ(LineConditions(subject, group, teacher), "Lx(1,2)") << where;
      for (int i = 0; i < AssignmentCount; ++i) {
        char text[ConditionTextSize] = {};
        ConditionsToText(Assignments[i].Conditions, text);
        if (FieldString(Assignments[i].SubjectCode, 5) != subject || FieldString(Assignments[i].GroupCode, 5) != group) {
          EXPECT_STRNE(text, "Lx(1,2)") << where << ": line " << i;
        }
      }
    } else {
      EXPECT_NE(TeacherConditions(teacher).find("Lx(1,2)"), std::string::npos) << where;
      EXPECT_EQ(LineConditions(subject, group, teacher), "") << where;
    }
  };
  expectStored("model");
  if (cell.kind == 's') {
    ASSERT_TRUE(lines->Locate("ID", {TValue(id)}));
    EXPECT_EQ(Text(lines, "PREF"), "Lx(1,2)");
  }
  const std::string file = start.Path() + "/panel.dat";
  DialogAnswers.push_back({true, file, clBlack, {}});
  static_cast<TMenuItem*>(main->FindComponent("MSalvarDatosComo"))->Click();
  DialogAnswers.clear();
  AssignmentCount = TeacherCount = 0;
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  expectStored("saved file");
}

// The line and a teacher stand for the groups and rooms.
INSTANTIATE_TEST_SUITE_P(Cells, AssignmentPanelMacroTest, ::testing::Values(TCell{"NALUM", 's'}, TCell{"PROF", 'p'}));

}  // namespace
