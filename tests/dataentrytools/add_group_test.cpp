// The add-group dialog on the delivered templates and on a small one.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dataentrytools/form_anadir_grupo.h"
#include "kernel/model.h"
#include "platform/text/cp1252.h"
#include "template_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the add-group dialog on the delivered templates or on "mini", a template of one course
// written by the test. Choosing a course and an abbreviation fills two lists: the group's lines in
// TablaAsigTemp and the optional subjects in the grid SGOptativas. BCrearGrupoClick writes the
// group and its lines to the project's tables. TemplateName, Groups and Assignments are globals
// the dialog reads, so a test sets them up before OpenDialog.
class AddGroupTest : public TemplateTest {
 protected:
  void TearDown() override {
    // Both forms work on the data module's tables, so they are destroyed before the base class
    // takes its own things down.
    dialog.reset();
    editor.reset();
    TemplateTest::TearDown();
  }
  TFormAnadirGrupo& OpenDialog() {
    // MakeAddGroupDialog returns null when the template does not open, so this helper is for tests
    // whose template does. The new dialog is made before reset destroys the old one; a test that
    // must have the old one gone first resets it itself.
    dialog.reset(static_cast<TFormAnadirGrupo*>(MakeAddGroupDialog(nullptr)));
    return *dialog;
  }
  void Choose(const std::string& course) {
    dialog->wwDBLookupComboNivCur->SetText(course);
    dialog->wwDBLookupComboNivCurChange(nullptr);
  }
  // A group of the course with that letter, as the user types it.
  void NewGroup(const std::string& course, const std::string& letter, const std::string& shift = "") {
    Choose(course);
    // Set even when empty, so that a shift left by an earlier call does not get into the new
    // abbreviation.
    dialog->EdTurno->SetText(shift);
    dialog->EdGrupo->SetText(letter);
  }
  // The template "mini": course X1 with the rows given (abbreviation, block).
  void MakeMini(const std::vector<std::pair<std::string, std::string>>& rows) {
    const std::string folder = Templates() + "/mini";
    std::filesystem::create_directories(folder);
    // Copying each table with its index file brings structure and indexes ready made; just the
    // rows are added below. copy_file throws when the target exists, so MakeMini can run once per
    // template folder.
    for (const char* file : {"NomAsgpl.dbf", "NomAsgpl.mdx", "NivCurPl.dbf", "NivCurPl.mdx", "AsigCurPl.DBF",
                             "AsigCurPl.mdx"})
      std::filesystem::copy_file(Templates() + "/" + file, folder + "/" + file);
    auto courses = Open("NivCurPl", folder);
    courses->Append();
    courses->FieldByName("NIVCUR")->SetAsString("X1");
    courses->FieldByName("NIVEL")->SetAsString("X");
    courses->FieldByName("CURSO")->SetAsString("1");
    courses->Post();
    auto subjects = Open("AsigCurPl", folder);
    for (const auto& [abbrev, block] : rows) {
      subjects->Append();
      subjects->FieldByName("NIVCUR")->SetAsString("X1");
      subjects->FieldByName("ABREV")->SetAsString(abbrev);
      // The block decides where a subject goes: "C" makes it a line of the group, anything else an
      // offer.
      subjects->FieldByName("BLOQUE")->SetAsString(block);
      subjects->FieldByName("NHORAS")->SetAsString("2");
      subjects->FieldByName("SESIONES")->SetAsString("11");
      subjects->Post();
    }
    // The dialog takes the template to open from this global, so MakeMini has to come before
    // OpenDialog.
    std::strcpy(TemplateName, "mini");
  }
  // Empty rows are skipped, so a gap in the grid does not show here; a test that cares about
  // positions reads the cells.
  Strings Offered() const {
    Strings offered;
    for (int row = 0; row < TFormAnadirGrupo::OptionalRows; ++row)
      if (!dialog->SGOptativas->Cells(0, row).empty()) offered.push_back(dialog->SGOptativas->Cells(0, row));
    return offered;
  }
  Strings Lines() const { return Column(DataMod->TablaAsigTemp, "ASIG"); }
  // A group and its lines written as the data window leaves them.
  void SeedGroup(int slot, const std::string& abbrev, const Strings& subjects) {
    auto groups = Open("grup");
    groups->Append();
    groups->FieldByName("N")->SetAsInteger(10 * (slot + 1));
    groups->FieldByName("ID")->SetAsInteger(slot);
    groups->FieldByName("ABREV")->SetAsString(abbrev);
    groups->FieldByName("NIVEL")->SetAsString("X");
    groups->FieldByName("CURSO")->SetAsString("1");
    groups->Post();
    // The slot is marked in the model too, as the dialog looks for free slots there as well as in
    // the table.
    Groups[slot].Id = slot;
    auto lines = Open("asig");
    for (const std::string& subject : subjects) {
      // Numbering goes on from the rows already there: after a first group with two lines, IDs 0
      // and 1, the next group's lines start at ID 2 and N 3.
      const int id = lines->RecordCount();
      lines->Append();
      lines->FieldByName("N")->SetAsInteger(id + 1);
      lines->FieldByName("ID")->SetAsInteger(id);
      lines->FieldByName("ASIG")->SetAsString(subject);
      lines->FieldByName("GRUP")->SetAsString(abbrev);
      // Fixed values in room and activity let a test see whether they outlive a replacement of the
      // lines.
      lines->FieldByName("AULA1")->SetAsString("LAB");
      lines->FieldByName("ACTIV")->SetAsString("ACT");
      lines->Post();
      Assignments[id].Id = id;
    }
  }

