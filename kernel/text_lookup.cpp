#include "kernel/text_lookup.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

#include "kernel/model.h"
#include "platform/system/ini_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

char TextBuffer[TextBufferSize];
char FormatBuffer[FormatBufferSize];
TIniFile* LanguageFile = nullptr;

namespace {

// The returned texts live in a ring of slots, so that a caller may hold a
// few of them at once (one call's result used in the next call's
// arguments); each stays valid for the next seven lookups.
const char* KeepReturned(std::string text) {
  static std::string slots[8];
  static int next = 0;
  std::string& slot = slots[next];
  next = (next + 1) % 8;
  slot = std::move(text);
  return slot.c_str();
}

void FillBuffer(char* buffer, const std::string& text) {
  if (!buffer) return;
  const std::size_t length = std::min<std::size_t>(text.size(), TextBufferSize - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if (buffer[i] == '\\' && buffer[i + 1] == 'n') {
      buffer[i] = ' ';
      buffer[++i] = '\n';
    }
  }
}

}  // namespace

const char* LookupTextIn(const char* section, const char* key, const char* defaultText,
                         char* buffer) {
  std::string value;
  if (LanguageFile && section && key) value = LanguageFile->ReadString(section, key, "");
  if (value.empty()) value = SourceText(defaultText);
  FillBuffer(buffer, value);
  return KeepReturned(std::move(value));
}

const char* LookupText(const char* key, const char* defaultText, char* buffer) {
  return LookupTextIn("Otros", key, defaultText, buffer);
}

namespace {

// The conversion letters of a printf format, in order ("%2.1f %d" -> "fd").
std::string Conversions(const char* format) {
  std::string letters;
  for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p, '%')) {
    ++p;
    if (*p == '%') {
      ++p;
      continue;
    }
    p += std::strspn(p, "-+ #0123456789.");
    if (!*p) break;
    letters += *p++;
  }
  return letters;
}

}  // namespace

std::string LookupFormat(const char* key, const char* defaultText) {
  char looked[TextBufferSize];
  LookupText(key, defaultText, looked);
  if (Conversions(looked) == Conversions(defaultText)) return looked;
  LookupTextIn(nullptr, nullptr, defaultText, looked);  // the default alone
  return looked;
}

const char* FormatText(const char* format, ...) {
  // Formatted apart first: the arguments may point into FormatBuffer.
  char text[FormatBufferSize] = "";
  std::va_list args;
  va_start(args, format);
  FormatCInto(text, sizeof text, format, args);
  va_end(args);
  text[FormatBufferSize - 1] = '\0';
  std::memcpy(FormatBuffer, text, sizeof text);
  return FormatBuffer;
}

std::string LanguageFilePath() {
  std::string path = StartFolder;
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(LanguageName, strnlen(LanguageName, sizeof LanguageName)) + ".IDI";
}
