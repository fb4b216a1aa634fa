// The listing of the data window's tables: its columns, the page set-up
// question and the table's position around the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "dataentry/marco_datos.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/form_listas.h"
#include "printing/report_parts.h"
#include "storage/structure_listing.h"
#include "printout_fixture.h"

namespace {

// Opens the listing form over pages of the data window and compares what it lays out with expected
// values: captions, column widths, page texts, paper, and the table's position before and after.
// One handler, installed by AnswerPageSetUp, answers the modal forms; it has to be in place before
// a form is constructed or FilePrint is called, since the page set-up question comes up inside
// those calls. The handler leaves its evidence in pageSetUps, previews and heldDuringPreview,
// which the tests read afterwards. Expected captions are UTF-8 while the labels hold Windows-1252,
// so Columns converts them.
struct TColumnCase {
  const char* Page;
  std::vector<std::pair<std::string, int>> Columns;  // caption (UTF-8), width in characters
};

// Six fixed columns followed by ten Prof/NGr pairs, 26 in all; the loop keeps the pairs in the
// order they are laid out, teacher first.
std::vector<std::pair<std::string, int>> TeacherAssignmentColumns() {
  std::vector<std::pair<std::string, int>> columns = {{"Nº", 3},    {"N2", 10},   {"ID", 10},
                                                      {"Asig.", 7}, {"Nivel", 7}, {"Curso", 5}};
  for (int k = 1; k <= 10; ++k) {
    columns.push_back({"Prof", 6});
    columns.push_back({"NGr", 3});
  }
  return columns;
}

class ListPrintoutTest : public PrintoutTest {
 protected:
  TMarcoDatos& Data() { return *dynamic_cast<TMarcoDatos*>(MarcoDatos); }

  // The solution panel has to be hidden as well as the data panel shown, because printing goes by
  // the window in front. The pending messages are run so that the page change has taken effect
  // before a form looks at it.
  void ShowDataPage(TTabSheet* page) {
    main->PanelSBSoluc->Hide();
    main->PanelSBDatos->Show();
    Data().PageControl->SelectPage(page);
    Application->ProcessMessages();
  }

  // Answers the page set-up with OK (or Cancel), the preview saving CSV.
  void AnswerPageSetUp(bool ok, const std::string& shot = "") {
    // ok and shot are captured by copy because the handler stays installed after this method
    // returns, until TearDown clears it.
    Application->OnModalShow = [this, ok, shot](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) {
        // Read before the click, so the pair holds the choices the dialog opened with.
        pageSetUps.push_back({dialog->RGPapel->ItemIndex(), dialog->RGOrienta->ItemIndex()});
        (ok ? dialog->BOK : dialog->BitBtn1)->Click();
      } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
        ++previews;
        // Sampled while the preview is open, and from TablaNomAsg whatever page is shown, so the
        // flag has a meaning just for tests that print that table.
        heldDuringPreview = DataMod->TablaNomAsg->ControlsDisabled();
        if (!shot.empty()) {
          EXPECT_TRUE(preview->SaveScreenshot(Screenshots() + "/" + shot));
        }
        if (!savedCsv.empty()) {
          TDialogAnswer answer;
          answer.Text = savedCsv;
          // The answer must be queued before BGuardar is clicked, as the file name is asked for
          // during the click.
          DialogAnswers.push_back(answer);
          preview->BGuardar->Click();
        }
        preview->BCerrar->Click();
      }
    };
  }

  // Walks the labels Titulo1, Titulo2 and so on until a number is missing, so the numbering must
  // have no gaps. Dividing the width by CharWidth and rounding gives whole characters: a label
  // 38.9 characters wide counts as 39.
  static std::vector<std::pair<std::string, int>> Columns(TFormListas& form) {
    std::vector<std::pair<std::string, int>> columns;
    for (int i = 1;; ++i) {
      auto* label = dynamic_cast<TReportLabel*>(form.FindComponent(NumberedName("Titulo%d", i)));
      if (!label) break;
      columns.push_back({Cp1252ToUtf8(label->Caption), static_cast<int>(std::lround(label->Width() / form.CharWidth))});
    }
    return columns;
  }

  // Paper index and orientation index of the set-up dialogs, one pair per dialog shown. A test
  // that expects one question therefore also notices a second.
  std::vector<std::pair<int, int>> pageSetUps;
  bool heldDuringPreview = false;
  std::string savedCsv;  // the preview saves its pages here when set
};

