/*
 * Bookmarks the current row, then on destruction returns to it while the controls are still
 * disabled.
 */
#include "platform/db/kept_place.h"

TKeptPlace::TKeptPlace(TTable* table) : table_(table) {
  if (table_->Active()) place_ = table_->GetBookmark();
  table_->DisableControls();
}

TKeptPlace::~TKeptPlace() {
  if (table_->Active() && table_->State() == dsBrowse && table_->BookmarkValid(place_)) table_->GotoBookmark(place_);
  table_->EnableControls();
}
