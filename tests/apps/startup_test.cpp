// Mirtal started in an empty folder: the start-up of the program's main()
// leaves every working table there, empty and in its layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "mainwindow/main_form.h"
#include "platform/db/table.h"
#include "storage/data_module.h"
#include "storage/table_schema.h"

namespace fs = std::filesystem;

namespace {

class StartUpTest : public ProgramTest {
 protected:
  // As main() does it, without the message loop.
  static void RunProgram() {
    CreateDataModule();
    RegisterDataWindow();
    auto* main = new TMainForm(nullptr);
    ASSERT_TRUE(main->ModelReady);
    delete main;
    FreeDataModule();
  }
};

TEST_F(StartUpTest, AnEmptyFolderGetsEveryWorkingTable) {
  RunProgram();
  for (const TWorkingTable& working : WorkingTables()) {
    SCOPED_TRACE(working.Name);
    TTable expected;
    DeclareSchema(expected, working.Schema);
    TTable table;
    table.SetDatabaseName(start.Path());
    table.SetTableName(working.Name);
    ASSERT_NO_THROW(table.Open());
    EXPECT_TRUE(table.IsEmpty());
    ASSERT_EQ(table.FieldDefs.Count(), expected.FieldDefs.Count());
    for (int i = 0; i < expected.FieldDefs.Count(); ++i)
      EXPECT_EQ(table.FieldDefs.Items(i).Name, expected.FieldDefs.Items(i).Name);
    EXPECT_EQ(table.IndexDefs.Count(), expected.IndexDefs.Count());
  }
  for (const char* name : {"AsigTemp.dbf", "profTemp.dbf", "grupTemp.dbf", "aulaTemp.dbf"})
    EXPECT_TRUE(fs::exists(drive / ("MTEMP/" + std::string(name)))) << name;
  for (const char* name : {"Import/prof.dbf", "Import/asig.dbf", "plantillas/general", "Departamentos",
                           "TESSELAR.CFG"})
    EXPECT_TRUE(fs::exists(start / name)) << name;
  EXPECT_EQ(DataMod, nullptr);
}

}  // namespace