TEST_F(ListPrintoutTest, EachDataPageListsItsFieldsWithTheirCaptionsAndWidths) {
  const TColumnCase cases[] = {
      {"TabNomAsg",
       {{"Nº", 4}, {"N2", 10}, {"Abrev", 5}, {"Abrev.larga", 8}, {"Nombre", 39}, {"Pond.", 5}, {"Activ", 5}}},
      {"TabAsig",
       {{"Nº", 4},
        {"Asig.", 6},
        {"Grupo", 6},
        {"Prof.", 6},
        {"Aula1", 6},
        {"Aula2", 6},
        {"Activ", 4},
        {"Edif", 3},
        {"Alum", 4},
        {"Horas", 3},
        {"Sesiones", 8},
        {"Tipo", 4},
        {"Conex", 4},
        {"SesionesCon", 8},
        {"ConexFlex", 4},
        {"NivelConFlex", 4}}},
      {"TabProfes",
       {{"Nº", 10},
        {"Nombre", 40},
        {"Abrev", 4},
        {"MaxHDia", 10},
        {"MinHDia", 10},
        {"DEPART", 40},
        {"Preferencias", 30}}},
      {"TabGrupos",
       {{"Nº", 10},
        {"Abrev", 4},
        {"Turno", 4},
        {"Nivel", 5},
        {"Curso", 4},
        {"Grupo", 4},
        {"MaxAlum", 10},
        {"DESCRIP", 40},
        {"TUTOR", 4},
        {"Preferencias", 30}}},
      {"TabAulas", {{"Nº", 10}, {"Abrev", 4}, {"Nombre", 40}, {"MaxAlum", 10}, {"Edif", 3}, {"Preferencias", 30}}},
      {"TabAsigProf", TeacherAssignmentColumns()},
  };
  AnswerPageSetUp(true);
  for (const TColumnCase& c : cases) {
    SCOPED_TRACE(c.Page);
    ShowDataPage(dynamic_cast<TTabSheet*>(Data().FindComponent(c.Page)));
    // Built inside the loop so that it is destroyed before the next page is shown and the next
    // table listed.
    TFormListas form(main.get());
    EXPECT_EQ(form.Tag, 1);
    EXPECT_EQ(Columns(form), c.Columns);
  }
}

TEST_F(ListPrintoutTest, TheErrorListingPrintsLineAndItemTenWide) {
  AnswerPageSetUp(true);
  ShowDataPage(Data().TabAsig);
  // The focus makes the difference here: the page is still the subjects' one, yet with the error
  // grid focused the listing takes the errors and their title.
  Data().gridErrores->SetFocus();
  TFormListas form(main.get());
  EXPECT_EQ(form.LabelTitulo->Caption, "Errores");
  EXPECT_EQ(Columns(form), (std::vector<std::pair<std::string, int>>{
                               {"TEXTO", 122}, {"TABLA", 20}, {"LINEA", 10}, {"ITEM", 10}}));
}

TEST_F(ListPrintoutTest, OnlyTheFirstTildeOfALabelIsTakenOut) {
  ShowDataPage(Data().TabAsigProf);
  DataMod->TablaAsigProf->FieldByName("N2")->SetDisplayLabel("N~2~b");
  AnswerPageSetUp(true);
  TFormListas form(main.get());
  // Taking out just the first tilde turns "N~2~b" into "N2~b"; taking out both would give "N2b".
  // N2 is the second column, hence index 1.
  EXPECT_EQ(Columns(form).at(1).first, "N2~b");
}

