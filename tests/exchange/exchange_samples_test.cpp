// The files delivered for the converters are what the generator writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/exchange_samples.h"
#include "bench/sample_school.h"
#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/system/scoped_temp_folder.h"

namespace {

// Flattens each record into one string, in field order with a bar after each value, so an empty
// field still holds its place and a value in the wrong column shows as a difference. Comparing
// rows leaves out whatever else the table files store.
std::vector<std::string> Rows(const std::string& folder, const std::string& name) {
  TTable table;
  table.SetDatabaseName(folder);
  table.SetTableName(name);
  table.Open();
  std::vector<std::string> rows;
  for (table.First(); !table.Eof(); table.Next()) {
    std::string row;
    for (int i = 0; i < table.FieldCount(); ++i) row += table.Fields(i)->AsString() + "|";
    rows.push_back(row);
  }
  return rows;
}

TEST(ExchangeSamplesTest, TheDeliveredFilesAreTheGeneratorsOwn) {
  ASSERT_EQ(AllocateModel(), 1);
  BuildSampleSchool();
  const std::string data = std::string(MIRTAL_SOURCE_DIR) + "/data";
  TScopedTempFolder written;
  for (TSampleSystem system : {TSampleSystem::Yedra, TSampleSystem::Rayuela}) {
    // Opened in binary so that line ends and bytes above 127 are compared exactly as they were
    // delivered.
    std::ifstream in(data + "/ejemplo/" + SampleExchangeFile(system), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), SampleExchangeText(system))
        << SampleExchangeFile(system) << ": run make_exchange_samples data";
    WriteSampleLevelTable(system, written.Path());
  }
  // Compared only after the loop, once both systems have written their level tables to the
  // temporary folder.
  for (const char* table : {"NIVELCAN.DBF", "NIVELEX.DBF"}) EXPECT_EQ(Rows(data, table), Rows(written.Path(), table));
  FreeModel();
}

}  // namespace
