/*
 * Keeps a tree of menu items and mirrors it in Qt actions, menus and menu bars. Each item owns one
 * action; its setters store the value and push it to that action, while inserting and removing
 * children updates the sub-menu or bar of the parent. A choice comes back from Qt through the
 * action to the item's OnClick. Shortcuts are shown as text and looked up in the tree, and F1 in
 * an open menu is caught by one event filter that finds the item through a property on its action.
 */
#include "platform/forms/menus.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/control.h"
#include "platform/forms/menu_backend.h"
#include "platform/forms/menu_help.h"

TShortCut ShortCut(int key, TShiftState shift) {
  // 0 stands for no shortcut, so modifiers without a key give 0 too.
  if (key == 0) return 0;
  TShortCut s = key;
  if (shift & ssShift) s |= scShift;
  if (shift & ssCtrl) s |= scCtrl;
  if (shift & ssAlt) s |= scAlt;
  return s;
}

std::string ShortCutToText(TShortCut shortCut) {
  if (shortCut == 0) return "";
  std::string text;
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scAlt) text += "Alt+";
  // The key is in the low byte and the modifiers above it. Letters and digits are their own codes,
  // VK_F1 + 4 reads "F5", and a key without a name shows its number, as in "Ctrl+#200".
  const int key = shortCut & 0xFF;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return text + char(key);
  if (key >= VK_F1 && key < VK_F1 + 12) return text + "F" + std::to_string(key - VK_F1 + 1);
  switch (key) {
    case VK_INSERT: return text + "Ins";
    case VK_DELETE: return text + "Del";
    case VK_RETURN: return text + "Enter";
    case VK_ESCAPE: return text + "Esc";
    case VK_SPACE: return text + "Space";
    default: return text + "#" + std::to_string(key);
  }
}

namespace {

constexpr const char* kItemProperty = "mirtalMenuItem";

// The help of the item's context, else of the nearest parent item's.
bool ShowItemHelp(const TMenuItem* item) {
  for (; item; item = item->Parent())
    if (item->HelpContext) return Application->HelpContext(item->HelpContext);
  // No context up to the root: the filter then lets the key go on to the menu.
  return false;
}

// F1 on the highlighted item of an open menu shows the item's help.
class TMenuHelpKey : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    // The cast holds because NewMenu installs this filter on menus and nothing else. The active
    // action is null when no item is highlighted.
    const QAction* action = static_cast<QMenu*>(watched)->activeAction();
    const auto* item = action ? static_cast<TMenuItem*>(action->property(kItemProperty).value<void*>()) : nullptr;
    return item && ShowItemHelp(item);
  }
};

QMenu* NewMenu() {
  // One filter serves every menu made here, as it keeps no state.
  static TMenuHelpKey helpKey;
  auto* menu = new QMenu;
  menu->installEventFilter(&helpKey);
  return menu;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), link_(new TMenuLink) {
  InitApplication();
  QAction* action = new QAction;
  action->setProperty(kItemProperty, QVariant::fromValue(static_cast<void*>(this)));
  link_->action = action;
  // Qt has toggled a checkable action before this signal, so the mark is put back first; a handler
  // that sets Checked then has the last word.
  QObject::connect(action, &QAction::triggered, [this] {
    Push();  // the platform does not toggle a check mark by itself
    Click();
  });
  QObject::connect(action, &QAction::hovered, [this] { Application->SetHint(GetLongHint(Hint)); });
}

// Deletes the children too; each one takes itself out of items_ through Remove, which ends the
// loop. The item leaves its parent before its action is deleted, because Remove still needs the
// action to take it out of the menu or bar.
TMenuItem::~TMenuItem() {
  while (!items_.empty()) delete items_.back();
  if (parent_) parent_->Remove(this);
  delete link_->menu.data();
  delete link_->action.data();
}

TMenuItem* TMenuItem::Items(int i) const { return i >= 0 && i < Count() ? items_[i] : nullptr; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  // Done before the index is limited, since a move within the same parent shortens the list: with
  // 3 items, moving the first to index 3 leaves a count of 2, and the index becomes 2, the end.
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  if (!link_->menu && !link_->bar) return PushChildren();  // makes the sub-menu
  // The one action goes before its follower's: a menu built item by item
  // is not filled again at every item.
  QAction* before = index + 1 < Count() ? items_[index + 1]->link_->action.data() : nullptr;
  if (link_->menu) link_->menu->insertAction(before, item->link_->action);
  if (link_->bar) link_->bar->insertAction(before, item->link_->action);
}

// Unlinks the item without deleting it; one that is not a child here is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  if (link_->menu) link_->menu->removeAction(item->link_->action);
  if (link_->bar) link_->bar->removeAction(item->link_->action);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  Push();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  Push();
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // Checking one radio item unchecks the rest of its group; unchecking it may leave the group with
  // none checked.
  if (checked && radioItem_) UncheckGroup();
  Push();
}

void TMenuItem::SetRadioItem(bool radio) {
  radioItem_ = radio;
  // An item that was already checked when it becomes a radio item must clear its group as well.
  if (checked_ && radioItem_) UncheckGroup();
  Push();
}

