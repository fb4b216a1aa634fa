// A start folder and a drive of the test's own with the exchange folder
// MTEMP, the model, the data module with fresh working tables, and a
// scripted application whose general parameters dialog is accepted as it
// stands. Tables are written and read by field name, values as text.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/tables/exchange_tables.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/create_tables.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/settings.h"

// One row: field and value pairs; a logical field takes "T" or "F".
using TRow = std::vector<std::pair<std::string, std::string>>;

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("MIRTAL_DRIVE")) savedDrive_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
    savedFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(start.Path());
    std::filesystem::create_directories(drive / "MTEMP");
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    Application->OnModalShow = [](TForm& form) {
      if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) parameters->BOK->Click();
    };
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    LockNames = 0;
    DayCount = 5;
    HourCount = 6;
    HalfHourMode = 0;
    HeadlessKernelWindow().Clear();
    ASSERT_TRUE(CreateDataModule());
    CreateTables();
  }
  void TearDown() override {
    FreeDataModule();
    FreeModel();
    Application->ClearScript();
    HeadlessKernelWindow().Clear();
    std::filesystem::current_path(savedFolder_);
    if (savedDrive_)
      setenv("MIRTAL_DRIVE", savedDrive_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  std::string Exchange() const { return drive / "MTEMP"; }

  static void PutRow(TTable& t, const TRow& row) {
    t.Append();
    for (const auto& [field, value] : row) {
      TField* f = t.FieldByName(field);
      if (f->DataType() == ftBoolean)
        f->SetAsBoolean(value == "T");
      else
        f->SetAsString(value);
    }
    t.Post();
  }

  // A table created in the folder from the layout that declare gives it,
  // holding the rows.
  static void MakeTable(const std::string& folder, const std::string& name,
                        const std::function<void(TTable&)>& declare, const std::vector<TRow>& rows) {
    TTable t;
    t.SetDatabaseName(folder);
    t.SetTableName(name);
    declare(t);
    t.CreateTable();
    t.Open();
    for (const TRow& row : rows) PutRow(t, row);
    t.Close();
  }
  void MakeExchangeTable(const std::string& name, TExchangeTable layout, const std::vector<TRow>& rows) {
    MakeTable(Exchange(), name, [&](TTable& t) { DeclareExchangeTable(t, layout); }, rows);
  }

  // The values of one field of every row of a table, in natural order.
  static std::vector<std::string> Column(const std::string& folder, const std::string& table,
                                         const std::string& field) {
    TTable t;
    t.SetDatabaseName(folder);
    t.SetTableName(table);
    t.Open();
    std::vector<std::string> values;
    for (t.First(); !t.Eof(); t.Next()) values.push_back(t.FieldByName(field)->AsString());
    return values;
  }
  std::vector<std::string> Working(const std::string& table, const std::string& field) const {
    return Column(start.Path(), table, field);
  }

  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }

  TScopedTempFolder start;
  TScopedTempFolder drive;

 private:
  std::filesystem::path savedFolder_;
  std::optional<std::string> savedDrive_;
};
