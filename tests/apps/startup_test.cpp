// Mirtal started in an empty folder: the start-up of the program's main()
// leaves every working table there, empty and in its layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/forms/dialogs.h"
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

// A file where the exchange folder should be: the start and every open say
// so and end; nothing throws past the command, nothing is read.
TEST_F(StartUpTest, AFileInThePlaceOfTheExchangeFolderStopsTheOpenWithAMessage) {
  std::ofstream(drive / "MTEMP") << "not a folder";
  std::ofstream(start / "curso.dat") << "never read";
  CreateDataModule();
  RegisterDataWindow();
  auto* main = new TMainForm(nullptr);
  TDialogAnswer chosen;
  chosen.Text = start / "curso.dat";
  DialogAnswers.push_back(chosen);
  ASSERT_NO_THROW(main->FileOpen(main));
  ASSERT_EQ(Application->MessageBoxes.size(), 2u) << "one at the start, one at the open";
  for (const TShownBox& box : Application->MessageBoxes)
    EXPECT_EQ(box.Text.find("No se han podido preparar las tablas de trabajo."), 0u) << box.Text;
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(DataEntryWindow(), nullptr);
  DialogAnswers.clear();
  delete main;
  FreeDataModule();
}

}  // namespace
