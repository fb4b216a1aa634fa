// A row of buttons that moves through the data set of its data source
// (also ten rows at a time, to a saved bookmark and through a search
// dialog), inserts, deletes, edits, posts, cancels and refreshes rows.
// Buttons are enabled as the position and the state allow (delete also
// while a new record is inserted: it drops that record; insert also while
// a record is edited: it posts it first); the moving buttons repeat while
// held down. A new record nothing was typed into goes when a button moves
// on from it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/db/table.h"
#include "platform/dbcontrols/field_link.h"
#include "platform/forms/std_controls.h"

class TSearchDialog;
class TTimer;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel,
                    nbRefresh, nbPriorPage, nbNextPage, nbSaveBookmark, nbRestoreBookmark, nbSearch,
                    nbCount };
using TNavButtonSet = unsigned;
constexpr TNavButtonSet NavButton(TNavigateBtn b) { return 1u << b; }
constexpr TNavButtonSet NavMoveButtons =
    NavButton(nbFirst) | NavButton(nbPrior) | NavButton(nbNext) | NavButton(nbLast);
constexpr TNavButtonSet NavAllButtons = (1u << nbCount) - 1;

class TDBNavigator : public TPanel {
 public:
  explicit TDBNavigator(TComponent* owner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TNavButtonSet VisibleButtons() const { return visible_; }
  void SetVisibleButtons(TNavButtonSet buttons);
  // Delete asks the user first.
  bool ConfirmDelete = true;
  // The button's control (null when not visible).
  TSpeedButton* Button(TNavigateBtn b) const { return buttons_[b]; }
  // As a user's click on the button; nothing when it is disabled.
  void BtnClick(TNavigateBtn b);
  // The button's hint in place of the standard one (CP1252).
  void SetButtonHint(TNavigateBtn b, const std::string& hint);
  // The search button opens it.
  TSearchDialog* SearchDialog = nullptr;
  // Held down, a moving button acts again after RepeatDelay and then every
  // RepeatInterval milliseconds.
  int RepeatDelay = 500;
  int RepeatInterval = 100;
  // Runs after a button's own action.
  std::function<void(TComponent* Sender, TNavigateBtn Button)> OnNavClick;
  // Gives a button a name of the form's own, so that the language file and
  // the form's code reach it; the form owns a named button.
  void SetButtonName(TNavigateBtn b, const std::string& name);

 protected:
  void Resized() override;

 private:
  TFieldDataLink link_;
  TNavButtonSet visible_ = NavAllButtons;
  std::array<TSpeedButton*, nbCount> buttons_{};
  std::array<std::string, nbCount> hints_{};
  TBookmark bookmark_;
  TTimer* repeat_ = nullptr;
  TNavigateBtn repeating_ = nbCount;
  void StartRepeat(TNavigateBtn b);
  void RepeatTick();
  std::array<std::string, nbCount> names_{};
  std::string ButtonName(TNavigateBtn b) const;
  TSpeedButton* MakeButton(TNavigateBtn b);
  void PlaceButtons();
  void UpdateButtons();
  bool Allowed(TNavigateBtn b) const;
  bool MoveOnFromUntouched(TNavigateBtn b);
  void Act(TNavigateBtn b);
};