TEST_F(ListPrintoutTest, ThePrintCommandListsTheTableAndLeavesItWhereItWas) {
  ShowDataPage(Data().TabNomAsg);
  TTable& names = *DataMod->TablaNomAsg;
  names.First();
  // Moves to the fifth record, so that a listing that left the table at its first or last record
  // would be noticed below.
  names.MoveBy(4);
  const int current = names.RecNo();
  AnswerPageSetUp(true, "TFormListas.png");
  main->FilePrint(nullptr);
  EXPECT_EQ(previews, 1);
  // The table's controls are held while the preview is open and must be released again once the
  // command returns.
  EXPECT_TRUE(heldDuringPreview);
  EXPECT_EQ(names.RecNo(), current);
  EXPECT_FALSE(names.ControlsDisabled());
  // One question, opened on the first paper and the first orientation, which are A4 and portrait.
  EXPECT_EQ(pageSetUps, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ListPrintoutTest, ThePagesCarryTheTitleAndOneRowPerRecord) {
  ShowDataPage(Data().TabAulas);
  AnswerPageSetUp(true);
  TFormListas form(main.get());
  // Builds the pages without a preview; Pages() is read only after this has succeeded.
  ASSERT_TRUE(form.QR->Prepare());
  const TReportPages& pages = form.QR->Pages();
  EXPECT_EQ(TextsOf(pages, "LabelTitulo").front(), "Lista de aulas");
  EXPECT_EQ(TextsOf(pages, "QRLabel7").front(), "Tesselar P10");
  // Dato2 is placed once per record, so its count over all pages shows that no record is lost or
  // repeated at a page break.
  EXPECT_EQ(static_cast<int>(TextsOf(pages, "Dato2").size()), DataMod->TablaAula->RecordCount());
  EXPECT_EQ(form.QR->PaperSize, psA4);
  EXPECT_EQ(form.QR->Orientation, poPortrait);
}

TEST_F(ListPrintoutTest, CancellingThePageSetUpPrintsNothing) {
  ShowDataPage(Data().TabNomAsg);
  AnswerPageSetUp(false);
  main->FilePrint(nullptr);
  // The question did come up, so the missing preview is the effect of Cancel and not of a command
  // that never started.
  EXPECT_EQ(pageSetUps.size(), 1u);
  EXPECT_EQ(previews, 0);
  EXPECT_FALSE(DataMod->TablaNomAsg->ControlsDisabled());
}

TEST_F(ListPrintoutTest, ATableRefilledMeanwhileGoesToItsFirstRecord) {
  ShowDataPage(Data().TabNomAsg);
  TTable& names = *DataMod->TablaNomAsg;
  // Starting from the last record makes the result telling: a position kept near the end would not
  // be 1.
  names.Last();
  AnswerPageSetUp(true);
  {
    // The inner braces end the form's life before the check, so RecNo is read after its
    // destruction. The deletion happens while the form still exists, which changes the table under
    // it.
    TFormListas form(main.get());
    names.Delete();
  }
  EXPECT_EQ(names.RecNo(), 1);
}

TEST_F(ListPrintoutTest, TheTeachersPageAsksForTheSubjectsAndListsTheStructureOrTheTable) {
  // A non-empty name makes the handler save the preview, which is how the two printouts are told
  // apart below.
  savedCsv = start.Path() + "/listado.csv";
  const struct {
    int Answer;
    bool Structure;
  } cases[] = {{IDYES, true}, {IDNO, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    ShowDataPage(Data().TabProfes);
    // Removes the file of the previous case; otherwise a save that failed would leave the old CSV
    // to be read as the new one.
    std::filesystem::remove(savedCsv);
    Application->MessageBoxAnswers = {c.Answer};
    Application->MessageBoxes.clear();
    previews = 0;
    AnswerPageSetUp(true, c.Structure ? "TFormEstructPr.png" : "");
    main->FilePrint(nullptr);
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(Application->MessageBoxes[0].Text), "¿Incluir lista de asignaturas?");
    EXPECT_EQ(previews, 1);
    std::ifstream in(savedCsv);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(csv.find("Lista de profesores"), std::string::npos);
    // Both printouts carry the title checked above, but the plain teachers' list has no
    // SesionesCon column, so that heading tells which of the two was printed.
    EXPECT_EQ(csv.find("SesionesCon") != std::string::npos, c.Structure);
  }
}

TEST_F(ListPrintoutTest, TheStructureListingTitlesEachColumnAfterItsField) {
  ShowDataPage(Data().TabProfes);
  AnswerPageSetUp(true);
  TFormEstructPr form(main.get());
  std::map<std::string, std::string> headingOver;  // value expression -> caption above it
  // Values and headings lie in different bands, so a heading is matched to its value by an equal
  // left edge. An expression with no label exactly above it gets no entry, and looking it up below
  // yields an empty string that fails the comparison.
  for (TReportItem* value : form.QRSubDetail1->Items())
    if (auto* expression = dynamic_cast<TReportExpression*>(value))
      for (TReportItem* heading : form.QRBand1->Items())
        if (auto* label = dynamic_cast<TReportLabel*>(heading); label && label->Left() == value->Left())
          headingOver[expression->Expression] = Cp1252ToUtf8(label->Caption);
  EXPECT_EQ(headingOver["[NCON]"], "NCon");
  EXPECT_EQ(headingOver["[SESICON]"], "SesionesCon");
  EXPECT_EQ(headingOver["[NIVELCON]"], "Nivel");
  EXPECT_EQ(headingOver["[NCONFLEX]"], "NConFlex");
}

TEST_F(ListPrintoutTest, TheStructureListingTakesThePaperAndOrientationChosen) {
  ShowDataPage(Data().TabGrupos);
  const struct {
    int Paper, Orientation;
    TPaperSize Size;
    TPrintOrientation Turned;
  } cases[] = {{0, 0, psA4, poPortrait}, {1, 0, psA3, poPortrait}, {1, 1, psA3, poLandscape}};
  for (const auto& c : cases) {
    // c is captured by reference, which holds because the form asks its question and is destroyed
    // within the same turn. No preview branch is needed, since the pages are built by Prepare.
    Application->OnModalShow = [&c](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) {
        dialog->RGPapel->SetItemIndex(c.Paper);
        dialog->RGOrienta->SetItemIndex(c.Orientation);
        dialog->BOK->Click();
      }
    };
    TFormEstructPr form(main.get());
    EXPECT_EQ(form.Tag, 1);
    EXPECT_EQ(form.QR->PaperSize, c.Size);
    EXPECT_EQ(form.QR->Orientation, c.Turned);
    ASSERT_TRUE(form.QR->Prepare());
    // Each group takes one page on all three papers, so a larger sheet must not gather several
    // groups.
    EXPECT_EQ(static_cast<int>(form.QR->Pages().size()), DataMod->TablaGrup->RecordCount());
  }
}

}  // namespace
