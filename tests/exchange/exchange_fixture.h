// The data module's test with the exchange folder MTEMP on the drive and a
// scripted application whose general parameters dialog is accepted as it
// stands. Tables are written and read by field name, values as text.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/tables/exchange_tables.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "storage/data_module_fixture.h"

// One row: field and value pairs; a logical field takes "T" or "F".
using TRow = std::vector<std::pair<std::string, std::string>>;

class ExchangeTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    std::filesystem::create_directories(drive / "MTEMP");
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    Application->OnModalShow = [](TForm& form) {
      if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) parameters->BOK->Click();
    };
    DayCount = 5;
    HourCount = 6;
    HalfHourMode = 0;
  }
  void TearDown() override {
    Application->ClearScript();
    DataModuleTest::TearDown();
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
  std::vector<std::string> Column(const std::string& folder, const std::string& table,
                                  const std::string& field) {
    return DataModuleTest::Column(*Open(table, folder), field);
  }
  std::vector<std::string> Working(const std::string& table, const std::string& field) {
    return Column(start.Path(), table, field);
  }

  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }
};
