/*
 * Reads the data sequences of the XML into records of texts, and supplies the trimming,
 * upper-casing and number reading used on them. SequenceRecords keeps every record node found, and
 * FullRecords filters its result.
 */
#include "converter/xml_records.h"

#include <charconv>
#include <stdexcept>

#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"

const std::string& TXmlRecord::Raw(int position) const {
  // Static, so that the reference returned for a missing position outlives the call.
  static const std::string empty;
  return position >= 0 && position < Count() ? Datos[position] : empty;
}

std::string TXmlRecord::Value(int position) const { return Trim(Raw(position)); }

std::vector<TXmlRecord> SequenceRecords(const TXmlDocument& xml, const std::string& sequence) {
  const TXmlNodeList nodes =
      xml.SelectNodes(std::string(DataBlockPath) + "/grupo_datos[@seq='" + sequence + "']/grupo_datos");
  // One record per node, in file order; a node without dato children stays as a record with
  // Count() 0.
  std::vector<TXmlRecord> records(nodes.Length());
  for (int i = 0; i < nodes.Length(); ++i)
    for (const TXmlNode& dato : nodes.Item(i).ChildElements("dato")) records[i].Datos.push_back(dato.Text());
  return records;
}

std::vector<TXmlRecord> FullRecords(const TXmlDocument& xml, const std::string& sequence) {
  std::vector<TXmlRecord> records = SequenceRecords(xml, sequence);
  std::erase_if(records, [](const TXmlRecord& r) { return r.Count() <= 1; });
  return records;
}

std::string Trim(const std::string& text) {
  // Without the cast, CP1252 letters above 127 could be negative as char and be trimmed as blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string UpperCase(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return upper;
}

int WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts "-" but not "+", so a leading plus is stepped over.
  const char* begin = text.data() + (!text.empty() && text[0] == '+');
  const auto [stop, error] = std::from_chars(begin, end, value);
  // "12a" stops before the end, " 12" fails at once and a number too large for int sets error; all
  // of them raise.
  if (text.empty() || error != std::errc() || stop != end)
    throw std::runtime_error(SourceText("'") + text + SourceText("' no es un número entero válido"));
  return value;
}
