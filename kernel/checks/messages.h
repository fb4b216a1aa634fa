// The checks' messages: looked up by key, formatted, written to the list.
#pragma once

#include <string>

#include "kernel/text_lookup.h"

// The looked-up text, formatted with the row's line number (line + 1).
void AddLineError(const char* key, const char* defaultText, const char* code, int line,
                  int item);
// The looked-up text followed by a blank and a second text.
void AddTextError(const char* key, const char* defaultText, const std::string& tail,
                  const char* code, int line, int item);
// The looked-up text as a heading: no row, no item.
void AddHeading(const char* key, const char* defaultText, const char* code);
