/*
 * Turns an item's expression into the text it prints. EvaluateExpression cuts the expression at
 * each "+" outside quotes and hands the trimmed terms to Operand, which reads a term as a literal,
 * the clock or a table field. The results are joined in order as text, so numbers are not added
 * up.
 */
#include "platform/reports/report_expression.h"

#include <cctype>
#include <cstdio>

#include "platform/core/clock.h"
#include "platform/db/table.h"

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// b must be given in capitals, since a alone is converted.
bool SameText(const std::string& a, const char* b) {
  std::string upper;
  for (char c : a) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == b;
}

std::string FieldText(TTable* table, const std::string& field) {
  if (!table || !table->Active()) return "";
  const TField* f = table->FindField(field);
  return f ? f->AsString() : "";
}

// The order of the tests decides the meaning: 'DATE' in quotes is the word, a bare DATE is the
// clock, and [DATE] is a field, as the brackets come off after the clock words are tested.
std::string Operand(const std::string& term, TTable* dataSet, const TComponent* owner) {
  if (term.size() >= 2 && (term.front() == '\'' || term.front() == '"') && term.back() == term.front())
    return term.substr(1, term.size() - 2);
  if (SameText(term, "DATE")) return ReportDate();
  if (SameText(term, "TIME")) return ReportTime();
  std::string name = term;
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  const auto dot = name.find('.');
  if (dot != std::string::npos && owner) {
    auto* table = dynamic_cast<TTable*>(owner->FindComponent(name.substr(0, dot)));
    return FieldText(table, name.substr(dot + 1));
  }
  return FieldText(dataSet, name);
}

}  // namespace

std::string EvaluateExpression(const std::string& expression, TTable* dataSet, const TComponent* owner) {
  std::string result, term;
  char quote = 0;
  for (char c : expression) {
    if (quote) {
      // The quotes stay in the term, so that Trim keeps the blanks inside them and Operand can
      // tell a literal: 'No. ' + Code gives "No. " and then the field Code.
      term += c;
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
      term += c;
    } else if (c == '+') {
      result += Operand(Trim(term), dataSet, owner);
      term.clear();
    } else {
      term += c;
    }
  }
  return result + Operand(Trim(term), dataSet, owner);
}

std::string ReportDate() {
  const TClockTime now = ClockNow();
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.Day, now.Month, now.Year);
  return text;
}

std::string ReportTime() {
  const TClockTime now = ClockNow();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.Hour, now.Minute, now.Second);
  return text;
}
