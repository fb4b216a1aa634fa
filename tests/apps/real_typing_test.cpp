// Typing a school into the data window of the whole program by real keys
// and clicks: what is typed stays on the line it was typed on.
#include "apps/real_typing_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dataentry/form_color.h"
#include "dataentry/form_color_nom_asg.h"
#include "dataentry/form_pref.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/color_list.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

TEST_F(RealTypingTest, TypedSubjectsStayOnTheLineTheyWereTypedOn) {
  TMarcoDatos& w = NewSchool();
  TDBGrid& g = TypeSubjects(w, {"MAT\tMA\tMatemáticas", "BIO\tBI\tBiología", "EF\tEF\tEducación física"});
  EXPECT_EQ(Sorted(Rows(g)),
            (std::vector<std::string>{"BIO/BI/Biología", "EF/EF/Educación física", "MAT/MA/Matemáticas"}));

  // An edited cell, Tab: the next cell of the same record.
  ASSERT_TRUE(ClickField(g, "ABREV8", RowOf(g, "ABREV", "MAT")));
  RealType("Mates\t");
  EXPECT_EQ(Current(g, "ABREV"), "MAT");
  EXPECT_EQ(g.SelectedFieldName(), "NOMBRE");
  // Down posts it and goes to the record after it.
  RealType("Matemáticas I");
  RealKey(VK_DOWN);
  EXPECT_EQ(g.Row() - g.FixedRows(), RowOf(g, "ABREV", "MAT") + 1);
  EXPECT_EQ(Rows(g).at(RowOf(g, "ABREV", "MAT")), "MAT/Mates/Matemáticas I");
  // A new line: Tab goes along it; posted, it stays current wherever it goes.
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  RealKey(VK_HOME);
  RealType("HIS\tHistoria\tGeografía e Historia\t");
  EXPECT_EQ(Current(g, "ABREV"), "HIS");
  EXPECT_EQ(g.SelectedFieldName(), "POND");
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));  // commits the page: sorted, renumbered
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabNomAsg));
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"BIO/BI/Biología", "EF/EF/Educación física",
                                               "HIS/Historia/Geografía e Historia", "MAT/Mates/Matemáticas I"}));
  ASSERT_TRUE(ClickField(g, "NOMBRE", RowOf(g, "ABREV", "EF")));
  RealType("Educación física y deporte");
  RealKey(VK_DOWN);
  EXPECT_EQ(Current(g, "ABREV"), "HIS");
  RealType("Historia moderna");
  RealKey(VK_UP);
  EXPECT_EQ(Current(g, "ABREV"), "EF");
  Shoot("RealTyping-nomasg");
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"BIO/BI/Biología", "EF/EF/Educación física y deporte",
                                               "HIS/Historia/Historia moderna", "MAT/Mates/Matemáticas I"}));
}

TEST_F(RealTypingTest, ACodeCellTakesTheWholeTypedText) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("MAT\t1A\tGAR\tA1\t");
  EXPECT_EQ(g.SelectedFieldName(), "ACTIV");
  EXPECT_EQ(Current(g, "ASIG"), "MAT");
  EXPECT_EQ(Current(g, "GRUP"), "1A");
  EXPECT_EQ(Current(g, "PROF"), "GAR");
  EXPECT_EQ(Current(g, "AULA0"), "A1");
  // F2 edits the code in place: keys go on after its text.
  ASSERT_TRUE(ClickField(g, "GRUP", 0));
  RealKey(VK_F2);
  RealType("B\r");
  EXPECT_EQ(Current(g, "GRUP"), "1AB");
  EXPECT_EQ(g.SelectedFieldName(), "PROF");
  Shoot("RealTyping-asig");
}

// The keys of a desktop data grid.
TEST_F(RealTypingTest, GridKeysWorkAsOnADesktopGrid) {
  TMarcoDatos& w = NewSchool();
  TDBGrid& g = TypeSubjects(w, {"MAT\tMA\tMatemáticas", "BIO\tBI\tBiología", "EF\tEF\tEducación física"});
  const std::vector<std::string> order = Rows(g, {"N", "ABREV"});
  RealKey(VK_END, ssCtrl);
  EXPECT_EQ(g.Row() - g.FixedRows(), 2);
  RealKey(VK_HOME, ssCtrl);
  EXPECT_EQ(g.Row() - g.FixedRows(), 0);
  // Tab on the last column: the next row's first.
  ASSERT_TRUE(ClickField(g, "ACTIV", 0));
  RealKey(VK_TAB);
  EXPECT_EQ(g.Row() - g.FixedRows(), 1);
  EXPECT_EQ(g.SelectedFieldName(), "ABREV");
  // A name longer than its field stops at the field's width, and the
  // keys after it go on to the next cell.
  Application->MessageBoxes.clear();
  ASSERT_TRUE(ClickField(g, "ABREV8", 1));
  RealType("Educación\tBio\t");
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(Sorted(Rows(g)),
            (std::vector<std::string>{"BIO/Educació/Bio", "EF/EF/Educación física", "MAT/MA/Matemáticas"}));
  // Edits leave the numbers shown as they were.
  EXPECT_EQ(Rows(g, {"N", "ABREV"}), order);
}

