// With the data window beside the right pane, as narrow as a laptop's
// screen makes it or narrower, every caption and every text typed shows
// whole: none is cut at an edge or scrolled out of view.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentrytools/form_anadir_entidades.h"
#include "dataentrytools/register_tools.h"
#include "exchange/form_asistente.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/forms/button_group.h"

namespace {

using TTexts = std::vector<std::string>;

class WholeTextsProgramTest : public RealTypingTest {
 protected:
  void SetUp() override {
    RealTypingTest::SetUp();
    RegisterDataEntryTools();
  }
  TMarcoDatos& School() {
    TMarcoDatos& w = NewSchool();
    EXPECT_LE(w.Width(), 700);
    return w;
  }
  // Every child control lies within the panel's width.
  static void ExpectInside(const TWinControl& panel) {
    for (int i = 0; i < panel.ControlCount(); ++i) {
      const TControl& c = *panel.Controls(i);
      if (c.Visible()) {
        EXPECT_LE(c.Left() + c.Width(), panel.Width()) << c.Name;
      }
    }
  }
};

TEST_F(WholeTextsProgramTest, ThePreferenceSummaryShowsEveryPatternAndButton) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabResPref));
  ExpectInside(*w.PanelResPref);
  EXPECT_EQ(RealCutTexts(*w.PanelResPref), TTexts{});
}

// Typed into a narrow column, a text shows from its start: while it is
// typed and after it was refused.
TEST_F(WholeTextsProgramTest, ALookupCellShowsTheWholeTextTyped) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& grid = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(grid, "PROF", 0));
  RealType("MDJ");
  ASSERT_NE(grid.ActiveEditor(), nullptr);
  EXPECT_EQ(RealCutTexts(*grid.ActiveEditor()), TTexts{});
  RealKey(VK_ESCAPE);
  RealKey(VK_ESCAPE);

  ASSERT_TRUE(ClickField(grid, "ASIG", 0));
  RealType("GIMNA");  // the column holds four characters
  ASSERT_NE(grid.ActiveEditor(), nullptr);
  EXPECT_EQ(grid.ActiveEditor()->Text(), "GIMN");
  EXPECT_EQ(RealCutTexts(*grid.ActiveEditor()), TTexts{});
}

// The teacher's cell widened for the text typed keeps its "..." button:
// the next cell, where it is seen, takes the click and opens no list.
TEST_F(WholeTextsProgramTest, ALookupCellsButtonStaysInItsCellAndTheNextCellTakesTheClick) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& grid = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(grid, "PROF", 0));
  RealType("MDJ");
  TWinControl* editor = grid.ActiveEditor();
  ASSERT_NE(editor, nullptr);
  const TRect cell = grid.CellRect(grid.Col(), grid.Row());
  EXPECT_LE(editor->Left() + editor->Width(), cell.Right + grid.GridLineWidth());
  Application->ModalForms.clear();
  ASSERT_TRUE(ClickField(grid, "AULA0", 0));
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{});
  EXPECT_EQ(grid.SelectedFieldName(), "AULA0");
  EXPECT_EQ(grid.CellText(ColumnOf(grid, "PROF") - 1, 0), "MDJ");
}

TEST_F(WholeTextsProgramTest, TheAddTeachersDialogShowsTheDepartmentsNamePrefixWhole) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  bool shown = false;
  Application->OnModalShow = [&](TForm& form) {
    auto& dialog = dynamic_cast<TFormAnadirProfes&>(form);
    ShowForInput(dialog);
    shown = true;
    RealClick(*dialog.wwDBLookupDepartProf);
    RealType("Ciencias");
    RealKey(VK_TAB);
    EXPECT_EQ(Cp1252ToUtf8(dialog.EdNombreEmpieza->Text()), "Profesor Ciencias");
    EXPECT_EQ(RealCutTexts(*dialog.EdNombreEmpieza), TTexts{});
    // Typing cannot make it longer than its 15 characters, or the text set.
    RealClick(*dialog.EdNombreEmpieza);
    RealKey(VK_END);
    RealType("xyz");
    EXPECT_EQ(Cp1252ToUtf8(dialog.EdNombreEmpieza->Text()), "Profesor Ciencias");
    RealClick(*dialog.BCancelar);
  };
  RealClick(*w.BAnadirProfes);
  Application->OnModalShow = nullptr;
  EXPECT_TRUE(shown);
}

TEST_F(WholeTextsProgramTest, TheWizardsShowEveryProgramOfTheirListWhole) {
  for (bool exporting : {true, false}) {
    SCOPED_TRACE(exporting ? "export" : "import");
    std::unique_ptr<TFormAsistente> wizard;
    if (exporting)
      wizard = std::make_unique<TFormAsistenteExportar>(nullptr);
    else
      wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
    wizard->RadioGroup1->SetVisible(true);
    ShowForInput(*wizard);
    EXPECT_EQ(RealCutTexts(*wizard->RadioGroup1), TTexts{});
  }
}

}  // namespace
