// Reading and writing the columns of the data tables as the copies between
// the tables and the model need them.
#pragma once

#include <functional>
#include <string>

#include "platform/db/table.h"

std::string ColumnText(TDataSet* table, const char* field);
int Number(TDataSet* table, const char* field);
void Put(TDataSet* table, const char* field, const std::string& text);
void PutNumber(TDataSet* table, const char* field, int value);
// "%d", or empty for 0.
void PutNonZero(TDataSet* table, const char* field, int value);

// The value of the digits a text begins with (blanks before them
// skipped); 0 when there are none. Never overflows.
int LeadingNumber(const std::string& text);
// The field's text, which may fill its width without a terminator.
std::string FieldString(const char* field, int width);
// Copies text into a fixed field of size bytes, cut and terminated.
void StoreText(char* field, int size, const std::string& text);

// Calls visit on every row in the order current on entry, the table
// standing on the row; rows visited by bookmark, so a visit may change the
// fields the order depends on.
void VisitRows(TDataSet* table, const std::function<void()>& visit);

// Rows written or read while the controls of the table stay quiet, and
// the position kept when it still exists.
class TQuietWalk {
 public:
  explicit TQuietWalk(TDataSet* table);
  ~TQuietWalk();
  TQuietWalk(const TQuietWalk&) = delete;
  TQuietWalk& operator=(const TQuietWalk&) = delete;

 private:
  TDataSet* table_;
  TBookmark bookmark_;
};

// A table rewritten from the model: closed, emptied and reopened with its
// controls quiet and TDataMod.Filling set; afterwards on its first row. A
// rewrite left by an exception cancels its unposted row and marks the
// tables as no longer holding the model (TablesInStep).
class TRewrite {
 public:
  explicit TRewrite(TDataSet* table);
  ~TRewrite();
  TRewrite(const TRewrite&) = delete;
  TRewrite& operator=(const TRewrite&) = delete;

 private:
  TDataSet* table_;
  int exceptions_;
};

// TDataMod.Filling set for a write of the data window's own; cleared on
// every way out.
class TFillingScope {
 public:
  TFillingScope();
  ~TFillingScope();
  TFillingScope(const TFillingScope&) = delete;
  TFillingScope& operator=(const TFillingScope&) = delete;
};