  std::unique_ptr<TFormAnadirGrupo> dialog;
  std::unique_ptr<TMarcoPlanti> editor;
};

TEST_F(AddGroupTest, TheAbbreviationJoinsShiftLevelCourseAndGroup) {
  OpenDialog();
  EXPECT_EQ(FormAnadirGrupo, dialog.get());
  const auto& courses = dialog->wwDBLookupComboNivCur->ItemColumns();
  ASSERT_EQ(courses.size(), 6u);  // the list shows each key's level and course
  EXPECT_EQ(courses.front(), (Strings{"BACH", "1"}));
  EXPECT_EQ(dialog->wwDBLookupComboNivCur->ItemColumnTitles(), (Strings{"Nivel/Curso", "NIVEL", "CURSO"}));
  // Shift M, level ESO, course 2 and group B give ME2B, with just the first letter of the level;
  // an empty shift adds nothing and leaves E2B.
  struct Case {
    const char* shift;
    const char* abbrev;
  } cases[] = {{"M", "ME2B"}, {"", "E2B"}};
  for (const Case& c : cases) {
    NewGroup("ESO2", "B", c.shift);
    EXPECT_EQ(dialog->EdAbrev->Text(), c.abbrev);
    EXPECT_EQ(ShownGroupAbbrev, c.abbrev);
    EXPECT_EQ(ShownCourseKey, "ESO2");
    EXPECT_EQ(dialog->lnivelcur->Caption(), "ESO 2");
  }
  dialog->EdAbrev->SetText("ABCDEFG");  // the box holds four
  EXPECT_EQ(dialog->EdAbrev->MaxLength(), 4);
}

// A group called "10" is removed on opening if it is the only row. Next to E1A it stays, and so
// does a lone group with another name.
TEST_F(AddGroupTest, ThePlaceholderGroupGoesOnlyWhenAlone) {
  struct Case {
    Strings groups;
    int left;
  } cases[] = {{{"10"}, 0}, {{"10", "E1A"}, 2}, {{"E1A"}, 1}};
  for (const Case& c : cases) {
    // The old dialog is closed before CreateTables replaces the tables it works on.
    dialog.reset();
    CreateTables();
    for (std::size_t i = 0; i < c.groups.size(); ++i) SeedGroup(static_cast<int>(i), c.groups[i], {});
    OpenDialog();
    EXPECT_EQ(dialog->TablaGrup2->RecordCount(), c.left) << c.groups[0];
  }
}

TEST_F(AddGroupTest, CommonRowsBecomeLinesAndTheOthersAreOffered) {
  // Only a capital "C" counts as common: the lower-case "c" of REL and the empty block of ATE land
  // among the offers, like the "O" of FRA.
  MakeMini({{"LEN", "C"}, {"MAT", "C"}, {"ING", "C"}, {"FRA", "O"}, {"REL", "c"}, {"ATE", ""}});
  OpenDialog();
  NewGroup("X1", "A");
  EXPECT_EQ(dialog->EdAbrev->Text(), "X1A");
  EXPECT_EQ(Lines(), (Strings{"LEN", "MAT", "ING"}));
  EXPECT_EQ(Offered(), (Strings{"FRA", "REL", "ATE"}));
  EXPECT_EQ(Cp1252ToUtf8(dialog->SGOptativas->Cells(1, 0)), "Francés");
  // Until this click the lines exist in the temporary table alone; it writes them to asig under
  // the group's abbreviation.
  dialog->BCrearGrupoClick(nullptr);
  EXPECT_EQ(Column(Open("grup").get(), "ABREV"), (Strings{"X1A"}));
  EXPECT_EQ(Column(Open("asig").get(), "ASIG"), (Strings{"LEN", "MAT", "ING"}));
  EXPECT_EQ(Column(Open("asig").get(), "GRUP"), (Strings{"X1A", "X1A", "X1A"}));
}

