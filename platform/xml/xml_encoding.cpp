#include "platform/xml/xml_encoding.h"

#include <cctype>

#include "platform/text/cp1252.h"

namespace {

enum class TEncoding { Utf8, Utf16, Latin1, Cp1252 };

TEncoding EncodingNamed(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "utf-16" || lower == "utf16" || lower == "utf-16le") return TEncoding::Utf16;
  if (lower == "iso-8859-1" || lower == "iso8859-1" || lower == "iso_8859-1" || lower == "latin1" ||
      lower == "latin-1")
    return TEncoding::Latin1;
  if (lower == "windows-1252" || lower == "cp1252") return TEncoding::Cp1252;
  return TEncoding::Utf8;
}

// The encoding="..." of a declaration at the start of the bytes.
std::string_view DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  const std::size_t end = declaration.find(declaration[at], at + 1);
  if (end == std::string_view::npos) return {};
  return declaration.substr(at + 1, end - at - 1);
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, cp >= 0xD800 && cp < 0xE000 ? 0xFFFD : cp);
  }
  return out;
}

void AppendReference(std::string& out, char32_t cp) { out += "&#" + std::to_string(cp) + ";"; }

}  // namespace

std::string XmlTextAsUtf8(std::string bytes) {
  const std::string_view view(bytes);
  if (view.substr(0, 3) == "\xEF\xBB\xBF") return bytes.substr(3);
  if (view.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(view.substr(2), false);
  if (view.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(view.substr(2), true);
  const TEncoding declared = EncodingNamed(DeclaredEncoding(view));
  if (declared == TEncoding::Latin1 || declared == TEncoding::Cp1252) return Cp1252ToUtf8(bytes);
  return bytes;
}

std::string XmlUtf8AsEncoding(std::string_view utf8, std::string_view encoding) {
  const TEncoding target = EncodingNamed(encoding);
  if (target == TEncoding::Utf8) return std::string(utf8);
  std::string out = target == TEncoding::Utf16 ? "\xFF\xFE" : "";
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp)) cp = '?';
    if (target == TEncoding::Utf16) {
      auto put = [&](char32_t unit) { out += static_cast<char>(unit & 0xFF), out += static_cast<char>(unit >> 8); };
      if (cp >= 0x10000) {
        put(0xD800 + ((cp - 0x10000) >> 10));
        put(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        put(cp);
      }
    } else if (target == TEncoding::Latin1) {
      if (cp <= 0xFF) out += static_cast<char>(cp); else AppendReference(out, cp);
    } else {
      const int byte = cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp1252(cp);
      if (byte >= 0) out += static_cast<char>(byte); else AppendReference(out, cp);
    }
  }
  return out;
}
