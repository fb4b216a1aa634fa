// The curriculum templates editor on the delivered templates.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dataentry/form_color.h"
#include "dataentrytools/template_folders.h"
#include "platform/text/cp1252.h"
#include "template_fixture.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Runs the template editor on a copy of the delivered templates. Open builds the form, which
// chooses a template through the global TemplateName, opens five tables of the shared data module
// and sets CurrentTemplateTable to the table of the shown tab. The tests call the form's handlers
// directly or choose tabs and items, then read the tables back. The data module outlives the
// editor, so what closing leaves in it is tested too.
class TemplateEditorTest : public TemplateTest {
 protected:
  // Needs a template that opens, since MakeTemplateEditor gives null otherwise. An earlier editor
  // must be reset before a second call, because replacing the owner comes first and the editor
  // belongs to it.
  TMarcoPlanti& Open() {
    owner = std::make_unique<TComponent>(nullptr);
    std::unique_ptr<TForm> made = MakeTemplateEditor(owner.get());
    editor.reset(static_cast<TMarcoPlanti*>(made.release()));
    return *editor;
  }
  void TearDown() override {
    // The editor goes before the base fixture takes down the data module that the form works on.
    editor.reset();
    TemplateTest::TearDown();
  }
  // A template folder holding copies of the seeds.
  void MakeTemplate(const std::string& name) {
    fs::create_directories(Templates() + "/" + name);
    // The names keep the mixed case they have on disk, which matters where file names are
    // case-sensitive.
    for (const char* file : {"NomAsgpl.dbf", "NomAsgpl.mdx", "NivCurPl.dbf", "NivCurPl.mdx", "AsigCurPl.DBF",
                             "AsigCurPl.mdx"})
      fs::copy_file(Templates() + "/" + file, Templates() + "/" + name + "/" + file);
  }

  std::unique_ptr<TComponent> owner;
  std::unique_ptr<TMarcoPlanti> editor;
};

TEST_F(TemplateEditorTest, ListsWritableVisibleFoldersAndFallsBackToTheFirst) {
  MakeTemplate("bachillerato");
  MakeTemplate("zeta");
  fs::create_directories(Templates() + "/.oculta");
  fs::create_directories(Templates() + "/solo_lectura");
  // Without write permission the folder must be left out of the list, as the hidden one is.
  chmod((Templates() + "/solo_lectura").c_str(), 0555);
  EXPECT_EQ(TemplateList(), (Strings{"bachillerato", "general", "zeta"}));
  // Made writable again so the folder can be cleaned up. It may now be listed, but "bachillerato"
  // still sorts first, so the cases below are not affected.
  chmod((Templates() + "/solo_lectura").c_str(), 0755);
  struct Case {
    const char* last;
    const char* chosen;
  } cases[] = {{"zeta", "zeta"}, {"borrada", "bachillerato"}, {"", "bachillerato"}};
  for (const Case& c : cases) {
    std::strcpy(TemplateName, c.last);
    // A remembered template that still exists is kept; "borrada" is not in the list, so the first
    // one is taken.
    EXPECT_EQ(ChosenTemplate(TemplateList()), c.chosen) << c.last;
  }
}

TEST_F(TemplateEditorTest, OpensOnTheNamesOfTheChosenTemplate) {
  std::strcpy(TemplateName, "general");
  TMarcoPlanti& e = Open();
  EXPECT_EQ(MarcoPlanti, &e);
  EXPECT_EQ(e.cbPlantillas->Text(), "general");
  EXPECT_EQ(e.PageControl->ActivePage(), e.TabNomAsg);
  EXPECT_EQ(CurrentTemplateTable, DataMod->TablaNomAsgPl);
  EXPECT_EQ(DataMod->TablaNomAsgPl->FieldByName("ABREV")->AsString(), "LEN");
  EXPECT_EQ(e.DBGridNomAsgPl->Width(), 450);
  e.TabNomAsgShow(nullptr);
  SaveShot(e, "TMarcoPlanti");
}

TEST_F(TemplateEditorTest, NoTemplateOrAMissingTableGivesAMessageAndNoEditor) {
  fs::remove_all(Templates() + "/general");
  EXPECT_FALSE(MakeTemplateEditor(nullptr));
  EXPECT_EQ(Boxes(), (Strings{"No hay ninguna plantilla en la carpeta Plantillas."}));
  // Empties the recorded messages, so the next check sees only the one about the missing table.
  HeadlessKernelWindow().Clear();
  fs::create_directories(Templates() + "/general");
  EXPECT_FALSE(MakeTemplateEditor(nullptr));
  EXPECT_EQ(Boxes(), (Strings{"No se puede abrir la plantilla general: le falta la tabla NomAsgpl.dbf."}));
}

