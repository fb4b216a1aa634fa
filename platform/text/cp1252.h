// CP1252 is the text of the model, the tables and the files; UTF-8 is the
// text of the source code, of Qt and of file names on disk. Every one of
// the 256 bytes survives a trip to UTF-8 and back: the five bytes CP1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 etc.
#pragma once

#include <string>
#include <string_view>

char32_t Cp1252ToUnicode(unsigned char byte);
// The CP1252 byte of cp, or -1 when CP1252 has none.
int UnicodeToCp1252(char32_t cp);

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters CP1252 cannot hold and bytes that are not valid UTF-8 become
// '?'.
std::string Utf8ToCp1252(std::string_view utf8);
bool IsValidUtf8(std::string_view text);

// A source-code literal ("Atención") as CP1252. Text that is not valid
// UTF-8 is taken to be CP1252 already and comes back unchanged, so model
// text may be passed too. (CP1252 text that happens to be valid UTF-8,
// such as "Ã±", is read as UTF-8; real texts never look like that.)
std::string SourceText(std::string_view text);
std::string SourceText(const char* text);  // null gives ""

// Case mapping of the CP1252 letters (ASCII, accented, Š Œ Ž Ÿ).
unsigned char Cp1252Lower(unsigned char byte);
unsigned char Cp1252Upper(unsigned char byte);
// The same on code points that CP1252 holds; others come back unchanged.
char32_t UnicodeLower(char32_t cp);

// Decodes one code point at pos and moves pos past it. On an invalid
// sequence returns false and moves pos by one byte.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp);
void AppendUtf8(std::string& out, char32_t cp);
