// The data window by the keyboard alone: Ctrl+Tab and Ctrl+Shift+Tab turn
// its pages as a click on their tabs does, what is typed written first,
// and leave a grid that takes Tab from cell to cell, as the teacher's
// lines grid does.
#include <string>

#include "apps/real_typing_fixture.h"
#include "kernel/field_text.h"

namespace {

class PageKeysProgramTest : public RealTypingTest {
 protected:
  // A new teacher's abbreviation typed over the default and left open.
  static void TypeTeacher(TMarcoDatos& w, const char* abbrev) {
    RealClick(*w.wwDBNavigator1->Button(nbInsert));
    RealClick(*w.wwDBEditAbrevProf);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(abbrev);
  }
};

// The page's enter handler puts the focus in its grid, as after a click:
// Ctrl+Shift+Tab leaves the grid for the record panel, then turns back.
TEST_F(PageKeysProgramTest, CtrlTabTurnsThePagesWithWhatIsTypedWritten) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeTeacher(w, "ROD");
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabGrupos);
  ASSERT_EQ(TeacherCount, 1);
  EXPECT_EQ(std::string(FieldText(Teachers[0].Abbrev).c_str()), "ROD");
  ASSERT_EQ(RealFocusedControl(), w.DBGridAsigGrup);
  RealKey(VK_TAB, ssCtrl | ssShift);
  EXPECT_TRUE(w.PanelGrup->FocusWithin());
  RealKey(VK_TAB, ssCtrl | ssShift);
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabProfes);
}

TEST_F(PageKeysProgramTest, CtrlTabLeavesTheTeachersLinesGridWithTheLineTyped) {
  TMarcoDatos& w = NewSchool();
  TypeSubjects(w, {"MAT\tMates\tMatemáticas"});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeTeacher(w, "ROD");
  RealClick(*w.wwDBNavigator1->Button(nbPost));
  TDBGrid& lines = *w.DBGridAsigProf;
  ASSERT_TRUE(ClickField(lines, "ASIG", 0));
  RealType("MAT");
  ASSERT_TRUE(lines.EditorMode());
  RealKey(VK_TAB, ssCtrl);
  EXPECT_FALSE(lines.FocusWithin());
  EXPECT_TRUE(w.FocusWithin()) << "the next control of the data window";
  EXPECT_EQ(lines.RecordRows(), 1);
  EXPECT_EQ(Current(lines, "ASIG"), "MAT");
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabProfes);
  RealKey(VK_TAB, ssCtrl);
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabGrupos);
}

// A click on the tab of the page on show puts the focus on the tabs:
// Right and Left then go on turning the pages, each showing its page,
// with the focus left on the tabs.
TEST_F(PageKeysProgramTest, TheArrowsOnTheFocusedTabsGoOnTurningThePages) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabNomAsg));
  ASSERT_EQ(RealFocusedControl(), w.PageControl);
  const struct {
    int key;
    TTabSheet* TMarcoDatos::*page;
  } steps[] = {{VK_RIGHT, &TMarcoDatos::TabProfes}, {VK_RIGHT, &TMarcoDatos::TabGrupos},
               {VK_RIGHT, &TMarcoDatos::TabAulas},  {VK_LEFT, &TMarcoDatos::TabGrupos},
               {VK_LEFT, &TMarcoDatos::TabProfes},  {VK_LEFT, &TMarcoDatos::TabNomAsg}};
  for (const auto& s : steps) {
    SCOPED_TRACE((w.*s.page)->Name);
    RealKey(s.key);
    EXPECT_EQ(w.PageControl->ActivePage(), w.*s.page);
    EXPECT_EQ(RealHighlightedTab(*w.PageControl), (w.*s.page)->Caption());
    EXPECT_EQ(RealFocusedControl(), w.PageControl);
  }
}

}  // namespace
