/*
 * Checks the two-way copying between the in-memory model and the data window's tables. Most tests
 * fill global record arrays, make the window, which writes the tables, and look at the rows
 * through a cursor of their own. They then change the rows or spoil the model, call a TableTo...
 * reader or LoadAllTables, and compare the arrays. A record's slot is its place in the array, and
 * slots may have gaps, so counts mean the highest used slot plus one, not the number of rows.
 */
#include <cstring>
#include <string>

#include "data_window_fixture.h"
#include "kernel/condition_codec.h"
#include "kernel/key_resolution.h"
#include "platform/forms/application.h"
#include "storage/data_entry_state.h"

namespace {

// Ten conditions whose readable text is longer than PREF's 80 characters.
const char LongConditions[] = "Ax24Bx24Cx24Dx24Ex24Ax68Bx68Cx68Dx68Ex68";

// Repeats '.', 'p', 'x', so Week(5) is ".px.p". Neighbouring cells differ, and a text joined or
// cut one cell off does not compare equal.
std::string Week(int cells) {
  std::string s;
  for (int i = 0; i < cells; ++i) s += ".px"[i % 3];
  return s;
}

class TableCopiesTest : public DataWindowTest {
 protected:
  // The counts are set before a test makes its window, since the tables are written from them at
  // that point.
  void SetUp() override {
    DataWindowTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    DayCount = 7;
    HourCount = 20;  // 280 cells: CUAD2 is needed
  }
};

// Every entity kind leaves the model through its writer and comes back
// through its driver unchanged, availability and long conditions included.
TEST_F(TableCopiesTest, EntitiesRoundTripThroughTheirTables) {
  struct TKind {
    TEntityRec* records;
    int* count;
  } kinds[] = {{Teachers, &TeacherCount}, {Groups, &GroupCount}, {Rooms, &RoomCount}};
  for (const TKind& k : kinds) {
    // Slots 3 and 0 are used and 1 and 2 stay empty. That gives two rows, yet the count must come
    // back as 4.
    TEntityRec& e = AddEntity(k.records, *k.count, 3, "E3");
    std::memcpy(e.Availability, Week(SlotsPerWeek).data(), SlotsPerWeek);
    // Exactly 40 characters are copied, without a terminator. Reading the field as a string later
    // relies on the byte after them being zero already.
    std::memcpy(e.Conditions, LongConditions, 40);
    Copy(e.Text, sizeof e.Text, "Ciencias");
    AddEntity(k.records, *k.count, 0, "E0");
  }
  // These sizes include the terminating zero, unlike the copy of the conditions above.
  std::memcpy(Groups[3].Level(), "ESO", 4);
  std::memcpy(Groups[3].Course(), "2", 2);
  TMarcoDatos& w = MakeWindow();
  auto prof = Open("prof.dbf");
  ASSERT_EQ(prof->RecordCount(), 2);
  prof->Last();
  // The first 200 cells go to CUAD1 and the rest to CUAD2.
  EXPECT_EQ(prof->FieldByName("CUAD1")->AsString(), Week(SlotsPerWeek).substr(0, 200));
  EXPECT_EQ(prof->FieldByName("CUAD2")->AsString(), Week(SlotsPerWeek).substr(200));
  EXPECT_EQ(prof->FieldByName("PREF")->AsString().size(), 80u);

  // Availability, text and count are spoiled so that only a real load can bring them back.
  // Conditions is not touched, so its check shows that the shortened PREF text does not replace
  // the full list.
  for (const TKind& k : kinds) {
    std::memset(k.records[3].Availability, 'z', SlotsPerWeek);
    k.records[3].Text[0] = 0;
    *k.count = 0;
  }
  w.LoadAllTables();
  for (const TKind& k : kinds) {
    EXPECT_EQ(*k.count, 4);
    const TEntityRec& e = k.records[3];
    EXPECT_EQ(std::string(e.Availability, SlotsPerWeek), Week(SlotsPerWeek));
    EXPECT_EQ(std::string(e.Conditions), LongConditions) << "the coded list outlives PREF's cut";
    EXPECT_STREQ(e.Abbrev, "E3");
    // Slot 3 must have line number 40 even though its row is only the second in the table.
    EXPECT_EQ(e.LineNo, 40);
    EXPECT_NE(GridOf(e), nullptr);
  }
  EXPECT_STREQ(Teachers[3].Text, "Ciencias");
  EXPECT_STREQ(Groups[3].Level(), "ESO");
  EXPECT_STREQ(Groups[3].Course(), "2");
}

// A PREF typed anew is parsed; a short CUAD leaves '.' (never zero bytes)
// in the cells it does not cover.
TEST_F(TableCopiesTest, EditedRowsAreReadIntoTheModel) {
  AddEntity(Teachers, TeacherCount, 0, "T0");
  TMarcoDatos& w = MakeWindow();
  TTable* prof = DataMod->TablaProf;
  prof->Open();
  prof->First();
  prof->Edit();
  // This differs from the text the window wrote, so the reader has to parse it into the coded form
  // instead of keeping the old list.
  prof->FieldByName("PREF")->SetAsString("Lx(1,3)");
  prof->FieldByName("CUAD1")->SetAsString("xx");
  prof->FieldByName("CUAD2")->SetAsString("");
  prof->Post();
  w.TableToTeachers();
  EXPECT_EQ(std::string(Teachers[0].Conditions), "Ax26");
  const std::string week(Teachers[0].Availability, SlotsPerWeek);
  // CUAD1 covers two cells and CUAD2 none, so all the others must read '.'.
  EXPECT_EQ(week, "xx" + std::string(SlotsPerWeek - 2, '.'));
}

// Pseudo rows and rows whose ID is no slot (negative, or past the
// capacity) never reach the model.
TEST_F(TableCopiesTest, ReadersSkipRowsThatAreNoSlot) {
  // Set only while the window is made, so that the writer adds a pseudo row: T0 and that row make
  // the two records counted below.
  HasUndeterminedTeachers = 1;
  AddEntity(Teachers, TeacherCount, 0, "T0");
  TMarcoDatos& w = MakeWindow();
  HasUndeterminedTeachers = 0;
  auto prof = Open("prof.dbf");  // a cursor of its own: no new-record event
  EXPECT_EQ(prof->RecordCount(), 2);
  prof->Append();
  // The reader must pass over both this row and the pseudo row, which leaves TeacherCount at 1 for
  // T0 alone.
  prof->FieldByName("ID")->SetAsInteger(-3);
  prof->FieldByName("ABREV")->SetAsString("NEG");
  prof->Post();
  w.TableToTeachers();
  EXPECT_EQ(TeacherCount, 1);
  auto asigProf = Open("AsigProf.DBF");
  asigProf->Append();
  asigProf->FieldByName("ID")->SetAsInteger(-1);
  asigProf->FieldByName("ASIG")->SetAsString("MAT");
  asigProf->Post();
  w.TableToTeacherAssignments();
  EXPECT_EQ(TeacherAssignmentCount, 0);
}

TEST_F(TableCopiesTest, SubjectNamesAreNumberedInOrderAndCountToTheHighestSlot) {
  for (int slot : {0, 2, 5}) AddSubject(slot, "S" + std::to_string(slot));
  // One more than 0xFFFFFF, the largest 24-bit colour. The repair is seen before any table is read
  // back, so it happens while the window is made.
  SubjectNames[2].BackColor = 0x1000000;
  TMarcoDatos& w = MakeWindow();
  auto table = Open("Nomasg.dbf");
  // N numbers the rows without gaps, whatever slots they come from: 0, 2 and 5 become 1, 2 and 3.
  EXPECT_EQ(Column(*table, "N"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SubjectNames[2].BackColor, DefaultColor(2)) << "an out-of-range colour is repaired";
  SubjectNameCount = 0;
  w.TableToSubjects();
  // The highest slot is 5, so the count is 6. Slot 1 lies below it without a row and must be
  // marked as empty.
  EXPECT_EQ(SubjectNameCount, 6);
  EXPECT_EQ(SubjectNames[1].Id, NoneId);
  EXPECT_STREQ(SubjectNames[5].Abbrev, "S5");
}

// The grammar of the line fields: room gaps close, connection numbers are
// normalised, key numbers follow the model.
TEST_F(TableCopiesTest, AssignmentLinesRoundTripAndNormalise) {
  AddSubject(0, "MAT");
  AddEntity(Groups, GroupCount, 0, "1A");
  AddEntity(Teachers, TeacherCount, 0, "PEP");
  AddEntity(Rooms, RoomCount, 0, "R1");
  TAssignmentRec& a = AddLine(0, "MAT", "1A", "PEP");
  Copy(a.RoomCodes[0], 5, "R1");
  a.Connection = 7;
  a.FlexLevel = 21;
  std::memcpy(a.Conditions, LongConditions, 40);
  // This line has "*" for its teacher and no room, the two cases for which the key columns hold
  // special numbers instead of a line number.
  AddLine(1, "MAT", "1A", "*");
  KeysDirty = 1;
  ResolveAssignmentKeys();  // as OpenDataWindow does first
  TMarcoDatos& w = MakeWindow();
  auto asig = Open("asig.dbf");
  asig->SetIndexName("N");
  // Connection 7 is written with three digits, and a line without a connection gets an empty text,
  // not a zero.
  EXPECT_EQ(Column(*asig, "NCON"), (std::vector<std::string>{"007", ""}));
  EXPECT_EQ(Column(*asig, "NIVELCON"), (std::vector<std::string>{"", ""}));
  // Slot 0 is written as 10. The "*" teacher gives 29998 and the missing room 29999.
  EXPECT_EQ(Column(*asig, "PROFN"), (std::vector<std::string>{"10", "29998"}));
  EXPECT_EQ(Column(*asig, "AULAN"), (std::vector<std::string>{"10", "29999"}));

  TTable* t = DataMod->TablaAsig;
  t->Open();
  t->SetIndexName("N");
  t->Last();
  t->Edit();
  // The rooms are typed with gaps at AULA0 and AULA2. The reader must move them up to places 0 and
  // 1 in their order.
  t->FieldByName("AULA0")->SetAsString("");
  t->FieldByName("AULA1")->SetAsString("R1");
  t->FieldByName("AULA3")->SetAsString("R2");
  t->FieldByName("NCON")->SetAsString("abc");
  t->FieldByName("NALUM")->SetAsString("");
  t->Post();
  w.TableToAssignments();
  EXPECT_EQ(AssignmentCount, 2);
  EXPECT_STREQ(Assignments[1].RoomCodes[0], "R1");
  EXPECT_STREQ(Assignments[1].RoomCodes[1], "R2");
  // Two room codes leave no single room to point at, so the key is ChooseId. The first line, with
  // R1 alone, gets key 0.
  EXPECT_EQ(Assignments[1].Room, ChooseId);
  EXPECT_EQ(Assignments[1].Teacher, ChooseId);
  EXPECT_EQ(Assignments[1].Connection, NoneId);
  EXPECT_EQ(Assignments[1].Pupils, 0);
  EXPECT_EQ(Assignments[0].Connection, 7);
  EXPECT_EQ(Assignments[0].Room, 0);
  EXPECT_EQ(std::string(Assignments[0].Conditions), LongConditions);
  // The closed gap is written back to the row as well, so the table and the model show the rooms
  // in the same places.
  t->Last();
  EXPECT_EQ(t->FieldByName("AULA0")->AsString(), "R1");
  EXPECT_EQ(t->FieldByName("AULA1")->AsString(), "R2");
  EXPECT_EQ(t->FieldByName("NCON")->AsString(), "abc") << "a text that is no number stays as typed";
}

TEST_F(TableCopiesTest, TeacherAssignmentRowsRoundTrip) {
  AddSubject(0, "MAT");
  AddEntity(Teachers, TeacherCount, 0, "PEP");
  // Only slot 2 is filled, so the table has one row while the count is 3 before and after the
  // copy.
  TTeacherAssignmentRec& r = TeacherAssignments[2];
  EmptyTeacherAssignment(r);
  r.Id = 2;
  Copy(r.SubjectCode, 5, "MAT");
  Copy(r.Level, 6, "ESO");
  Copy(r.TeacherCodes[0], 5, "PEP");
  r.GroupsPerTeacher[0] = 3;
  Copy(r.TeacherCodes[1], 5, "XXX");
  r.GroupsPerTeacher[1] = 2;
  TeacherAssignmentCount = 3;
  TMarcoDatos& w = MakeWindow();
  auto table = Open("AsigProf.DBF");
  EXPECT_EQ(Column(*table, "NGR1"), (std::vector<std::string>{"3"}));
  // A place without groups is shown as an empty text, not as 0.
  EXPECT_EQ(Column(*table, "NGR3"), (std::vector<std::string>{""}));
  w.TableToTeacherAssignments();
  EXPECT_EQ(TeacherAssignmentCount, 3);
  EXPECT_EQ(TeacherAssignments[2].Subject, 0);
  EXPECT_EQ(TeacherAssignments[2].Teachers[0], 0);
  EXPECT_EQ(TeacherAssignments[2].GroupsPerTeacher[0], 3);
  EXPECT_EQ(TeacherAssignments[2].Teachers[1], NoneId) << "a code that names no teacher";
  // The two groups given to XXX are dropped along with the unknown teacher.
  EXPECT_EQ(TeacherAssignments[2].GroupsPerTeacher[1], 0);
}

// Two groups of one level and course share one row; a line without a real
// group gets none.
TEST_F(TableCopiesTest, UndeterminedTeacherLinesGetOneRowPerLevelAndCourse) {
  AddSubject(0, "MAT");
  for (int g : {0, 1}) {
    TEntityRec& e = AddEntity(Groups, GroupCount, g, "G" + std::to_string(g));
    Copy(e.Level(), 6, "BACHI");
    Copy(e.Course(), 4, "1");
  }
  for (int i : {0, 1, 2}) {
    TAssignmentRec& a = AddLine(i, "MAT", "G0", "*");
    a.Subject = 0;
    a.Group = i == 2 ? ChooseId : i;
  }
  MakeWindow().AddUndeterminedTeacherRows();
  EXPECT_EQ(TeacherAssignmentCount, 1);
  EXPECT_STREQ(TeacherAssignments[0].Level, "BACHI");
  EXPECT_STREQ(TeacherAssignments[0].Course, "1");
  EXPECT_EQ(TeacherAssignments[0].Subject, 0);
}

TEST_F(TableCopiesTest, DepartmentLinesRoundTripAndDropUnknownTeachersGroups) {
  AddSubject(0, "MAT");
  AddEntity(Teachers, TeacherCount, 0, "PEP");
  // Slots 1 and 4 become rows 1 and 2, and the count stays 5 for the highest slot. The map leads
  // from slot to row number, so slot 4 gives 2.
  for (int slot : {1, 4}) {
    TDepartmentLineRec& d = DepartmentLines[slot];
    EmptyDepartmentLine(d);
    d.Id = slot;
    d.Marked = 1;
    Copy(d.Department, sizeof d.Department, "Ciencias");
    Copy(d.SubjectCode, 5, "MAT");
    Copy(d.Hours, 4, "1\xBD");
    d.GroupCount = 3;
    d.TotalHours = 4;
    Copy(d.TeacherCodes[0], 5, "PEP");
    d.GroupsPerTeacher[0] = 2;
    Copy(d.TeacherGroups[0], 21, "1A,1B");
    // Place 1 is left empty. Unlike the rooms of an assignment line, teachers are not moved up:
    // ZZZ stays at place 2 and keeps its text, though its key is NoneId.
    Copy(d.TeacherCodes[2], 5, "ZZZ");
  }
  DepartmentLineCount = 5;
  TMarcoDatos& w = MakeWindow();
  auto table = Open("AsigDepart.DBF");
  EXPECT_EQ(Column(*table, "N"), (std::vector<std::string>{"1", "2"}));
  w.TableToDepartmentLines();
  EXPECT_EQ(DepartmentLineCount, 5);
  EXPECT_EQ(DepartmentLineMap[4], 2);
  const TDepartmentLineRec& d = DepartmentLines[4];
  EXPECT_EQ(d.Subject, 0);
  EXPECT_EQ(d.Teachers[0], 0);
  EXPECT_STREQ(d.TeacherGroups[0], "1A,1B");
  EXPECT_EQ(d.TotalHours, 4);
  EXPECT_STREQ(d.Hours, "1\xBD");
  EXPECT_EQ(d.Teachers[2], NoneId);
  EXPECT_STREQ(d.TeacherCodes[2], "ZZZ");
  EXPECT_EQ(DepartmentLines[0].Id, NoneId);
}

// The tables filled by an import become the model when the window is made
// with a non-zero Tag.
TEST_F(TableCopiesTest, ImportDirectionReadsTheTablesIntoTheModel) {
  AddSubject(0, "MAT");
  AddEntity(Groups, GroupCount, 0, "1A");
  AddLine(0, "MAT", "1A", "");
  // The first window only writes the tables. It is then freed and the model emptied, so what the
  // second window shows can come only from those tables.
  MakeWindow(0);
  window.reset();
  ResetModel();
  ASSERT_EQ(SubjectNameCount, 0);
  MakeWindow(1);
  EXPECT_EQ(SubjectNameCount, 1);
  EXPECT_EQ(GroupCount, 1);
  EXPECT_EQ(AssignmentCount, 1);
  // The keys are found again from the codes in the rows, not merely the texts copied.
  EXPECT_EQ(Assignments[0].Group, 0);
  EXPECT_EQ(Assignments[0].Subject, 0);
}

TEST_F(TableCopiesTest, RenumberingFollowsTheCurrentOrder) {
  // Slots 0, 1 and 2 get C, B and A, so the alphabetical order is the reverse of the slot order
  // and renumbering has to change every row but the middle one.
  for (int slot : {0, 1, 2}) AddSubject(slot, std::string(1, static_cast<char>('C' - slot)));
  TMarcoDatos& w = MakeWindow();
  TTable* t = DataMod->TablaNomAsg;
  t->Open();
  t->SetIndexName("ABREV");
  // RenumberLines takes no argument and works on the current data set, in the order of the index
  // chosen above. It then goes back to index N, where the new order must still hold.
  w.CurrentDataSet = t;
  w.RenumberLines();
  EXPECT_EQ(t->IndexName(), "N");
  EXPECT_EQ(Column(*t, "ABREV"), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Column(*t, "N"), (std::vector<std::string>{"1", "2", "3"}));
}

// The comment is kept by a load of every table even when its page was
// never shown.
TEST_F(TableCopiesTest, TheCommentSurvivesALoadOfEveryTable) {
  std::strcpy(DataComment, "Horario provisional");
  TMarcoDatos& w = MakeWindow();
  w.LoadAllTables();
  EXPECT_STREQ(DataComment, "Horario provisional");
  // Longer than the comment may be: of the 1300 characters the load keeps 1190.
  w.MemoComent->SetText(std::string(1300, 'c'));
  w.LoadAllTables();
  EXPECT_EQ(std::strlen(DataComment), 1190u);
}

TEST_F(TableCopiesTest, TheWindowIsMadeByTheFactoryAndFreedWithTheOthers) {
  RegisterDataWindow();
  ASSERT_TRUE(DataWindowFactory);
  MarcoDatos = DataWindowFactory(nullptr);
  ASSERT_NE(DataEntryWindow(), nullptr);
  // The link and the window accessor must give the same object while the window lives. After
  // CloseAllWindows both the global pointer and the link must be null, so nothing refers to a
  // freed window.
  EXPECT_EQ(DataEntryLink(), DataEntryWindow());
  EXPECT_EQ(DataEntryWindow()->ActivePageName(), "TabNomAsg");
  EXPECT_EQ(DataEntryWindow()->CurrentDataSet, DataMod->TablaNomAsg);
  CloseAllWindows();
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(DataEntryLink(), nullptr);
  // The factory is a global too and is removed so that other tests do not find it registered.
  DataWindowFactory = nullptr;
}

}  // namespace
