/*
 * Writes a table's index definitions as text lines and reads them back. EncodeIndexFile puts the
 * signature line first, and DecodeIndexFile uses it to tell a foreign file, answered with false,
 * from a damaged one, answered with an exception. Both share the option letters, so a new option
 * needs a letter in OptionLetters and in ParseOptions.
 */
#include "platform/db/mdx_file.h"

#include <vector>

#include "platform/db/db_errors.h"

namespace {

constexpr std::string_view kMagic = "MIRTAL INDEX 1";

std::string OptionLetters(TIndexOptions options) {
  std::string letters;
  if (options & ixDescending) letters += 'D';
  if (options & ixCaseInsensitive) letters += 'I';
  if (options & ixExpression) letters += 'X';
  return letters;
}

bool ParseOptions(std::string_view letters, TIndexOptions& options) {
  options = 0;
  for (const char c : letters) {
    if (c == 'D') options |= ixDescending;
    else if (c == 'I') options |= ixCaseInsensitive;
    else if (c == 'X') options |= ixExpression;
    else return false;
  }
  return true;
}

// Keeps empty parts, so a tag without options still splits into three: "T", TAB, "A", TAB gives
// "T", "A" and "". The parts are views into text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

bool Printable(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return !text.empty();
}

}  // namespace

std::string EncodeIndexFile(const TIndexDefs& defs) {
  std::string out(kMagic);
  out += '\n';
  for (const TIndexDef& def : defs.List()) {
    out += def.Name + '\t' + (def.Options & ixExpression ? def.Expression : def.Fields) + '\t' +
           OptionLetters(def.Options) + '\n';
  }
  return out;
}

bool DecodeIndexFile(std::string_view text, std::string_view fileName, TIndexDefs& defs) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || lines[0] != kMagic) return false;
  // Cleared only once the signature matches, so a foreign file leaves defs as it was.
  defs.Clear();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The newline after the last tag produces an empty last part.
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> parts = Split(lines[i], '\t');
    TIndexOptions options = 0;
    // A repeated tag name counts as damage too. Tags read before the bad line stay in defs when
    // this raises.
    if (parts.size() != 3 || !Printable(parts[0]) || !Printable(parts[1]) || !ParseOptions(parts[2], options) ||
        defs.IndexOf(parts[0]) >= 0)
      DatabaseError(DbText("El archivo de índices '") + Utf8ToCp1252(fileName) + DbText("' está dañado (línea ") +
                    std::to_string(i + 1) + ")");
    defs.Add(parts[0], parts[1], options);
  }
  return true;
}