TEST_F(AddGroupTest, AnExistingGroupIsOfferedWhatItLacks) {
  MakeMini({{"LEN", "C"}, {"MAT", "C"}, {"ING", "C"}, {"FRA", "O"}, {"REL", "O"}});
  // The group already has one common and one optional subject, so neither may be offered again.
  SeedGroup(0, "X1A", {"MAT", "FRA"});
  OpenDialog();
  Choose("X1");
  // Entering the abbreviation of an existing group brings up that group's own lines. LEN and ING
  // are common, yet they are offered and not added, because the group was saved without them.
  dialog->EdAbrev->SetText("X1A");
  EXPECT_EQ(Lines(), (Strings{"FRA", "MAT"}));
  EXPECT_EQ(Offered(), (Strings{"LEN", "ING", "REL"}));
}

TEST_F(AddGroupTest, MovesKeepTheListInOrder) {
  MakeMini({{"LEN", "C"}, {"A1", "O"}, {"A2", "O"}, {"A3", "O"}, {"A4", "O"}, {"A5", "O"}, {"A6", "O"}});
  OpenDialog();
  NewGroup("X1", "A");
  // Rows count from 0, so row 3 is A4. Once it has moved, A5 and A6 go up one place and row 5
  // becomes empty.
  dialog->SGOptativas->SetRow(3);
  dialog->SBDerClick(nullptr);
  EXPECT_EQ(Offered(), (Strings{"A1", "A2", "A3", "A5", "A6"}));
  EXPECT_EQ(dialog->SGOptativas->Cells(0, 5), "");
  EXPECT_EQ(Lines(), (Strings{"LEN", "A4"}));
  dialog->SBDerTodoClick(nullptr);
  EXPECT_TRUE(Offered().empty());
  // LEN and A4 were there already, and the five subjects left in the list join them.
  EXPECT_EQ(Lines().size(), 7u);

  // Back: the template's name, the project's, or none.
  auto names = Open("Nomasg");
  names->Append();
  names->FieldByName("ABREV")->SetAsString("ZZZ");
  names->FieldByName("NOMBRE")->SetAsString("Zeta");
  names->Post();
  // ZZZ has a name in the project's table and YYY has none in either table. Neither is in the
  // course, so both must still find a place in the list when they go back.
  for (const char* subject : {"ZZZ", "YYY"}) {
    DataMod->TablaAsigTemp->Append();
    DataMod->TablaAsigTemp->FieldByName("ASIG")->SetAsString(subject);
    DataMod->TablaAsigTemp->Post();
  }
  dialog->SIzqTodoClick(nullptr);
  EXPECT_TRUE(Lines().empty());
  // The seven subjects of the template and the two added by hand; those two come last, in rows 7
  // and 8.
  EXPECT_EQ(Offered().size(), 9u);
  struct Case {
    int row;
    const char* abbrev;
    const char* name;
  } cases[] = {{0, "LEN", "Lengua Castellana y Literatura"}, {7, "ZZZ", "Zeta"}, {8, "YYY", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(dialog->SGOptativas->Cells(0, c.row), c.abbrev);
    EXPECT_EQ(dialog->SGOptativas->Cells(1, c.row), c.name) << c.abbrev;
  }
}

TEST_F(AddGroupTest, MovingAllBackStopsAtALineWithoutSubjectAndAtAFullList) {
  OpenDialog();
  NewGroup("ESO1", "A");
  DataMod->TablaAsigTemp->Last();
  DataMod->TablaAsigTemp->Append();
  DataMod->TablaAsigTemp->Post();  // no subject: it stays where it is
  const std::size_t lines = Lines().size();
  dialog->SIzqTodoClick(nullptr);
  // The two checks belong together: fewer lines shows that some went back, and a table that is not
  // empty shows that the walk ended at the row without a subject instead of trying it for ever.
  EXPECT_LT(Lines().size(), lines);
  EXPECT_FALSE(Lines().empty());
  // Fills the first column of each row, so that there is no free place for the next line.
  for (int row = 0; row < TFormAnadirGrupo::OptionalRows; ++row) dialog->SGOptativas->SetCell(0, row, "X");
  DataMod->TablaAsigTemp->Append();
  DataMod->TablaAsigTemp->FieldByName("ASIG")->SetAsString("MAT");
  DataMod->TablaAsigTemp->Post();
  const std::size_t before = Lines().size();
  dialog->SBIzqClick(nullptr);
  EXPECT_EQ(Lines().size(), before);  // a full list takes nothing back, the line stays
}

TEST_F(AddGroupTest, NewGroupsTakeNumbersAndSlotsNobodyHas) {
  MakeMini({{"MAT", "C"}, {"LEN", "C"}, {"NUE", "C"}});
  // Slots 0 to 11 and numbers 10 to 120 are taken, so X1A must get slot 12 with N 130, and X1B
  // slot 13 with N 140.
  for (int i = 0; i < 12; ++i) SeedGroup(i, "G" + std::to_string(i), {});
  Assignments[0].Id = 0;  // a line the model holds but the table does not show
  OpenDialog();
  NewGroup("X1", "A");
  dialog->BCrearGrupoClick(nullptr);
  NewGroup("X1", "B");
  dialog->BCrearGrupoClick(nullptr);
  auto groups = Open("grup");
  groups->SetIndexName("ABREV");
  ASSERT_TRUE(groups->FindKey({TValue("X1A")}));
  EXPECT_EQ(groups->FieldByName("N")->AsInteger(), 130);
  EXPECT_EQ(groups->FieldByName("ID")->AsInteger(), 12);
  EXPECT_EQ(groups->FieldByName("CUAD1")->AsString(), std::string(200, '.'));
  ASSERT_TRUE(groups->FindKey({TValue("X1B")}));
  EXPECT_EQ(groups->FieldByName("N")->AsInteger(), 140);
  EXPECT_EQ(groups->FieldByName("ID")->AsInteger(), 13);
  // Slot 0 is held by the model, so the two groups with three lines each take 1 to 6.
  EXPECT_EQ(Column(Open("asig").get(), "ID"), (Strings{"1", "2", "3", "4", "5", "6"}));
  // Names the template has and the project lacks are added once, numbered
  // in abbreviation order; NUE, in neither, gets none.
  auto names = Open("Nomasg");
  // The rows come in the order of the course, MAT first, but the numbers follow the alphabet: LEN
  // has 1 and MAT 2. The second group uses the same subjects and adds no further names.
  EXPECT_EQ(Column(names.get(), "ABREV"), (Strings{"MAT", "LEN"}));
  EXPECT_EQ(Column(names.get(), "N"), (Strings{"2", "1"}));
  names->Locate("ABREV", {TValue("LEN")});
  EXPECT_EQ(names->FieldByName("ID")->AsInteger(), 1);
  // LEN has number and ID 1, and its background is the default colour for 1.
  EXPECT_EQ(names->FieldByName("COLORFONDO")->AsString(), std::to_string(DefaultColor(1)));
  EXPECT_EQ(names->FieldByName("ESTILOFOND")->AsInteger(), 4);
}

TEST_F(AddGroupTest, CreatingAgainReplacesTheLinesAndKeepsTheirRooms) {
  MakeMini({{"LEN", "C"}, {"MAT", "C"}});
  SeedGroup(0, "X1A", {"LEN", "MAT"});
  OpenDialog();
  Choose("X1");
  dialog->EdAbrev->SetText("X1A");
  dialog->BCrearGrupoClick(nullptr);
  auto lines = Open("asig");
  EXPECT_EQ(Column(lines.get(), "ASIG"), (Strings{"LEN", "MAT"}));
  // The rows of the mini template carry no room or activity, so LAB and ACT can only come from the
  // lines that were replaced.
  EXPECT_EQ(Column(lines.get(), "AULA1"), (Strings{"LAB", "LAB"}));
  EXPECT_EQ(Column(lines.get(), "ACTIV"), (Strings{"ACT", "ACT"}));
  EXPECT_EQ(Column(lines.get(), "ID"), (Strings{"0", "1"}));  // the slots the old lines freed
  // The group's row is used again; a second X1A would be a duplicate.
  EXPECT_EQ(Open("grup")->RecordCount(), 1);
}

TEST_F(AddGroupTest, ADeletedGroupLeavesTheModelAndGivesItsSlotAgain) {
  MakeMini({{"LEN", "C"}});
  SeedGroup(0, "OLD", {"LEN"});
  Groups[0].Id = 0;
  OpenDialog();
  dialog->TablaGrup2->First();
  // Deleting the row is enough: the group's slot in the model, its line's slot and its row in asig
  // are all free straight afterwards, with no other button pressed.
  dialog->TablaGrup2->Delete();
  EXPECT_EQ(Groups[0].Id, NoneId);
  EXPECT_EQ(Assignments[0].Id, NoneId);
  EXPECT_EQ(Open("asig")->RecordCount(), 0);
  NewGroup("X1", "A");
  dialog->BCrearGrupoClick(nullptr);
  dialog->TablaGrup2->Locate("ABREV", {TValue("X1A")});
  EXPECT_EQ(dialog->TablaGrup2->FieldByName("ID")->AsInteger(), 0);
  // The second round deletes a group made in this same dialog, where the first one deleted a group
  // that was there on opening. Slot 0 must be free again in both cases.
  dialog->TablaGrup2->Delete();
  NewGroup("X1", "B");
  dialog->BCrearGrupoClick(nullptr);
  dialog->TablaGrup2->Locate("ABREV", {TValue("X1B")});
  EXPECT_EQ(dialog->TablaGrup2->FieldByName("ID")->AsInteger(), 0);
}

TEST_F(AddGroupTest, ChoosingATemplateShowsItsFirstCourseAndEmptiesTheLists) {
  MakeMini({{"LEN", "C"}});
  // MakeMini left its own template chosen; the dialog must open on "general" and have "mini" just
  // as another item in the list.
  std::strcpy(TemplateName, "general");
  OpenDialog();
  NewGroup("ESO1", "A");
  // Half a name matches no template, so the course shown stays ESO1.
  dialog->cbPlantillas->SetText("mi");  // typing
  dialog->cbPlantillasChange(nullptr);
  EXPECT_EQ(dialog->wwDBLookupComboNivCur->Text(), "ESO1");
  // Picking an item is a real change of template: the first course of "mini" appears, and lines
  // and offers of the old course are dropped.
  dialog->cbPlantillas->SelectItem(dialog->cbPlantillas->Items().IndexOf("mini"));
  EXPECT_EQ(dialog->wwDBLookupComboNivCur->Text(), "X1");
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Offered().empty());
  // The choice holds for the dialog alone; the global keeps its value.
  EXPECT_STREQ(TemplateName, "general");
}

