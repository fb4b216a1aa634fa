// The dialogs that add teachers and rooms in blocks or one by one.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "dataentrytools/form_anadir_entidades.h"
#include "kernel/model.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "template_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the dialogs that add teachers and rooms in blocks. A test seeds prof, opens a dialog,
// gives a block size through Block, and looks at the temporary table, where new rows wait.
// BOKClick then carries them to the project's table, which Main opens for the final checks. The
// model's Teachers array counts too, because a slot used there is taken even when no row shows it.
class AddEntitiesTest : public TemplateTest {
 protected:
  // Rows of prof.dbf or aula.dbf written past the data module's events.
  void Seed(const char* file, const Strings& abbrevs, const char* name = "Nombre") {
    auto table = Open(file);
    int n = 0;
    for (const std::string& abbrev : abbrevs) {
      table->Append();
      // N runs in tens while ID counts from 0: the second row gets N 20 and ID 1.
      table->FieldByName("N")->SetAsInteger(n += 10);
      table->FieldByName("ID")->SetAsInteger(n / 10 - 1);
      table->FieldByName("ABREV")->SetAsString(abbrev);
      table->FieldByName("NOMBRE")->SetAsString(name);
      table->Post();
      // The model's slot is marked as used as well, so table and model agree on which IDs are
      // taken.
      Teachers[n / 10 - 1].Id = n / 10 - 1;
    }
  }
  // Both ends are included and numbers have two digits: "Pr", 1, 99 gives Pr01 to Pr99.
  static Strings Numbered(const char* prefix, int from, int to) {
    Strings abbrevs;
    for (int k = from; k <= to; ++k) {
      char text[8];
      std::snprintf(text, sizeof text, "%s%02d", prefix, k);
      abbrevs.push_back(text);
    }
    return abbrevs;
  }
  // The handler is called directly, with the count in the control it reads it from.
  void Block(TFormAnadirEntidades& dialog, int count) {
    dialog.EdNumProf->SetValue(count);
    dialog.BAnadirBloqueClick(nullptr);
  }
  // The ABREV index puts the rows in abbreviation order and lets FindKey search by abbreviation.
  // The fixture owns the table, so the pointer returned is good until the next call of Main or a
  // reset of mainTable.
  TTable* Main(const char* file) {
    mainTable = Open(file);
    mainTable->SetIndexName("ABREV");
    return mainTable.get();
  }
  std::unique_ptr<TTable> mainTable;
};

TEST_F(AddEntitiesTest, BlocksTakeTheLowestFreeNumbersAndContinue) {
  Seed("prof", {"Pr01", "Pr03"});
  TFormAnadirProfes dialog(nullptr);
  EXPECT_EQ(FormAnadirProfes, &dialog);
  // Pr01 and Pr03 are taken, so three new rows fill the gap at 02 and go on with 04 and 05.
  Block(dialog, 3);
  EXPECT_EQ(Column(DataMod->TablaProfTemp, "ABREV"), (Strings{"Pr01", "Pr02", "Pr03", "Pr04", "Pr05"}));
  EXPECT_EQ(Column(DataMod->TablaProfTemp, "NOMBRE"),
            (Strings{"Nombre", "Profesor 2", "Nombre", "Profesor 4", "Profesor 5"}));
  // Pr02 was made by the block, so its fields show the defaults; the seeded rows were written
  // without them.
  DataMod->TablaProfTemp->Locate("ABREV", {TValue("Pr02")});
  EXPECT_EQ(DataMod->TablaProfTemp->FieldByName("MAXHDIA")->AsInteger(), DefaultMaxPerDay);
  EXPECT_EQ(DataMod->TablaProfTemp->FieldByName("CUAD2")->AsString(), std::string(200, '.'));
  Block(dialog, 2);
  EXPECT_EQ(Column(DataMod->TablaProfTemp, "ABREV").back(), "Pr07");
}

TEST_F(AddEntitiesTest, ADepartmentGivesThePrefixesAndIsKept) {
  TFormAnadirProfes dialog(nullptr);
  dialog.wwDBLookupDepartProf->SetText(SourceText("Matemáticas"));
  // Run before the block is made, since the prefix "Ma" and the names come from the department
  // chosen here.
  dialog.wwDBLookupDepartProfChange(nullptr);
  Block(dialog, 1);
  EXPECT_EQ(Column(DataMod->TablaProfTemp, "ABREV"), (Strings{"Ma01"}));
  EXPECT_EQ(Cp1252ToUtf8(Column(DataMod->TablaProfTemp, "NOMBRE")[0]), "Profesor Matemáticas 1");
  EXPECT_EQ(Cp1252ToUtf8(Column(DataMod->TablaDepart, "DEP")[0]), "Matemáticas");
  SaveShot(dialog, "TFormAnadirProfes");
}

