/*
 * Turns the values chosen or typed in the data window into filter expressions, as plain text; no
 * table is touched here. Each value goes through QuotedValue before it is joined to a field name.
 * An empty table or an invalid connection number gives a term meant to match no line, whereas the
 * filter bar simply leaves out boxes that do not count. Connection filters also read the model,
 * because the connection's kind decides which field is compared.
 */
#include "dataentry/filter_terms.h"

#include <cstdio>

#include "dataentry/table_fields.h"
#include "kernel/model.h"

namespace {

// Appended to a field name, as in PROF='####'.
constexpr const char* NoLine = "='####'";

bool Counts(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// Does not check n; both callers have already limited it to 1..999.
bool FlexibleConnection(int n) { return Connections && Connections[n].Kind != 0; }

}  // namespace

// The value D'Or becomes D''Or.
std::string QuotedValue(const std::string& value) {
  std::string quoted;
  for (char c : value) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted;
}

std::string LevelCourseFilter(const std::string& level, const std::string& course) {
  return "NIVEL='" + QuotedValue(level) + "' AND CURSO='" + QuotedValue(course) + "'";
}

std::string TeacherFilter(const std::string& abbrev, bool tableEmpty) {
  return tableEmpty ? std::string("PROF") + NoLine : "PROF='" + QuotedValue(abbrev) + "'";
}

std::string GroupFilter(const std::string& abbrev, bool tableEmpty) {
  return tableEmpty ? std::string("GRUP") + NoLine : "GRUP='" + QuotedValue(abbrev) + "'";
}

std::string RoomFilter(const std::string& abbrev, bool tableEmpty, const char* emptyField) {
  if (tableEmpty) return std::string(emptyField) + NoLine;
  if (abbrev == "*") return "AULAN='29998'";
  const std::string r = QuotedValue(abbrev);
  std::string filter;
  // One alternative for each room field: alternative k wants the room in AULAk and the other four
  // empty. A line that has the room together with a second one therefore matches none of them.
  for (int k = 0; k < 5; ++k) {
    filter += "(";
    for (int f = 0; f < 5; ++f) {
      if (f > 0) filter += f == 2 || f == 4 ? "  AND " : " AND ";
      filter += "(AULA" + std::to_string(f) + "='" + (f == k ? r : "") + "')";
    }
    filter += k < 4 ? ") OR " : ")";
  }
  return filter;
}

std::string ConnectionFilter(const std::string& abrev) {
  const int n = LeadingNumber(abrev);
  if (n < 1 || n > 999) return std::string("NCON") + NoLine;
  // The number only picks the field; the comparison uses the text as given, so its leading zeros
  // matter.
  return (FlexibleConnection(n) ? "NCONFLEX='" : "NCON='") + QuotedValue(abrev) + "'";
}

std::string FilterBarExpression(const std::string& subject, const std::string& teacher, const std::string& group,
                                const std::string& room, const std::string& connection) {
  std::string e;
  auto term = [&](const std::string& field, const std::string& value) {
    // Joins only from the second term on: subject MAT and group 1A give ASIG='MAT' AND GRUP='1A'.
    if (!e.empty()) e += " AND ";
    e += field + "='" + QuotedValue(value) + "'";
  };
  const std::pair<const char*, const std::string*> boxes[] = {
      {"ASIG", &subject}, {"PROF", &teacher}, {"GRUP", &group}, {"AULA0", &room}};
  for (const auto& [field, value] : boxes)
    if (Counts(*value)) term(field, *value);
  if (Counts(connection)) {
    const int n = LeadingNumber(connection);
    // A number out of range adds no term, so the other boxes still filter.
    if (n > 0 && n < 1000) term(FlexibleConnection(n) ? "NCONFLEX" : "NCON", connection);
  }
  return e;
}

bool ConnectionExists(int connection) {
  // A slot within the table is not enough; the connection must also have members.
  return Connections && connection >= 0 && connection < ConnectionTableSize && MembersOf(Connections[connection]);
}

std::string ConnectionText(int connection) {
  char text[16];
  // Pads to at least three digits: 7 gives 007, and 1234 stays whole.
  std::snprintf(text, sizeof text, "%03d", connection);
  return text;
}
