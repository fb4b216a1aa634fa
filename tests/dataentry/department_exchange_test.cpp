// The department tool's exchange folder: the four tables written for the
// department shown, the copies to and from a chosen folder, and the
// answers taken back into the lines, the teachers and the model.
#include <filesystem>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/department_exchange.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/forms/dialogs.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"

namespace {

namespace fs = std::filesystem;

// Drives the window's export and import buttons against a real folder tree, with the answers to
// the folder dialog queued in advance and the message boxes recorded. A test fills the global
// model first, then opens the window, queues an answer, clicks, and reads back the boxes, the
// tables and the globals. The answer queue is global too, so it is emptied both before and after a
// test.
class DepartmentExchangeTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    DialogAnswers.clear();
    DayCount = 5;
    HourCount = 6;
    HalfHourMode = 0;
    Copy(HourLabels[0].Label, sizeof HourLabels[0].Label, "8:30");
    // \xBD is ½ in cp1252, so this label is a half-hour step between two full hours. With
    // HalfHourMode at 0 the export passes over it, and HORA2 becomes 9:30.
    Copy(HourLabels[1].Label, sizeof HourLabels[1].Label, "8:30\xBD");
    Copy(HourLabels[2].Label, sizeof HourLabels[2].Label, "9:30");
    Copy(AddSubject(0, "MAT").Name, 41, Utf8ToCp1252("Matemáticas"));
    AddTeacher(0, "P1", "Ciencias");
    AddTeacher(1, "P2", "Ciencias");
    AddTeacher(2, "P3", "Ciencias");
    AddTeacher(3, "L1", "Letras");
    AddLine(0, "MAT", "Ciencias").Teachers[1] = 1;  // P1 on PR1, P2 on PR2
    AddLine(1, "XYZ", "Ciencias");
    AddLine(2, "MAT", "Ciencias").Marked = 0;
    AddLine(3, "MAT", "Letras");
    Copy(DepartmentLines[1].Level, 6, "BACH");
  }
  // An answer left behind by a test that stopped before its click would otherwise be taken by the
  // next test's dialog.
  void TearDown() override {
    DialogAnswers.clear();
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // Text carries the department, and nothing else here ties a teacher to one.
  static void AddTeacher(int slot, const std::string& abbrev, const std::string& department) {
    TEntityRec& t = AddEntity(Teachers, TeacherCount, slot, abbrev);
    Copy(t.Name, sizeof t.Name, "Nombre " + abbrev);
    Copy(t.Text, sizeof t.Text, department);
  }

  // A marked line of four groups of 2½ hours, P1 and P2 on its first slots.
  static TDepartmentLineRec& AddLine(int slot, const std::string& subject, const std::string& department) {
    TDepartmentLineRec& d = DepartmentLines[slot];
    EmptyDepartmentLine(d);
    d.Id = slot;
    d.Marked = 1;
    Copy(d.Department, sizeof d.Department, department);
    Copy(d.SubjectCode, sizeof d.SubjectCode, subject);
    Copy(d.Level, sizeof d.Level, "ESO");
    Copy(d.Course, sizeof d.Course, "1");
    Copy(d.Hours, sizeof d.Hours, "2\xBD");
    d.GroupCount = 4;
    d.Teachers[0] = 0;
    Copy(d.TeacherCodes[0], 5, "P1");
    Copy(d.TeacherCodes[1], 5, "P2");
    // The count only grows, so refilling a low slot does not cut off the lines above it.
    if (slot >= DepartmentLineCount) DepartmentLineCount = slot + 1;
    return d;
  }

  // The window on the departments page, showing the first department.
  TMarcoDatos& OpenOn(std::vector<std::string> departments = {"Ciencias"}) {
    TMarcoDatos& w = MakeWindow();
    TTable* table = DataMod->TablaDepart;
    if (!table->Active()) table->Open();
    for (const std::string& name : departments) {
      table->Append();
      Put(table, "DEP", name);
      table->Post();
    }
    table->First();
    w.PageControl->SelectPage(w.TabDepart);
    HeadlessKernelWindow().Clear();
    return w;
  }

  // One answer serves one dialog. A click with nothing queued counts as a cancel, which is how the
  // cancel cases are played.
  static void Answer(const std::string& folder) {
    TDialogAnswer answer;
    answer.Text = folder;
    DialogAnswers.push_back(answer);
  }

  std::string Exchange() const { return start / "Departamentos"; }
  std::string Usb() const {
    fs::create_directories(drive / "usb");
    return drive / "usb";
  }

  // Comparing the whole list also catches a box too many, such as an end message after an error.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }

  std::unique_ptr<TTable> InExchange(const std::string& name) { return Open(name, Exchange()); }
};

