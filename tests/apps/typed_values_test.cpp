// Values a field cannot hold, typed by real keys into a data grid or a
// record panel: refused in Spanish, naming the column and what it takes,
// and left where they were typed for correction.
#include "apps/real_typing_fixture.h"

#include <string>

#include "kernel/model.h"
#include "platform/core/message_box.h"

namespace {

class TypedValuesTest : public RealTypingTest {
 protected:
  // The one box shown since the last call, UTF-8.
  std::string OnlyBox() {
    const std::vector<TShownBox> boxes = Application->MessageBoxes;
    Application->MessageBoxes.clear();
    if (boxes.size() != 1) return "boxes shown: " + std::to_string(boxes.size());
    EXPECT_EQ(boxes[0].Icon(), MB_ICONSTOP);
    return Cp1252ToUtf8(boxes[0].Text);
  }
  static bool HasTeacher(const std::string& abbrev) {
    for (int i = 0; i < TeacherCount; ++i)
      if (FieldString(Teachers[i].Abbrev, 5) == abbrev) return true;
    return false;
  }
  // Over the edit's text.
  static void Retype(TWinControl& edit, const char* text) {
    RealClick(edit);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(text);
  }
};

TEST_F(TypedValuesTest, AGridCellRefusesWhatItsColumnCannotHold) {
  TMarcoDatos& w = NewSchool();
  TDBGrid& g = TypeSubjects(w, {"MAT\tMA\tMatemáticas"});
  Application->MessageBoxes.clear();
  const struct {
    const char* field;
    const char* typed;
    const char* message;
  } cases[] = {
      {"POND", "x2", "Pond.: \"x2\" no es un valor válido para este campo: admite un número entero."},
      {"POND", "99999", "Pond.: \"99999\" no cabe en este campo: admite números de -32768 a 32767."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(ClickField(g, c.field, 0));
    RealType(std::string(c.typed) + "\t");
    EXPECT_EQ(OnlyBox(), c.message);
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.ActiveEditor()->Text(), c.typed);  // kept for correction
    RealKey(VK_ESCAPE);
  }
  ASSERT_TRUE(ClickField(g, "POND", 0));
  RealType("2\t");
  EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  EXPECT_EQ(Current(g, "POND"), "2");
  // A text cell takes no more than its column holds: nothing to refuse.
  ASSERT_TRUE(ClickField(g, "ABREV", 0));
  RealType("MATEM\t");
  EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  EXPECT_EQ(Current(g, "ABREV"), "MATE");
}

// A code cell types into its lookup, which holds what the column does,
// and Escape leaves nothing of it for the row's post.
TEST_F(TypedValuesTest, ACodeCellHoldsWhatItsColumnDoesAndEscapeDropsTheText) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  Application->MessageBoxes.clear();
  RealType("MATEM");
  ASSERT_TRUE(g.EditorMode());
  EXPECT_EQ(g.ActiveEditor()->Text(), "MATE");
  RealKey(VK_ESCAPE);
  EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  TabTo(g, "GRUP");
  RealType("1A\t");
  TabTo(g, "SESI");
  RealType("2x\t");  // what the picture of the column refuses
  EXPECT_EQ(OnlyBox(), "Sesiones: \"2x\" no es un valor válido para este campo: admite una cifra por sesión, sus "
                       "horas, con ½ detrás para media hora.");
  RealKey(VK_ESCAPE);
  RealKey(VK_DOWN);  // posts the row
  EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  const int row = RowOf(g, "GRUP", "1A");
  ASSERT_GE(row, 0);
  EXPECT_EQ(g.CellText(ColumnOf(g, "ASIG") - 1, row).find("MATE"), std::string::npos);
}

