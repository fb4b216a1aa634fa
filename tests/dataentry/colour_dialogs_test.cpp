// The colour dialog and the subject colour panel: what a subject name's
// colour columns open with, what OK, Cancel and "Otros Colores" leave in the
// table and the model, the style list, and the panel following the page.
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/form_color.h"
#include "dataentry/form_color_nom_asg.h"
#include "dataentry/table_fields.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp1252.h"

namespace {

// Each test selects a subject on the data window's subject page, writes its three colour columns,
// and opens the colour dialog through the panel's BColorAsigClick. The dialog runs modally, so its
// part is queued first with OnDialog, which plays it from inside Application->OnModalShow.
// DialogAnswers feeds the colour chooser behind "Otros Colores" in the same way and must also be
// filled before the click. When the click returns, the table, SubjectNames and the panel's samples
// are compared.
class ColourDialogsTest : public DataWindowTest {
 protected:
  // The subjects go into the model before a window exists, because MakeWindow with Tag 0 copies
  // the model into the tables. MAT takes slot 0 and FIS slot 1, the indexes the tests use in
  // SubjectNames.
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    DialogAnswers.clear();
    AddSubject(0, "MAT");
    AddSubject(1, "FIS");
  }
  // The script and the queued answers are shared state, so they are emptied here as well as in
  // SetUp; an answer left unused would otherwise be waiting for the next dialog.
  void TearDown() override {
    Application->ClearScript();
    DialogAnswers.clear();
    DataWindowTest::TearDown();
  }

  // Leaves the named subject as the table's current record, which SetColumns, Columns and the
  // dialog then work on. The page comes first because the panel is hidden on other pages. The
  // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
  // value.
  TFormColorNomAsg& OpenSubjects(TMarcoDatos& w, const char* abbrev) {
    w.PageControl->SelectPage(w.TabNomAsg);
    EXPECT_TRUE(DataMod->TablaNomAsg->Locate("ABREV", {TValue(abbrev)}));
    w.ShowSubjectColourPanel();
    return *dynamic_cast<TFormColorNomAsg*>(FormColorNomAsg);
  }

  // Writes to the current record, so OpenSubjects has to come first. Colours are decimal texts of
  // a TColor, whose low byte is red: "255" is 0x0000FF and "65280" is 0x00FF00. The panel's
  // samples are refreshed by a separate ShowSubjectColourPanel call.
  static void SetColumns(const std::string& back, const std::string& style, const std::string& font) {
    TTable* t = DataMod->TablaNomAsg;
    t->Edit();
    Put(t, "COLORFONDO", back);
    Put(t, "ESTILOFOND", style);
    Put(t, "COLORFUENT", font);
    t->Post();
  }

  // Returns background, style and font, the same order SetColumns takes them in.
  static std::vector<std::string> Columns() {
    TTable* t = DataMod->TablaNomAsg;
    return {ColumnText(t, "COLORFONDO"), ColumnText(t, "ESTILOFOND"), ColumnText(t, "COLORFUENT")};
  }

  // A refused answer carries a colour too, so a test can show that the colour is ignored when Ok
  // is false.
  static TDialogAnswer ColourAnswer(bool ok, TColor colour) {
    TDialogAnswer answer;
    answer.Ok = ok;
    answer.Color = colour;
    return answer;
  }

  // The dialog as the user meets it, handed to play.
  void OnDialog(const std::function<void(TFormColor&)>& play) {
    // play is captured by value because OnDialog returns long before the dialog opens. OnActivate
    // is called by hand so that the style list and the samples are filled before play looks at
    // them. The reference cast throws if some other form is shown modally.
    Application->OnModalShow = [play](TForm& form) {
      auto& dialog = dynamic_cast<TFormColor&>(form);
      if (dialog.OnActivate) dialog.OnActivate(&dialog);
      play(dialog);
    };
  }
};

