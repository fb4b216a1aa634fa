/*
 * Converts text between CP1252 and UTF-8 one code point at a time, and changes case by CP1252's
 * rules. DecodeUtf8 and AppendUtf8 do the UTF-8 side, the table and its reverse search the CP1252
 * side, and the string functions loop over them. Characters that cannot be converted become '?',
 * while UnicodeLower leaves those outside CP1252 as they are.
 */
#include "platform/text/cp1252.h"

namespace {

// Bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte opens and the smallest code point it
// may encode (to refuse overlong forms); 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead, char32_t& minimum) {
  // The comma expression sets minimum, then returns the length after it.
  if (lead < 0x80) return minimum = 0, 1;
  if ((lead & 0xE0) == 0xC0) return minimum = 0x80, 2;
  if ((lead & 0xF0) == 0xE0) return minimum = 0x800, 3;
  if ((lead & 0xF8) == 0xF0) return minimum = 0x10000, 4;
  return 0;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighControls[byte - 0x80];
  return byte;
}

int UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (HighControls[i] == cp) return 0x80 + i;
  // No byte stands for this character; the int result leaves -1 free to say so.
  return -1;
}

bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp) {
  if (pos >= text.size()) return false;
  // On failure pos stays just one byte further, so callers' loops advance and try again at the
  // next byte; cp is then untouched.
  const std::size_t start = pos++;
  const auto lead = static_cast<unsigned char>(text[start]);
  char32_t minimum = 0;
  const int length = SequenceLength(lead, minimum);
  if (length == 0 || start + length > text.size()) return false;
  // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC gives 2, then 0x82, then
  // 0x20AC, the euro sign.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[start + i]);
    if (!IsContinuation(b)) return false;
    value = (value << 6) | (b & 0x3F);
  }
  // Overlong forms, values past the Unicode range and surrogates are refused even when the bytes
  // are well formed.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  pos = start + length;
  cp = value;
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'?';
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char c : cp1252) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    const int byte = DecodeUtf8(utf8, pos, cp) ? UnicodeToCp1252(cp) : -1;
    // A character without a CP1252 byte gives one '?', and so does each byte at which decoding
    // fails.
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(text, pos, cp)) return false;
  }
  return true;
}

std::string SourceText(std::string_view text) {
  // Plain ASCII passes the test too and comes out unchanged.
  return IsValidUtf8(text) ? Utf8ToCp1252(text) : std::string(text);
}

std::string SourceText(const char* text) {
  return text ? SourceText(std::string_view(text)) : std::string();
}

unsigned char Cp1252Lower(unsigned char byte) {
  // 0xD7 and 0xF7, the multiplication and division signs, lie among the letters but have no case.
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
    return byte + 0x20;
  if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return byte + 0x10;
  // This pair is not at the fixed distance of the others: 0x9F is capital Y with diaeresis, 0xFF
  // the small one.
  if (byte == 0x9F) return 0xFF;
  return byte;
}

unsigned char Cp1252Upper(unsigned char byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
    return byte - 0x20;
  if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return byte - 0x10;
  if (byte == 0xFF) return 0x9F;
  return byte;
}

char32_t UnicodeLower(char32_t cp) {
  // Goes through the byte and back: U+0160 is 0x8A, lowered to 0x9A, which is U+0161.
  const int byte = UnicodeToCp1252(cp);
  return byte < 0 ? cp : Cp1252ToUnicode(Cp1252Lower(static_cast<unsigned char>(byte)));
}
