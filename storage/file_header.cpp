/*
 * Parses and formats the text header that opens a file. ReadFileHeader loads the first bytes into
 * memory and ParseFileHeader walks them with one position, which each item reader moves forward.
 * The position reached then tells where the file must be placed for the body. The parser reports
 * failure as npos, which the reader turns into Incompatible.
 */
#include "storage/file_header.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/text/numbers.h"
#include "storage/file_io.h"

namespace {

// A header is a few hundred bytes; white space beyond this is not one.
constexpr std::size_t HeaderLimit = 4096;
constexpr std::size_t SignatureLimit = 64;

// The cast is needed because isspace is undefined for negative values, which bytes above 127 are
// where char is signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

std::string_view NextItem(std::string_view text, std::size_t& pos) {
  SkipBlanks(text, pos);
  const std::size_t start = pos;
  while (pos < text.size() && !IsBlank(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// An optional sign and digits, as a scanf integer reads them.
bool NextInt(std::string_view text, std::size_t& pos, int& value) {
  SkipBlanks(text, pos);
  std::size_t end = pos;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t digits = end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // Equal positions mean no digit followed, as with a lone sign. Reading stops at the first
  // non-digit: "12abc" gives 12 and leaves pos at the "a".
  if (end == digits || !ParseInt(text.substr(pos, end - pos), value)) return false;
  pos = end;
  return true;
}

bool IsReadableVersion(char v) { return (v >= '2' && v <= '9') || (v >= 'A' && v <= 'M'); }

bool AcceptSignature(std::string_view item, TFileHeader& header) {
  // Nine characters are the least, as item[8] is the version: in "MIRTAL-VM.00E" it is M. What
  // follows it is not checked.
  if (item.size() < 9 || item.size() > SignatureLimit) return false;
  for (int i = 0; i < 8; ++i)
    if (std::toupper(static_cast<unsigned char>(item[i])) != FileSignature[i]) return false;
  header.Signature = std::string(item);
  header.Version = static_cast<char>(std::toupper(static_cast<unsigned char>(item[8])));
  return IsReadableVersion(header.Version);
}

}  // namespace

// On "MIRTAL-VM.00E 5 12 " with a count of 2 the result is 18, the position of the last blank. On
// failure the header may be partly filled.
std::size_t ParseFileHeader(std::string_view text, int count, TFileHeader& header) {
  std::size_t pos = 0;
  if (count < 0 || count > MaxHeaderValues || !AcceptSignature(NextItem(text, pos), header))
    return std::string_view::npos;
  for (int i = 0; i < count; ++i)
    if (!NextInt(text, pos, header.Values[i])) return std::string_view::npos;
  // An item cut by the end of the text may go on in the file.
  if (pos >= text.size()) return std::string_view::npos;
  return pos;
}

TFileFailure ReadFileHeader(TFileReader& file, int count, TFileHeader& header) {
  std::string text(static_cast<std::size_t>(std::min<long long>(file.Size(), HeaderLimit)), '\0');
  if (!file.Seek(0) || !file.Read(text.data(), text.size())) return TFileFailure::Incompatible;
  const std::size_t used = ParseFileHeader(text, count, header);
  // Skips the one separator after the last item, so with 18 bytes used the body starts at 19.
  if (used == std::string_view::npos || !file.Seek(static_cast<long long>(used)) || !file.Skip(1))
    return TFileFailure::Incompatible;
  return TFileFailure::None;
}

std::string FormatFileHeader(const int* values, int count) {
  std::string text = std::string(FileSignature) + " ";
  for (int i = 0; i < count; ++i) text += std::to_string(values[i]) + " ";
  return text;
}
