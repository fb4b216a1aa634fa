// The encodings of XML files as the document object reads and writes them.
#pragma once

#include <string>
#include <string_view>

// What reading a file's bytes as text gave.
struct TXmlText {
  std::string Utf8;       // the text, as far as it could be read
  std::string Encoding;   // the encoding it was read in
  bool Declared = false;  // a mark or the declaration names Encoding
  bool Known = true;      // false: no converter knows Encoding
  int BadLine = 0;        // the line of the first byte that is no text in Encoding (0: none)
  bool Read() const { return Known && BadLine == 0; }
};

// A file's bytes as UTF-8. A byte-order mark (UTF-8, UTF-16 in either
// order) decides; without one, a declaration naming ISO-8859-1 or
// windows-1252 makes the bytes CP1252 (a superset of the printable
// ISO-8859-1), any other name the system's converters know is decoded
// from that encoding, and without a name (or with UTF-8 or UTF-16, which
// a declaration readable byte by byte cannot be) the bytes are UTF-8.
// Bytes that are no sequence of the encoding, and characters XML does not
// take as text (controls other than tab and line ends), are not read.
TXmlText XmlTextAsUtf8(std::string bytes);

// The encoding a declaration at the start of the bytes names ("" none).
std::string_view XmlDeclaredEncoding(std::string_view bytes);

// UTF-8 text in the encoding a declaration names: UTF-16 (little-endian,
// with a mark), ISO-8859-1, windows-1252, any other the system knows, or
// UTF-8 for none and for an unknown one. A character the encoding cannot
// hold is written as a character reference ("&#8364;").
std::string XmlUtf8AsEncoding(std::string_view utf8, std::string_view encoding);
