// The preferences panel shows its macro line exactly when the school uses
// macros, from its first show on: a line on show with macros off would
// vanish under the click meant for it and take the typing with it.
#include <gtest/gtest.h>

#include "apps/real_typing_fixture.h"

namespace {

class MacroLineTest : public RealTypingTest {};

TEST_F(MacroLineTest, TheMacroLineIsOnShowOnlyWithMacrosAndStaysUnderAClick) {
  for (const bool macros : {false, true}) {
    SCOPED_TRACE(macros ? "macros" : "no macros");
    TMarcoDatos& w = NewSchool(macros ? &TFormParaGen::CBMacrosPref : nullptr);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
    TFormPref& pref = Preferences();
    EXPECT_EQ(pref.EditPref->Showing(), macros);
    RealClick(*pref.gridPref, 5, 5);
    EXPECT_EQ(pref.EditPref->Showing(), macros);
  }
}

// The macro line typed for the group 1A and ended by a key, the focus
// left where the key puts it: stored in the group's record and the model
// and shown in the grid, by Tab as by Return.
TEST_F(MacroLineTest, TabAndReturnBothStoreTheMacroLine) {
  for (const int key : {VK_TAB, VK_RETURN}) {
    SCOPED_TRACE(key == VK_TAB ? "Tab" : "Return");
    TMarcoDatos& w = NewSchool(&TFormParaGen::CBMacrosPref);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
    TFormPref& pref = Preferences();
    RealClick(*pref.EditPref, 10, 10);
    RealType("Lx(0,2)");
    RealKey(key);
    EXPECT_EQ(pref.EditPref->Focused(), key == VK_RETURN);
    const TEntityRec* group = nullptr;
    for (int i = 0; i < GroupCount; ++i)
      if (FieldString(Groups[i].Abbrev, sizeof Groups[i].Abbrev) == "1A") group = &Groups[i];
    ASSERT_NE(group, nullptr);
    char text[ConditionTextSize] = {};
    ConditionsToText(group->Conditions, text);
    EXPECT_EQ(std::string(text), "Lx(0,2)");
    EXPECT_EQ(ColumnText(DataMod->TablaGrup, "PREF"), "Lx(0,2)");
    EXPECT_EQ(std::string(pref.ShownCells, 4), "xxxx");  // Monday's first two hours
  }
}

}  // namespace
