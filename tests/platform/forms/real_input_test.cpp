// Real key and mouse events reach the controls as a person's do: through
// the window, to the widget under the pointer or with the focus.
#include "platform/forms/real_input/real_input.h"

#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/std_controls.h"

namespace {

// The form is only sized here; each test adds its controls first and then shows it with
// ShowForInput.
struct RealInputTest : FormsTest {
  TForm form{nullptr};
  // The form owns the control, so tests keep the plain pointer and never delete it.
  template <class T>
  T* Make(int left, int top, int width, int height) {
    auto* c = new T(&form);
    c->SetParent(&form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  void SetUp() override {
    FormsTest::SetUp();
    form.SetBounds(0, 0, 400, 300);
  }
};

TEST_F(RealInputTest, AClickFocusesAnEditAndKeysTypeIntoIt) {
  auto* first = Make<TEdit>(10, 10, 150, 24);
  auto* second = Make<TEdit>(10, 50, 150, 24);
  std::vector<char> pressed;
  second->OnKeyPress = [&](TComponent*, char& key) { pressed.push_back(key); };
  ShowForInput(form);
  RealClick(*second);
  EXPECT_EQ(RealFocusedControl(), second);
  EXPECT_TRUE(second->Focused());
  RealType("Añb \"Z\"");
  // The literal is split because a hex escape takes in every hex digit that follows, and the b
  // would become part of it.
  EXPECT_EQ(second->Text(), "A\xF1" "b \"Z\"");  // CP1252
  // Counts characters, not the bytes of the UTF-8 source: A, ñ, b, space, quote, Z and quote make
  // 7.
  EXPECT_EQ(pressed.size(), 7u);
  RealKey(VK_BACK);
  EXPECT_EQ(second->Text(), "A\xF1" "b \"Z");
  RealKey(VK_TAB, ssShift);
  EXPECT_EQ(RealFocusedControl(), first);
  EXPECT_TRUE(first->Text().empty());
}

TEST_F(RealInputTest, ClicksDoubleClicksAndModifiersReachTheControl) {
  auto* button = Make<TButton>(10, 10, 100, 30);
  int clicks = 0, doubles = 0;
  TShiftState down = 0;
  int downX = -1;
  button->OnClick = [&](TComponent*) { ++clicks; };
  auto* panel = Make<TPanel>(10, 60, 200, 100);
  panel->OnDblClick = [&](TComponent*) { ++doubles; };
  panel->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState shift, int x, int) {
    down = shift;
    downX = x;
  };
  ShowForInput(form);
  RealClick(*button);
  RealClick(*button);
  EXPECT_EQ(clicks, 2);  // two clicks, not a double click
  // The position is relative to the panel, so the handler gets x as 30 although the panel starts
  // at 10 in the form.
  RealClick(*panel, 30, 40, ssCtrl);
  // The shift state carries the pressed button along with Ctrl; the mask leaves out any other
  // flags.
  EXPECT_EQ(down & (ssCtrl | ssLeft), ssCtrl | ssLeft);
  EXPECT_EQ(downX, 30);
  RealDblClick(*panel);
  EXPECT_EQ(doubles, 1);
}

TEST_F(RealInputTest, AGridCellIsClickedWhereItIsDrawnAndTabsMoveInsideTheGrid) {
  auto* grid = Make<TDrawGrid>(10, 10, 300, 200);
  grid->SetColCount(4);
  grid->SetRowCount(20);
  // With goTabs, Tab moves from column to column instead of leaving the grid for the next control.
  grid->SetOptions(grid->Options() | goTabs);
  ShowForInput(form);
  ASSERT_TRUE(RealClickCell(*grid, 2, 3));
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(RealFocusedControl(), grid);
  RealKey(VK_TAB);
  EXPECT_EQ(grid->Col(), 3);
  RealKey(VK_TAB, ssShift);  // a keyboard sends a key of its own for it
  EXPECT_EQ(grid->Col(), 2);
  grid->SetTopRow(10);
  // Row 2 lies above the new top row 10, so there is nothing to click: the call returns false and
  // the current row stays at 3.
  EXPECT_FALSE(RealClickCell(*grid, 1, 2));  // scrolled away
  EXPECT_EQ(grid->Row(), 3);
}

}  // namespace
