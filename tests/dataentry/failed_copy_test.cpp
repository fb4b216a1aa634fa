#include <string>

#include "data_window_fixture.h"
#include "platform/db/db_errors.h"
#include "platform/forms/application.h"
#include "storage/data_entry_state.h"

namespace {

// The application exists before the data module, as in the program.
class FailedCopyTest : public DataWindowTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    Application->Title = "Horarios";
    DataWindowTest::SetUp();
    DayCount = 5;
    HourCount = 6;
  }
  void TearDown() override {
    DataWindowTest::TearDown();
    Application->Title.clear();
  }
};

// A number the group table cannot take stops the copy into the tables half
// way. The model stays whole: the box says so under the program's title,
// and no copy reads the half-filled tables back until a full copy worked.
TEST_F(FailedCopyTest, ACopyThatFailsLeavesTheModelWhole) {
  AddSubject(0, "MAT");
  for (int g = 0; g < 3; ++g) AddEntity(Groups, GroupCount, g, "G" + std::to_string(g));
  AddEntity(Rooms, RoomCount, 0, "R0");
  AddLine(0, "MAT", "G0", "");
  Groups[1].MaxPerDay = 40000;

  TMarcoDatos& w = MakeWindow();
  EXPECT_EQ(TablesInStep, 0);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u) << "no box of the engine's own";
  EXPECT_EQ(Application->MessageBoxes[0].Caption, "Horarios");
  EXPECT_EQ(Application->MessageBoxes[0].Text.find("No se han podido copiar los datos"), 0u)
      << Application->MessageBoxes[0].Text;

  w.LoadAllTables();
  w.CommitActivePage();
  EXPECT_EQ(SubjectNameCount, 1);
  EXPECT_EQ(GroupCount, 3);
  EXPECT_EQ(RoomCount, 1);
  EXPECT_EQ(AssignmentCount, 1);
  EXPECT_EQ(Groups[1].MaxPerDay, 40000);
  EXPECT_STREQ(Groups[2].Abbrev, "G2");
  EXPECT_STREQ(Rooms[0].Abbrev, "R0");

  Groups[1].MaxPerDay = 40;
  window.reset();
  MakeWindow();
  EXPECT_EQ(TablesInStep, 1);
  EXPECT_EQ(Open("aula.DBF")->RecordCount(), 1);
}

// An engine error that reaches the event dispatch is shown as the data
// module's own message, titled, never as the engine's bare text.
TEST_F(FailedCopyTest, AnEngineErrorGetsTheModulesMessage) {
  Dispatch([] { DatabaseError("Campo 'X' no encontrado"); });
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Caption, "Horarios");
  EXPECT_EQ(Application->MessageBoxes[0].Text, "Error en las tablas de datos.\n(Campo 'X' no encontrado)");
}

}  // namespace
