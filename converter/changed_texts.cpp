#include "converter/changed_texts.h"

#include <cstdio>

#include "platform/text/cp1252.h"

namespace {

// A long list would not fit on the screen; its count says the rest.
constexpr std::size_t ListedTexts = 20;

// "U+0218 U+0103": the characters of text that CP1252 lacks, each once.
std::string Lacking(const std::string& text) {
  std::string list;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    if (DecodeUtf8(text, pos, cp) && (cp < 0x80 || UnicodeToCp1252(cp) >= 0)) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    if (list.find(code) == std::string::npos) list += (list.empty() ? "" : " ") + std::string(code);
  }
  return list;
}

}  // namespace

std::string ChangedTextsNote(const std::vector<TXmlTextChange>& changes) {
  if (changes.empty()) return "";
  std::string note =
      "\n\nEstos textos del archivo tienen caracteres que Tesselar no puede guardar y se han guardado así "
      "(entre paréntesis, los caracteres cambiados):";
  for (std::size_t i = 0; i < changes.size() && i < ListedTexts; ++i)
    note += "\n  \"" + Cp1252ToUtf8(changes[i].Kept) + "\" (" + Lacking(changes[i].Original) + ")";
  if (changes.size() > ListedTexts) note += "\n  ... y " + std::to_string(changes.size() - ListedTexts) + " más";
  return note;
}
