// The print, clipboard and paper dialogs over a solution window stand-in
// with one cell layout, and the about box with the school's name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "kernel/model_records.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/form_acercade.h"
#include "mainwindow/form_conf_imp.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/paper_sizes.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/ini_file.h"
#include "storage/centre_name.h"

namespace {

// The dialogs get a pointer to this window's own layout, so they read from and store into the very
// record the tests inspect. The page is a plain field, so a test can switch the active page
// between dialogs.
struct TLayoutWindow : TSolutionWindow {
  std::string page = "TabProfe";
  TCellLayout layout{};
  TLayoutWindow() : TSolutionWindow(nullptr) {}
  std::string ActivePageName() const override { return page; }
  TCellLayout* CurrentLayout() override { return &layout; }
};

class OutputDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    // The dialogs take no window as a parameter and find it through this global, which therefore
    // has to be set before one is constructed.
    MarcoSoluc = &window;
    TCellLayout& l = window.layout;
    // Row 7 of the paper table is A4, and the width and height below repeat its 210 by 297. The
    // margins are equal, so a changed one stands out.
    l.PaperSize = 7;
    l.PaperWidth = 210;
    l.PaperHeight = 297;
    l.Columns = 1;
    l.MarginTop = l.MarginLeft = l.MarginBottom = l.MarginRight = 10;
  }
  void TearDown() override {
    // The window is a member of the fixture and dies with it.
    MarcoSoluc = nullptr;
    Application->ClearScript();
  }
  // Shows the print dialog, lets play() act in it and press OK; its result.
  template <class Play>
  int PrintDialogOk(Play play) {
    // ShowModal calls this while the dialog is open. If OK refuses the entries, the dialog stays
    // open after the click and the result is not mrOk.
    Application->OnModalShow = [&](TForm& form) {
      play(dynamic_cast<TFormSelecImprimir&>(form));
      dynamic_cast<TFormSelecImprimir&>(form).BOK->Click();
    };
    // The controls are filled in the constructor, so a test has to change the layout before this
    // point.
    TFormSelecImprimir dialog(nullptr);
    return dialog.ShowModal();
  }

  TLayoutWindow window;
};

TEST_F(OutputDialogsTest, ThePaperTableHoldsItsRowsAndEnds) {
  // A row of width 0 ends the table, and code that walks it relies on that. The 43 rows before it
  // have the indexes 0 to 42.
  int rows = 0;
  while (PaperSizes[rows].Width != 0) ++rows;
  EXPECT_EQ(rows, 43);
  const struct {
    int row;
    const char* name;
    float width, height;
  } cases[] = {{0, "Definido por el usuario", 210, 210},
               {1, "4A0 1682 \xD7 2378", 1682, 2378},
               {35, "C10 28 \xD7 40", 28, 40},
               {38, "Cuartilla  160 \xD7 220", 160, 220},
               {40, "Letter (Carta) 279 \xD7 216", 279, 216},
               {42, "Tabloid 432 \xD7 279", 432, 279}};
  for (const auto& c : cases) {
    EXPECT_STREQ(PaperSizes[c.row].Name, c.name);
    EXPECT_EQ(PaperSizes[c.row].Width, c.width);
    EXPECT_EQ(PaperSizes[c.row].Height, c.height);
  }
}

TEST_F(OutputDialogsTest, ThePrintDialogShowsTheViewsSettings) {
  TCellLayout& l = window.layout;
  l.DrawLines = 1;
  l.AddList = 1;
  // Row 35 is 28 by 40. With orientation 1 the layout holds it turned, 40 wide and 28 high, and
  // the dialog has to show those stored numbers.
  l.PaperSize = 35;
  l.Orientation = 1;
  l.PaperWidth = 40;
  l.PaperHeight = 28;
  l.Columns = 2;
  // The fraction appears with a point, as "8.5", while a whole number such as 10 has no decimals.
  l.MarginBottom = 8.5f;
  TFormSelecImprimir dialog(nullptr);
  EXPECT_EQ(dialog.CBTamPapel->Items().Count(), 43);
  EXPECT_EQ(dialog.CBTamPapel->Text(), "C10 28 \xD7 40");
  EXPECT_EQ(dialog.RGOrienta->ItemIndex(), 1);
  EXPECT_TRUE(dialog.CBLineas->Checked());
  EXPECT_TRUE(dialog.CBListaProf->Checked());
  EXPECT_FALSE(dialog.CBBorrador->Checked());
  EXPECT_EQ(dialog.EditAncho->Text(), "40");
  EXPECT_EQ(dialog.EditAlto->Text(), "28");
  EXPECT_EQ(dialog.EditColumnas->Text(), "2");
  EXPECT_EQ(dialog.EditMargenInf->Text(), "8.5");
  EXPECT_EQ(dialog.EditMargenSup->Text(), "10");
  EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormSelecImprimir.png"));
}