TEST_F(TemplateEditorTest, SwitchingReopensTheFiveTablesOnTheOtherTemplate) {
  // Both folders are made before the editor opens, so that its list contains them.
  MakeTemplate("vacia");
  fs::create_directories(Templates() + "/rota");
  std::strcpy(TemplateName, "general");
  TMarcoPlanti& e = Open();
  e.PageControl->SelectPage(e.TabCursos);
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 6);
  e.cbPlantillas->SetText("vac");  // typing
  // A half-typed name matches no template, so the tables stay on the six courses of the general
  // one.
  e.cbPlantillasChange(nullptr);
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 6);
  e.cbPlantillas->SelectItem(e.cbPlantillas->Items().IndexOf("rota"));  // lacks its tables
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 6);
  // A template that fails to open must not be remembered; the editor goes back to the one it had.
  EXPECT_STREQ(TemplateName, "general");
  e.cbPlantillas->SelectItem(e.cbPlantillas->Items().IndexOf("vacia"));
  EXPECT_STREQ(TemplateName, "vacia");
  // The switch returns to the subject names, even though the courses were shown.
  EXPECT_EQ(e.PageControl->ActivePage(), e.TabNomAsg);
  for (TTable* t : {DataMod->TablaNomAsgPl, DataMod->TablaNomAsgPlList, DataMod->TablaNivCurPl,
                    DataMod->TablaNivCurPlList, DataMod->TablaAsigCurPl})
    EXPECT_TRUE(t->Active()) << t->Name;
  // The seeds have no courses, so an empty table proves that it was really reopened in the other
  // folder.
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 0);
  EXPECT_EQ(DataMod->TablaNivCurPlList->RecordCount(), 0);
  EXPECT_EQ(fs::path(DataMod->DatabasePlanti->Folder()).filename(), "vacia");
}

TEST_F(TemplateEditorTest, CourseSubjectsFollowTheCourseAndAreNumberedFromOne) {
  TMarcoPlanti& e = Open();
  e.PageControl->SelectPage(e.TabCursos);
  EXPECT_EQ(CurrentTemplateTable, DataMod->TablaAsigCurPl);
  // Moving to another course in the main table narrows the subjects to that course: 19 for ESO4,
  // then 15 for ESO1.
  DataMod->TablaNivCurPl->Locate("NIVCUR", {TValue("ESO4")});
  EXPECT_EQ(Column(DataMod->TablaAsigCurPl, "N").size(), 19u);
  EXPECT_EQ(Column(DataMod->TablaAsigCurPl, "N").front(), "1");
  DataMod->TablaNivCurPl->Locate("NIVCUR", {TValue("ESO1")});
  EXPECT_EQ(Column(DataMod->TablaAsigCurPl, "ABREV").size(), 15u);
  SaveShot(e, "TMarcoPlanti-cursos");
}

TEST_F(TemplateEditorTest, TheTabShownIsTheOneTheLineCommandsActOn) {
  TMarcoPlanti& e = Open();
  e.PageControl->SelectPage(e.TabCursos);
  EXPECT_EQ(CurrentTemplateTable, DataMod->TablaAsigCurPl);
  e.PageControl->SelectPage(e.TabNomAsg);
  EXPECT_EQ(CurrentTemplateTable, DataMod->TablaNomAsgPl);
  const int names = DataMod->TablaNomAsgPl->RecordCount();
  e.MInsertarClick(nullptr);
  // The inserted line is given up again, so the count stays as it was. The other table never left
  // browsing, which shows that the command went to the table of the shown tab.
  DataMod->TablaNomAsgPl->Cancel();
  EXPECT_EQ(DataMod->TablaNomAsgPl->RecordCount(), names);
  EXPECT_EQ(DataMod->TablaAsigCurPl->State(), dsBrowse);
}

TEST_F(TemplateEditorTest, CourseSubjectsWaitForTheLevelAndCourse) {
  TMarcoPlanti& e = Open();
  // Shown because the test follows the focus from control to control.
  e.Show();
  e.PageControl->SelectPage(e.TabCursos);
  DataMod->TablaNivCurPl->Append();
  // Entering the subject grid while the course is incomplete sends the focus to the first empty
  // field, here the level and next the course.
  e.DBGridAsigCurPlEnter(nullptr);
  EXPECT_EQ(e.ActiveControl(), e.EditNivel);
  e.EditNivel->SetText("BACH");
  e.DBGridAsigCurPlEnter(nullptr);
  EXPECT_EQ(e.ActiveControl(), e.EditCurso);
  e.EditCurso->SetText("3");
  e.DBGridAsigCurPlEnter(nullptr);
  // With both fields filled, entering the grid saves the course. Its key is the level followed by
  // the course, "BACH" and "3", and the six courses become seven.
  EXPECT_EQ(DataMod->TablaNivCurPl->State(), dsBrowse);
  EXPECT_EQ(DataMod->TablaNivCurPl->FieldByName("NIVCUR")->AsString(), "BACH3");
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 7);
}

