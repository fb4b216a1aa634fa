// Mirtal started in an empty folder: the start-up of the program's main()
// leaves every working table there, empty and in its layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dataentry/marco_datos.h"
#include "mainwindow/main_form.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/data_module.h"
#include "storage/table_schema.h"

namespace fs = std::filesystem;

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("MIRTAL_DRIVE")) savedDrive_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
    savedFolder_ = fs::current_path();
    fs::current_path(start.Path());
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
  }
  void TearDown() override {
    fs::current_path(savedFolder_);
    if (savedDrive_)
      setenv("MIRTAL_DRIVE", savedDrive_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  // As main() does it, without the message loop.
  static void RunProgram() {
    CreateDataModule();
    RegisterDataWindow();
    auto* main = new TMainForm(nullptr);
    ASSERT_TRUE(main->ModelReady);
    delete main;
    FreeDataModule();
  }

  TScopedTempFolder start;
  TScopedTempFolder drive;

 private:
  fs::path savedFolder_;
  std::optional<std::string> savedDrive_;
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