TEST_F(OutputDialogsTest, AStoredPaperOrOrientationOutsideTheTableShowsNoRowAndPortrait) {
  // 43 is one past the last row and selects nothing, like -1 and 100, while 42 is still valid.
  // Orientations other than 1 fall back to 0. The two are judged apart: paper 43 with orientation
  // 1 keeps the 1.
  const struct {
    int paper, orientation, row, item;
  } cases[] = {{43, 1, -1, 1}, {-1, 0, -1, 0}, {100, 2, -1, 0}, {42, -1, 42, 0}};
  for (const auto& c : cases) {
    window.layout.PaperSize = c.paper;
    window.layout.Orientation = c.orientation;
    TFormSelecImprimir dialog(nullptr);
    EXPECT_EQ(dialog.CBTamPapel->ItemIndex(), c.row);
    EXPECT_EQ(dialog.RGOrienta->ItemIndex(), c.item);
  }
}

TEST_F(OutputDialogsTest, ChoosingAPaperFillsItsDimensionsTurnedByTheOrientation) {
  const struct {
    int row, orientation;
    // Orientation 1 swaps the table's numbers, so row 7 gives 297 by 210. Orientation 0 takes them
    // as they are, even for row 40, which is wider than high.
    const char* width;
    const char* height;
  } cases[] = {{7, 1, "297", "210"}, {40, 0, "279", "216"}, {35, 0, "28", "40"}, {35, 1, "40", "28"}};
  for (const auto& c : cases) {
    TFormSelecImprimir dialog(nullptr);
    // An old number that the choice of paper must overwrite.
    dialog.EditAncho->SetText("123");
    dialog.RGOrienta->ClickItem(c.orientation);
    dialog.CBTamPapel->SelectItem(c.row);
    EXPECT_EQ(dialog.EditAncho->Text(), c.width);
    EXPECT_EQ(dialog.EditAlto->Text(), c.height);
  }
  // The other order: paper first, then orientation. The dimensions have to turn here too.
  TFormSelecImprimir dialog(nullptr);
  dialog.CBTamPapel->SelectItem(7);
  dialog.RGOrienta->ClickItem(1);  // the orientation turns the chosen paper
  EXPECT_EQ(dialog.EditAncho->Text(), "297");
}

TEST_F(OutputDialogsTest, OkStoresEverySettingAndADraftIsNeverInColour) {
  // Draft and colour are both checked, and colour has to give way. Row 6 turned gives 420 by 297.
  // A margin of 0 is valid, and the left margin, not touched here, keeps its 10.
  const int result = PrintDialogOk([](TFormSelecImprimir& d) {
    d.CBBorrador->SetChecked(true);
    d.CBColor->SetChecked(true);
    d.CBLineas->SetChecked(true);
    d.CBUnoSolo->SetChecked(true);
    d.CBTamPapel->SelectItem(6);
    d.RGOrienta->ClickItem(1);
    d.EditColumnas->SetText("3");
    d.EditMargenSup->SetText("12");
    d.EditMargenDer->SetText("0");
  });
  EXPECT_EQ(result, mrOk);
  const TCellLayout& l = window.layout;
  EXPECT_EQ(l.Draft, 1);
  EXPECT_EQ(l.InColour, 0);
  EXPECT_EQ(l.DrawLines, 1);
  EXPECT_EQ(l.OnePerSheet, 1);
  EXPECT_EQ(l.AddComments, 0);
  EXPECT_EQ(l.PaperSize, 6);
  EXPECT_EQ(l.Orientation, 1);
  EXPECT_EQ(l.PaperWidth, 420.0f);
  EXPECT_EQ(l.PaperHeight, 297.0f);
  EXPECT_EQ(l.Columns, 3);
  EXPECT_EQ(l.MarginTop, 12.0f);
  EXPECT_EQ(l.MarginRight, 0.0f);
  EXPECT_EQ(l.MarginLeft, 10.0f);
}

