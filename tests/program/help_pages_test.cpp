// Every help context a window, page, button or menu item carries has its
// page among the delivered help pages, and F1 reaches it: on the control,
// on the window, and on the highlighted item of an open menu.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/every_window.h"
#include "platform/forms/menu_help.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/system/help_pages.h"

namespace {

// Read from the source tree, not from the test's start folder.
const std::string HelpFile = std::string(MIRTAL_SOURCE_DIR) + "/data/tesselarp10.chm";

using HelpPagesTest = EveryWindowTest;

// Finds the first window that is a T or derives from it. A missing one throws, so callers get a
// reference they need not check, and the fixture keeps ownership.
template <class T>
T& WindowOf(const std::vector<TForm*>& windows) {
  for (TForm* window : windows)
    if (auto* found = dynamic_cast<T*>(window)) return *found;
  throw std::logic_error("no such window");
}

// Gives 0 when no help was asked for, which no real context equals. Callers clear HelpCalls before
// each key, or an earlier page could pass for the answer.
int LastHelpShown() { return Application->HelpCalls.empty() ? 0 : Application->HelpCalls.back().Data; }

TEST_F(HelpPagesTest, EveryContextOfEveryWindowHasItsPageAndF1ShowsIt) {
  std::set<int> contexts;
  for (TForm* window : EveryWindow()) {
    SCOPED_TRACE(window->Name);
    // A context of 0 means the window carries none, so it is passed over.
    if (window->HelpContext) {
      contexts.insert(window->HelpContext);
      Application->HelpCalls.clear();
      DispatchKey(window, VK_F1, 0, 0);
      EXPECT_EQ(LastHelpShown(), window->HelpContext);
    }
    // The components include controls nested in panels. Those that are not controls, such as menu
    // items, fail the cast and are skipped.
    for (int i = 0; i < window->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(window->Components(i));
      if (!control || !control->HelpContext) continue;
      contexts.insert(control->HelpContext);
      // Only a windowed control can be sent the key. For other controls the context is collected
      // and just its page is checked.
      if (auto* focusable = dynamic_cast<TWinControl*>(control)) {
        Application->HelpCalls.clear();
        DispatchKey(focusable, VK_F1, 0, 0);
        EXPECT_EQ(LastHelpShown(), control->HelpContext) << control->Name;
      }
    }
  }
  TFormAsistenteEntrarDatos* guide = FormAsistenteEntrarDatos;
  // The context is read before each press of the button, so the first step counts too. The last
  // press follows the last read.
  for (int step = 1; step <= TFormAsistenteEntrarDatos::StepCount; ++step, guide->BSiguienteClick(nullptr))
    contexts.insert(guide->HelpContext);
  // A floor on the distinct contexts, since the loop below would pass on an empty set.
  EXPECT_GE(contexts.size(), 30u);
  for (const int context : contexts) EXPECT_NE(HelpPagePath(HelpFile, 1, context), "") << context;
}

// F1 as a key on a control of any kind of a window shown modally: the
// window's page.
TEST_F(HelpPagesTest, F1OnEveryKindOfControlOfAModalWindowShowsItsPage) {
  const std::vector<TForm*> windows = EveryWindow();
  auto& parameters = WindowOf<TFormParaGen>(windows);
  auto& language = WindowOf<TFormCambioIdioma2>(windows);
  auto& cell = WindowOf<TFormConfCelda>(windows);
  auto& states = WindowOf<TFormEstados>(windows);
  struct Case {
    TForm& window;
    TWinControl* control;
  };
  const Case cases[] = {
      {parameters, parameters.EdDias},          {parameters, parameters.CBMediasHoras},
      {language, language.ValueListEditor1},    {language, language.ComboBoxIdiomas},
      {cell, cell.SpinNLin},                    {cell, cell.FontCombo},
      {states, states.ListBoxEstados},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name);
    // Stays 0 if the handler never gets as far as the key, and the comparison after ShowModal then
    // fails.
    int shown = 0;
    Application->OnModalShow = [&](TForm& window) {
      ShowForInput(window);
      c.control->SetFocus();
      // The focus change is processed and checked before the key, so F1 cannot land on another
      // control unnoticed.
      ProcessInput();
      ASSERT_EQ(RealFocusedControl(), c.control);
      Application->HelpCalls.clear();
      RealKey(VK_F1);
      shown = LastHelpShown();
      // Ends the ShowModal call that this handler runs inside.
      window.SetModalResult(mrCancel);
    };
    c.window.ShowModal();
    // The handler refers to locals of this turn of the loop, so it is removed before they go.
    Application->OnModalShow = nullptr;
    // Without this, a window with no context would match a key that showed nothing, 0 against 0.
    EXPECT_NE(c.window.HelpContext, 0);
    EXPECT_EQ(shown, c.window.HelpContext);
  }
}

// Every command of both main menus, and the windows its menus open.
TEST_F(HelpPagesTest, F1OnEveryMenuCommandShowsAPage) {
  // Called for the windows it builds; the list is not needed.
  EveryWindow();
  for (TMainMenu* menu : {main->MenuInicio, main->MenuDatos}) {
    SCOPED_TRACE(menu->Name);
    std::vector<TMenuItem*> items;
    // Starts with the entries under each title of the menu bar; the titles themselves are not
    // checked.
    for (int i = 0; i < menu->Items()->Count(); ++i)
      for (int j = 0; j < menu->Items()->Items(i)->Count(); ++j) items.push_back(menu->Items()->Items(i)->Items(j));
    // The list grows while it is walked, so submenus of any depth are reached. It goes by index
    // and reads the size again each turn, because push_back can invalidate iterators.
    for (size_t k = 0; k < items.size(); ++k)
      for (int j = 0; j < items[k]->Count(); ++j) items.push_back(items[k]->Items(j));
    for (TMenuItem* item : items) {
      if (item->IsLine() || !item->Visible()) continue;
      Application->HelpCalls.clear();
      PressMenuHelpKey(item);
      EXPECT_NE(LastHelpShown(), 0) << item->Name;
      EXPECT_NE(HelpPagePath(HelpFile, 1, LastHelpShown()), "") << item->Name;
    }
  }
  // A command shows the page of the window it opens.
  struct Case {
    const char* item;
    TForm* window;
  };
  for (const Case& c : {Case{"MMarcoDatos", MarcoDatos}, Case{"MMarcoSoluciones", MarcoSoluc}}) {
    Application->HelpCalls.clear();
    PressMenuHelpKey(static_cast<TMenuItem*>(main->FindComponent(c.item)));
    EXPECT_EQ(LastHelpShown(), c.window->HelpContext) << c.item;
  }
}

}  // namespace
