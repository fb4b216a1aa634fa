// The colour list: its entries in order, choosing by click and double
// click, a colour that is not listed.
#include <memory>

#include "forms_fixture.h"
#include "platform/forms/color_list.h"

namespace {

class ColorListTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    list = std::make_unique<TColorList>(nullptr);
    // The strings are red, green, blue, while a TColor keeps red in its low byte, so "ff2020"
    // becomes 0x2020FF. The entry that is no colour is skipped and leaves no gap.
    list->SetCustomColors({"ff2020", "00ff00", "not a colour", "2020ff"});
    list->SetGreyScaleStep(10);
    list->OnDblClick = [this](TComponent*) { ++doubleClicks; };
  }
  std::unique_ptr<TColorList> list;
  int doubleClicks = 0;
};

TEST_F(ColorListTest, CustomColoursReadAsRgbThenTheGreyScale) {
  const std::vector<TColor>& colors = list->Colors();
  ASSERT_EQ(colors.size(), 3u + 26u);  // 0, 10 .. 250
  EXPECT_EQ(colors[0], 0x2020FFu);
  EXPECT_EQ(colors[1], 0x00FF00u);
  EXPECT_EQ(colors[2], 0xFF2020u);
  // The greys follow the three custom colours: index 3 is 0, index 4 is 10 (0x0A), and the last is
  // 250 (0xFA).
  EXPECT_EQ(colors[3], 0x000000u);
  EXPECT_EQ(colors[4], 0x0A0A0Au);
  EXPECT_EQ(colors.back(), 0xFAFAFAu);
}

TEST_F(ColorListTest, AClickSelectsAndADoubleClickAlsoReports) {
  list->ClickItem(1);
  EXPECT_EQ(list->SelectedColor(), 0x00FF00u);
  EXPECT_EQ(doubleClicks, 0);
  list->DblClickItem(2);
  EXPECT_EQ(list->SelectedColor(), 0xFF2020u);
  EXPECT_EQ(doubleClicks, 1);
  // An index past the end is ignored: the selection stays at 2 and no double click is reported.
  list->DblClickItem(99);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(doubleClicks, 1);
}

// The colour set is remembered apart from the index, so one that is not listed gives -1 and still
// reads back.
TEST_F(ColorListTest, AColourNotListedIsKeptWithoutAnEntry) {
  list->SetSelectedColor(0x123456);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->SelectedColor(), 0x123456u);
  list->SetSelectedColor(0x0A0A0A);
  EXPECT_EQ(list->ItemIndex(), 4);
}

TEST_F(ColorListTest, ThePointUnderTheMouseNamesItsEntry) {
  // Five swatches fit across, with 2 pixels of margin at either side. One swatch right and one
  // down is 5 + 1 = entry 6; right of the fifth column or below the last row there is none.
  list->SetBounds(0, 0, 4 + 5 * TColorList::SwatchSize, 200);
  EXPECT_EQ(list->ItemAt(2, 2), 0);
  EXPECT_EQ(list->ItemAt(2 + TColorList::SwatchSize, 2 + TColorList::SwatchSize), 6);
  EXPECT_EQ(list->ItemAt(2 + 5 * TColorList::SwatchSize, 2), -1);
  EXPECT_EQ(list->ItemAt(2, 190), -1);
}

}  // namespace
