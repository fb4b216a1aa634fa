/*
 * Turns the bytes of an XML file into UTF-8 and back into the encoding its declaration names. For
 * reading, a byte-order mark decides first, then the declaration, then UTF-8 as the default; the
 * result is checked for characters XML does not take, and the line of the first bad one is
 * recorded. UTF-16, ISO-8859-1 and windows-1252 are converted here, other encodings by iconv. For
 * writing, characters a target encoding lacks become numeric references.
 */
#include "platform/xml/xml_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "platform/text/cp1252.h"

namespace {

enum class TEncoding { Utf8, Utf16, Latin1, Cp1252, Other };

// Letter case is ignored and no name means UTF-8. A name that is not listed, "utf-16be" for one,
// goes to the system's converters.
TEncoding EncodingNamed(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.empty() || lower == "utf-8" || lower == "utf8") return TEncoding::Utf8;
  if (lower == "utf-16" || lower == "utf16" || lower == "utf-16le") return TEncoding::Utf16;
  if (lower == "iso-8859-1" || lower == "iso8859-1" || lower == "iso_8859-1" || lower == "latin1" ||
      lower == "latin-1")
    return TEncoding::Latin1;
  if (lower == "windows-1252" || lower == "cp1252") return TEncoding::Cp1252;
  return TEncoding::Other;
}

// One conversion of the system's converters; invalid when it knows
// neither name.
class TIconv {
 public:
  TIconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~TIconv() {
    if (Valid()) iconv_close(cd_);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts from in as far as it can: false at a sequence it cannot
  // convert (in then starts with it), true once in is used up.
  bool Convert(std::string_view& in, std::string& out) {
    char* source = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[4096];
    for (;;) {
      char* target = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t result = iconv(cd_, &source, &left, &target, &room);
      out.append(buffer, static_cast<std::size_t>(target - buffer));
      // E2BIG means the buffer is full, so the loop goes on with an empty one. Other errors stop
      // it with source at the sequence that failed.
      if (result != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    }
    in = std::string_view(source, left);
    return left == 0;
  }

 private:
  iconv_t cd_;
};

// The decoders append what they read to out and stop, false, at the
// first bytes that are no sequence of their encoding.

bool Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& out) {
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xDC00 && cp < 0xE000) return false;
    if (cp >= 0xD800 && cp < 0xDC00) {
      // A pair cut off at the end gives 0, which the next check refuses.
      const char32_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
      if (low < 0xDC00 || low >= 0xE000) return false;
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    AppendUtf8(out, cp);
  }
  // An odd byte at the end is left over and makes this false.
  return i == bytes.size();
}

// ISO-8859-1 takes every byte; windows-1252 not the five it leaves
// undefined, which alone read as C1 controls.
bool Cp1252BytesToUtf8(std::string_view bytes, bool latin1, std::string& out) {
  for (const char c : bytes) {
    const char32_t cp = Cp1252ToUnicode(static_cast<unsigned char>(c));
    // The bytes CP1252 defines map outside this range, so a result within it marks an undefined
    // one: 0x81 gives U+0081, while 0x80 gives U+20AC.
    if (!latin1 && cp >= 0x80 && cp < 0xA0) return false;
    AppendUtf8(out, cp);
  }
  return true;
}

bool IsXmlChar(char32_t cp) {
  return cp == U'\t' || cp == U'\n' || cp == U'\r' || (cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF);
}

// Where the UTF-8 text stops being XML text: its first invalid sequence
// or character that XML does not take.
std::size_t XmlTextEnd(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    // DecodeUtf8 moves pos even when it fails, so the start is kept.
    const std::size_t at = pos;
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp) || !IsXmlChar(cp)) return at;
  }
  return utf8.size();
}

void AppendReference(std::string& out, char32_t cp) { out += "&#" + std::to_string(cp) + ";"; }

