// A temporary folder of tables for one test, and the small tables the
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/system/scoped_temp_folder.h"

class DbTest : public ::testing::Test {
 protected:
  // A closed table on the test's folder.
  std::unique_ptr<TTable> NewTable(const std::string& tableName) {
    auto table = std::make_unique<TTable>();
    table->Name = "Table";
    table->SetDatabaseName(folder.Path());
    table->SetTableName(tableName);
    return table;
  }

  std::unique_ptr<TTable> OpenTable(const std::string& tableName, const std::string& indexName = "") {
    auto table = NewTable(tableName);
    table->SetIndexName(indexName);
    table->Open();
    return table;
  }

  // ABREV C 4, N small integer, NOMBRE C 10, with tags N, ABREV and
  // NOMBRE (descending); the rows are (abbreviation, number, name).
  void MakeNames(const std::string& tableName, const std::vector<std::tuple<std::string, int, std::string>>& rows) {
    auto table = NewTable(tableName);
    table->FieldDefs.Add("ABREV", ftString, 4);
    table->FieldDefs.Add("N", ftSmallint);
    table->FieldDefs.Add("NOMBRE", ftString, 10);
    table->IndexDefs.Add("N", "N");
    table->IndexDefs.Add("ABREV", "ABREV");
    table->IndexDefs.Add("NOMBRE", "NOMBRE", ixDescending);
    table->CreateTable();
    table->Open();
    for (const auto& [abrev, n, nombre] : rows) {
      table->Append();
      table->FieldByName("ABREV")->SetAsString(abrev);
      table->FieldByName("N")->SetAsInteger(n);
      table->FieldByName("NOMBRE")->SetAsString(nombre);
      table->Post();
    }
  }

  // The values of one field in the cursor's order, from the first row.
  static std::vector<std::string> Column(TTable& table, const std::string& field) {
    std::vector<std::string> values;
    for (table.First(); !table.Eof(); table.Next()) values.push_back(table.FieldByName(field)->AsString());
    return values;
  }

  TScopedTempFolder folder;
};

using Strings = std::vector<std::string>;
