/*
 * Gives texts that CP1252 cannot hold a replacement that it can. NearestCp1252 maps character by
 * character, and CodePageForms uses it on a whole list, numbering a form that would read like
 * another text. Comparison ignores case through upper-case CP1252 keys.
 */
#include "platform/xml/xml_code_page.h"

#include <QChar>
#include <QString>

#include <set>

#include "platform/text/cp1252.h"

namespace {

bool Fits(char32_t cp) { return cp < 0x80 || UnicodeToCp1252(cp) >= 0; }

bool FitsCp1252(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp) || !Fits(cp)) return false;
  }
  return true;
}

// A character's decomposition without its marks, where all of it fits.
std::string Unmarked(char32_t cp) {
  std::string out;
  const QString parts = QChar::decomposition(cp);
  for (const QChar part : parts) {
    if (part.isMark()) continue;
    const char32_t base = part.unicode();
    if (!Fits(base)) return "?";
    out += static_cast<char>(base < 0x80 ? static_cast<int>(base) : UnicodeToCp1252(base));
  }
  // Empty when cp has no decomposition or it is all marks.
  return out.empty() ? "?" : out;
}

std::string UpperKey(const std::string& cp1252) {
  std::string key = cp1252;
  for (char& c : key) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

std::string NearestCp1252(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp))
      out += '?';
    else if (Fits(cp))
      out += static_cast<char>(cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp1252(cp));
    else
      out += Unmarked(cp);
  }
  return out;
}

std::vector<TXmlTextChange> CodePageForms(const std::vector<std::string>& texts) {
  // The texts that fit are reserved first, so a form cannot clash with one that comes later in the
  // list.
  std::set<std::string> taken;
  for (const std::string& text : texts)
    if (FitsCp1252(text)) taken.insert(UpperKey(Utf8ToCp1252(text)));
  std::vector<TXmlTextChange> changes;
  std::set<std::string> done;
  for (const std::string& text : texts) {
    if (FitsCp1252(text) || done.contains(text)) continue;
    const std::string nearest = NearestCp1252(text);
    std::string form = nearest;
    // With "s" in the list, "Ș" gives "S", whose key is taken, so it becomes "S (2)"; a second
    // clash would try "S (3)".
    for (int n = 2; taken.contains(UpperKey(form)); ++n) form = nearest + " (" + std::to_string(n) + ")";
    taken.insert(UpperKey(form));
    done.insert(text);
    changes.push_back({text, form});
  }
  return changes;
}
