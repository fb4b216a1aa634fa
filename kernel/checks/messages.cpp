#include "kernel/checks/messages.h"

#include <cstring>

#include "kernel/checks/checks.h"
#include "kernel/text_lookup.h"
#include "platform/text/cp1252.h"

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
  LookupText(key, defaultText, TextBuffer);
  if (Conversions(TextBuffer) == Conversions(defaultText)) return TextBuffer;
  return SourceText(defaultText);
}

void AddLineError(const char* key, const char* defaultText, const char* code, int line,
                  int item) {
  const std::string format = LookupFormat(key, defaultText);
  AddError(FormatText(format.c_str(), line + 1), code, line, item);
}

void AddTextError(const char* key, const char* defaultText, const std::string& tail,
                  const char* code, int line, int item) {
  LookupText(key, defaultText, TextBuffer);
  std::string text = TextBuffer;
  text += ' ';
  text += tail;
  AddError(text.c_str(), code, line, item);
}

void AddHeading(const char* key, const char* defaultText, const char* code) {
  LookupText(key, defaultText, TextBuffer);
  AddError(TextBuffer, code, -1, -1);
}