TEST_F(OutputDialogsTest, AFieldThatIsNotItsKindOfNumberKeepsTheDialogOpenAndStoresNothing) {
  // Margins take a decimal point but no comma and no minus sign. The paper height may not be 0,
  // although a margin may. Columns must be a whole number, and an empty field is refused.
  const struct {
    const char* edit;
    const char* text;
    const char* field;  // named in the message
  } cases[] = {{"EditMargenSup", "12,5", "Superior"}, {"EditMargenDer", "-3", "Derecho"},
               {"EditAncho", "abc", "Ancho"},        {"EditAlto", "0", "Alto"},
               {"EditColumnas", "1.5", "Columnas"},  {"EditColumnas", "", "Columnas"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit + std::string(" = ") + c.text);
    Application->MessageBoxes.clear();
    const int result = PrintDialogOk([&](TFormSelecImprimir& d) {
      // Two valid changes beside the bad field. Neither may reach the layout, which shows that the
      // fields are checked before the first one is stored.
      d.CBLineas->SetChecked(true);
      d.EditMargenIzq->SetText("20");
      dynamic_cast<TEdit*>(d.FindComponent(c.edit))->SetText(c.text);
    });
    EXPECT_NE(result, mrOk);  // left open, it ends only by its close box
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_NE(Application->MessageBoxes[0].Text.find(c.field), std::string::npos)
        << Application->MessageBoxes[0].Text;
    EXPECT_EQ(window.layout.DrawLines, 0);
    EXPECT_EQ(window.layout.MarginLeft, 10.0f);
  }
}

