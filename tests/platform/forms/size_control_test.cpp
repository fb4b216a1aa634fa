// Move and size handles, toggle button groups and self-sizing static texts.
#include <memory>

#include "forms_fixture.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/size_control.h"
#include "platform/forms/std_controls.h"

namespace {

// The form owns the panel, the box and the sizer; the plain pointers are valid as long as it
// lives.
class SizeControlTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 200, 100);
    box = new TPanel(form.get());
    box->SetParent(panel);
    // Relative to the panel: the box covers 20, 20 to 60, 36, from which the expected rectangles
    // below are worked out.
    box->SetBounds(20, 20, 40, 16);
    sizer = new TSizeControl(form.get());
  }
  std::unique_ptr<TForm> form;
  TPanel* panel = nullptr;
  TPanel* box = nullptr;
  TSizeControl* sizer = nullptr;
};

TEST_F(SizeControlTest, APressSelectsAndDragsOnTheGrid) {
  int ownPresses = 0;
  box->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, int, int) { ++ownPresses; };
  sizer->RegisterControl(box);  // after the control's own handler, which still runs
  DispatchMouse(box, maDown, 3, 3);
  EXPECT_EQ(sizer->Target(), box);
  EXPECT_EQ(ownPresses, 1);
  DispatchMouse(box, maMove, 8, 6, mbLeft, ssLeft);  // 5, 3 further: snapped to 6, 4
  DispatchMouse(box, maUp, 8, 6);
  // Dragging keeps the size: 20 + 6 and 20 + 4 give the corner 26, 24, and the box is still 40 by
  // 16.
  EXPECT_EQ(box->BoundsRect(), (TRect{26, 24, 66, 40}));
}

TEST_F(SizeControlTest, HandlesSizeOnTheGridAndNeverBelowTheMinimum) {
  ASSERT_TRUE(sizer->SetTarget(box));
  sizer->DragHandle(4, 7, 1);  // bottom-right: 67, 37 snap to 68, 38
  EXPECT_EQ(box->BoundsRect(), (TRect{20, 20, 68, 38}));
  sizer->DragHandle(7, 100, 0);  // the left edge past the right one
  // The left edge would go to 120, so it stops 5 short of the right one: 68 - 5 = 63. The minimum
  // size wins over the grid, hence the odd number.
  EXPECT_EQ(box->BoundsRect(), (TRect{63, 20, 68, 38}));
  sizer->DragHandle(1, 0, 50);  // the top edge past the bottom one
  EXPECT_EQ(box->Height(), 5);
}

TEST_F(SizeControlTest, TheSelectionCanBeRefusedBeforeItChanges) {
  int changes = 0;
  // The null test lets the selection be cleared without reading the Tag of a missing control; a
  // control is accepted only with a Tag other than 0.
  sizer->OnTargetChanging = [](TComponent*, TControl* target, bool& allow) { allow = !target || target->Tag != 0; };
  sizer->OnTargetChanged = [&](TComponent*) { ++changes; };
  sizer->RegisterControl(box);
  DispatchMouse(box, maDown, 3, 3);
  DispatchMouse(box, maMove, 13, 3, mbLeft, ssLeft);
  DispatchMouse(box, maUp, 13, 3);
  EXPECT_EQ(sizer->Target(), nullptr);
  EXPECT_EQ(box->Left(), 20);  // nothing dragged either
  box->Tag = 1;
  EXPECT_TRUE(sizer->SetTarget(box));
  EXPECT_TRUE(sizer->SetTarget(nullptr));
  // One change for selecting the box and one for clearing it; the refused press counts for
  // nothing.
  EXPECT_EQ(changes, 2);
}

TEST_F(SizeControlTest, OneToggleButtonIsDownAtATime) {
  auto* group = new TToggleButtonGroup(form.get());
  group->SetParent(form.get());
  group->SetBounds(0, 0, 200, 60);
  group->SetColumns(2);
  int clicks = 0;
  for (const char* name : {"B1", "B2", "B3"})
    group->AddButton(form.get(), name, name)->OnClick = [&](TComponent*) { ++clicks; };
  // Three buttons in two columns fill downwards: B1 and B2 share the first column, and B3 starts
  // the second.
  EXPECT_EQ(group->Buttons(2)->Left(), 101);  // the first column holds two
  group->Buttons(0)->Click();
  group->Buttons(2)->Click();
  EXPECT_EQ(group->DownButton(), group->Buttons(2));
  EXPECT_FALSE(group->Buttons(0)->Down());
  // Only the clicked buttons call their handlers; B1 coming up when B3 goes down adds no click.
  EXPECT_EQ(clicks, 2);
  group->ReleaseAll();
  EXPECT_EQ(group->DownButton(), nullptr);
}

TEST_F(SizeControlTest, AStaticTextSizesItselfToItsTextUntilToldNotTo) {
  auto* text = new TStaticText(form.get());
  text->SetParent(panel);
  text->SetAutoSize(true);
  text->SetCaption("ASIG");
  const int narrow = text->Width();
  text->SetCaption("NOMBRE PROFESOR");
  EXPECT_GT(text->Width(), narrow);
  // Switched off before the bounds are set, so that the width of 30 given by hand survives the
  // next, longer caption.
  text->SetAutoSize(false);
  text->SetBounds(0, 0, 30, 12);
  text->SetCaption("ASIGNATURA");
  EXPECT_EQ(text->Width(), 30);
}

}  // namespace
