// A start folder and a drive of the test's own, the model, and the data
// module with freshly created working tables; all put back afterwards.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/db/table.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/create_tables.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/settings.h"

class DataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(start.Path().empty());
    if (const char* old = std::getenv("MIRTAL_DRIVE")) savedDrive_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
    savedFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(start.Path());
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    LockNames = 0;
    EditsUnchecked = LinesChanged = 0;
    TablesInStep = 1;
    HeadlessKernelWindow().Clear();
    ASSERT_TRUE(CreateDataModule());
    CreateTables();
  }
  void TearDown() override {
    SetDataEntryLink(nullptr);
    FreeDataModule();
    FreeModel();
    LockNames = 0;
    HeadlessKernelWindow().Clear();
    std::filesystem::current_path(savedFolder_);
    if (savedDrive_)
      setenv("MIRTAL_DRIVE", savedDrive_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  // A table of the start folder (or another folder) on a cursor of its own.
  std::unique_ptr<TTable> Open(const std::string& name, const std::string& folder = "") {
    auto table = std::make_unique<TTable>();
    table->SetDatabaseName(folder.empty() ? start.Path() : folder);
    table->SetTableName(name);
    table->Open();
    return table;
  }

  static std::vector<std::string> Column(TTable& table, const std::string& field) {
    std::vector<std::string> values;
    for (table.First(); !table.Eof(); table.Next()) values.push_back(table.FieldByName(field)->AsString());
    return values;
  }

  TScopedTempFolder start;
  TScopedTempFolder drive;

 private:
  std::filesystem::path savedFolder_;
  std::optional<std::string> savedDrive_;
};
