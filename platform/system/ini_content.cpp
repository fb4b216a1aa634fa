/*
 * Keeps an INI text as its raw lines and edits those, so comments, blank lines and order survive a
 * change to a key. Parse fills lines_, and Index derives from them the sections with their line
 * ranges. An edit that changes lines_ has to end in Index, which also drops the key maps that
 * Value builds; a section pointer from Find does not outlive it.
 */
#include "platform/system/ini_content.h"

#include <algorithm>

#include "platform/text/cp1252.h"

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Folds as SameNoCase compares, so that Value finds the same keys as KeyLines; the cast keeps
// bytes above 127 from going negative.
std::string FoldedKey(std::string_view key) {
  std::string folded(key);
  for (char& c : folded) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return folded;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Cp1252Lower(static_cast<unsigned char>(x)) ==
                  Cp1252Lower(static_cast<unsigned char>(y));
         });
}

// The name of a "[name]" line, or nullopt for other lines. A header
// without its closing bracket still opens a section, as on Windows.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line[0] != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// Views into the line given to EntryOf, valid only while that line stays unchanged.
struct TEntry {
  std::string_view Key;
  std::string_view Value;
};

std::optional<TEntry> EntryOf(std::string_view line) {
  line = Trim(line);
  const auto equals = line.find('=');
  if (line.empty() || line[0] == ';' || line[0] == '[' || equals == std::string_view::npos)
    return std::nullopt;
  // Splits at the first equals sign: "path = a=b" gives the key path and the value a=b.
  TEntry entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
  if (entry.Key.empty()) return std::nullopt;
  const auto& v = entry.Value;
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    entry.Value = v.substr(1, v.size() - 2);
  return entry;
}

// Line breaks inside a name or value would break the file.
std::string OneLine(std::string_view text) {
  std::string out(text);
  std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

}  // namespace

void TIniContent::Parse(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = end + 1;
  }
  Index();
}

std::string TIniContent::Text() const {
  std::string text;
  // Line ends come back as CR LF, also where the parsed text had plain LF.
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

void TIniContent::Index() {
  keyLines_.clear();
  sections_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = HeaderName(lines_[i]);
    if (!name) continue;
    if (!sections_.empty()) sections_.back().End = i;
    sections_.push_back({std::string(*name), i, lines_.size()});
  }
}

const TIniContent::TSection* TIniContent::Find(std::string_view section) const {
  for (const auto& s : sections_)
    if (SameNoCase(s.Name, Trim(section))) return &s;
  return nullptr;
}

std::vector<std::size_t> TIniContent::KeyLines(const TSection& section,
                                               std::string_view key) const {
  std::vector<std::size_t> found;
  for (std::size_t i = section.Header + 1; i < section.End; ++i) {
    const auto entry = EntryOf(lines_[i]);
    if (entry && SameNoCase(entry->Key, Trim(key))) found.push_back(i);
  }
  return found;
}

bool TIniContent::HasSection(std::string_view section) const { return Find(section); }

std::optional<std::string> TIniContent::Value(std::string_view section,
                                              std::string_view key) const {
  const TSection* s = Find(section);
  if (!s) return std::nullopt;
  // Index empties the maps, and the first lookup that finds its section afterwards fills them for
  // all sections, in the order of sections_.
  if (keyLines_.empty()) {
    keyLines_.resize(sections_.size());
    for (std::size_t n = 0; n < sections_.size(); ++n)
      for (std::size_t i = sections_[n].Header + 1; i < sections_[n].End; ++i)
        if (const auto entry = EntryOf(lines_[i])) keyLines_[n].emplace(FoldedKey(entry->Key), i);
  }
  const auto& keys = keyLines_[static_cast<std::size_t>(s - sections_.data())];
  const auto found = keys.find(FoldedKey(Trim(key)));
  if (found == keys.end()) return std::nullopt;
  return std::string(EntryOf(lines_[found->second])->Value);
}

std::vector<std::string> TIniContent::SectionNames() const {
  std::vector<std::string> names;
  // True only for the first section of a name, so a repeated one is listed once.
  for (const auto& s : sections_)
    if (Find(s.Name) == &s) names.push_back(s.Name);
  return names;
}

std::vector<std::pair<std::string, std::string>> TIniContent::Entries(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const TSection* s = Find(section);
  if (!s) return entries;
  for (std::size_t i = s->Header + 1; i < s->End; ++i)
    if (const auto entry = EntryOf(lines_[i]))
      entries.emplace_back(std::string(entry->Key), std::string(entry->Value));
  return entries;
}

bool TIniContent::Set(std::string_view section, std::string_view key, std::string_view value) {
  // EntryOf skips lines without a key, so such an entry could never be read back.
  if (Trim(key).empty()) return false;
  const std::string line = OneLine(Trim(key)) + "=" + OneLine(value);
  const TSection* s = Find(section);
  if (!s) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + OneLine(Trim(section)) + "]");
    lines_.push_back(line);
  } else if (const auto found = KeyLines(*s, key); !found.empty()) {
    // An unchanged line gives false, so the result tells whether the text changed.
    if (lines_[found[0]] == line) return false;
    lines_[found[0]] = line;
  } else {
    // Steps back over blank lines at the section's end: with the header on 2, keys on 3 and 4, a
    // blank on 5 and End 6, the new key goes in at 5.
    std::size_t at = s->End;
    while (at > s->Header + 1 && Trim(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  }
  Index();
  return true;
}

bool TIniContent::EraseSection(std::string_view section) {
  bool erased = false;
  // Takes out every section of that name, from the back, as an erase shifts the line numbers of
  // the sections after it but not those before.
  for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
    if (!SameNoCase(s->Name, Trim(section))) continue;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s->Header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(s->End));
    erased = true;
  }
  if (erased) Index();
  return erased;
}

bool TIniContent::DeleteKey(std::string_view section, std::string_view key) {
  const TSection* s = Find(section);
  if (!s) return false;
  const auto found = KeyLines(*s, key);
  // Later lines go first, so the numbers still to be used hold. Repeats of the key go too, or the
  // next one would take the place of the deleted value.
  for (auto i = found.rbegin(); i != found.rend(); ++i)
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
  if (!found.empty()) Index();
  return !found.empty();
}