TEST_F(ColourDialogsTest, EmptyColoursOpenBlackAndOkStoresZeroInTableAndModel) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "FIS");
  SetColumns("", "", "");
  // -1 is no value the dialog is expected to show, so a 0 afterwards also proves that the dialog
  // was opened.
  int shownBack = -1, shownFont = -1;
  OnDialog([&](TFormColor& d) {
    shownBack = d.BackColor;
    shownFont = d.FontColor;
    EXPECT_EQ(d.ShapeMuestra->Brush().Color, clBlack);
    EXPECT_EQ(d.LabelMuestra->Font().Color(), clBlack);
    d.BOK->Click();
  });
  panel.BColorAsigClick(nullptr);
  EXPECT_EQ(shownBack, 0);
  EXPECT_EQ(shownFont, 0);
  // OK writes numbers, so the three empty texts become "0", the style included.
  EXPECT_EQ(Columns(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(SubjectNames[1].BackColor, 0);
  EXPECT_EQ(SubjectNames[1].FontColor, 0);
  EXPECT_EQ(FormColor, nullptr);  // freed
}

TEST_F(ColourDialogsTest, ChosenColoursAndStyleReachTablePanelAndModel) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "MAT");
  // 65535 is 0x00FFFF, which the font list must show as selected when the dialog opens.
  SetColumns("255", "2", "65535");
  OnDialog([](TFormColor& d) {
    EXPECT_EQ(d.BackColor, 255);
    EXPECT_EQ(d.ComboBoxEstilo->ItemIndex(), 2);
    EXPECT_EQ(d.fcColorListLetra->SelectedColor(), 0x00FFFFu);
    d.fcColorListFondo->DblClickItem(6);  // 00ff00
    d.fcColorListLetra->ClickItem(0);     // a single click chooses nothing
    // The list index is the stored style: 7 is the last of the eight entries and paints
    // bsDiagCross. The second sample keeps a solid brush whatever the style.
    d.ComboBoxEstilo->SelectItem(7);
    EXPECT_EQ(d.ShapeMuestra->Brush().Style, bsDiagCross);
    EXPECT_EQ(d.ShapeMuestraSolido->Brush().Style, bsSolid);
    d.BOK->Click();
  });
  panel.BColorAsigClick(nullptr);
  // 65280 is the 0x00FF00 double-clicked in the background list. The font stays 65535 because its
  // list received just a single click.
  EXPECT_EQ(Columns(), (std::vector<std::string>{"65280", "7", "65535"}));
  EXPECT_EQ(SubjectNames[0].BackColor, 0x00FF00);
  EXPECT_EQ(SubjectNames[0].FillStyle, 7);
  EXPECT_EQ(panel.ShapeMuestra->Brush().Color, 0x00FF00u);
  EXPECT_EQ(panel.ShapeMuestra->Brush().Style, bsDiagCross);
  EXPECT_EQ(panel.LabelMuestraSolido->Font().Color(), 0x00FFFFu);
}

TEST_F(ColourDialogsTest, CancelAndACancelledColourDialogChangeNothing) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "MAT");
  SetColumns("255", "3", "0");
  // The columns changed after OpenSubjects had shown the panel, so it is shown again; the samples
  // checked at the end then stand for 255 and style 3.
  w.ShowSubjectColourPanel();
  DialogAnswers.push_back(ColourAnswer(false, 0x00FF00));
  int afterOthers = -1;
  OnDialog([&](TFormColor& d) {
    d.fcColorListFondo->DblClickItem(10);
    d.BOtrosColores->Click();  // cancelled: the colour double-clicked stays
    afterOthers = d.BackColor;
    d.BCancelar->Click();
  });
  panel.BColorAsigClick(nullptr);
  // Item 10 of the background list is 0xFF2020. The refused 0x00FF00 did not replace it, and
  // BCancelar then keeps even the double-clicked colour out of the table.
  EXPECT_EQ(afterOthers, 0xFF2020);
  EXPECT_EQ(Columns(), (std::vector<std::string>{"255", "3", "0"}));
  EXPECT_EQ(panel.ShapeMuestra->Brush().Color, 255u);
  EXPECT_EQ(panel.ShapeMuestra->Brush().Style, bsVertical);
}

