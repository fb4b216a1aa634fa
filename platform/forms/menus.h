// Main menus, pop-up menus and their items. Items are components of the
// form that creates them (so translation finds them by name) and children
// of their parent item. A checked item is not toggled by a click: its
// handler sets Checked, as on the platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/types.h"

struct TMenuLink;
class TMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);  // "-" makes a separator
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radio);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int GroupIndex = 0;
  std::string Hint;
  int HelpContext = 0;
  TNotifyEvent OnClick;

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const;
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  bool IsLine() const { return caption_ == "-"; }
  // The item of this shortcut among the enabled, visible items below.
  TMenuItem* FindShortCut(TShortCut shortCut);
  // As a user's choice: OnClick through the library's dispatch.
  void Click();

  // Test seams: what the platform shows for the item.
  bool ShownAsLine() const;
  std::string ShownText() const;
  // The texts of the items in its sub-menu or bar, in their order there.
  std::vector<std::string> ShownItems() const;

  TMenuLink& Link() const { return *link_; }

 private:
  std::unique_ptr<TMenuLink> link_;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::string caption_;
  TShortCut shortCut_ = 0;
  bool checked_ = false;
  bool radioItem_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  void Push();
  void PushChildren();
  void UncheckGroup();
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner);
  // Items holds the top-level items (a root item that is never shown).
  TMenuItem* Items() const { return items_; }

 private:
  TMenuItem* items_;
};

class TMainMenu : public TMenu {
 public:
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
 public:
  using TMenu::TMenu;
  // Runs OnPopup, then shows the menu at the screen point.
  void Popup(int x, int y);
  TNotifyEvent OnPopup;
  // The control that was right-clicked last.
  TComponent* PopupComponent = nullptr;
};

// Builds an item: the common case of a form's menu in one line.
TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption, TNotifyEvent onClick = {},
                   TShortCut shortCut = 0, const std::string& hint = "");
TMenuItem* NewLine(TComponent* owner, TMenuItem* parent);
// "Ctrl+X" style text of a shortcut.
std::string ShortCutToText(TShortCut shortCut);
