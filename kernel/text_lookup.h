// Every user-visible text is fetched by key from the language file, with
// the Spanish text as built-in default.
#pragma once

#include <string>

class TIniFile;

constexpr int TextBufferSize = 500;
constexpr int FormatBufferSize = 1024;

extern char TextBuffer[TextBufferSize];
extern char FormatBuffer[FormatBufferSize];

// The open language file that LookupText reads; null = none. The main
// window owns it; tests set it.
extern TIniFile* LanguageFile;

// The text of key in section "Otros" (LookupText) or in section: the
// language file's value, or the default when the key is missing or empty.
// The default is a source literal (UTF-8; CP1252 passes unchanged). The
// buffer (at least TextBufferSize bytes; null allowed) receives at most
// 499 characters of it, each backslash-n turned into a blank and a line
// feed. The result is the text as read, in CP1252, unchanged; it stays
// valid for the next seven lookups.
const char* LookupText(const char* key, const char* defaultText, char* buffer);
const char* LookupTextIn(const char* section, const char* key, const char* defaultText,
                         char* buffer);
// The looked-up text (as LookupText puts it in a buffer) when it asks for
// the same printf conversions as the default, else the default: a
// translated text can never make a formatting read an argument that is not
// there. Use it for every looked-up text that is formatted.
std::string LookupFormat(const char* key, const char* defaultText);
// Bounded sprintf into FormatBuffer, numbers in the "C" notation.
const char* FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Path of the language file LanguageName.IDI in StartFolder.
std::string LanguageFilePath();
