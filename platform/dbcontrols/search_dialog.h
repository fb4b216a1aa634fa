// A dialog that finds a row of a table: the user picks one of the search
// fields, types the start of a value and chooses among the rows of the
// shadow table (a second cursor on the same rows, so the table itself does
// not move while the user looks), listed in that field's order. OK moves
// the data set of DataSource to the chosen row; with no row starting with
// the typed text it says there is no match. Its labels and message are the
// localised data-control texts.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

class TDataSource;
class TTable;

class TSearchDialog : public TComponent {
 public:
  explicit TSearchDialog(TComponent* owner) : TComponent(owner) {}
  std::string Caption;  // CP1252
  TTable* ShadowTable = nullptr;
  TDataSource* DataSource = nullptr;
  // The fields offered, the first chosen at start.
  std::vector<std::string> SearchFields;
  // Fields ("A;B") that pick out one row in both tables; the first search
  // field when empty.
  std::string KeyFields;
  // The dialog grows with its rows up to this height in pixels.
  int MaxHeight = 400;
  // True when the user chose a row and the table moved to it.
  bool Execute();
};
