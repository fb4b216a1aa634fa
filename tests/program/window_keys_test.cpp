// The keys of the buttons in every window, as real keys on the window on
// show: Escape presses the button that closes it (Cerrar, Cancelar, No
// poner, or the one marked Cancel) and Alt+an underlined letter presses
// its button.
#include <map>
#include <string>
#include <vector>

#include "platform/forms/extras.h"
#include "platform/forms/keyboard.h"
#include "platform/forms/real_input/real_input.h"
#include "program/every_window.h"

namespace {

using WindowKeysTest = EveryWindowTest;

bool IsButton(const TControl* c) { return dynamic_cast<const TButton*>(c) || dynamic_cast<const TPictureButton*>(c); }

bool MarkedCancel(const TControl* c) {
  if (auto* b = dynamic_cast<const TButton*>(c)) return b->Cancel;
  auto* p = dynamic_cast<const TPictureButton*>(c);
  return p && p->Cancel;
}

std::string Plain(const std::string& caption) {
  std::string text;
  for (char c : caption)
    if (c != '&') text += c;
  return text;
}

bool ReadsClose(const TControl* c) {
  const std::string text = Plain(c->Caption());
  return text == "Cerrar" || text == "Cancelar" || text == "No poner";
}

// The buttons on show in the window, not those of a window docked in it.
void ButtonsOnShow(TWinControl& root, std::vector<TWinControl*>& buttons) {
  for (int i = 0; i < root.ControlCount(); ++i) {
    auto* w = dynamic_cast<TWinControl*>(root.Controls(i));
    if (!w || !w->Showing() || dynamic_cast<TForm*>(w)) continue;
    if (IsButton(w) && w->Usable()) buttons.push_back(w);
    ButtonsOnShow(*w, buttons);
  }
}

// Each button of the window tells of its press instead of acting.
std::vector<TWinControl*> RecordPresses(TForm& window, std::vector<TWinControl*>& pressed) {
  std::vector<TWinControl*> buttons;
  ButtonsOnShow(window, buttons);
  for (TWinControl* b : buttons) {
    if (auto* button = dynamic_cast<TButton*>(b)) button->ModalResult = mrNone;
    if (auto* picture = dynamic_cast<TPictureButton*>(b)) picture->ModalResult = mrNone;
    b->OnClick = [&pressed, b](TComponent*) { pressed.push_back(b); };
  }
  return buttons;
}

TEST_F(WindowKeysTest, EscapeAndTheUnderlinedLettersPressTheirButtonsInEveryWindow) {
  int windowsWithClose = 0;
  for (TForm* window : EveryWindow()) {
    if (window == main.get() || window->Parent()) continue;
    SCOPED_TRACE(window->Name);
    ShowForInput(*window);
    std::vector<TWinControl*> pressed;
    const std::vector<TWinControl*> buttons = RecordPresses(*window, pressed);
    bool closes = false;
    for (TWinControl* b : buttons) closes = closes || ReadsClose(b) || MarkedCancel(b);
    windowsWithClose += closes;
    std::map<char, int> buttonsOf;
    for (TWinControl* b : buttons) ++buttonsOf[AccelChar(b->Caption())];
    for (TWinControl* b : buttons) {
      // A letter the keyboard has no key for ("&Última"), or that two
      // buttons of the language file's captions share, is left out.
      const char letter = AccelChar(b->Caption());
      if (!((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9')) || buttonsOf[letter] > 1) continue;
      pressed.clear();
      RealKey(letter, ssAlt);
      EXPECT_EQ(pressed, std::vector<TWinControl*>{b}) << "Alt+" << letter << " for " << b->Name;
    }
    pressed.clear();
    RealKey(VK_ESCAPE);
    if (closes) {
      ASSERT_EQ(pressed.size(), 1u) << "Escape";
      EXPECT_TRUE(ReadsClose(pressed[0]) || MarkedCancel(pressed[0])) << pressed[0]->Name;
    }
    window->Hide();
  }
  EXPECT_GE(windowsWithClose, 20);
}

}  // namespace
