#include "platform/forms/keyboard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <cctype>
#include <vector>

#include "platform/forms/backend.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"

char AccelChar(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    ++i;
  }
  return 0;
}

namespace {

bool TakesFocus(const TWinControl& control) {
  QWidget* w = TBackend::Widget(&control);
  while (w && w->focusProxy()) w = w->focusProxy();
  return w && (w->focusPolicy() & Qt::TabFocus);
}

bool Reachable(const TWinControl& control) {
  return control.TabStop && control.Showing() && control.Usable() && TakesFocus(control);
}

// The radio buttons beside `radio` under its parent that Tab and the
// arrows can reach, in tab order.
std::vector<TRadioButton*> RadioSiblings(const TRadioButton& radio) {
  std::vector<TRadioButton*> list;
  for (TWinControl* c : radio.Parent()->TabList())
    if (auto* r = dynamic_cast<TRadioButton*>(c); r && Reachable(*r)) list.push_back(r);
  return list;
}

// The controls inside `root` in tab order, each before those inside it.
void TabOrderList(const TWinControl& root, std::vector<TWinControl*>& list) {
  for (TWinControl* c : root.TabList()) {
    if (!c->Visible()) continue;
    list.push_back(c);
    TabOrderList(*c, list);
  }
}

// A text box entered by a key has its text selected, so that typing
// replaces it: a one-line edit, a number box, a combo box's edit, a memo.
void SelectEnteredText(QWidget* w) {
  while (w && w->focusProxy()) w = w->focusProxy();
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
  if (edit) return edit->selectAll();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return spin->selectAll();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->selectAll();
}

TWinControl* FirstStopInside(const TWinControl& root) {
  std::vector<TWinControl*> list;
  TabOrderList(root, list);
  for (TWinControl* c : list)
    if (IsTabStop(*c)) return c;
  return nullptr;
}

// Focus moved by a key shows on the control, as Qt shows it after Tab. A
// box made of controls (a text and its button) takes it on its first.
void FocusByKey(TWinControl& to) {
  TWinControl* inner = TakesFocus(to) ? nullptr : FirstStopInside(to);
  TWinControl& control = inner ? *inner : to;
  control.SetFocus();
  if (QWidget* w = TBackend::Widget(&control)) {
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    SelectEnteredText(w);
    w->update();
  }
}

bool IsArrow(int key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }

// The next radio button round its group, checked as the arrow reaches it.
bool ArrowInRadios(TRadioButton& radio, int key) {
  const std::vector<TRadioButton*> group = RadioSiblings(radio);
  const int count = static_cast<int>(group.size());
  int at = 0;
  while (at < count && group[at] != &radio) ++at;
  if (at == count) return false;
  const int step = key == VK_RIGHT || key == VK_DOWN ? 1 : -1;
  TRadioButton* next = group[(at + step + count) % count];
  FocusByKey(*next);
  if (next->Focused()) next->Click();
  return true;
}

int RadioItemOf(TRadioGroup& group, char letter) {
  for (int i = 0; i < group.Items().Count(); ++i)
    if (AccelChar(group.Items()[i]) == letter) return i;
  return -1;
}

bool Answers(TControl& c, char letter) {
  if (auto* label = dynamic_cast<TLabel*>(&c))
    return label->FocusControl && label->FocusControl->CanFocus() && AccelChar(c.Caption()) == letter;
  if (auto* group = dynamic_cast<TRadioGroup*>(&c)) return RadioItemOf(*group, letter) >= 0;
  const bool pressable = dynamic_cast<TButton*>(&c) || dynamic_cast<TPictureButton*>(&c) ||
                         dynamic_cast<TSpeedButton*>(&c) || dynamic_cast<TCheckBox*>(&c) ||
                         dynamic_cast<TRadioButton*>(&c);
  return pressable && AccelChar(c.Caption()) == letter;
}

// A docked form inside root is another window: searched only when asked.
TControl* FindMnemonic(const TWinControl& root, char letter, bool intoDocked) {
  for (int i = 0; i < root.ControlCount(); ++i) {
    TControl* c = root.Controls(i);
    if (!c->Visible() || !c->Usable()) continue;
    if (!intoDocked && dynamic_cast<TForm*>(c)) continue;
    if (Answers(*c, letter)) return c;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TControl* found = FindMnemonic(*w, letter, intoDocked)) return found;
  }
  return nullptr;
}

