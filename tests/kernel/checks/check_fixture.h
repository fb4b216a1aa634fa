// The data module with fresh working tables, the checks switched on, and a
// small school in the model whose lines resolve cleanly.
#pragma once

#include <string>
#include <vector>

#include "kernel/checks/checks.h"
#include "kernel/key_resolution.h"
#include "kernel/text_helpers.h"
#include "platform/text/cp1252.h"
#include "storage/error_table.h"
#include "tests/storage/data_module_fixture.h"

// One row of the error table read back for comparison. Text is converted from the table's code
// page, so tests can compare it with UTF-8 literals; Table is taken as stored.
struct TErrorLine {
  std::string Text;  // UTF-8
  std::string Table;
  int Line;
  int Item;
};

class CheckTest : public DataModuleTest {
 protected:
  // The counts must start at zero here, since tests address records by index: MA is subject 0, LE
  // subject 1, T2 teacher 1, and G1 and R1 are both 0.
  void SetUp() override {
    DataModuleTest::SetUp();
    ChecksEnabled = 1;
    HasErrors = HasAssignmentErrors = 0;
    HalfHourMode = 0;
    ResetErrorTable();
    Subject("MA");
    Subject("LE");
    Group("G1", "1ESO", "A", "A");
    Entity(Teachers, TeacherCount, "T1");
    Entity(Teachers, TeacherCount, "T2");
    Entity(Rooms, RoomCount, "R1");
  }
  void TearDown() override {
    ChecksEnabled = 0;
    // These globals outlive the test. HasUndeterminedTeachers is not among the flags SetUp above
    // resets, so this is where a 1 left by a test is cleared.
    HasErrors = HasAssignmentErrors = HasUndeterminedTeachers = 0;
    HalfHourMode = 0;
    DataModuleTest::TearDown();
  }

  static int Subject(const char* abbrev) {
    const int i = SubjectNameCount++;
    SubjectNames[i].Id = i;
    CopyField(SubjectNames[i].Abbrev, sizeof SubjectNames[i].Abbrev, abbrev);
    // A weighting within the accepted 1 to 5, so a new subject adds no weighting error of its own.
    SubjectNames[i].Weighting = 1;
    return i;
  }
  static int Entity(TEntityRec* records, int& count, const char* abbrev) {
    const int i = count++;
    records[i].Id = i;
    CopyField(records[i].Abbrev, sizeof records[i].Abbrev, abbrev);
    return i;
  }
  static int Group(const char* abbrev, const char* level, const char* course, const char* letter) {
    const int g = Entity(Groups, GroupCount, abbrev);
    CopyField(Groups[g].Level(), 6, level);
    CopyField(Groups[g].Course(), 4, course);
    CopyField(Groups[g].Letter(), 2, letter);
    return g;
  }
  // A clean line: two one-hour lessons of MA for G1 with T1 in R1.
  static TAssignmentRec& Line() {
    // The record is returned by reference in the model itself, so a test can spoil a single field
    // afterwards. Fields not set here keep what they held.
    const int i = AssignmentCount++;
    TAssignmentRec& a = Assignments[i];
    a.Id = i;
    CopyField(a.SubjectCode, sizeof a.SubjectCode, "MA");
    CopyField(a.GroupCode, sizeof a.GroupCode, "G1");
    CopyField(a.TeacherCode, sizeof a.TeacherCode, "T1");
    CopyField(a.RoomCodes[0], sizeof a.RoomCodes[0], "R1");
    CopyField(a.Hours, sizeof a.Hours, "2");
    // One digit per lesson, and the digits must add up to Hours: 1 + 1 = 2.
    CopyField(a.Sessions, sizeof a.Sessions, "11");
    return a;
  }
  // Work records for the lines, each numbered as its index + 1.
  static void Resolve() {
    KeysDirty = 1;
    // A failed ASSERT leaves only this function: KeysDirty then stays 1, the line numbers are not
    // set and the test itself goes on.
    ASSERT_EQ(ResolveAssignmentKeys(), 1);
    KeysDirty = 0;
    for (int i = 0; i < AssignmentCount; ++i) AssignmentWork[i].LineNo = i + 1;
  }

  // A row per record in the data tables, in index order, so that the
  // checks can number them; the tables stay open.
  static void FillTables() {
    // Rows copy the abbreviations as they are now; a later edit of a record does not reach its
    // row. Filling stays raised until the last row is posted.
    DataMod->Filling = 1;
    Rows(DataMod->TablaNomAsg, SubjectNameCount, [](int i) { return std::string(SubjectNames[i].Abbrev); }, "ABREV");
    Rows(DataMod->TablaAsig, AssignmentCount, [](int i) { return std::string(Assignments[i].SubjectCode); }, "ASIG");
    Rows(DataMod->TablaGrup, GroupCount, [](int i) { return std::string(Groups[i].Abbrev); }, "ABREV");
    Rows(DataMod->TablaProf, TeacherCount, [](int i) { return std::string(Teachers[i].Abbrev); }, "ABREV");
    Rows(DataMod->TablaAula, RoomCount, [](int i) { return std::string(Rooms[i].Abbrev); }, "ABREV");
    DataMod->Filling = 0;
  }
  template <typename Code>
  static void Rows(TTable* t, int count, Code code, const char* field) {
    if (!t->Active()) t->Open();
    t->EmptyTable();
    for (int i = 0; i < count; ++i) {
      t->Append();
      t->FieldByName("ID")->SetAsInteger(i);
      t->FieldByName(field)->SetAsString(code(i));
      t->Post();
    }
  }

  static std::vector<TErrorLine> Errors() {
    std::vector<TErrorLine> lines;
    TTable* t = DataMod->TablaErrores;
    for (t->First(); !t->Eof(); t->Next())
      lines.push_back({Cp1252ToUtf8(t->FieldByName("TEXTO")->AsString()), t->FieldByName("TABLA")->AsString(),
                       t->FieldByName("LINEA")->AsInteger(), t->FieldByName("ITEM")->AsInteger()});
    return lines;
  }
  // The lines whose text begins with prefix.
  static std::vector<TErrorLine> ErrorsStarting(const std::string& prefix) {
    std::vector<TErrorLine> found;
    // With position 0, rfind tries only the start of the text; a match further in does not count.
    for (const TErrorLine& e : Errors())
      if (e.Text.rfind(prefix, 0) == 0) found.push_back(e);
    return found;
  }
};
