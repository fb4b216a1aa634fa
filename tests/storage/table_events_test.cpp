// The data module's table events against the model, with the data window
// played by a recording link and the user's answers scripted.
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_module_fixture.h"
#include "kernel/handles.h"
#include "kernel/rings.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "storage/model_slots.h"
#include "storage/table_schema.h"

namespace {

// The data window's side of the events: the copies are counted, and a row
// copied into the model takes its slot, N and ABREV, as the real copy does.
class TRecordingLink : public TDataEntryLink {
 public:
  void AssignmentsToTable() override { ++AssignmentWrites; }
  void TeacherAssignmentsToTable() override { ++TeacherAssignmentWrites; }
  void TeacherRecordToModel(int n) override { Copy(DataMod->TablaProf, Teachers, TeacherCount, n); }
  void GroupRecordToModel(int n) override { Copy(DataMod->TablaGrup, Groups, GroupCount, n); }
  void RoomRecordToModel(int n) override { Copy(DataMod->TablaAula, Rooms, RoomCount, n); }
  void AssignmentRecordToModel(int n) override {
    Assignments[n].Id = n;
    if (n >= AssignmentCount) AssignmentCount = n + 1;
  }
  void ShowLinePreferences() override {
    if (!FailInPreferences) return;
    DataMod->Filling = 1;  // a copy in progress when it fails
    throw std::runtime_error("preferences");
  }
  std::string ActivePageName() const override { return Page; }
  std::string FilterText(TAssignmentFilter box) const override { return Filters[static_cast<int>(box)]; }

  int AssignmentWrites = 0;
  int TeacherAssignmentWrites = 0;
  std::vector<int> Copied;
  bool FailInPreferences = false;
  std::string Page;
  std::string Filters[5];

 private:
  void Copy(TTable* table, TEntityRec* records, int& count, int n) {
    Copied.push_back(n);
    TEntityRec& e = records[n];
    e.Id = n;
    e.LineNo = table->FieldByName("N")->AsInteger();
    std::strncpy(e.Abbrev, table->FieldByName("ABREV")->AsString().c_str(), sizeof e.Abbrev - 1);
    if (n >= count) count = n + 1;
  }
};

class TableEventsTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    SetDataEntryLink(&link);
  }

  // A row written behind the module's back (no event fires).
  void AddRow(const std::string& table, int id, const std::string& abbrev) {
    auto t = Open(table);
    t->Append();
    t->FieldByName("ID")->SetAsInteger(id);
    t->FieldByName("N")->SetAsInteger(1);
    if (t->FindField("ABREV")) t->FieldByName("ABREV")->SetAsString(abbrev);
    t->Post();
  }

  static TEntityRec& AddEntity(TEntityRec* records, int& count, int slot, const char* abbrev, int lineNo) {
    TEntityRec& e = records[slot];
    e.Id = slot;
    e.LineNo = lineNo;
    std::strncpy(e.Abbrev, abbrev, sizeof e.Abbrev - 1);
    if (slot >= count) count = slot + 1;
    return e;
  }

  // A one-member lesson of assignment a placed at start.
  static void PlaceSession(int i, int a, int group, int teacher, int room, int start) {
    TSessionRec& s = Sessions[i];
    s.Assignment = a;
    s.Group = group;
    s.Teacher = teacher;
    s.Room = room;
    s.Length = 2;
    s.UnitCount = 1;
    s.Next = i;
    s.Start = -1;
    if (i > LastSession) LastSession = i;
    PlaceChain(i, start);
    ASSERT_EQ(s.Start, start);
  }

  // Opens the module's table on its first row.
  static TTable* Opened(TTable* table) {
    table->Open();
    table->First();
    return table;
  }

  TRecordingLink link;
};

struct TNewEntityCase {
  TTable* TDataMod::*table;
  TEntityRec** records;
  int* count;
  const char* limitField;  // MAXHDIA for teachers, MAXALUM for the others
  int limit;
};

