/*
 * Checks the tables that CreateTables makes: their fields and index tags, the copies in the
 * exchange folder, and the Import folder, whose rows outlive a run. The fixture has already
 * created the data module and run CreateTables once, so a test that calls it again is looking at a
 * later start of the program. Tests open tables on cursors of their own and close them before the
 * files are emptied, damaged or made again. Warnings collect in the headless kernel window, which
 * is cleared before a run whose messages are counted.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_module_fixture.h"
#include "platform/db/db_errors.h"
#include "platform/db/table_defs.h"
#include "storage/table_schema.h"

namespace fs = std::filesystem;

namespace {

// One row of the layout table: the exact number of fields and index tags, plus a few sampled
// fields. A changed schema needs its counts changed here too.
struct TExpected {
  const char* table;
  int fields;
  int tags;
  // "NAME:type:size" of a few fields, type one of C N F L.
  std::vector<std::string> spots;
};

char TypeLetter(TFieldType type) {
  switch (type) {
    case ftString: return 'C';
    case ftFloat: return 'F';
    case ftBoolean: return 'L';
    // Every type not named above counts as numeric, so N does not tell integer types apart.
    default: return 'N';
  }
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Spot(const TFieldDef& def) {
  // Only strings report their width; other types give 0, as in "N:N:0", so their stored size is
  // not checked.
  const int size = def.DataType == ftString ? def.Size : 0;
  return def.Name + ":" + TypeLetter(def.DataType) + ":" + std::to_string(size);
}

TEST_F(DataModuleTest, EveryWorkingTableHasItsLayout) {
  const std::vector<TExpected> expected = {
      {"nomasg", 11, 7, {"N:N:0", "ABREV8:C:8", "COLORFONDO:C:10", "ESTILOFOND:N:0"}},
      {"asig", 25, 19, {"AULA4:C:4", "SESI:C:28", "NIVELCON:C:2", "PREF:C:80", "AULAN:N:0"}},
      {"prof", 10, 4, {"NOMBRE:C:40", "CUAD1:C:200", "CUAD2:C:200"}},
      {"grup", 13, 3, {"TURNO:C:1", "NIVEL:C:5", "TUTOR:C:4"}},
      {"aula", 9, 4, {"EDIFICIO:C:1", "MAXALUM:N:0"}},
      {"conex", 4, 1, {"ABREV:C:4"}},
      {"errores", 4, 0, {"TEXTO:C:100", "TABLA:C:20", "LINEA:N:0"}},
      {"asigprof", 26, 5, {"PR1:C:4", "NGR10:C:2"}},
      {"soluc", 12, 2, {"HORA:F:0", "SESIONES:F:0"}},
      {"SinColoc", 15, 15, {"DIAHORA:C:27", "SESION:C:3"}},
      {"noalter", 15, 15, {"CONFLEX:C:3"}},
      {"infoprof", 9, 9, {"PUESTAS:F:0", "MAXMIN:C:10"}},
      {"profdisp", 143, 43, {"L1:C:1", "D20:C:1"}},
      {"textocel", 1, 1, {"TEXTO:C:25"}},
      {"Depart", 4, 1, {"DEP:C:40", "THORAS:F:0", "CLAVE:C:20"}},
      {"asigdepart", 45, 6, {"MARCA:L:0", "PROFINDET:L:0", "GR10:C:20"}},
      {"inciden", 2, 1, {"NASIG:N:0", "TEXTO:C:200"}},
      {"asigtemp", 25, 19, {"SESICON:C:28"}},
      {"proftemp", 10, 4, {"DEPART:C:40"}},
      {"gruptemp", 13, 3, {"DESCRIP:C:40"}},
      {"aulatemp", 9, 4, {"NOMBRE:C:40"}},
  };
  for (const TExpected& e : expected) {
    auto table = Open(e.table);
    EXPECT_EQ(table->FieldDefs.Count(), e.fields) << e.table;
    EXPECT_EQ(table->IndexDefs.Count(), e.tags) << e.table;
    EXPECT_TRUE(table->IsEmpty()) << e.table;
    std::vector<std::string> spots;
    for (const std::string& spot : e.spots) {
      const std::string name = spot.substr(0, spot.find(':'));
      const TFieldDef* def = table->FieldDefs.Find(name);
      // A lacking field becomes text such as "TUTOR missing", so the comparison below shows it
      // beside the others and no null definition is followed.
      spots.push_back(def ? Spot(*def) : name + " missing");
    }
    EXPECT_EQ(spots, e.spots) << e.table;
  }
}

TEST_F(DataModuleTest, IndexTagsKeepTheirOrderDirectionAndExpressions) {
  auto groups = Open("grup");
  const TIndexDef* tncg = groups->IndexDefs.Find("TNCG");
  ASSERT_NE(tncg, nullptr);
  // The order of the key fields is the sort order: shift first, then level, course and group.
  EXPECT_EQ(tncg->KeyFields(), (std::vector<std::string>{"TURNO", "NIVEL", "CURSO", "GRUPO"}));
  auto statistics = Open("infoprof");
  EXPECT_EQ(statistics->IndexDefs.Find("PROF")->Options & ixDescending, 0u);
  EXPECT_NE(statistics->IndexDefs.Find("HUECOS")->Options & ixDescending, 0u);
  auto free = Open("profdisp");
  EXPECT_EQ(free->IndexDefs.Items(3).Name, "L1");
  // Positions count from 0, so 42 is the last of the 43 tags; L1 at 3 to V8 at 42 makes 40 tags in
  // a row.
  EXPECT_EQ(free->IndexDefs.Items(42).Name, "V8");
  EXPECT_EQ(free->IndexDefs.Find("S1"), nullptr);
  auto lists = Open("Coloc");
  EXPECT_EQ(lists->IndexDefs.Items(12).Name, "NIVELCON");
  EXPECT_EQ(lists->IndexDefs.Items(13).Name, "CONFLEX");
  // errores has no tags, and a table without tags gets no index file.
  EXPECT_FALSE(fs::exists(start / "errores.mdx"));
}

TEST_F(DataModuleTest, TheExchangeFolderKeepsTheTempCopiesAndImportIsSeeded) {
  for (const char* name : {"AsigTemp", "profTemp", "grupTemp", "aulaTemp"}) {
    EXPECT_TRUE(fs::exists(drive / ("MTEMP/" + std::string(name) + ".dbf"))) << name;
    EXPECT_TRUE(fs::exists(drive / ("MTEMP/" + std::string(name) + ".mdx"))) << name;
  }
  for (const char* name : {"nomasg", "prof", "grup", "aula"})
    EXPECT_EQ(Open(name, start / "Import")->FieldDefs.Count(), Open(name)->FieldDefs.Count()) << name;
  auto imported = Open("Asig", start / "Import");
  // The Import layout of Asig is its own: 15 fields and 7 tags against 25 and 19 in the working
  // table.
  EXPECT_EQ(imported->FieldDefs.Count(), 15);
  EXPECT_NE(imported->FindField("TIPOCON"), nullptr);
  EXPECT_EQ(imported->IndexDefs.Count(), 7);
}

TEST_F(DataModuleTest, ASecondRunEmptiesTheTablesAndLeavesImportAlone) {
  // The same row goes into both folders, so the second run shows that the working table is emptied
  // while the Import one keeps its row.
  for (const std::string& folder : {start.Path(), start / "Import"}) {
    auto teachers = Open("prof", folder);
    teachers->Append();
    teachers->FieldByName("ABREV")->SetAsString("ANA");
    teachers->Post();
  }
  CreateTables();
  EXPECT_TRUE(Open("prof")->IsEmpty());
  EXPECT_EQ(Column(*Open("prof", start / "Import"), "ABREV"), std::vector<std::string>{"ANA"});
}

TEST_F(DataModuleTest, AnImportTableOfTheOldLayoutMakesWayForTheImportLayoutAndIsKeptAside) {
  const std::string import = start / "Import";
  auto old = std::make_unique<TTable>();
  old->SetDatabaseName(import);
  old->SetTableName("Asig");
  // Declares the working layout and creates it over the Import table that the fixture's run left,
  // which gives a file in the old form.
  DeclareSchema(*old, TSchema::Asig);
  old->CreateTable();
  old->Open();
  old->Append();
  old->FieldByName("ASIG")->SetAsString("MAT");
  old->Post();
  old->Close();
  // Discards messages from the set-up, so that the single box counted below belongs to this run.
  HeadlessKernelWindow().Clear();
  CreateTables();
  auto upgraded = Open("Asig", import);
  EXPECT_NE(upgraded->FindField("TIPOCON"), nullptr);
  EXPECT_TRUE(upgraded->IsEmpty());
  // The old rows are kept aside, and the user is told where.
  EXPECT_EQ(Column(*Open("AsigAnt", import), "ASIG"), std::vector<std::string>{"MAT"});
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("AsigAnt.dbf"), std::string::npos);
  // A row in the upgraded table must survive the next run: once the layout is right, the table is
  // neither moved aside nor emptied again.
  upgraded->Append();
  upgraded->FieldByName("ASIG")->SetAsString("FIS");
  upgraded->Post();
  upgraded->Close();
  CreateTables();
  EXPECT_EQ(Column(*Open("Asig", import), "ASIG"), std::vector<std::string>{"FIS"});
}

// Import\Asig belongs to the program: damaged, it is made again empty; an
// index file that names a field the table lacks is written again and the
// rows stay. Each time one warning names the table.
TEST_F(DataModuleTest, ADamagedImportTableIsRepairedWithAWarning) {
  const fs::path import = start / "Import";
  struct TCase {
    const char* name;
    const char* file;
    std::string bytes;
    // Whether the MAT row must still be there. Damage to the .dbf loses the rows; damage to the
    // .mdx does not, since an index can be built again from them.
    bool rowsStay;
  } const cases[] = {{"too short", "asig.dbf", std::string(10, '\x03'), false},
                     {"bad header", "asig.dbf", std::string(600, 'x'), false},
                     {"foreign index", "asig.mdx", "MIRTAL INDEX 1\nN\tNOPE\t\n", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block ends the cursor's life, so the row is written and the file released before
      // its bytes are replaced.
      auto table = Open("Asig", import);
      table->Append();
      table->FieldByName("ASIG")->SetAsString("MAT");
      table->Post();
    }
    fs::path damaged = import / c.file;  // the file of that name, whatever its case
    // The table was opened as "Asig" while the case says "asig.dbf". Writing to a wrongly spelled
    // name on a case-sensitive file system would add a second file and damage nothing.
    for (const auto& entry : fs::directory_iterator(import))
      if (Lower(entry.path().filename().string()) == c.file) damaged = entry.path();
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.bytes;
    HeadlessKernelWindow().Clear();
    ASSERT_NO_THROW(CreateTables());
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
    EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("Import\\Asig"), std::string::npos);
    auto repaired = Open("Asig", import);
    EXPECT_EQ(repaired->IndexDefs.Count(), 7);
    EXPECT_NE(repaired->FindField("TIPOCON"), nullptr);
    // Counts on the table having been empty when the case began.
    EXPECT_EQ(repaired->RecordCount(), c.rowsStay ? 1 : 0);
    repaired->Close();
    // Clears the row for the next case; one left behind would turn an expected count of 1 into 2.
    DataMod->EmptyTable(repaired.get());
  }
}

// A file where the exchange folder should be stops the preparation with a
// message that names the folder; nothing is left half made.
TEST_F(DataModuleTest, AFileInThePlaceOfTheExchangeFolderIsNamed) {
  fs::remove_all(drive / "MTEMP");
  // The temporary stream closes at the end of the statement, so the plain file is complete before
  // CreateTables meets it.
  std::ofstream(drive / "MTEMP") << "not a folder";
  try {
    CreateTables();
    // FAIL returns from the test here, so reaching this line means that CreateTables accepted the
    // file as a folder.
    FAIL() << "no error";
  } catch (const EDatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("No se puede crear la carpeta " + (drive / "MTEMP")),
              std::string::npos)
        << error.what();
  }
}

TEST_F(DataModuleTest, TheModuleOpensItsConnectionsAndLeavesEveryTableClosed) {
  EXPECT_EQ(StartFolder, fs::current_path().string());
  for (TDatabase* database : {DataMod->Database, DataMod->DatabasePlanti, DataMod->DatabaseDepart})
    EXPECT_TRUE(database->Connected()) << database->Name;
  EXPECT_TRUE(fs::is_directory(start / "plantillas/general"));
  EXPECT_TRUE(fs::is_directory(start / "Departamentos"));
  int tables = 0;
  for (int i = 0; i < DataMod->ComponentCount(); ++i)
    if (auto* table = dynamic_cast<TTable*>(DataMod->Components(i))) {
      ++tables;
      EXPECT_FALSE(table->Active()) << table->Name;
    }
  EXPECT_EQ(tables, 38);
  EXPECT_EQ(DataMod->NewRecordId, -1);
}

TEST_F(DataModuleTest, EmptyTableWorksOnAnyConnection) {
  auto teachers = Open("prof");
  teachers->Append();
  teachers->FieldByName("ABREV")->SetAsString("ANA");
  teachers->Post();
  teachers->Close();
  // The first case is a table component of the module itself, emptied while no cursor of the test
  // holds the file.
  DataMod->EmptyTable(DataMod->TablaProf);
  EXPECT_TRUE(Open("prof")->IsEmpty());
  // Emptying must keep the index file beside the table.
  EXPECT_TRUE(fs::exists(start / "prof.mdx"));
  TTable departments;
  // The second case is a local table, not a component of the module, on the departments
  // connection. EmptyTable has to follow the connection of the table it is given.
  departments.SetDatabaseName("MirtalDepart");
  departments.SetTableName("lines");
  DeclareSchema(departments, TSchema::Depart);
  departments.CreateTable();
  departments.Open();
  departments.Append();
  departments.FieldByName("DEP")->SetAsString("Lengua");
  departments.Post();
  departments.Close();
  DataMod->EmptyTable(&departments);
  departments.Open();
  EXPECT_TRUE(departments.IsEmpty());
}

}  // namespace
