// A pop-up menu shown by the keys whose chosen command handles events (as
// a dialog it opens does) while the menu still handles the key that chose
// it: the menu is shown again, and its items are freed with their form,
// with no memory of the menu or of the items' actions read after it is
// freed (as AddressSanitizer checks).
#include <memory>
#include <string>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

TEST(MenuItemLifetimeTest, ItemsChosenByKeysFromTheirPopUpAreFreedWithTheirForm) {
  InitApplication();
  Application->Scripted = true;
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  auto* popup = new TPopupMenu(form.get());
  edit->SetPopupMenu(popup);
  std::string chosen;
  for (const char* caption : {"Uno", "Dos", "Tres"})
    NewItem(form.get(), popup->Items(), "", caption, [&chosen, caption](TComponent*) {
      chosen += caption;
      ProcessInput();
    });
  ShowForInput(*form);
  RealClick(*edit);
  for (int downs : {2, 3}) {
    Application->Scripted = false;
    RealKey(VK_F10, ssShift);
    Application->Scripted = true;
    for (int i = 0; i < downs; ++i) RealKey(VK_DOWN);
    RealKey(VK_RETURN);
    ProcessInput();
  }
  EXPECT_EQ(chosen, "DosTres");
  form.reset();
  ProcessInput();
}

}  // namespace