TEST_F(OutputDialogsTest, TheActivePageNamesTheTimetablesAndChoosesTheBoxes) {
  // The singular pages show one timetable and the plural ones an overview. The department field
  // goes with the two teacher pages, and an unknown kind of page such as TabSinColocar adds
  // nothing to the title.
  const struct {
    const char* page;
    const char* suffix;
    bool overview, teachers;
  } cases[] = {{"TabProfe", " de profesores", false, true},
               {"TabGrupo", " de grupos", false, false},
               {"TabAula", " de horarios de aulas", false, false},
               {"TabProfes", " de horarios de profesores", true, true},
               {"TabGrupos", " de horarios de grupos", true, false},
               {"TabAulas", " de horarios de aulas", true, false},
               {"TabSinColocar", "", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    window.page = c.page;
    TFormSelecImprimir print(nullptr);
    EXPECT_EQ(print.Caption(), std::string("Selecci\xF3n") + c.suffix);
    // These options concern single timetables and are hidden for an overview; the line option
    // below stays.
    for (TCheckBox* box : {print.CBComentarios, print.CBListaProf, print.CBHorActual, print.CBUnoSolo,
                           print.CBAjustarCeldas})
      EXPECT_EQ(box->Visible(), !c.overview) << box->Name;
    EXPECT_TRUE(print.CBLineas->Visible());
    EXPECT_EQ(print.EdDepart->Visible(), c.teachers);
    EXPECT_EQ(print.LDepart->Visible(), c.teachers);
    TFormSelecClip clip(nullptr);
    EXPECT_EQ(clip.Caption(), std::string("Selecci\xF3n") + c.suffix);
    EXPECT_EQ(clip.EdDepart->Visible(), c.teachers);
    // Here the clipboard dialog differs from the print dialog: this box is visible on every page,
    // overviews included.
    EXPECT_TRUE(clip.CBHorActual->Visible());
  }
}

TEST_F(OutputDialogsTest, TheClipboardMarksClearTheIdentifierAndHeadingsOnlyWhenChecked) {
  TFormSelecClip dialog(nullptr);
  EXPECT_TRUE(dialog.CBMarcas->Checked());
  // CBMarcas starts checked, so this first click unchecks it. The three boxes start unchecked, and
  // one click each checks them.
  dialog.CBMarcas->Click();  // unchecking changes nothing else
  for (TCheckBox* box : {dialog.CBIdent, dialog.CBDias, dialog.CBHoras}) box->Click();
  EXPECT_TRUE(dialog.CBIdent->Checked() && dialog.CBDias->Checked() && dialog.CBHoras->Checked());
  // Now it becomes checked, and only this change clears the three boxes. It is no lasting lock: a
  // box checked afterwards stays checked beside it.
  dialog.CBMarcas->Click();
  EXPECT_FALSE(dialog.CBIdent->Checked() || dialog.CBDias->Checked() || dialog.CBHoras->Checked());
  dialog.CBDias->Click();  // and they can be checked again by hand
  EXPECT_TRUE(dialog.CBDias->Checked());
  EXPECT_TRUE(dialog.CBMarcas->Checked());
  EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormSelecClip.png"));
}

TEST_F(OutputDialogsTest, ThePaperDialogOffersA4AndA3UprightFirst) {
  TFormConfImp dialog(nullptr);
  EXPECT_EQ(dialog.RGPapel->Items().Count(), 2);
  EXPECT_EQ(dialog.RGPapel->Items()[0], "A4");
  EXPECT_EQ(dialog.RGPapel->Items()[1], "A3");
  EXPECT_EQ(dialog.RGPapel->ItemIndex(), 0);
  EXPECT_EQ(dialog.RGOrienta->ItemIndex(), 0);
  EXPECT_EQ(dialog.FormStyle(), fsStayOnTop);
  Application->OnModalShow = [](TForm& form) {
    auto& d = dynamic_cast<TFormConfImp&>(form);
    EXPECT_TRUE(d.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormConfImp.png"));
    d.RGOrienta->ClickItem(1);
    d.BOK->Click();
  };
  // The dialog is a local object that closing does not destroy, so its choice can still be read
  // after ShowModal returns.
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(dialog.RGOrienta->ItemIndex(), 1);
}

class AboutBoxTest : public MainFormTest {
 protected:
  void TearDown() override {
    MainFormTest::TearDown();
    // Answers and the school's name are globals that the main form's TearDown does not clear.
    DialogAnswers.clear();
    CentreName.clear();
  }
};

TEST_F(AboutBoxTest, ShowsTheSchoolReadAtStartAndADoubleClickRenamesIt) {
  // The form from SetUp started without this file, so it is replaced: the name is read when a form
  // is constructed.
  form.reset();
  std::ofstream(folder.Path() + "/Tesselar.ini") << "[Centro]\nNombre=IES Los Olmos\n";
  form = std::make_unique<TMainForm>(nullptr);
  TDialogAnswer answer;
  answer.Text = "IES Jos\xE9 Hierro";
  // A single answer is queued. The first double click uses it up, and the second one further down
  // finds none, which counts as a cancelled question.
  DialogAnswers.push_back(answer);
  // The captions are copied out, because the box no longer exists when they are checked.
  std::string shown, renamed;
  Application->OnModalShow = [&](TForm& box) {
    auto& about = dynamic_cast<TFormAcercade&>(box);
    shown = about.OvcLabelNombre->Caption();
    EXPECT_FALSE(about.OvcLabelNombre->Hint().empty());
    EXPECT_TRUE(about.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAcercade.png"));
    // The handler is called directly, in place of a real double click.
    about.OvcLabelNombre->OnDblClick(about.OvcLabelNombre);
    renamed = about.OvcLabelNombre->Caption();
  };
  form->HelpAbout(nullptr);
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{"FormAcercade"});
  EXPECT_EQ(shown, "IES Los Olmos");
  EXPECT_EQ(renamed, "IES Jos\xE9 Hierro");
  EXPECT_EQ(TIniFile(folder.Path() + "/Tesselar.ini").ReadString("Centro", "Nombre", ""), "IES Jos\xE9 Hierro");
  // The global pointer must not go on naming the closed box.
  EXPECT_EQ(FormAcercade, nullptr);

  // A cancelled question keeps the name.
  Application->OnModalShow = [](TForm& box) { {
    auto& about = dynamic_cast<TFormAcercade&>(box);
    about.OvcLabelNombre->OnDblClick(about.OvcLabelNombre);
  } };
  form->HelpAbout(nullptr);
  EXPECT_EQ(CentreName, "IES Jos\xE9 Hierro");
}

}  // namespace
