// The tool buttons show icons of the icon theme chosen by their meaning;
// the program's windows carry an icon of it too.
#include <gtest/gtest.h>

#include <string>

#include "generation/parameters/form_para_gen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/tool_icons.h"
#include "platform/forms/icon_theme.h"

namespace {

// Sizes are compared before any pixel, so the loops stay inside both bitmaps; two empty bitmaps
// count as equal because the loops do not run.
bool SamePixels(TBitmap& a, TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

class ToolIconsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    // The base set-up has already run, so the inherited tear-down finds a complete fixture; a skip
    // in SetUp also keeps the test body from running.
    if (!IconThemeInstalled()) GTEST_SKIP() << "the icon theme is not installed";
  }
};

TEST_F(ToolIconsTest, EveryToolButtonShowsTheIconOfItsMeaning) {
  int buttons = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* button = dynamic_cast<TSpeedButton*>(form->Components(i));
    if (!button) continue;
    SCOPED_TRACE(button->Name);
    ++buttons;
    TBitmap icon;
    ASSERT_TRUE(LoadThemeIcon(ToolIconName(button->Name), 24, icon));
    EXPECT_TRUE(SamePixels(button->Glyph(), icon));
  }
  // Without this count the test would pass on a form whose components include no speed button.
  EXPECT_GT(buttons, 0);
  TSpeedButton* layouts[] = {form->SBLayout1, form->SBLayout2, form->SBLayout3};
  // Compares the pairs 1-2, 1-3 and 2-3. The loop above would also accept two layout buttons whose
  // names lead to the same icon.
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(SamePixels(layouts[a]->Glyph(), layouts[b]->Glyph()));
  EXPECT_TRUE(HasApplicationIcon());
}

TEST_F(ToolIconsTest, AMissingIconLeavesTheBitmapAsItWas) {
  TBitmap bitmap(3, 3);
  EXPECT_FALSE(LoadThemeIcon("no-such-icon-anywhere", 24, bitmap));
  EXPECT_EQ(bitmap.Width(), 3);
}

// A picture of the tool bar with a project open and the solution tools up.
TEST_F(ToolIconsTest, ScreenshotWithAProjectOpen) {
  // FileNew shows its parameters dialog modally, so the handler must click BOK while it is up. The
  // cast to a reference throws if another form appears.
  Application->OnModalShow = [](TForm& dialog) { dynamic_cast<TFormParaGen&>(dialog).BOK->Click(); };
  form->FileNew(nullptr);
  ASSERT_TRUE(form->PanelSBGuardar->Visible());
  form->PanelSBSoluc->Show();
  EXPECT_TRUE(form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-iconos.png"));
  form->PanelSBSoluc->Hide();
  form->PanelSBDatos->Show();
  EXPECT_TRUE(form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-iconos-datos.png"));
}

}  // namespace