// The group is the radio items under the same parent with the same GroupIndex. The field is set
// directly, since SetChecked has nothing more to do for an item being unchecked.
void TMenuItem::UncheckGroup() {
  if (!parent_) return;
  for (TMenuItem* other : parent_->items_)
    if (other != this && other->radioItem_ && other->GroupIndex == GroupIndex && other->checked_) {
      other->checked_ = false;
      other->Push();
    }
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Push();
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  Push();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    // A hidden or disabled item also shuts off everything below it. The search goes depth first,
    // so the first match in menu order wins. Ask with a real shortcut: 0 would match an item that
    // has none.
    if (!item->visible_ || !item->enabled_) continue;
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) Dispatch([this] { OnClick(this); });
}

void PressMenuHelpKey(TMenuItem* item) {
  // An item without a parent, or directly in a menu bar whose root has no menu, has nowhere to be
  // highlighted, so nothing happens.
  QMenu* menu = item->Parent() ? item->Parent()->Link().menu.data() : nullptr;
  if (!menu) return;
  menu->setActiveAction(item->Link().action);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(menu, &key);
}

bool TMenuItem::ShownAsLine() const { return link_->action && link_->action->isSeparator(); }

std::string TMenuItem::ShownText() const { return link_->action ? FromQ(link_->action->text()) : ""; }

std::vector<std::string> TMenuItem::ShownItems() const {
  std::vector<std::string> texts;
  // The sub-menu comes first when the item has both. Hidden items are listed too, as their actions
  // remain in the menu.
  QWidget* shown = link_->menu ? static_cast<QWidget*>(link_->menu.data()) : link_->bar.data();
  if (shown)
    for (const QAction* action : shown->actions()) texts.push_back(FromQ(action->text()));
  return texts;
}

void TMenuItem::Push() {
  QAction* action = link_->action;
  if (!action) return;
  action->setSeparator(IsLine());
  // A line has no text: some styles would print it as a heading.
  QString text = IsLine() ? QString() : Q(caption_);
  // The shortcut is only text after a tab, which Qt shows in a column of its own: "&Save" with
  // Ctrl+S becomes "&Save", a tab and "Ctrl+S". The action gets no Qt shortcut, so the key is left
  // to FindShortCut.
  if (shortCut_ && !IsLine()) text += "\t" + Q(ShortCutToText(shortCut_));
  action->setText(text);
  action->setEnabled(enabled_);
  action->setVisible(visible_);
  // A plain item is checkable only while it is checked; a radio item stays checkable.
  action->setCheckable(checked_ || radioItem_);
  action->setChecked(checked_);
}

void TMenuItem::PushChildren() {
  // A sub-menu is made at the first child, so an item without children stays a plain command. A
  // root shown in a bar needs none.
  if (!link_->menu && !items_.empty() && !link_->bar) {
    link_->menu = NewMenu();
    QObject::connect(link_->menu.data(), &QMenu::aboutToShow, [this] {
      // A root has no parent, so opening a pop-up menu does not count as a click on its root.
      if (parent_) Click();  // a handler on an item that opens a sub-menu
    });
    if (link_->action) link_->action->setMenu(link_->menu);
  }
  if (link_->menu) {
    // The actions were made without a parent, so clearing takes them out without deleting them.
    link_->menu->clear();
    for (TMenuItem* item : items_) link_->menu->addAction(item->link_->action);
  }
  if (link_->bar) {
    link_->bar->clear();
    for (TMenuItem* item : items_) link_->bar->addAction(item->link_->action);
  }
}

void AttachMenuBar(QMenuBar* bar, TMenuItem* root) {
  // From here on Insert and Remove keep the bar up to date. A root filled earlier also has a menu,
  // and both are then kept.
  root->Link().bar = bar;
  bar->clear();
  for (int i = 0; i < root->Count(); ++i) bar->addAction(root->Items(i)->Link().action);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

void TPopupMenu::Popup(int x, int y) {
  // Runs before the count is read, so a handler can fill an empty menu just in time. In a scripted
  // run the handler still runs, but no menu opens.
  if (OnPopup) Dispatch([this] { OnPopup(this); });
  TMenuItem* root = Items();
  if (Application->Scripted || root->Count() == 0) return;
  // The root's own menu, which lives as long as this one. A menu freed as
  // it closes is freed while it still handles the key or click that chose
  // the command, when the command handles events (a dialog): Qt then
  // writes into the freed menu.
  if (QMenu* menu = root->Link().menu) menu->popup(QPoint(x, y));
}

TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption, TNotifyEvent onClick, TShortCut shortCut,
                   const std::string& hint) {
  auto* item = new TMenuItem(owner);
  item->Name = name;
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  item->Hint = hint;
  item->OnClick = std::move(onClick);
  // Added last, so the action already has its text when it enters the menu. Without a parent the
  // item stays loose until it is added somewhere.
  if (parent) parent->Add(item);
  return item;
}

TMenuItem* NewLine(TComponent* owner, TMenuItem* parent) {
  return NewItem(owner, parent, "", "-");
}
