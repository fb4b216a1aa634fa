#include "platform/dbcontrols/filter_dialog.h"

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/text/cp1252.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Cp1252Upper(static_cast<unsigned char>(x)) == Cp1252Upper(static_cast<unsigned char>(y));
         });
}

// A quote inside the text is doubled, as the filter dialect reads it.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += c;
  }
  return quoted + "'";
}

}  // namespace

void TFilterDialog::SetCondition(const std::string& field, const std::string& text) {
  auto found = std::find_if(conditions_.begin(), conditions_.end(),
                            [&](const auto& c) { return SameName(c.first, field); });
  if (text.empty()) {
    if (found != conditions_.end()) conditions_.erase(found);
  } else if (found != conditions_.end()) {
    found->second = text;
  } else {
    conditions_.emplace_back(field, text);
  }
}

std::string TFilterDialog::Condition(const std::string& field) const {
  for (const auto& [name, text] : conditions_)
    if (SameName(name, field)) return text;
  return "";
}

void TFilterDialog::Apply() {
  TDataSet* table = DataSource ? DataSource->DataSet() : nullptr;
  if (!table) return;
  std::string filter;
  for (const auto& [field, text] : conditions_)
    filter += (filter.empty() ? "" : " AND ") + ("(" + field + " = " + Quoted(text) + ")");
  table->SetFilter(filter);
  table->SetFiltered(!filter.empty());
}