// The window holding the control, whose letters come first: the docked
// form nearest above it, else the form itself.
const TWinControl& OwnWindow(const TForm& form, const TWinControl* control) {
  for (const TControl* c = control; c && c != &form; c = c->Parent())
    if (auto* docked = dynamic_cast<const TForm*>(c)) return *docked;
  return form;
}

bool MarkedCancel(const TControl* c) {
  if (auto* button = dynamic_cast<const TButton*>(c)) return button->Cancel;
  auto* picture = dynamic_cast<const TPictureButton*>(c);
  return picture && picture->Cancel;
}

// A button whose caption reads Cerrar, Cancelar or No poner closes its window.
bool ReadsClose(const TControl* c) {
  if (!dynamic_cast<const TButton*>(c) && !dynamic_cast<const TPictureButton*>(c)) return false;
  std::string text;
  for (char ch : c->Caption())
    if (ch != '&') text += ch;
  return text == "Cerrar" || text == "Cancelar" || text == "No poner";
}

// The first button on show inside root that `wanted` takes, passing over
// the forms docked in it and the containers hidden (a page not on top).
template <class Wanted>
TWinControl* ButtonIn(const TWinControl& root, Wanted wanted) {
  for (int i = 0; i < root.ControlCount(); ++i) {
    auto* w = dynamic_cast<TWinControl*>(root.Controls(i));
    if (!w || !w->Visible() || dynamic_cast<TForm*>(w)) continue;
    if (wanted(w) && w->Enabled()) return w;
    if (TWinControl* found = ButtonIn(*w, wanted)) return found;
  }
  return nullptr;
}

// The item of the form's menu bar that underlines the letter, or null.
TMenuItem* MenuTitle(const TForm& form, char letter) {
  if (!letter || !form.Menu()) return nullptr;
  const TMenuItem* bar = form.Menu()->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* item = bar->Items(i);
    if (item->Visible() && item->Enabled() && AccelChar(item->Caption()) == letter) return item;
  }
  return nullptr;
}

// The control that Alt+letter acts on with the focus there, or null: one
// of the window holding the focus, else none when the menu bar has the
// letter, else any of the form.
TControl* MnemonicTarget(const TForm& form, const TWinControl* focused, char letter) {
  if (!letter) return nullptr;
  if (TControl* own = FindMnemonic(OwnWindow(form, focused), letter, false)) return own;
  if (MenuTitle(form, letter)) return nullptr;
  return FindMnemonic(form, letter, true);
}

// As the platform: a check box or radio button takes the focus, then
// changes; a label hands the focus to its control; a button is pressed.
void ActOnMnemonic(TControl& target, char letter) {
  if (auto* label = dynamic_cast<TLabel*>(&target)) return FocusByKey(*label->FocusControl);
  if (auto* group = dynamic_cast<TRadioGroup*>(&target)) {
    FocusByKey(*group);
    if (group->Focused()) group->ClickItem(RadioItemOf(*group, letter));
    return FocusByKey(*group);  // onto the item now checked
  }
  if (dynamic_cast<TCheckBox*>(&target) || dynamic_cast<TRadioButton*>(&target)) {
    auto& box = static_cast<TWinControl&>(target);
    FocusByKey(box);
    if (box.Focused()) box.Click();
    return;
  }
  target.Click();
}

// The first tab stop going round the tab order of the controls inside
// root from `from`, passing over the controls `passed` names.
template <class Passed>
TWinControl* StopFrom(const TWinControl& root, const TWinControl* from, bool forward, Passed passed) {
  std::vector<TWinControl*> list;
  TabOrderList(root, list);
  const int count = static_cast<int>(list.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (list[i] == from) at = i;
  if (at < 0 && !forward) at = count;
  for (int n = 1; n <= count; ++n) {
    const int i = ((forward ? at + n : at - n) % count + count) % count;
    if (!passed(list[i]) && IsTabStop(*list[i])) return list[i];
  }
  return nullptr;
}

bool Inside(const TControl* control, const TWinControl& container) {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == &container) return true;
  return false;
}

// The grid that takes Tab holding the control, or null.
TWinControl* TabGrid(const TForm& form, TWinControl* control) {
  for (TWinControl* c = control; c && c != &form; c = c->Parent())
    if (c->WantsTab()) return c;
  return nullptr;
}

