// The curriculum templates of data/plantillas: the program's own output,
// and a curriculum that the template editor and the add-group dialog can
// use as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "bench/curriculum_templates.h"
#include "kernel/model.h"
#include "platform/core/clock.h"
#include "platform/db/edit_mask.h"
#include "platform/db/table.h"
#include "platform/system/scoped_temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Compares the delivered curriculum templates with what their generator writes now, then reads the
// delivered tables to check that they agree with each other. The general template must have known
// subjects, known courses and matching hours, while the seeds at the top of the folder hold
// subject names and no courses. The tests read the source tree directly and write only to a
// temporary folder.
const std::string Delivered = std::string(MIRTAL_SOURCE_DIR) + "/data/" + TemplatesFolder;

// Keys are paths relative to the folder, so two trees in different places can be compared name by
// name.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps every byte as stored, which a comparison of table files needs.
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

std::unique_ptr<TTable> Open(const std::string& folder, const char* name) {
  auto table = std::make_unique<TTable>();
  table->SetDatabaseName(folder);
  table->SetTableName(name);
  table->Open();
  return table;
}

std::string Text(TTable& table, const char* field) { return table.FieldByName(field)->AsString(); }

// Hours in halves: "3" is 6, "1\xBD" is 3.
int Halves(const std::string& digits) {
  int halves = 0;
  // Each character counts by itself: "332" gives 6 + 6 + 4 = 16, the same as "8". Only digits and
  // the half sign give a meaningful sum.
  for (char c : digits) halves += c == '\xBD' ? 1 : 2 * (c - '0');
  return halves;
}

TEST(DeliveredTemplates, AreTheOutputOfTheirProgram) {
  TScopedTempFolder out;
  ASSERT_EQ(AllocateModel(), 1);
  WriteDeliveredTemplates(out.Path());
  // Leaves the real clock running for the tests that follow.
  UseRealClock();
  FreeModel();
  const auto written = FilesUnder(out.Path());
  const auto delivered = FilesUnder(Delivered);
  // Equal counts together with the lookup of each written name also rule out a delivered file that
  // the program no longer makes.
  ASSERT_EQ(written.size(), delivered.size());
  for (const auto& [name, bytes] : written) {
    ASSERT_TRUE(delivered.count(name)) << name << " is not delivered; run make_templates data/plantillas";
    // Compared inside EXPECT_TRUE so that a failure prints the advice and not the raw bytes of two
    // tables.
    EXPECT_TRUE(delivered.at(name) == bytes) << name << " differs; run make_templates data/plantillas";
  }
}

TEST(DeliveredTemplates, GeneralIsAConsistentCurriculum) {
  const std::string general = Delivered + "/general";
  std::set<std::string> names;
  for (auto table = Open(general, "NomAsgpl"); !table->Eof(); table->Next()) names.insert(Text(*table, "ABREV"));
  std::map<std::string, int> commonHalves;
  std::set<std::string> courses;
  for (auto table = Open(general, "NivCurPl"); !table->Eof(); table->Next()) {
    EXPECT_EQ(Text(*table, "NIVCUR"), Text(*table, "NIVEL") + Text(*table, "CURSO"));
    courses.insert(Text(*table, "NIVCUR"));
  }
  EXPECT_EQ(courses, (std::set<std::string>{"BACH1", "BACH2", "ESO1", "ESO2", "ESO3", "ESO4"}));
  auto rows = Open(general, "AsigCurPl");
  ASSERT_GT(rows->RecordCount(), 60);
  for (; !rows->Eof(); rows->Next()) {
    const std::string subject = Text(*rows, "ABREV");
    const std::string hours = Text(*rows, "NHORAS");
    const std::string sessions = Text(*rows, "SESIONES");
    EXPECT_TRUE(names.count(subject)) << subject;
    EXPECT_TRUE(courses.count(Text(*rows, "NIVCUR"))) << subject;
    EXPECT_TRUE(TEditMask("*3[#,\xBD]").Accepts(hours)) << subject << " " << hours;
    EXPECT_TRUE(TEditMask("*14[#,\xBD,.]").Accepts(sessions)) << subject << " " << sessions;
    // The weekly hours must equal the sum of the sessions they are split into, so hours of "4" fit
    // sessions of "22" or "211".
    EXPECT_EQ(Halves(hours), Halves(sessions)) << subject;
    if (Text(*rows, "BLOQUE") == "C") commonHalves[Text(*rows, "NIVCUR")] += Halves(hours);
  }
  // Common subjects leave room for the optional ones in a week of 30.
  for (const auto& [course, halves] : commonHalves) EXPECT_LE(halves, 60) << course;
  // 54 halves are 27 hours, three below the limit of 30.
  EXPECT_EQ(commonHalves["ESO1"], 54);
}

TEST(DeliveredTemplates, SeedsHoldTheNamesAndNoCourses) {
  const auto files = FilesUnder(Delivered);
  ASSERT_TRUE(files.count("NomAsgpl.dbf"));
  // The names of the seeds and of the general template must stay the same file, byte for byte.
  EXPECT_TRUE(files.at("NomAsgpl.dbf") == files.at("general/NomAsgpl.dbf"));
  EXPECT_EQ(Open(Delivered, "NivCurPl")->RecordCount(), 0);
  EXPECT_EQ(Open(Delivered, "AsigCurPl")->RecordCount(), 0);
}

}  // namespace