// Through the system's converter; what it cannot hold as references.
std::string EncodedAs(std::string_view encoding, std::string_view utf8) {
  TIconv encoder(std::string(encoding), "UTF-8");
  if (!encoder.Valid()) return std::string(utf8);
  std::string out;
  // Each stop leaves utf8 at the character that failed, which is written as a reference and
  // skipped: "a€b" in ISO-8859-2 becomes "a&#8364;b". pos moves by at least one byte, so the loop
  // ends.
  while (!encoder.Convert(utf8, out)) {
    std::size_t pos = 0;
    char32_t cp = 0;
    AppendReference(out, DecodeUtf8(utf8, pos, cp) ? cp : U'\uFFFD');
    utf8.remove_prefix(pos);
  }
  return out;
}

}  // namespace

std::string_view XmlDeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  // Without "?>" the search covers the whole text. The name returned points into bytes, which must
  // outlive it.
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  const std::size_t end = declaration.find(declaration[at], at + 1);
  if (end == std::string_view::npos) return {};
  return declaration.substr(at + 1, end - at - 1);
}

TXmlText XmlTextAsUtf8(std::string bytes) {
  TXmlText text;
  text.Declared = true;
  bool whole = true;
  const std::string_view view(bytes);
  if (view.substr(0, 3) == "\xEF\xBB\xBF") {
    text.Encoding = "UTF-8";
    text.Utf8 = bytes.substr(3);
  } else if (view.substr(0, 2) == "\xFF\xFE" || view.substr(0, 2) == "\xFE\xFF") {
    text.Encoding = "UTF-16";
    whole = Utf16ToUtf8(view.substr(2), view[0] == '\xFE', text.Utf8);
  } else {
    const std::string_view name = XmlDeclaredEncoding(view);
    text.Declared = !name.empty();
    // A copy, because name points into bytes, which may be moved from below.
    text.Encoding = text.Declared ? std::string(name) : "UTF-8";
    switch (EncodingNamed(name)) {
      // A declaration readable byte by byte is no UTF-16 one: the name is wrong.
      case TEncoding::Utf8:
      case TEncoding::Utf16: text.Utf8 = std::move(bytes); break;
      case TEncoding::Latin1: whole = Cp1252BytesToUtf8(view, true, text.Utf8); break;
      case TEncoding::Cp1252: whole = Cp1252BytesToUtf8(view, false, text.Utf8); break;
      default: {
        TIconv decoder("UTF-8", text.Encoding);
        if (!decoder.Valid()) {
          text.Known = false;
          return text;
        }
        std::string_view rest = view;
        whole = decoder.Convert(rest, text.Utf8);
      }
    }
  }
  const std::size_t end = XmlTextEnd(text.Utf8);
  if (!whole || end < text.Utf8.size())
    text.BadLine = 1 + static_cast<int>(std::count(text.Utf8.begin(), text.Utf8.begin() + end, '\n'));
  return text;
}

std::string XmlUtf8AsEncoding(std::string_view utf8, std::string_view encoding) {
  const TEncoding target = EncodingNamed(encoding);
  if (target == TEncoding::Utf8) return std::string(utf8);
  if (target == TEncoding::Other) return EncodedAs(encoding, utf8);
  std::string out = target == TEncoding::Utf16 ? "\xFF\xFE" : "";
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    // pos is one byte further on, so a bad byte costs one '?' and the rest is still read.
    if (!DecodeUtf8(utf8, pos, cp)) cp = '?';
    if (target == TEncoding::Utf16) {
      // Low byte first, to match the mark FF FE written above.
      auto put = [&](char32_t unit) { out += static_cast<char>(unit & 0xFF), out += static_cast<char>(unit >> 8); };
      if (cp >= 0x10000) {
        // U+1F600 less 0x10000 is 0xF600: its top bits give D83D and its low ten DE00.
        put(0xD800 + ((cp - 0x10000) >> 10));
        put(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        put(cp);
      }
    } else if (target == TEncoding::Latin1) {
      // Code points up to 0xFF equal their ISO-8859-1 bytes; U+20AC becomes "&#8364;".
      if (cp <= 0xFF) out += static_cast<char>(cp); else AppendReference(out, cp);
    } else {
      const int byte = cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp1252(cp);
      if (byte >= 0) out += static_cast<char>(byte); else AppendReference(out, cp);
    }
  }
  return out;
}
