/*
 * Checks the searches that turn abbreviations into record indices and codes into assignment lines.
 * SetUp fills a small model with teachers, groups and subjects, and the tests ask for codes that
 * match exactly, by pattern or not at all. The entity search takes its count through the global
 * pointer EntityLookupCount, which must point to the count of the array being searched. The line
 * searches compare codes through the indices in each line, with or without a preferred connection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "kernel/lookups.h"
#include "kernel/model.h"

namespace {

void SetEntity(TEntityRec* records, int i, const char* abbrev) {
  records[i].Id = i;
  // Copies the terminator when it fits and cuts at the field size otherwise, so a code of full
  // length ends without one.
  std::memcpy(records[i].Abbrev, abbrev, std::min(std::strlen(abbrev) + 1, sizeof records[i].Abbrev));
}

void SetSubject(int i, const char* abbrev) {
  SubjectNames[i].Id = i;
  std::strcpy(SubjectNames[i].Abbrev, abbrev);
}

void SetLine(int i, int subject, int group, int teacher, short connection) {
  TAssignmentRec& line = Assignments[i];
  line.Id = i;
  line.Subject = subject;
  line.Group = group;
  line.Teacher = teacher;
  line.Connection = connection;
}

class LookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    SetEntity(Teachers, 0, "ANA");
    SetEntity(Teachers, 1, "ABCDEFG");  // fills the field, no terminator
    SetEntity(Teachers, 2, "JOS");
    SetEntity(Teachers, 3, "PED");      // beyond the count
    TeacherCount = 3;
    SetEntity(Groups, 0, "1A");
    SetEntity(Groups, 1, "1B");
    GroupCount = 2;
    SetSubject(0, "MAT");
    SetSubject(1, "LEN");
    SubjectNameCount = 2;
    // The entity tests start with teachers, and a search in another array has to redirect this
    // pointer first.
    EntityLookupCount = &TeacherCount;
  }
  void TearDown() override { FreeModel(); }
};

TEST_F(LookupsTest, FindsEntitiesExactlyThenByPattern) {
  struct {
    const char* abbrev;
    // The index that the exact search passes over; -1 passes over none.
    int skip;
    int result;
  } const cases[] = {
      {"ANA", -1, 0},       {"JOS", -1, 2},       {"ABCDEFG", -1, 1},
      {"ANA", 0, ChooseId},  // its own abbreviation comes back from the pattern pass
      {"A*", -1, ChooseId}, {"*S", -1, ChooseId}, {"B*", -1, NoneId},
      {"PED", -1, NoneId},  {"", -1, NoneId},     {"ABCDEF", -1, NoneId},
  };
  // A pattern hit gives ChooseId even if one record fits, as *S does with JOS, and NoneId if none
  // does. ABCDEF finds nothing, since the full field must match and not just its beginning.
  for (const auto& c : cases)
    EXPECT_EQ(FindEntityByAbbrev(Teachers, c.abbrev, c.skip), c.result) << c.abbrev;
}

TEST_F(LookupsTest, EntityLookupUsesTheCountItIsPointedTo) {
  EntityLookupCount = &GroupCount;
  EXPECT_EQ(FindEntityByAbbrev(Groups, "1B", -1), 1);
  EXPECT_EQ(FindEntityByAbbrev(Groups, "ANA", -1), NoneId);
}

TEST_F(LookupsTest, EntityLookupStaysInsideTheArrayWithABadCount) {
  // The count is global data and may be wrong, so the search is also bounded by the capacity. A
  // negative count means no records.
  TeacherCount = TeacherCapacity + 500;
  EXPECT_EQ(FindEntityByAbbrev(Teachers, "XYZ", -1), NoneId);
  TeacherCount = -4;
  EXPECT_EQ(FindEntityByAbbrev(Teachers, "ANA", -1), NoneId);
}

TEST_F(LookupsTest, FindsSubjectsExactlyOnly) {
  EXPECT_EQ(FindSubjectByAbbrev("LEN", -1), 1);
  // Index 1 is the sole LEN, so passing over it leaves nothing, and subjects have no pattern
  // search to fall back on.
  EXPECT_EQ(FindSubjectByAbbrev("LEN", 1), NoneId);
  EXPECT_EQ(FindSubjectByAbbrev("M*", -1), NoneId);
  EXPECT_EQ(FindSubjectByAbbrev("", -1), NoneId);
}

TEST_F(LookupsTest, FindsAssignmentLinesByCodesPreferringTheConnection) {
  SetLine(0, 0, 0, 0, NoneId);        // MAT 1A ANA
  SetLine(1, 0, 0, 0, 5);             // MAT 1A ANA, connection 5
  SetLine(2, 1, NoneId, ChooseId, NoneId);  // LEN, no group, teacher to choose
  SetLine(3, 2500, 1, 0, NoneId);     // subject beyond the array: any code
  SetLine(4, NoneId, NoneId, NoneId, NoneId);
  SetLine(5, 0, 1, -7, NoneId);       // a negative teacher never matches
  AssignmentCount = 6;
  struct {
    const char *subject, *group, *teacher;
    short connection;
    int withConnection;
    int without;
  } const cases[] = {
      {"MAT", "1A", "ANA", 5, 1, 0},
      {"MAT", "1A", "ANA", 9, 0, 0},
      {"LEN", "", "JOS", 9, 2, 2},
      {"LEN", "1A", "JOS", 9, NoneId, NoneId},
      {"QUI", "1B", "ANA", 9, 3, 3},
      {"", "", "", 9, 4, 4},
      {"MAT", "1B", "", 9, NoneId, NoneId},
      {"MAT", "1A", "", 9, NoneId, NoneId},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindAssignmentWithConnection(c.subject, c.group, c.teacher, c.connection),
              c.withConnection)
        << c.subject << " " << c.group << " " << c.teacher;
    EXPECT_EQ(FindAssignment(c.subject, c.group, c.teacher), c.without)
        << c.subject << " " << c.group << " " << c.teacher;
  }
}

}  // namespace