TEST_F(TemplateEditorTest, ATitleClickRewritesNAndStaysRedAfterAReopen) {
  {
    TMarcoPlanti& e = Open();
    TFont font;
    e.DBGridPlTitleButtonClick(e.DBGridNomAsgPl, "N");
    // A click on the number's own title sorts nothing and leaves no column marked.
    EXPECT_EQ(TemplateSortColumn, "");
    e.DBGridPlTitleButtonClick(e.DBGridNomAsgPl, "NOMBRE");
    // The mark joins the table's name and the field's, so equal field names in two tables stay
    // apart.
    EXPECT_EQ(TemplateSortColumn, "TablaNomAsgPlNOMBRE");
    const Strings names = Column(DataMod->TablaNomAsgPl, "NOMBRE");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(Column(DataMod->TablaNomAsgPl, "N").front(), "1");
    // The table is still read by N: the sort rewrites the numbers in the new order and does not
    // change the index. That is why the order is still there after the editor is closed and opened
    // again.
    EXPECT_EQ(DataMod->TablaNomAsgPl->IndexName(), "N");
    editor.reset();
  }
  TMarcoPlanti& e = Open();
  // The table holds its text in code page 1252, while this source is UTF-8.
  EXPECT_EQ(Cp1252ToUtf8(DataMod->TablaNomAsgPl->FieldByName("NOMBRE")->AsString()), "Anatomía Aplicada");
  struct Case {
    const char* field;
    TColor colour;
  } cases[] = {{"NOMBRE", 255}, {"ABREV", clBlack}};
  for (const Case& c : cases) {
    TFont font;
    e.DBGridPlCalcTitleAttributes(e.DBGridNomAsgPl, c.field, font);
    EXPECT_EQ(font.Color(), c.colour) << c.field;
  }
  TFont font;
  e.DBGridPlCalcTitleAttributes(e.DBGridAsigCurPl, "NOMBRE", font);
  // This grid also has a NOMBRE title, but the mark names the other table, so it stays black.
  EXPECT_EQ(font.Color(), clBlack);
}

TEST_F(TemplateEditorTest, ALineInsertedOnRowFiveTakesItsNumberAndTheDefaults) {
  TMarcoPlanti& e = Open();
  DataMod->TablaNomAsgPl->First();
  // Four rows on from the first is row 5, whose number the new line takes.
  DataMod->TablaNomAsgPl->MoveBy(4);
  e.MInsertarClick(nullptr);
  TTable* names = DataMod->TablaNomAsgPl;
  EXPECT_EQ(names->State(), dsInsert);
  EXPECT_EQ(names->FieldByName("N")->AsInteger(), 5);
  EXPECT_EQ(names->FieldByName("POND")->AsInteger(), 1);
  // The default background depends on the line's number, so row 5 gets colour 5.
  EXPECT_EQ(names->FieldByName("COLORFONDO")->AsString(), std::to_string(DefaultColor(5)));
  EXPECT_EQ(names->FieldByName("ESTILOFOND")->AsInteger(), 4);
  EXPECT_EQ(names->FieldByName("COLORFUENT")->AsString(), "0");
  names->FieldByName("ABREV")->SetAsString("NUE");
  names->Post();
  // The new line and BYG both have number 5 until this renumbers the table. BYG keeps 5 and the
  // new line becomes 6.
  e.TabNomAsgEnter(nullptr);
  // Next to the row it was inserted on, and numbered again from 1.
  const Strings abbrevs = Column(names, "ABREV");
  EXPECT_EQ(abbrevs[4], "BYG");
  EXPECT_EQ(abbrevs[5], "NUE");
  EXPECT_EQ(Column(names, "N")[5], "6");
  const int count = names->RecordCount();
  e.MSuprimirLineaClick(nullptr);
  EXPECT_EQ(names->RecordCount(), count - 1);
}

