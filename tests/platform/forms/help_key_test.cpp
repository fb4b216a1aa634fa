// F1 shows the help of the focused control's context, else of its nearest
// parent's, else of its form's; on an open menu, that of the highlighted item.
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_help.h"
#include "platform/forms/menus.h"
#include "platform/forms/std_controls.h"

namespace {

struct HelpKeyTest : FormsTest {
  TForm form{nullptr};
  TPanel* panel = new TPanel(&form);
  TEdit* edit = new TEdit(&form);

  void SetUp() override {
    FormsTest::SetUp();
    panel->SetParent(&form);
    edit->SetParent(panel);
  }
  // The contexts of the help shown.
  static std::vector<int> Shown() {
    std::vector<int> contexts;
    for (const THelpCall& call : Application->HelpCalls) {
      EXPECT_EQ(call.Command, 1);
      contexts.push_back(call.Data);
    }
    return contexts;
  }
};

TEST_F(HelpKeyTest, F1ShowsTheNearestContextFromTheControlToItsForm) {
  struct Case {
    int edit, panel, form;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {7, 8, 9, {7}},  // the control's own
      {0, 8, 9, {8}},  // its parent's
      {0, 0, 9, {9}},  // its form's
      {0, 0, 0, {}},   // none: no help
  };
  for (const Case& c : cases) {
    Application->HelpCalls.clear();
    edit->HelpContext = c.edit;
    panel->HelpContext = c.panel;
    form.HelpContext = c.form;
    DispatchKey(edit, VK_F1, 0, 0);
    EXPECT_EQ(Shown(), c.shown) << c.edit << " " << c.panel << " " << c.form;
  }
}

TEST_F(HelpKeyTest, AControlOrPreviewThatUsesF1KeepsItAndShiftF1IsNoHelpKey) {
  form.HelpContext = 9;
  edit->OnKeyDown = [](TComponent*, int& key, TShiftState) { key = 0; };
  DispatchKey(edit, VK_F1, 0, 0);
  edit->OnKeyDown = nullptr;
  form.KeyPreview = true;
  form.OnKeyDown = [](TComponent*, int& key, TShiftState) { key = 0; };
  DispatchKey(edit, VK_F1, 0, 0);
  form.OnKeyDown = nullptr;
  DispatchKey(edit, VK_F1, ssShift, 0);
  EXPECT_EQ(Shown(), std::vector<int>{});
}

TEST_F(HelpKeyTest, F1OnAnOpenMenuItemShowsItsHelpElseItsMenusHelp) {
  auto* menu = new TMainMenu(&form);
  TMenuItem* file = NewItem(&form, menu->Items(), "MArchivos", "&Archivos");
  TMenuItem* open = NewItem(&form, file, "MAbrir", "&Abrir");
  TMenuItem* history = NewItem(&form, file, "MHistoria", "Historia");
  TMenuItem* first = NewItem(&form, history, "MHist1", "1");
  form.SetMenu(menu);
  form.HelpContext = 9;
  open->HelpContext = 1005;
  history->HelpContext = 1006;
  PressMenuHelpKey(open);
  PressMenuHelpKey(first);
  PressMenuHelpKey(history);
  EXPECT_EQ(Shown(), (std::vector<int>{1005, 1006, 1006}));
  open->HelpContext = 0;
  PressMenuHelpKey(open);  // neither the item nor its menu has a context
  EXPECT_EQ(Shown().size(), 3u);
}

}  // namespace
