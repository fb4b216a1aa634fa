// The filter dialog of a data grid: conditions on fields of the table
// behind its data source, which Apply makes the table's extra filter (the
// table's own filter stays as it is, on or off). A field holds at most one
// condition; all of them must hold.
//
// A condition's text is one value or several joined by " or " / " and ";
// "null" stands for an empty field and "%" for any run of characters. The
// value matches the field's whole text, its start or any part of it, with
// or without regard to case.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

class TDataSource;

enum TFilterMatch { fmExact, fmStart, fmAnywhere };

struct TFilterCondition {
  std::string Field;
  std::string Text;  // CP1252
  TFilterMatch Match = fmStart;
  bool CaseSensitive = false;
};

class TFilterDialog : public TComponent {
 public:
  explicit TFilterDialog(TComponent* owner = nullptr) : TComponent(owner) {}

  TDataSource* DataSource = nullptr;
  std::string Caption;       // CP1252
  std::string DefaultField;  // the field the dialog offers first
  // How a new condition compares, until the user says otherwise.
  TFilterMatch MatchType = fmStart;
  bool CaseSensitive = false;

  // Sets the field's condition with MatchType and CaseSensitive; an empty
  // text removes it.
  void SetCondition(const std::string& field, const std::string& text);
  void SetCondition(const TFilterCondition& condition);
  // The field's condition text, empty when it has none.
  std::string Condition(const std::string& field) const;
  const std::vector<TFilterCondition>& Conditions() const { return conditions_; }
  int ConditionCount() const { return static_cast<int>(conditions_.size()); }
  // Forgets every condition; the table keeps its filter until Apply.
  void Clear() { conditions_.clear(); }
  // The table's extra filter becomes the conditions; with none it is
  // emptied.
  void Apply();
  // The dialog's window: the user edits the conditions; OK applies them
  // (OK with none says so first) and gives true, Cancel leaves everything
  // as it was and gives false.
  bool Execute();

 private:
  std::vector<TFilterCondition> conditions_;  // in the order set
};
