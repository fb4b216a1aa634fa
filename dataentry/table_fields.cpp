/*
 * Reads and writes single columns by field name, and wraps longer work on a table in objects whose
 * destructors put it back in order. A copy into a table holds a TRewrite while it appends and
 * posts rows through the Put functions; a copy out of one walks the rows under a TQuietWalk.
 * TRewrite and TFillingScope share DataMod->Filling and clear it to 0 instead of restoring its
 * earlier value, so they must not be nested.
 */
#include "dataentry/table_fields.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "storage/data_entry_state.h"
#include "storage/data_module.h"

std::string ColumnText(TDataSet* table, const char* field) { return table->FieldByName(field)->AsString(); }

int Number(TDataSet* table, const char* field) { return table->FieldByName(field)->AsInteger(); }

void Put(TDataSet* table, const char* field, const std::string& text) {
  table->FieldByName(field)->SetAsString(text);
}

void PutNumber(TDataSet* table, const char* field, int value) {
  table->FieldByName(field)->SetAsInteger(value);
}

void PutNonZero(TDataSet* table, const char* field, int value) {
  Put(table, field, value ? std::to_string(value) : "");
}

int LeadingNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Nine digits always fit an int, a tenth might not, so reading stops there: "123456789012"
    // gives 123456789.
    if (value > 99999999) return value;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string FieldString(const char* field, int width) {
  return std::string(field, strnlen(field, width));
}

void StoreText(char* field, int size, const std::string& text) {
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), n);
}

TQuietWalk::TQuietWalk(TDataSet* table) : table_(table), bookmark_(table->GetBookmark()) {
  table_->DisableControls();
}

TQuietWalk::~TQuietWalk() {
  if (table_->Active() && table_->BookmarkValid(bookmark_)) table_->GotoBookmark(bookmark_);
  table_->FreeBookmark(bookmark_);
  table_->EnableControls();
}

TRewrite::TRewrite(TDataSet* table) : table_(table), exceptions_(std::uncaught_exceptions()) {
  table_->Close();
  DataMod->EmptyTable(table_);
  table_->Open();
  table_->DisableControls();
  DataMod->Filling = 1;
}

TRewrite::~TRewrite() {
  DataMod->Filling = 0;
  // Comparing with the count taken at the start tells an exception that left this rewrite from one
  // already under way when it began.
  if (std::uncaught_exceptions() > exceptions_) {
    TablesInStep = 0;
    try {
      table_->Cancel();
    } catch (...) {  // the first error is the one reported
    }
  } else {
    table_->First();
  }
  table_->EnableControls();
}

void VisitRows(TDataSet* table, const std::function<void()>& visit) {
  std::vector<TBookmark> rows;
  for (table->First(); !table->Eof(); table->Next()) rows.push_back(table->GetBookmark());
  for (TBookmark& row : rows) {
    if (table->BookmarkValid(row)) {
      table->GotoBookmark(row);
      visit();
    }
    table->FreeBookmark(row);
  }
}

TFillingScope::TFillingScope() { DataMod->Filling = 1; }
TFillingScope::~TFillingScope() { DataMod->Filling = 0; }
