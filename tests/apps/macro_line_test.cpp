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

}  // namespace