// A new teacher, group or room takes the first free slot and N ten past
// the highest line number in use, posts at once and enters the model.
TEST_F(TableEventsTest, NewEntitiesAreNumberedTenPastTheHighestLine) {
  DefaultMaxPerDay = 6;
  const TNewEntityCase cases[] = {{&TDataMod::TablaProf, &Teachers, &TeacherCount, "MAXHDIA", 6},
                                  {&TDataMod::TablaGrup, &Groups, &GroupCount, "MAXALUM", 0},
                                  {&TDataMod::TablaAula, &Rooms, &RoomCount, "MAXALUM", 0}};
  for (const TNewEntityCase& c : cases) {
    TTable* table = Opened(DataMod->*c.table);
    SCOPED_TRACE(table->Name);
    AddEntity(*c.records, *c.count, 0, "A", 30);
    AddEntity(*c.records, *c.count, 2, "B", 70);
    EditsUnchecked = LinesChanged = 0;
    link.Copied.clear();
    table->Append();
    EXPECT_EQ(table->State(), dsBrowse) << "posted at once";
    EXPECT_EQ(table->FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 80);
    EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "80");
    EXPECT_EQ(table->FieldByName(c.limitField)->AsInteger(), c.limit);
    EXPECT_EQ(table->FieldByName("CUAD2")->AsString(), std::string(200, '.'));
    EXPECT_EQ(link.Copied, std::vector<int>{1});
    EXPECT_EQ(EditsUnchecked + LinesChanged, 2);
    table->Append();
    EXPECT_EQ(table->FieldByName("ID")->AsInteger(), 3);
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 90);
    EXPECT_EQ(*c.count, 4);
    EXPECT_EQ(DataMod->NewRecordId, -1);
  }
}

TEST_F(TableEventsTest, TheFirstTeacherIsTenAndANewSubjectNameCountsRows) {
  Opened(DataMod->TablaProf)->Append();
  EXPECT_EQ(DataMod->TablaProf->FieldByName("N")->AsInteger(), 10);
  EXPECT_EQ(DataMod->TablaProf->FieldByName("ID")->AsInteger(), 0);
  AddRow("nomasg", 0, "MAT");
  TTable* names = Opened(DataMod->TablaNomAsg);
  names->Append();
  EXPECT_EQ(names->FieldByName("N")->AsInteger(), 2);
  EXPECT_EQ(names->FieldByName("COLORFONDO")->AsString(), std::to_string(DefaultColor(2)));
  EXPECT_EQ(names->FieldByName("ESTILOFOND")->AsInteger(), 4);
  EXPECT_EQ(DataMod->NewRecordId, -1);
  names->Cancel();
}

// While the names are locked no subject name, teacher, group or room can
// be added or deleted; assignment lines still can.
TEST_F(TableEventsTest, LockedNamesRefuseNewAndDeletedNamesOnly) {
  for (const char* table : {"nomasg", "prof", "grup", "aula"}) AddRow(table, 0, "X");
  AddEntity(Teachers, TeacherCount, 0, "X", 10);
  LockNames = 1;
  for (TTable* table : {DataMod->TablaNomAsg, DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula}) {
    SCOPED_TRACE(table->Name);
    Opened(table);
    EXPECT_THROW(table->Append(), EAbort);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_THROW(table->Delete(), EAbort);
    EXPECT_EQ(table->RecordCount(), 1);
  }
  EXPECT_EQ(Teachers[0].Id, 0);
  TTable* lines = Opened(DataMod->TablaAsig);
  lines->Append();
  EXPECT_EQ(lines->State(), dsInsert);
  EXPECT_EQ(lines->FieldByName("ID")->AsInteger(), 0);
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
}

// The "*" rows of teachers and rooms stand for "any": they cannot go. A
// group called "*" is an ordinary group.
TEST_F(TableEventsTest, TheStarRowsOfTeachersAndRoomsStay) {
  for (const char* table : {"prof", "grup", "aula"}) AddRow(table, 0, "*");
  AddEntity(Groups, GroupCount, 0, "*", 10);
  for (TTable* table : {DataMod->TablaProf, DataMod->TablaAula}) {
    EXPECT_THROW(Opened(table)->Delete(), EAbort) << table->Name;
    EXPECT_EQ(table->RecordCount(), 1) << table->Name;
  }
  Opened(DataMod->TablaGrup)->Delete();
  EXPECT_TRUE(DataMod->TablaGrup->IsEmpty());
  EXPECT_EQ(Groups[0].Id, NoneId);
  EXPECT_EQ(GroupCount, 0);
}

