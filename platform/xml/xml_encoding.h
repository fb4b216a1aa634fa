// The encodings of XML files as the document object reads and writes them.
#pragma once

#include <string>
#include <string_view>

// A file's bytes as UTF-8. A byte-order mark (UTF-8, UTF-16 in either
// order) decides; without one, a declaration naming ISO-8859-1 or
// windows-1252 makes the bytes CP1252 (a superset of the printable
// ISO-8859-1); otherwise they are taken as UTF-8 already.
std::string XmlTextAsUtf8(std::string bytes);

// UTF-8 text in the encoding a declaration names: UTF-16 (little-endian,
// with a mark), ISO-8859-1, windows-1252, or UTF-8 for any other name and
// for none. A character the encoding cannot hold is written as a
// character reference ("&#8364;").
std::string XmlUtf8AsEncoding(std::string_view utf8, std::string_view encoding);