TEST_F(ColourDialogsTest, OtherColoursConfirmedSetsTheBackground) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "MAT");
  DialogAnswers.push_back(ColourAnswer(true, 0x123456));
  OnDialog([](TFormColor& d) {
    d.BOtrosColores->Click();
    EXPECT_EQ(d.ShapeMuestraSolido->Brush().Color, 0x123456u);
    d.BOK->Click();
  });
  panel.BColorAsigClick(nullptr);
  // The column holds the decimal text, "1193046" for 0x123456.
  EXPECT_EQ(ColumnText(DataMod->TablaNomAsg, "COLORFONDO"), std::to_string(0x123456));
}

// The dialog is used here without a window or a table, with its FillStyle set directly.
TEST_F(ColourDialogsTest, TheStyleListShowsTheEightStylesInOrderAtEveryActivation) {
  TFormColor dialog(nullptr);
  dialog.FillStyle = 5;
  dialog.FormActivate(nullptr);
  // The second activation must refill the list, not add to it: eight texts are expected, not
  // sixteen, and style 5 must survive the refill.
  dialog.FormActivate(nullptr);
  std::vector<std::string> texts;
  for (int i = 0; i < dialog.ComboBoxEstilo->Items().Count(); ++i)
    texts.push_back(Cp1252ToUtf8(dialog.ComboBoxEstilo->Items()[i]));
  EXPECT_EQ(texts, (std::vector<std::string>{"Sólido", "Limpio", "Horizontal", "Vertical", "Diagonal",
                                             "Diagonal inversa", "Cruz", "Cruz diagonal"}));
  EXPECT_EQ(dialog.ComboBoxEstilo->ItemIndex(), 5);
  EXPECT_EQ(dialog.FillStyle, 5);
  EXPECT_EQ(dialog.ShapeMuestra->Brush().Style, bsBDiagonal);
  EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormColor.png"));
}

TEST_F(ColourDialogsTest, ColourTextsThatAreNoNumberReadAsEmpty) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "MAT");
  // Valid values are shown first, so that what the panel keeps can be told from what it resets.
  // Style 1 is not solid, which makes the later bsSolid meaningful.
  SetColumns("255", "1", "65280");
  w.ShowSubjectColourPanel();
  SetColumns("rojo", "", "12ab");
  w.ShowSubjectColourPanel();
  // The panel keeps its last good colours, 255 and 65280, when the text is no number; "12ab" is
  // not read as 12. The empty style does change the sample, to style 0.
  EXPECT_EQ(panel.ShapeMuestra->Brush().Color, 255u);
  EXPECT_EQ(panel.ShapeMuestra->Brush().Style, bsSolid);
  EXPECT_EQ(panel.LabelMuestra->Font().Color(), 0x00FF00u);
  int shownBack = -1;
  OnDialog([&](TFormColor& d) {
    shownBack = d.BackColor;
    d.BCancelar->Click();
  });
  panel.BColorAsigClick(nullptr);
  // The dialog treats the same text differently from the panel: "rojo" opens it at 0, not at the
  // 255 still shown in the sample.
  EXPECT_EQ(shownBack, 0);
}

TEST_F(ColourDialogsTest, ThePanelShowsOnTheSubjectPageOnly) {
  TMarcoDatos& w = MakeWindow();
  TFormColorNomAsg& panel = OpenSubjects(w, "MAT");
  SetColumns("16776960", "6", "255");
  w.ShowSubjectColourPanel();
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(panel.ShapeMuestra->Brush().Style, bsCross);
  panel.SetBounds(0, 0, 205, 140);
  EXPECT_TRUE(panel.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormColorNomAsg.png"));
  // Leaving the subject page hides the panel but does not free it; the global still points to the
  // same object, so the reference held here stays valid.
  w.PageControl->SelectPage(w.TabComent);
  w.ShowSubjectColourPanel();
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(FormColorNomAsg, &panel);  // made once
}

}  // namespace