class UsedTeacherTest : public TableEventsTest {
 protected:
  void SetUp() override {
    TableEventsTest::SetUp();
    AddRow("prof", 0, "ANA");
    AddRow("prof", 1, "LUIS");
    AddEntity(Teachers, TeacherCount, 0, "ANA", 10);
    AddEntity(Teachers, TeacherCount, 1, "LUIS", 20);
    AddEntity(Groups, GroupCount, 0, "1A", 10);
    AddEntity(Rooms, RoomCount, 0, "A1", 10);
    for (int a = 0; a < 2; ++a) {
      Assignments[a].Id = a;
      Assignments[a].Teacher = a;
      std::strcpy(Assignments[a].TeacherCode, a == 0 ? "ANA" : "LUIS");
    }
    AssignmentCount = 2;
    TTeacherAssignmentRec& row = TeacherAssignments[0];
    row.Id = 0;
    row.Teachers[0] = 1;
    row.Teachers[3] = 0;
    std::strcpy(row.TeacherCodes[3], "ANA");
    TeacherAssignmentCount = 1;
    PlaceSession(0, 0, 0, 0, 0, 4);
    PlaceSession(1, 1, 0, 1, 0, 10);
    PlaceSession(2, 1, 0, 1, 0, 20);
    Sessions[2].ReassignedTeacher = 0;  // taken over by ANA
    Opened(DataMod->TablaProf);
  }
};

TEST_F(UsedTeacherTest, NoKeepsTheTeacherAndEveryReference) {
  HeadlessKernelWindow().Answers = {IDNO};
  EXPECT_THROW(DataMod->TablaProf->Delete(), EAbort);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  const TRecordedBox& box = HeadlessKernelWindow().Boxes[0];
  EXPECT_EQ(box.Text.substr(0, 39), "Hay asignaturas que usan este nombre. S");
  EXPECT_EQ(box.Caption, "Atenci\xF3n");
  EXPECT_EQ(box.Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(DataMod->TablaProf->RecordCount(), 2);
  EXPECT_EQ(Teachers[0].Id, 0);
  EXPECT_EQ(Assignments[0].Teacher, 0);
  EXPECT_EQ(Sessions[0].Start, 4);
  EXPECT_EQ(link.AssignmentWrites, 0);
}

// Yes: the teacher leaves every line, row and session, and the lessons
// it was part of leave the timetable; the other teacher's stay.
TEST_F(UsedTeacherTest, YesClearsEveryReferenceAndUnplacesItsLessons) {
  HeadlessKernelWindow().Answers = {IDYES};
  DataMod->TablaProf->Delete();
  EXPECT_EQ(Column(*Open("prof"), "ABREV"), std::vector<std::string>{"LUIS"});
  EXPECT_EQ(Teachers[0].Id, NoneId);
  EXPECT_EQ(TeacherCount, 2);
  EXPECT_EQ(Assignments[0].Teacher, NoneId);
  EXPECT_EQ(std::string(Assignments[0].TeacherCode), "");
  EXPECT_EQ(Assignments[1].Teacher, 1);
  EXPECT_EQ(TeacherAssignments[0].Teachers[3], NoneId);
  EXPECT_EQ(std::string(TeacherAssignments[0].TeacherCodes[3]), "");
  EXPECT_EQ(TeacherAssignments[0].Teachers[0], 1);
  EXPECT_EQ(link.AssignmentWrites, 1);
  EXPECT_EQ(link.TeacherAssignmentWrites, 1);
  EXPECT_EQ(Sessions[0].Teacher, NoneId);
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Sessions[2].ReassignedTeacher, NoneId);
  EXPECT_EQ(Sessions[2].Start, -1);
  const int* groupGrid = GridOf(Groups[0]);
  const int* roomGrid = GridOf(Rooms[0]);
  for (int slot : {4, 20}) {
    EXPECT_EQ(groupGrid[slot], -1) << slot;
    EXPECT_EQ(roomGrid[slot], -1) << slot;
  }
  EXPECT_EQ(Sessions[1].Start, 10);
  EXPECT_EQ(groupGrid[10], 1);
  EXPECT_EQ(GridOf(Teachers[1])[10], 1);
  EXPECT_EQ(EditsUnchecked + LinesChanged, 2);
}

TEST_F(TableEventsTest, AnUnusedTeacherGoesWithoutAQuestion) {
  AddRow("prof", 0, "ANA");
  AddRow("prof", 1, "LUIS");
  AddEntity(Teachers, TeacherCount, 0, "ANA", 10);
  AddEntity(Teachers, TeacherCount, 1, "LUIS", 20);
  TTable* teachers = Opened(DataMod->TablaProf);
  teachers->Last();
  teachers->Delete();
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
  EXPECT_EQ(Teachers[1].Id, NoneId);
  EXPECT_EQ(TeacherCount, 1);
  EXPECT_EQ(link.AssignmentWrites, 0);
}

