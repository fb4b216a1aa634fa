// A disabled lookup with a list dialog, by real clicks and keys: its box
// takes no typed text, its "..." button opens no list, and both look
// disabled; enabled again, both work.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// Puts a lookup on a panel over a table of two rooms and plays a person who types into its box and
// presses its button. TypeAndOpen first clears the change count and the list of opened dialogs, so
// a test reads the effect of that one attempt. The colours come from a picture on disk: BoxColour
// saves it and ButtonCaptionColour only reads it back, so BoxColour has to run first with the same
// name. One test disables the lookup or its panel, the other leaves both enabled.
class DisabledLookupTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("rooms", {{"INF1", 1, "Aula 1"}, {"INF2", 2, "Aula 2"}});
    table = NewTable("rooms");
    form.SetBounds(0, 0, 260, 80);
    panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 260, 80);
    lookup = new TLookupComboDlg(&form);
    lookup->SetParent(panel);
    lookup->SetBounds(20, 20, 140, 22);
    lookup->LookupTable = table.get();
    lookup->LookupField = "ABREV";
    lookup->SetText("INF1");
    // Hooked up after the text is set, so the starting INF1 is not counted as a change.
    lookup->OnChange = [this](TComponent*) { ++changes; };
  }
  void TearDown() override {
    delete lookup;  // before the table it looks up
    Application->ClearScript();
  }

  // A person types a room into the box and clicks "...".
  void TypeAndOpen() {
    changes = 0;
    Application->ModalForms.clear();
    RealClick(*lookup->Edit());
    RealType("INF2");
    RealClick(*lookup->DropButton());
  }
  // The colour of the box, beside the button, as the form shows it.
  TColor BoxColour(const std::string& shot) {
    const std::string path = std::string(MIRTAL_SCREENSHOTS) + "/DisabledLookup_" + shot + ".png";
    form.SaveScreenshot(path);
    TBitmap bitmap;
    if (!bitmap.LoadFromFile(path)) return clNone;
    // Five pixels in from the box's right end, at half height, to meet the background and not the
    // short text at the left. The panel lies at the form's 0, 0, so the lookup's own position
    // serves as the form's.
    return bitmap.Pixel(lookup->Left() + lookup->Edit()->Width() - 5, lookup->Top() + lookup->Height() / 2);
  }
  TColor ButtonCaptionColour(const std::string& shot) {
    const std::string path = std::string(MIRTAL_SCREENSHOTS) + "/DisabledLookup_" + shot + ".png";
    TBitmap bitmap;
    if (!bitmap.LoadFromFile(path)) return clNone;
    TColor darkest = clWhite;
    const TSpeedButton& b = *lookup->DropButton();
    for (int y = 2; y < b.Height() - 2; ++y)
      for (int x = 2; x < b.Width() - 2; ++x) {
        const TColor c = bitmap.Pixel(lookup->Left() + b.Left() + x, lookup->Top() + y);
        // The low byte is the red part; in a grey all three parts are equal, so it alone ranks the
        // shades from white, 0xFF, down to black, 0.
        if ((c & 0xFF) < (darkest & 0xFF)) darkest = c;
      }
    return darkest;
  }

  std::unique_ptr<TTable> table;
  TForm form{nullptr};
  TPanel* panel = nullptr;
  TLookupComboDlg* lookup = nullptr;
  int changes = 0;
};

TEST_F(DisabledLookupTest, ADisabledLookupTakesNoTypingAndItsButtonOpensNothing) {
  // The second round disables only the panel; the lookup's own flag stays true.
  for (const bool itself : {true, false}) {
    SCOPED_TRACE(itself ? "disabled" : "in a disabled panel");
    (itself ? static_cast<TControl*>(lookup) : panel)->SetEnabled(false);
    ShowForInput(form);
    TypeAndOpen();
    EXPECT_EQ(lookup->Text(), "INF1");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Application->ModalForms.empty());
    EXPECT_NE(BoxColour(itself ? "disabled" : "inside"), clWhite);
    EXPECT_GT(ButtonCaptionColour(itself ? "disabled" : "inside") & 0xFF, 0x60u);  // grey, not black
    // Without this the second round would still have the lookup disabled by itself.
    lookup->SetEnabled(true);
    panel->SetEnabled(true);
  }
}

TEST_F(DisabledLookupTest, EnabledTheLookupTakesTypingAndOpensItsList) {
  ShowForInput(form);
  TypeAndOpen();
  // The click selects nothing, so INF2 is added to INF1 and does not replace it.
  EXPECT_EQ(lookup->Text(), "INF1INF2");
  EXPECT_GT(changes, 0);
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"LookupListDialog"}));
  EXPECT_EQ(BoxColour("enabled"), clWhite);
  EXPECT_LT(ButtonCaptionColour("enabled") & 0xFF, 0x40u);
}

}  // namespace