TEST_F(DepartmentExchangeTest, TheFourTablesHaveTheToolsLayout) {
  CreateDepartmentExchangeTables();
  const struct {
    const char* table;
    std::vector<std::pair<std::string, TFieldType>> fields;
    std::vector<std::string> tags;
  } cases[] = {
      {"Profe",
       {{"NOMBRE", ftString}, {"ABREV", ftString}, {"THORAS", ftFloat}, {"DEPART", ftString},
        {"CUAD1", ftString}, {"CUAD2", ftString}},
       {"NOMBRE", "ABREV"}},
      {"asigdepart",
       {{"ASIG", ftString}, {"ASIGTEXT", ftString}, {"NIVEL", ftString}, {"CURSO", ftString},
        {"NGRUPOS", ftSmallint}, {"NHORAS", ftFloat}, {"NGRUPOSUSA", ftSmallint}, {"THORAS", ftFloat}},
       {"ASIGTEXT"}},
      {"AsigDeProf",
       {{"PROF", ftString}, {"ASIG", ftString}, {"ASIGTEXT", ftString}, {"NIVEL", ftString},
        {"CURSO", ftString}, {"NGRUPOSPRO", ftSmallint}, {"THORASPROF", ftFloat}},
       {"PROF", "ASIGTEXT"}},
  };
  // Whole lists are compared, so a field or tag that is added, dropped or moved fails just like a
  // renamed one.
  for (const auto& c : cases) {
    auto table = InExchange(c.table);
    std::vector<std::pair<std::string, TFieldType>> fields;
    for (const TFieldDef& f : table->FieldDefs.List()) fields.emplace_back(f.Name, f.DataType);
    EXPECT_EQ(fields, c.fields) << c.table;
    std::vector<std::string> tags;
    for (const TIndexDef& t : table->IndexDefs.List()) tags.push_back(t.Name);
    EXPECT_EQ(tags, c.tags) << c.table;
  }
  auto depart = InExchange("Depart");
  // Items counts from 0: 3 is the fourth field and 23 the last of the 24. Depart has no index tag,
  // which is why an export yields seven files and not eight.
  ASSERT_EQ(depart->FieldDefs.Count(), 24);
  EXPECT_EQ(depart->FieldDefs.Items(3).Name, "USARMH");
  EXPECT_EQ(depart->FieldDefs.Items(23).Name, "HORA20");
  EXPECT_EQ(depart->FieldDefs.Items(23).Size, 20);
  EXPECT_EQ(depart->IndexDefs.Count(), 0);
  EXPECT_EQ(InExchange("AsigDeProf")->FieldDefs.Items(2).Size, 100);
}

