/*
 * Each function looks a text up by key, completes it and hands it to AddError under the caller's
 * code.
 */
#include "kernel/checks/messages.h"

#include "kernel/checks/checks.h"
#include "kernel/text_lookup.h"

void AddLineError(const char* key, const char* defaultText, const char* code, int line,
                  int item) {
  // Line is zero-based and the text shows it one-based: 4 prints as 5.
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
  // Row and item are both -1, since a heading belongs to no line.
  AddError(TextBuffer, code, -1, -1);
}
