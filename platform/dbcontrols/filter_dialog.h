// The filter dialog of a data grid: conditions on fields of the table
// behind its data source, which Apply makes the table's filter. A field
// holds at most one condition: its rows must equal the condition's text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

class TDataSource;

class TFilterDialog : public TComponent {
 public:
  explicit TFilterDialog(TComponent* owner = nullptr) : TComponent(owner) {}

  TDataSource* DataSource = nullptr;
  std::string Caption;
  std::string DefaultField;  // the field the dialog offers first

  // Sets the field's condition; an empty text removes it.
  void SetCondition(const std::string& field, const std::string& text);
  // The field's condition text, empty when it has none.
  std::string Condition(const std::string& field) const;
  int ConditionCount() const { return static_cast<int>(conditions_.size()); }
  // Forgets every condition; the table keeps its filter until Apply.
  void Clear() { conditions_.clear(); }
  // The table's filter becomes the conditions, all of which must hold, and
  // is switched on; with no condition it is emptied and switched off.
  void Apply();

 private:
  std::vector<std::pair<std::string, std::string>> conditions_;  // in the order set
};
