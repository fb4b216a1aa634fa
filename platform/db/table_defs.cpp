/*
 * Keeps the lists of field and index definitions and the name handling they share. Names are
 * compared without regard to ASCII case and searched from the front, so the first of two equal
 * names wins. To match an index to a list of fields, both are broken into names and the leading
 * ones compared, whether the key was given as fields or as an expression.
 */
#include "platform/db/table_defs.h"

namespace {

// Removes blanks only, so tabs stay. The result is a view into the caller's text and lives no
// longer than that text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool StartsWithFields(const std::vector<std::string>& key, const std::vector<std::string>& wanted) {
  // An empty request matches nothing, so a blank field list never picks an index. The key N;ABREV
  // matches N but not ABREV alone.
  if (wanted.empty() || wanted.size() > key.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (!SameName(key[i], wanted[i])) return false;
  return true;
}

}  // namespace

// Names are ASCII; folded by hand, as the C library's toupper costs a
// call a letter and every field read looks its name up.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && upper(a[i]) != upper(b[i])) return false;
  return true;
}

std::vector<std::string> SplitFieldNames(std::string_view text, char separator) {
  std::vector<std::string> names;
  // Empty pieces are dropped: "A; ;B" gives A and B. The last name has no separator after it, so
  // the loop ends there.
  while (!Trimmed(text).empty()) {
    const auto end = text.find(separator);
    const std::string_view name = Trimmed(text.substr(0, end));
    if (!name.empty()) names.emplace_back(name);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return names;
}

void TFieldDefs::Add(std::string_view name, TFieldType type, int size, int precision) {
  items_.push_back({std::string(name), type, size, precision});
}

int TFieldDefs::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (SameName(items_[i].Name, name)) return static_cast<int>(i);
  return -1;
}

const TFieldDef* TFieldDefs::Find(std::string_view name) const {
  const int i = IndexOf(name);
  // Points into the list itself, so a later Add or Clear can leave the pointer dangling.
  return i < 0 ? nullptr : &items_[i];
}

std::vector<std::string> TIndexDef::KeyFields() const {
  // Splits at plus signs only; anything else in a piece, such as a function call, stays part of
  // the name.
  if (Options & ixExpression) return SplitFieldNames(Expression, '+');
  return SplitFieldNames(Fields);
}

void TIndexDefs::Add(std::string_view name, std::string_view fieldsOrExpression, TIndexOptions options) {
  TIndexDef def;
  def.Name = name;
  def.Options = options;
  (options & ixExpression ? def.Expression : def.Fields) = fieldsOrExpression;
  items_.push_back(std::move(def));
}

int TIndexDefs::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (SameName(items_[i].Name, name)) return static_cast<int>(i);
  return -1;
}

const TIndexDef* TIndexDefs::Find(std::string_view name) const {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : &items_[i];
}

const TIndexDef* TIndexDefs::GetIndexForFields(std::string_view fields) const {
  const std::vector<std::string> wanted = SplitFieldNames(fields);
  // The first pass looks at plain tags and the second at expressions, so a plain tag wins even
  // when it was added later.
  for (const bool expression : {false, true})
    for (const TIndexDef& def : items_)
      if (bool(def.Options & ixExpression) == expression && StartsWithFields(def.KeyFields(), wanted))
        return &def;
  return nullptr;
}