// A row whose ID names no slot (a table edited elsewhere) goes without
// touching the model: IDs 29998/29999 would otherwise match the unset
// fields of every session.
TEST_F(TableEventsTest, RowsThatAreNoSlotAreDeletedWithoutTouchingTheModel) {
  AddEntity(Teachers, TeacherCount, 0, "ANA", 10);
  AddEntity(Groups, GroupCount, 0, "1A", 10);
  AddEntity(Rooms, RoomCount, 0, "A1", 10);
  Assignments[0].Id = 0;
  AssignmentCount = 1;
  PlaceSession(0, 0, 0, 0, 0, 4);  // its chosen and saved fields stay unset
  for (int id : {-1, ChooseId, NoneId, TeacherCapacity}) {
    SCOPED_TRACE(id);
    for (const char* table : {"prof", "aula", "asig"}) AddRow(table, id, "ZZ");
    for (TTable* t : {DataMod->TablaProf, DataMod->TablaAula, DataMod->TablaAsig}) {
      Opened(t)->Delete();
      EXPECT_TRUE(t->IsEmpty()) << t->Name;
      t->Close();
    }
    EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
    EXPECT_EQ(Sessions[0].Start, 4);
    EXPECT_EQ(Teachers[0].Id, 0);
    EXPECT_EQ(Rooms[0].Id, 0);
    EXPECT_EQ(Assignments[0].Id, 0);
  }
}

// Whatever ends a new-record handler, NewRecordId and Filling are back.
TEST_F(TableEventsTest, AFailingNewRecordPutsTheModuleStateBack) {
  link.FailInPreferences = true;
  EXPECT_THROW(Opened(DataMod->TablaProf)->Append(), std::runtime_error);
  EXPECT_EQ(DataMod->NewRecordId, -1);
  EXPECT_EQ(DataMod->Filling, 0);
  EXPECT_EQ(Teachers[0].Id, NoneId);
}

TEST_F(TableEventsTest, ANonNumericConnectionFilterGivesTheNewLineUp) {
  link.Filters[static_cast<int>(TAssignmentFilter::Connection)] = "abc";
  TTable* lines = Opened(DataMod->TablaAsig);
  lines->Append();
  EXPECT_NE(lines->State(), dsInsert);
  EXPECT_TRUE(lines->IsEmpty());
  EXPECT_EQ(DataMod->NewRecordId, -1);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text, "El filtro de conexi\xF3n no es un n\xFAmero: abc");
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Flags, MB_OK | MB_ICONSTOP);
}

// The filter boxes of the assignment page fill the new line; a connection
// goes to NCONFLEX when it is flexible, to NCON otherwise, and a number
// out of 1..999 to neither.
TEST_F(TableEventsTest, ANewLineTakesTheFiltersOfTheAssignmentPage) {
  Connections[5].Kind = 1;
  struct TCase {
    const char* connection;
    const char* ncon;
    const char* nconflex;
  };
  const TCase cases[] = {{"5", "", "5"}, {"7", "7", ""}, {"0", "", ""}, {"1000", "", ""}};
  link.Filters[static_cast<int>(TAssignmentFilter::Room)] = " A12 ";
  link.Filters[static_cast<int>(TAssignmentFilter::Teacher)] = "ANA";
  TTable* lines = Opened(DataMod->TablaAsig);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.connection);
    link.Filters[static_cast<int>(TAssignmentFilter::Connection)] = c.connection;
    lines->Append();
    EXPECT_EQ(lines->FieldByName("ASIG")->AsString(), ".");
    EXPECT_EQ(lines->FieldByName("AULA0")->AsString(), "A12");
    EXPECT_EQ(lines->FieldByName("PROF")->AsString(), "ANA");
    EXPECT_EQ(lines->FieldByName("NCON")->AsString(), c.ncon);
    EXPECT_EQ(lines->FieldByName("NCONFLEX")->AsString(), c.nconflex);
    lines->Cancel();
  }
}