// The counts follow from SetUp: two marked lines and three teachers of Ciencias give 2 x 3 = 6
// rows in AsigDeProf, one for each pair, even though P3 stands on neither line.
TEST_F(DepartmentExchangeTest, ExportWritesTheMarkedLinesAndTeachersOfTheDepartmentAndCopiesLowerCased) {
  TMarcoDatos& w = OpenOn();
  const std::string usb = Usb();
  fs::create_directories(usb + "/otra");
  // An older copy under an upper-case name. The export must replace it, not leave it beside
  // depart.dbf where the file system tells case apart. Its content is no table, so opening depart
  // further down also shows that the content is new.
  drive.Write("usb/DEPART.DBF", "viejo");
  Answer(usb);
  w.BExportarDepart->Click();

  auto week = InExchange("Depart");
  ASSERT_EQ(week->RecordCount(), 1);
  EXPECT_EQ(ColumnText(week.get(), "DEPART"), "Ciencias");
  EXPECT_EQ(Number(week.get(), "NDIAS"), 5);
  EXPECT_EQ(Number(week.get(), "NHORAS"), 6);
  EXPECT_EQ(ColumnText(week.get(), "HORA1"), "8:30");
  EXPECT_EQ(ColumnText(week.get(), "HORA2"), "9:30");

  auto lines = InExchange("asigdepart");
  lines->SetIndexName("");
  // The text is the subject's name, or the bare code when no subject has it, followed by level and
  // course in brackets.
  EXPECT_EQ(Column(*lines, "ASIGTEXT"), (std::vector<std::string>{Utf8ToCp1252("Matemáticas (ESO - 1 )"),
                                                                   "XYZ (BACH - 1 )"}));
  lines->First();
  // The text "2½" turns into the number 2.5, and THORAS multiplies it by the groups: 2.5 x 4 = 10.
  EXPECT_DOUBLE_EQ(lines->FieldByName("NHORAS")->AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(lines->FieldByName("THORAS")->AsFloat(), 10);
  EXPECT_EQ(Number(lines.get(), "NGRUPOS"), 4);

  auto teachers = InExchange("Profe");
  teachers->SetIndexName("ABREV");
  EXPECT_EQ(Column(*teachers, "ABREV"), (std::vector<std::string>{"P1", "P2", "P3"}));
  teachers->First();
  EXPECT_EQ(ColumnText(teachers.get(), "CUAD1"), std::string(200, '.'));
  EXPECT_EQ(ColumnText(teachers.get(), "DEPART"), "Ciencias");

  auto rows = InExchange("AsigDeProf");
  EXPECT_EQ(rows->RecordCount(), 6);
  rows->SetIndexName("");
  EXPECT_EQ(Column(*rows, "PROF"), (std::vector<std::string>{"P1", "P1", "P2", "P2", "P3", "P3"}));

  // Four .dbf files plus the index files of the three tables that have tags, all in lower case
  // although the exchange folder mixes cases.
  EXPECT_EQ(FileNamesIn(usb), (std::vector<std::string>{"asigdepart.dbf", "asigdepart.mdx", "asigdeprof.dbf",
                                                        "asigdeprof.mdx", "depart.dbf", "profe.dbf",
                                                        "profe.mdx"}));
  EXPECT_EQ(Open("depart", usb)->RecordCount(), 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Proceso terminado"});
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Caption, CaptionInformation);
}

// Inside a quoted filter text the apostrophe would end the name early. P1 to P3 belong to
// Ciencias, so any of them here means a wrong selection. One line times one teacher makes the
// single row, although AddLine puts P1 and P2 on that line.
TEST_F(DepartmentExchangeTest, ADepartmentWithAQuoteGetsExactlyItsTeachers) {
  const std::string department = "Dep'to";
  AddTeacher(4, "Q1", department);
  AddLine(4, "MAT", department);
  TMarcoDatos& w = OpenOn({department});
  Answer(Usb());
  w.BExportarDepart->Click();
  EXPECT_EQ(Column(*InExchange("Profe"), "ABREV"), std::vector<std::string>{"Q1"});
  EXPECT_EQ(InExchange("AsigDeProf")->RecordCount(), 1);
}

// Under any spelling, the exchange folder is refused and keeps its tables.
TEST_F(DepartmentExchangeTest, TheExchangeFolderItselfIsRefusedAndACancelCopiesNothing) {
  TMarcoDatos& w = OpenOn();
  // The link reaches the same folder by an unrelated path, so comparing path texts, even without
  // regard to case, would not recognise it.
  fs::create_directory_symlink(Exchange(), drive / "enlace");
  const struct {
    std::string chosen;
    bool cancel;
    std::vector<std::string> boxes;
  } cases[] = {
      {Exchange(), false, {"No se puede exportar a esta carpeta."}},
      {start / "DEPARTAMENTOS/", false, {"No se puede exportar a esta carpeta."}},
      {start / "Departamentos/../departamentos", false, {"No se puede exportar a esta carpeta."}},
      {drive / "enlace", false, {"No se puede exportar a esta carpeta."}},
      {"", true, {}},
  };
  for (const auto& c : cases) {
    HeadlessKernelWindow().Clear();
    if (!c.cancel) Answer(c.chosen);
    w.BExportarDepart->Click();
    EXPECT_EQ(BoxTexts(), c.boxes) << c.chosen;
    // A refused export still writes the tables: the first case already finds the 6 rows. Copying a
    // file onto itself could empty it, and these counts would show that.
    EXPECT_EQ(InExchange("AsigDeProf")->RecordCount(), 6) << c.chosen;
    EXPECT_EQ(InExchange("Depart")->RecordCount(), 1) << c.chosen;
  }
}

// The single expected box also means that "Proceso terminado" does not follow a failure. The
// export names the file as the exchange folder spells it, the import by its lower-case name.
TEST_F(DepartmentExchangeTest, AFailedCopyNamesTheFile) {
  TMarcoDatos& w = OpenOn();
  const std::string usb = Usb();
  fs::create_directories(usb + "/profe.dbf");  // a folder where the file should go
  Answer(usb);
  w.BExportarDepart->Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No se ha podido copiar el archivo Profe.dbf."});

  HeadlessKernelWindow().Clear();
  // fs::remove deletes a folder only when it is empty, which holds here because nothing could be
  // copied over it.
  fs::remove(usb + "/profe.dbf");
  fs::create_directories(Exchange() + "/asigdeprof.mdx");  // the import's target is a folder
  Answer(usb);
  w.BImportarDepart->Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No se ha podido copiar el archivo asigdeprof.mdx."});
}

// The tool's answers: P2 takes 3 groups on its own slot, P3 1 on the first
// empty one, a zero changes nothing; P1's availability comes back.
TEST_F(DepartmentExchangeTest, OurOwnExportImportsBackIntoTheLinesTheTeachersAndTheModel) {
  TMarcoDatos& w = OpenOn();
  const std::string usb = Usb();
  Answer(usb);
  w.BExportarDepart->Click();
  {
    // The enclosing block closes both tables before the import copies their files, so the edits
    // are on disk by then.
    auto rows = Open("asigdeprof", usb);
    for (rows->First(); !rows->Eof(); rows->Next()) {
      const std::string teacher = ColumnText(rows.get(), "PROF");
      const bool mat = ColumnText(rows.get(), "ASIG") == "MAT";
      rows->Edit();
      // 3 for P2 and 1 for P3 make up the four groups of the MAT line. P1's rows and those of XYZ
      // get 0.
      PutNumber(rows.get(), "NGRUPOSPRO", !mat ? 0 : teacher == "P2" ? 3 : teacher == "P3" ? 1 : 0);
      rows->Post();
    }
    auto profe = Open("profe", usb);
    profe->SetIndexName("ABREV");
    ASSERT_TRUE(profe->FindKey({"P1"}));
    profe->Edit();
    Put(profe.get(), "CUAD1", "x" + std::string(199, '.'));
    profe->Post();
  }
  drive.Write("usb/nota.txt", "no");
  // With the folder gone, the import has to create it again and can take its data only from the
  // copies in usb. The stray nota.txt must stay behind, leaving the seven files.
  fs::remove_all(Exchange());
  // Cleared so that the flags checked at the end can only have been set by the import.
  DataModified = 0;
  EditsUnchecked = LinesChanged = 0;
  HeadlessKernelWindow().Clear();
  Answer(usb);
  w.BImportarDepart->Click();

  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Proceso terminado"});
  EXPECT_EQ(FileNamesIn(Exchange()).size(), 7u);
  EXPECT_FALSE(FileExists(Exchange() + "/nota.txt"));
  const TDepartmentLineRec& d = DepartmentLines[0];
  EXPECT_EQ(FieldString(d.TeacherCodes[1], 5), "P2");
  EXPECT_EQ(d.GroupsPerTeacher[1], 3);
  EXPECT_EQ(FieldString(d.TeacherCodes[2], 5), "P3");
  EXPECT_EQ(d.Teachers[2], 2);
  EXPECT_EQ(d.GroupsPerTeacher[2], 1);
  // P3's row for XYZ came back with 0, so P3 is not placed on that line.
  EXPECT_EQ(FieldString(DepartmentLines[1].TeacherCodes[2], 5), "");
  TTable* lines = DataMod->TablaAsigDepart;
  lines->SetFiltered(false);
  ASSERT_TRUE(lines->Locate("ID", {0}));
  // The columns count slots from 1 and the arrays from 0: NGR2 is GroupsPerTeacher[1], and PR3 is
  // TeacherCodes[2].
  EXPECT_EQ(ColumnText(lines, "NGR2"), "3");
  EXPECT_EQ(ColumnText(lines, "PR3"), "P3");
  {
    auto prof = Open("prof");
    prof->SetIndexName("ABREV");
    ASSERT_TRUE(prof->FindKey({"P1"}));
    EXPECT_EQ(ColumnText(prof.get(), "CUAD1").substr(0, 2), "x.");
  }
  // The mark has to reach the model as well as the prof table, and only for the teacher whose row
  // was changed.
  EXPECT_EQ(Teachers[0].Availability[0], 'x');
  EXPECT_EQ(Teachers[1].Availability[0], '.');
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(LinesChanged, 1);
}

TEST_F(DepartmentExchangeTest, ImportRefusalsAndTheExchangeFolderAsItsOwnSource) {
  TMarcoDatos& w = OpenOn({"Ciencias", "Letras"});
  Answer(Usb());
  w.BExportarDepart->Click();
  // Taken after the export of Ciencias as the measure for the loop: an import that copied the
  // exchange folder onto itself could cut the file short.
  const long long size = fs::file_size(Exchange() + "/AsigDeProf.dbf");
  DataMod->TablaDepart->Last();  // Letras: no row of the tables is of it

  // The drive's root holds just the usb folder, so there are no tables to read. The exchange
  // folder in another spelling is accepted as a source. A cancel does not end the import either:
  // it goes on with the tables already there, hence the same message about the department.
  const struct {
    std::string chosen;
    bool cancel;
    std::string box;
  } cases[] = {
      {drive.Path(), false, "No hay datos para importar"},
      {start / "DEPARTAMENTOS", false, "No hay datos de este departamento."},
      {"", true, "No hay datos de este departamento."},
  };
  for (const auto& c : cases) {
    HeadlessKernelWindow().Clear();
    if (!c.cancel) Answer(c.chosen);
    w.BImportarDepart->Click();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.chosen;
    EXPECT_EQ(fs::file_size(Exchange() + "/AsigDeProf.dbf"), size) << c.chosen;
  }
  EXPECT_EQ(InExchange("AsigDeProf")->RecordCount(), 6);
}

}  // namespace
