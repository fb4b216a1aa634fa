// A table's current row kept across work that closes and reopens it,
// filters or sorts it again: its controls hear nothing meanwhile, and at
// the end the table stands on that row again when it still shows it, so a
// grid keeps the row where it showed it.
#pragma once

#include "platform/db/table.h"

class TKeptPlace {
 public:
  explicit TKeptPlace(TTable* table);
  ~TKeptPlace();
  TKeptPlace(const TKeptPlace&) = delete;
  TKeptPlace& operator=(const TKeptPlace&) = delete;

 private:
  TTable* table_;
  TBookmark place_;
};