TEST_F(AddGroupTest, NoTemplateThatOpensMeansNoDialog) {
  std::filesystem::remove(Templates() + "/general/AsigCurPl.DBF");
  // A caller has to be ready for null here: the user gets a message that names the table, and no
  // form is made.
  EXPECT_EQ(MakeAddGroupDialog(nullptr), nullptr);
  EXPECT_EQ(Boxes(), (Strings{"No se puede abrir la plantilla general: le falta la tabla AsigCurPl.DBF."}));
}

TEST_F(AddGroupTest, ClosingLeavesTheTablesInTheirNumberOrder) {
  OpenDialog();
  NewGroup("ESO1", "A");
  dialog->BCrearGrupoClick(nullptr);
  // Destroying the dialog is what puts the three tables back on the index N, so the check comes
  // after it.
  dialog.reset();
  for (TTable* table : {DataMod->TablaGrup, DataMod->TablaNomAsg, DataMod->TablaAsigTemp})
    EXPECT_EQ(table->IndexName(), "N") << table->Name;
}

TEST_F(AddGroupTest, AGroupNeedsACourseAndAnAbbreviation) {
  OpenDialog();
  dialog->wwDBLookupComboNivCur->SetText("");
  // Course and abbreviation are both empty, so the click must end in the message and write no row.
  dialog->wwDBLookupComboNivCurChange(nullptr);
  dialog->EdAbrev->SetText("");
  dialog->BCrearGrupoClick(nullptr);
  EXPECT_EQ(Boxes(), (Strings{"Elija un nivel/curso y escriba la abreviatura del grupo."}));
  EXPECT_EQ(Open("grup")->RecordCount(), 0);
}

TEST_F(AddGroupTest, TheCourseShownByTheEditorDoesNotNarrowTheDialog) {
  {
    std::unique_ptr<TForm> made = MakeTemplateEditor(nullptr);
    // The factory hands over a plain form; release and reset pass it on as the derived type with
    // one owner at a time.
    editor.reset(static_cast<TMarcoPlanti*>(made.release()));
    editor->PageControl->SelectPage(editor->TabCursos);
    // Leaves the course table standing on ESO3. The table belongs to the data module, so it is
    // still there after the editor is destroyed, and ESO1 must show all its subjects nevertheless.
    DataMod->TablaNivCurPl->Locate("NIVCUR", {TValue("ESO3")});
    editor.reset();
  }
  OpenDialog();
  NewGroup("ESO1", "A");
  EXPECT_EQ(Lines().size(), 10u);
  EXPECT_EQ(Offered().size(), 5u);
  SaveShot(*dialog, "TFormAnadirGrupo");
}

}  // namespace