// Ctrl+Tab: out of a grid that takes Tab to the next control of its own
// window (its open cell written as the focus leaves it); else, or when
// the window has no other, to the next page of the pages the focus is on.
bool ControlTab(const TForm& form, TWinControl* focused, bool forward) {
  TWinControl* grid = TabGrid(form, focused);
  if (grid) {
    const auto within = [grid](const TWinControl* other) { return Inside(other, *grid); };
    if (TWinControl* next = StopFrom(OwnWindow(form, grid), grid, forward, within)) {
      FocusByKey(*next);
      return true;
    }
  }
  for (TWinControl* c = focused; c && c != &form; c = c->Parent())
    if (auto* pages = dynamic_cast<TPageControl*>(c)) {
      pages->SelectNextPage(forward);
      return true;
    }
  return grid != nullptr;
}

bool ContextMenuKey(int key, TShiftState shift) {
  const TShiftState held = shift & (ssShift | ssCtrl | ssAlt);
  return (key == VK_F10 && held == ssShift) || (key == VK_APPS && !(held & (ssCtrl | ssAlt)));
}

// The pop-up menu of the focused control, else of the nearest container
// with one, as a right press shows it: at the current cell of a grid,
// whose commands act on that cell, else at the control's top left.
bool PopUpByKey(TWinControl* focused) {
  for (TControl* c = focused; c; c = c->Parent()) {
    TPopupMenu* menu = c->PopupMenu();
    QWidget* w = TBackend::Widget(c);
    if (!menu || !w) continue;
    QPoint at(0, 0);
    if (const auto* grid = dynamic_cast<const TDrawGrid*>(c)) {
      const TRect cell = grid->CellRect(grid->Col(), grid->Row());
      if (cell.Width() > 0) at = QPoint(cell.Left, cell.Bottom);
    }
    menu->PopupComponent = c;
    const QPoint global = w->mapToGlobal(at);
    menu->Popup(global.x(), global.y());
    return true;
  }
  return false;
}

char MnemonicLetter(int key, TShiftState shift) {
  if ((shift & (ssAlt | ssCtrl)) != ssAlt) return 0;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char>(key);
  return 0;
}

}  // namespace

bool IsTabStop(const TWinControl& control) {
  if (!Reachable(control)) return false;
  const auto* radio = dynamic_cast<const TRadioButton*>(&control);
  if (!radio || radio->Checked()) return true;
  const std::vector<TRadioButton*> group = RadioSiblings(*radio);
  for (TRadioButton* r : group)
    if (r->Checked()) return false;
  return group.front() == radio;
}

TWinControl* FindNextControl(const TForm& form, const TWinControl* from, bool forward) {
  return StopFrom(form, from, forward, [from](const TWinControl* c) { return c == from; });
}

TWinControl* EscapeButton(const TForm& form, const TWinControl* focused) {
  const TWinControl& window = OwnWindow(form, focused);
  if (TWinControl* button = ButtonIn(window, MarkedCancel)) return button;
  return ButtonIn(window, ReadsClose);
}

bool TakesMnemonic(const TForm& form, const TWinControl* focused, char letter) {
  return MnemonicTarget(form, focused, letter) || MenuTitle(form, letter);
}

bool NavigationKey(TForm& form, TWinControl* focused, int key, TShiftState shift) {
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
    // Used even with nowhere to go: Qt's own focus chain is not ours.
    TWinControl* next = FindNextControl(form, focused == &form ? nullptr : focused, !(shift & ssShift));
    if (next) FocusByKey(*next);
    return true;
  }
  if (key == VK_TAB && (shift & (ssCtrl | ssAlt)) == ssCtrl) return ControlTab(form, focused, !(shift & ssShift));
  if (ContextMenuKey(key, shift)) return PopUpByKey(focused);
  if (IsArrow(key) && !(shift & (ssCtrl | ssAlt)))
    if (auto* radio = dynamic_cast<TRadioButton*>(focused)) return ArrowInRadios(*radio, key);
  const char letter = MnemonicLetter(key, shift);
  if (TControl* target = MnemonicTarget(form, focused, letter)) {
    ActOnMnemonic(*target, letter);
    return true;
  }
  TMenuItem* title = MenuTitle(form, letter);
  if (title) form.DropDownMenu(title);
  return title != nullptr;
}