// A new line stays open, in no slot of the model and not in asig.dbf,
// until it is typed into; left so, it goes. The table shows it after the
// lines there, in line-number order.
TEST_F(TableEventsTest, ANewLineIsALineOnlyOnceTypedInto) {
  AddRow("asig", 0, "");
  AddRow("prof", 0, "GAR");
  Assignments[0].Id = 0;
  AssignmentCount = 1;
  link.Page = "TabProfes";
  for (TTable* lines : {DataMod->TablaAsig, DataMod->TablaAsigEstruct}) {
    SCOPED_TRACE(lines->Name);
    Opened(DataMod->TablaProf);
    Opened(lines)->SetIndexName("ASIG");
    lines->Append();
    EXPECT_EQ(lines->State(), dsInsert);
    EXPECT_EQ(lines->FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(lines->IndexName(), "N");
    EXPECT_EQ(Assignments[1].Id, NoneId);
    EXPECT_EQ(Open("asig")->RecordCount(), 1);
    lines->First();  // left untouched
    EXPECT_EQ(lines->RecordCount(), 1);
    lines->Append();
    lines->FieldByName("NHORAS")->SetAsString("3");
    lines->Post();
    EXPECT_EQ(Open("asig")->RecordCount(), 2);
    lines->Delete();
    lines->Close();
  }
  EXPECT_EQ(AssignmentCount, 1);
}

// Beside no teacher, group, room or connection no line starts: the page's
// filter would hide it.
TEST_F(TableEventsTest, NoLineStartsBesideNoRecord) {
  for (const char* page : {"TabProfes", "TabGrupos", "TabAulas", "TabConex"}) {
    SCOPED_TRACE(page);
    link.Page = page;
    Opened(DataMod->TablaAsigEstruct)->Append();
    EXPECT_EQ(DataMod->TablaAsigEstruct->State(), dsBrowse);
    EXPECT_TRUE(DataMod->TablaAsigEstruct->IsEmpty());
    DataMod->TablaAsigEstruct->Close();
  }
  EXPECT_EQ(DataMod->NewRecordId, -1);
}

// Beside a connection, the new line joins it in the column its kind says.
TEST_F(TableEventsTest, ASideLineOfAConnectionGoesByItsKind) {
  link.Page = "TabConex";
  for (int kind : {1, 0}) {
    SCOPED_TRACE(kind);
    Connections[5].Kind = kind;
    auto conex = Open("conex");
    conex->Close();
    conex->EmptyTable();
    conex->Open();
    conex->Append();
    conex->FieldByName("ABREV")->SetAsString("5");
    conex->Post();
    Opened(DataMod->TablaConex);
    TTable* lines = Opened(DataMod->TablaAsigEstruct);
    lines->Append();
    EXPECT_EQ(lines->FieldByName(kind ? "NCONFLEX" : "NCON")->AsString(), "5");
    EXPECT_EQ(lines->FieldByName(kind ? "NCON" : "NCONFLEX")->AsString(), "");
    DataMod->TablaConex->Close();
    DataMod->TablaAsigEstruct->Close();
  }
}

}  // namespace

namespace {

// The curriculum templates refuse a level and course, or a subject, that
// they hold already, with a message; a new key is posted.
class TemplateEventsTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    const std::string folder = start.Path() + "/plantillas/general";
    std::filesystem::create_directories(folder);
    for (auto [name, schema] : {std::pair{"NomAsgpl", TSchema::NomAsgPl}, {"NivCurPl", TSchema::NivCurPl}}) {
      TTable t;
      t.SetDatabaseName(folder);
      t.SetTableName(name);
      DeclareSchema(t, schema);
      t.CreateTable();
    }
  }
  // Appends a row through the module's own table; false when refused.
  static bool Append(TTable* table, std::initializer_list<std::pair<const char*, const char*>> values) {
    if (!table->Active()) table->Open();
    table->Append();
    for (auto [field, value] : values) table->FieldByName(field)->SetAsString(value);
    try {
      table->Post();
    } catch (const EAbort&) {
      table->Cancel();
      return false;
    }
    return true;
  }
};

TEST_F(TemplateEventsTest, AKeyTheTemplateHoldsIsRefusedWithItsMessage) {
  struct Case {
    TTable* TDataMod::*table;
    std::initializer_list<std::pair<const char*, const char*>> row;
    const char* message;
  };
  const Case cases[] = {
      {&TDataMod::TablaNivCurPl, {{"NIVEL", "1ESO"}, {"CURSO", "LOM"}}, "Este curso ya existe."},
      {&TDataMod::TablaNomAsgPl, {{"ABREV", "MAT"}}, "Esta asignatura ya existe."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    HeadlessKernelWindow().Clear();
    TTable* table = DataMod->*c.table;
    EXPECT_TRUE(Append(table, c.row));
    EXPECT_FALSE(Append(table, c.row));
    EXPECT_EQ(table->RecordCount(), 1);
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(HeadlessKernelWindow().Boxes[0].Text), c.message);
  }
}

}  // namespace
