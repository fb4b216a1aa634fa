#include "platform/dbcontrols/filter_dialog.h"

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/text/cp1252.h"

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return text;
}

bool SameName(const std::string& a, const std::string& b) { return a.size() == b.size() && Upper(a) == Upper(b); }

// A quote inside the text is doubled, as the filter dialect reads it.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += c;
  }
  return quoted + "'";
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One value against the field.
std::string ValueExpression(const TFilterCondition& c, const std::string& value) {
  if (SameName(value, "null")) return "(" + c.Field + " = NULL)";
  std::string pattern = value;
  if (c.Match != fmExact) pattern += "%";
  if (c.Match == fmAnywhere) pattern = "%" + pattern;
  if (c.CaseSensitive) return "(" + c.Field + " LIKE " + Quoted(pattern) + ")";
  return "(UPPER(" + c.Field + ") LIKE " + Quoted(Upper(pattern)) + ")";
}

// The values of the text joined by the words " or " and " and " between
// them, as the dialect joins them (AND binds tighter); empty values drop
// out with the word before them.
std::string ConditionExpression(const TFilterCondition& c) {
  const std::string upper = Upper(c.Text);
  std::string expression, joiner;
  for (std::size_t start = 0; start <= c.Text.size();) {
    const std::size_t orAt = upper.find(" OR ", start), andAt = upper.find(" AND ", start);
    const std::size_t end = std::min({orAt, andAt, c.Text.size()});
    const std::string value = Trimmed(c.Text.substr(start, end - start));
    if (!value.empty()) expression += (expression.empty() ? "" : joiner) + ValueExpression(c, value);
    joiner = end == orAt ? " OR " : " AND ";
    start = end + joiner.size();
  }
  return expression;
}

}  // namespace

void TFilterDialog::SetCondition(const std::string& field, const std::string& text) {
  SetCondition(TFilterCondition{field, text, MatchType, CaseSensitive});
}

void TFilterDialog::SetCondition(const TFilterCondition& condition) {
  auto found = std::find_if(conditions_.begin(), conditions_.end(),
                            [&](const TFilterCondition& c) { return SameName(c.Field, condition.Field); });
  if (Trimmed(condition.Text).empty()) {
    if (found != conditions_.end()) conditions_.erase(found);
  } else if (found != conditions_.end()) {
    *found = condition;
  } else {
    conditions_.push_back(condition);
  }
}

std::string TFilterDialog::Condition(const std::string& field) const {
  for (const TFilterCondition& c : conditions_)
    if (SameName(c.Field, field)) return c.Text;
  return "";
}

void TFilterDialog::Apply() {
  TDataSet* table = DataSource ? DataSource->DataSet() : nullptr;
  if (!table) return;
  std::string filter;
  for (const TFilterCondition& c : conditions_) {
    const std::string e = ConditionExpression(c);
    if (!e.empty()) filter += (filter.empty() ? "(" : " AND (") + e + ")";
  }
  table->SetExtraFilter(filter);
}