// The colour goes to the subject chosen before "Color", though the click
// on the docked panel commits the page; a double click chooses, OK stores.
TEST_F(RealTypingTest, ASubjectsColourGoesToThatSubject) {
  TMarcoDatos& w = NewSchool();
  TDBGrid& g = TypeSubjects(w, {"MAT\tMA\tMatemáticas", "BIO\tBI\tBiología", "EF\tEF\tEducación física"});
  ASSERT_TRUE(ClickField(g, "NOMBRE", RowOf(g, "ABREV", "EF")));
  auto* panel = dynamic_cast<TFormColorNomAsg*>(FormColorNomAsg);
  ASSERT_NE(panel, nullptr);
  const TColor red = 0x2020FF;  // "ff2020"
  Application->OnModalShow = [&](TForm& form) {
    auto& dialog = dynamic_cast<TFormColor&>(form);
    ShowForInput(dialog);
    DblClickColour(*dialog.fcColorListFondo, red);
    EXPECT_EQ(dialog.ShapeMuestra->Brush().Color, red);
    RealClick(*dialog.BOK);
  };
  RealClick(*panel->BColorAsig, 20, 14);  // the narrow pane shows the button's left part
  Application->OnModalShow = nullptr;
  EXPECT_EQ(Current(g, "ABREV"), "EF");
  EXPECT_EQ(DataMod->TablaNomAsg->FieldByName("COLORFONDO")->AsString(), std::to_string(red));
  for (int i = 0; i < SubjectNameCount; ++i)
    EXPECT_EQ(SubjectNames[i].BackColor == static_cast<int>(red), FieldString(SubjectNames[i].Abbrev, 5) == "EF")
        << SubjectNames[i].Abbrev;
}

// Codes typed for a teacher are his at once: "+" for the next one, the
// navigator's moves and the summary tab all find them stored.
TEST_F(RealTypingTest, PreferencesTypedForATeacherAreStoredForHim) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}, {w.wwDBEditNomProf, "Ana García"}});
  TFormPref& pref = Preferences();
  EXPECT_EQ(FieldString(pref.OwnerAbbrev, 5), "GAR");
  Forbid(pref, 1, 1);  // Monday, first hour
  Forbid(pref, 3, 1);  // and third
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "TMP"}});
  EXPECT_EQ(FieldString(pref.OwnerAbbrev, 5), "TMP");
  Forbid(pref, 1, 1);
  EXPECT_EQ(Week(Teachers[0]).substr(0, 6), "xx..xx");
  EXPECT_EQ(Week(Teachers[1]).substr(0, 6), "xx....");
  for (TNavigateBtn move : {nbPrior, nbNext, nbPrior, nbFirst, nbLast}) {
    RealClick(*w.wwDBNavigator1->Button(move));
    EXPECT_EQ(FieldString(pref.OwnerAbbrev, 5), DataMod->TablaProf->FieldByName("ABREV")->AsString()) << move;
  }
  Shoot("RealTyping-profes");
}

// Left from Tuesday lands on Monday's shown column, not on the hidden half
// hour between them.
TEST_F(RealTypingTest, LeftIntoMondayKeepsTheTypedCode) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  TFormPref& pref = Preferences();
  ASSERT_TRUE(RealClickCell(*pref.gridPref, 3, 2));
  RealKey(VK_LEFT);
  EXPECT_EQ(pref.gridPref->ActiveCol(), 1);
  RealType("x");
  EXPECT_EQ(Week(Teachers[0]).substr(2, 4), "xx..");  // hour 2 of Monday, not hour 3
}

// Posting a line leaves the filter bar where it was: the rows under it
// keep their place for the next click.
TEST_F(RealTypingTest, TheFilterBarKeepsStillWhileLinesArePosted) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  const int top = g.Top();
  const bool bar = w.Draw3D8->Visible();
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("MAT\t1A");
  RealKey(VK_DOWN);
  EXPECT_EQ(w.Draw3D8->Visible(), bar);
  EXPECT_EQ(g.Top(), top);
  RealType("LEN\t1A\tGAR\t\t\t\t\t3\t");
  RealKey(VK_UP);
  EXPECT_EQ(w.Draw3D8->Visible(), bar);
  EXPECT_EQ(g.Top(), top);
}

}  // namespace