// Rows 0 to 4 are seeded and slot 6 is taken in the model, so the three new rows get IDs 5, 7 and
// 8. N does not fill gaps; it goes on from 50 with 60, 70 and 80.
TEST_F(AddEntitiesTest, OkNumbersNewRowsAfterTheOthersInTheLowestFreeSlots) {
  Seed("prof", {"A", "B", "C", "D", "E"});
  Teachers[6].Id = 6;  // a slot the model uses though the table does not show it
  TFormAnadirProfes dialog(nullptr);
  Block(dialog, 2);
  TTable* temp = DataMod->TablaProfTemp;
  temp->Append();  // typed twice: the second one wins, once asked
  temp->FieldByName("ABREV")->SetAsString("Pr09");
  temp->FieldByName("NOMBRE")->SetAsString("Primera");
  temp->Post();
  temp->Append();
  temp->FieldByName("ABREV")->SetAsString("Pr09");
  temp->FieldByName("NOMBRE")->SetAsString("Segunda");
  temp->Post();
  // One answer is enough: the repeated Pr09 raises a single question, as the check of the boxes at
  // the end confirms.
  HeadlessKernelWindow().Answers = {IDYES};
  dialog.BOKClick(nullptr);
  TTable* prof = Main("prof");
  EXPECT_EQ(Column(prof, "ABREV"), (Strings{"A", "B", "C", "D", "E", "Pr01", "Pr02", "Pr09"}));
  EXPECT_EQ(Column(prof, "N"), (Strings{"10", "20", "30", "40", "50", "60", "70", "80"}));
  EXPECT_EQ(Column(prof, "ID"), (Strings{"0", "1", "2", "3", "4", "5", "7", "8"}));
  EXPECT_EQ(Column(prof, "NOMBRE").back(), "Segunda");
  EXPECT_EQ(Boxes(), (Strings{SourceText("Estas abreviaturas ya existen: Pr09. Sus datos se sustituirán por los de "
                                          "la tabla. ¿Desea sustituirlos?")}));
}

// "-" stands for no department: a teacher written without one gets it,
// and no empty department is made.
TEST_F(AddEntitiesTest, TeachersWrittenWithoutADepartmentGetTheDash) {
  TFormAnadirProfes dialog(nullptr);
  // One row comes from the block and one is typed straight into the temporary table; both reach
  // prof with "-", and the department table gets that entry once.
  Block(dialog, 1);
  TTable* temp = DataMod->TablaProfTemp;
  temp->Append();
  temp->FieldByName("ABREV")->SetAsString("GAR");
  temp->Post();
  dialog.BOKClick(nullptr);
  EXPECT_EQ(Column(Main("prof"), "DEPART"), (Strings{"-", "-"}));
  EXPECT_EQ(Column(DataMod->TablaDepart, "DEP"), (Strings{"-"}));
}

// Opening the dialog is what removes the row, so nothing is clicked here: a single row with an
// empty name is gone from both tables, while "Ana" stays in both.
TEST_F(AddEntitiesTest, ALoneUnnamedRowGoesANamedOneStays) {
  struct Case {
    const char* name;
    int rows;
  } cases[] = {{"", 0}, {"Ana", 1}};
  for (const Case& c : cases) {
    // Main left prof open in the round before; it is released before CreateTables makes the tables
    // again.
    mainTable.reset();
    CreateTables();
    Seed("prof", {"P1"}, c.name);
    DataMod->TablaProf->Close();
    TFormAnadirProfes dialog(nullptr);
    EXPECT_EQ(Main("prof")->RecordCount(), c.rows) << c.name;
    EXPECT_EQ(DataMod->TablaProfTemp->RecordCount(), c.rows) << c.name;
  }
}

// Pr01 to Pr99 use up the two-digit numbers, so the block adds no row. OK afterwards must leave
// the seeded rows as they were, which the unchanged name of Pr10 shows.
TEST_F(AddEntitiesTest, NoFreeAbbreviationStopsTheBlockAndLeavesTheOthersAlone) {
  Seed("prof", Numbered("Pr", 1, 99));
  TFormAnadirProfes dialog(nullptr);
  Block(dialog, 1);
  EXPECT_EQ(Boxes(), (Strings{"No quedan abreviaturas libres que empiecen por Pr."}));
  EXPECT_EQ(DataMod->TablaProfTemp->RecordCount(), 99);
  dialog.BOKClick(nullptr);
  TTable* prof = Main("prof");
  ASSERT_TRUE(prof->FindKey({TValue("Pr10")}));
  EXPECT_EQ(prof->FieldByName("NOMBRE")->AsString(), "Nombre");
  EXPECT_EQ(prof->RecordCount(), 99);
}

TEST_F(AddEntitiesTest, AFullModelEndsOkSayingHowManyRowsWereLeft) {
  // Slot 7 is the single free one: of the three rows in the block one gets ID 7 and the message
  // counts the other two.
  for (int i = 0; i < TeacherCapacity; ++i) Teachers[i].Id = i == 7 ? NoneId : i;
  TFormAnadirProfes dialog(nullptr);
  Block(dialog, 3);
  dialog.BOKClick(nullptr);
  EXPECT_EQ(Column(Main("prof"), "ID"), (Strings{"7"}));
  EXPECT_EQ(Boxes(), (Strings{SourceText("No caben más: 2 filas no se han añadido.")}));
}

TEST_F(AddEntitiesTest, RoomsTakeTheBuildingAndPupils) {
  TFormAnadirAulas dialog(nullptr);
  EXPECT_EQ(dialog.EdAbrevEmpieza->Text(), "Au");
  EXPECT_EQ(dialog.DBGrid->ColumnTitle("MAXALUM"), SourceText("Nº~Alum"));
  // Building and pupils are typed once and copied to each row of the block.
  dialog.EdEdificio->SetText("B");
  dialog.EdMaxAlumAula->SetValue(30);
  Block(dialog, 2);
  dialog.BOKClick(nullptr);
  TTable* rooms = Main("aula");
  EXPECT_EQ(Column(rooms, "NOMBRE"), (Strings{"Aula 1", "Aula 2"}));
  EXPECT_EQ(Column(rooms, "EDIFICIO"), (Strings{"B", "B"}));
  EXPECT_EQ(Column(rooms, "MAXALUM"), (Strings{"30", "30"}));
  SaveShot(dialog, "TFormAnadirAulas");
}

}  // namespace