TEST_F(TemplateEditorTest, TheColourDialogWritesTheSubjectAndItsSample) {
  TMarcoPlanti& e = Open();
  // Runs in place of the user while the dialog is open: it checks what the editor passed in, sets
  // the answers and ends with mrOk, without which nothing would be written.
  Application->OnModalShow = [](TForm& form) {
    auto& dialog = dynamic_cast<TFormColor&>(form);
    EXPECT_EQ(dialog.Caption(), "Color de la asignatura en el horario");
    EXPECT_EQ(dialog.BackColor, DefaultColor(1));
    dialog.BackColor = 255;
    dialog.FontColor = 65535;
    dialog.FillStyle = bsHorizontal;
    dialog.SetModalResult(mrOk);
  };
  e.BColorAsigClick(nullptr);
  TTable* names = DataMod->TablaNomAsgPl;
  EXPECT_EQ(names->FieldByName("COLORFONDO")->AsString(), "255");
  EXPECT_EQ(names->FieldByName("ESTILOFOND")->AsInteger(), bsHorizontal);
  EXPECT_EQ(names->FieldByName("COLORFUENT")->AsString(), "65535");
  EXPECT_EQ(e.ShapeMuestra->Brush().Color, 255);
  EXPECT_EQ(e.ShapeMuestra->Brush().Style, bsHorizontal);
  // The second sample shows the plain colour and must not take on the pattern.
  EXPECT_EQ(e.ShapeMuestraSolido->Brush().Style, bsSolid);
  EXPECT_EQ(e.LabelMuestra->Font().Color(), 65535);
  // A colour text that is no number leaves the sample's colour.
  names->Next();
  const TColor shown = e.ShapeMuestra->Brush().Color;
  EXPECT_EQ(shown, DefaultColor(2));
  names->Edit();
  names->FieldByName("COLORFONDO")->SetAsString("rojo");
  names->Post();
  // "rojo" cannot be read as a number, so the colour drawn before stays.
  EXPECT_EQ(e.ShapeMuestra->Brush().Color, shown);
}

TEST_F(TemplateEditorTest, CreatingCopiesTheSeedsWithoutOverwriting) {
  TMarcoPlanti& e = Open();
  fs::create_directories(Templates() + "/mio");
  // The folder already has the general courses, six rows, while the seed's table is empty.
  // Overwriting would therefore show as a count of 0.
  for (const char* file : {"NivCurPl.dbf", "NivCurPl.mdx"})
    fs::copy_file(Templates() + "/general/" + file, Templates() + "/mio/" + file);
  // Answers the question for the name, so it must be set before the click.
  Answer("mio");
  e.BCrearPlantillaClick(nullptr);
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 6);  // kept, not the empty seed
  EXPECT_TRUE(fs::exists(Templates() + "/mio/AsigCurPl.DBF"));
  EXPECT_TRUE(fs::exists(Templates() + "/mio/NomAsgpl.mdx"));
  // Only the files beside the template folders are seeds; the folders themselves are not copied.
  EXPECT_FALSE(fs::exists(Templates() + "/mio/general"));
  EXPECT_EQ(e.cbPlantillas->Text(), "mio");

  Answer("nueva");
  e.BCrearPlantillaClick(nullptr);
  EXPECT_STREQ(TemplateName, "nueva");
  EXPECT_EQ(DataMod->TablaNomAsgPl->RecordCount(), Column(DataMod->TablaNomAsgPlList, "ABREV").size());
  EXPECT_EQ(DataMod->TablaNivCurPl->RecordCount(), 0);
}

TEST_F(TemplateEditorTest, BadNamesAreRefusedAndNothingIsMade) {
  TMarcoPlanti& e = Open();
  // Counting the entries of the folder before and after shows whether a refused name still made
  // something.
  const auto before = std::distance(fs::directory_iterator(Templates()), fs::directory_iterator());
  // Covers the two names that mean folders, both path separators and a name that is too long at 41
  // characters.
  for (const std::string& name : Strings{"..", ".", "a/b", "a\\b", std::string(41, 'x')}) {
    // Cleared on every pass, so the single message counted belongs to this name.
    HeadlessKernelWindow().Clear();
    Answer(name);
    e.BCrearPlantillaClick(nullptr);
    EXPECT_EQ(Boxes().size(), 1u) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Templates()), fs::directory_iterator()), before);
  EXPECT_EQ(e.cbPlantillas->Text(), "general");
}

TEST_F(TemplateEditorTest, ClosingDropsTheCourseLinkAndKeepsTheSplitters) {
  {
    TMarcoPlanti& e = Open();
    e.PageControl->SelectPage(e.TabCursos);
    e.DBGridNomAsgPl->SetWidth(300);
    editor.reset();
  }
  // The width of the names grid is where its splitter stands; it is kept in a global for the next
  // editor.
  EXPECT_EQ(TemplateSplitterPositions[0], 300);
  // The tables live on in the data module, so a link or filter left behind would still narrow the
  // subjects for whoever uses them next.
  EXPECT_FALSE(DataMod->TablaAsigCurPl->MasterSource());
  EXPECT_FALSE(DataMod->TablaAsigCurPl->Filtered());
  EXPECT_FALSE(DataMod->DatabasePlanti->Connected());
}

}  // namespace