// A cell's refused text stops a change of page and the program's close:
// the message comes first and alone, and the window stays as it was, the
// text in its cell for correction; corrected, both go ahead.
TEST_F(TypedValuesTest, ARefusedCellStopsThePageChangeAndTheClose) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("MAT\t");
  const struct {
    const char* how;
    void (*leave)(TMainForm& main, TMarcoDatos& w);
  } ways[] = {
      {"another page's tab", [](TMainForm&, TMarcoDatos& w) { RealClickTab(*w.PageControl, *w.TabProfes); }},
      {"the close box", [](TMainForm& main, TMarcoDatos&) { main.Close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    ASSERT_TRUE(ClickField(g, "SESI", 0));
    RealType("2x");
    Application->MessageBoxes.clear();
    const bool viewOpen = DataMod->TablaAsigEstruct->Active();
    way.leave(*main, w);
    EXPECT_EQ(OnlyBox(), "Sesiones: \"2x\" no es un valor válido para este campo: admite una cifra por sesión, sus "
                         "horas, con ½ detrás para media hora.");
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(DataEntryWindow(), &w);
    EXPECT_EQ(w.PageControl->ActivePage(), w.TabAsig);
    EXPECT_EQ(main->StatusLine->Panels(0)->Text(), "");
    EXPECT_TRUE(DataMod->TablaAsig->Active());
    EXPECT_EQ(DataMod->TablaAsigEstruct->Active(), viewOpen);
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.ActiveEditor()->Text(), "2x");
    RealKey(VK_BACK);
    RealKey(VK_TAB);
    EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  }
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabProfes);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{"MAT    "});
}

TEST_F(TypedValuesTest, TheTeacherPanelRefusesWhatItsFieldsCannotHold) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  Application->MessageBoxes.clear();
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "LOPEZMARTIN"}});
  EXPECT_EQ(OnlyBox(), "Abreviatura: \"LOPEZMARTIN\" no cabe en este campo: admite 4 caracteres.");
  EXPECT_EQ(w.wwDBEditAbrevProf->Text(), "LOPEZMARTIN");
  EXPECT_NE(DataMod->TablaProf->State(), dsBrowse);  // nothing cut, nothing stored
  EXPECT_FALSE(HasTeacher("LOPE"));

  Retype(*w.wwDBEditAbrevProf, "LOPE");
  Retype(*w.wwDBEditNumProf, "4a");
  RealClick(*w.wwDBNavigator1->Button(nbPost));
  EXPECT_EQ(OnlyBox(), "Número: \"4a\" no es un valor válido para este campo: admite un número entero.");
  EXPECT_EQ(w.wwDBEditNumProf->Text(), "4a");
  EXPECT_NE(DataMod->TablaProf->State(), dsBrowse);

  Retype(*w.wwDBEditNumProf, "4");
  RealClick(*w.wwDBNavigator1->Button(nbPost));
  EXPECT_EQ(OnlyBox(), "boxes shown: 0");
  EXPECT_EQ(DataMod->TablaProf->State(), dsBrowse);
  EXPECT_EQ(DataMod->TablaProf->FieldByName("ABREV")->AsString(), "LOPE");
  EXPECT_TRUE(HasTeacher("LOPE"));
}

// The groups a candidate teacher takes are a count: a cell of "NGr" refuses
// letters as every number cell does, and keeps them for correction; the
// count typed reaches the model.
TEST_F(TypedValuesTest, AGroupCountCellTakesDigitsOnly) {
  TMarcoDatos& w = NewSchool(&TFormParaGen::CBProfIndet);
  TypeSubjects(w, {"MAT\tMA\tMatemáticas"});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "PR01"}});
  const struct {
    TTabSheet* TMarcoDatos::*page;
    TDBGrid* TMarcoDatos::*grid;
  } pages[] = {{&TMarcoDatos::TabAsigProf, &TMarcoDatos::DBGridAsigDeProf},
               {&TMarcoDatos::TabDepart, &TMarcoDatos::DBGridAsigDepart}};
  for (const auto& p : pages) {
    SCOPED_TRACE((w.*p.page)->Name);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*p.page)));
    TDBGrid& g = *(w.*p.grid);
    ASSERT_TRUE(ClickField(g, "ASIG", 0));
    RealType("MAT\t");
    ASSERT_TRUE(ClickField(g, "PR1", 0));
    RealType("PR01\t");
    Application->MessageBoxes.clear();
    ASSERT_TRUE(ClickField(g, "NGR1", 0));
    RealType("ab\t");
    EXPECT_EQ(OnlyBox(), "NGr: \"ab\" no es un valor válido para este campo: admite de 1 a 2 cifras.");
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.ActiveEditor()->Text(), "ab");
    RealKey(VK_ESCAPE);
    ASSERT_TRUE(ClickField(g, "NGR1", 0));
    RealType("2\t");
    EXPECT_EQ(OnlyBox(), "boxes shown: 0");
    EXPECT_EQ(Current(g, "NGR1"), "2");
  }
  ASSERT_GE(TeacherAssignmentCount, 1);
  EXPECT_EQ(TeacherAssignments[0].GroupsPerTeacher[0], 2);
}

}  // namespace
