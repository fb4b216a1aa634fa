/*
 * Builds the exchange document as one UTF-8 string and converts it as a whole at the end when
 * another encoding is asked for.
 */
#include "bench/exchange_xml.h"

#include "platform/text/cp1252.h"

namespace {

// Only values pass through here. Quotes can stay as they are in element text; sequence and field
// names go into attributes unescaped, so they must hold no markup characters.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

std::string Dato(const std::string& name, const std::string& value) {
  const std::string attribute = name.empty() ? "" : " nombre_dato=\"" + name + "\"";
  return "<dato" + attribute + ">" + Escaped(value) + "</dato>";
}

}  // namespace

std::string ExchangeXmlText(const std::string& year, const std::vector<TXmlSequence>& sequences,
                            const std::string& encoding) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n";
  xml += "<SERVICIO modulo=\"HORARIOS\" tipo=\"E\" autor=\"CENTRO\">\n<BLOQUE_DATOS>\n";
  xml += "<grupo_datos seq=\"ANNO_ACADEMICO\">" + Dato("C_ANNO", year) + "</grupo_datos>\n";
  for (const TXmlSequence& sequence : sequences) {
    xml += "<grupo_datos seq=\"" + sequence.Name + "\" registros=\"" + std::to_string(sequence.Records.size()) +
           "\">\n";
    for (const std::vector<std::string>& record : sequence.Records) {
      xml += "  <grupo_datos>";
      // A value beyond the named fields is still written, as a dato without the attribute.
      for (std::size_t i = 0; i < record.size(); ++i)
        xml += Dato(i < sequence.Fields.size() ? sequence.Fields[i] : "", record[i]);
      xml += "</grupo_datos>\n";
    }
    xml += "</grupo_datos>\n";
  }
  xml += "</BLOQUE_DATOS>\n</SERVICIO>\n";
  // Any encoding name other than exactly "UTF-8" yields CP1252 bytes.
  return encoding == "UTF-8" ? xml : Utf8ToCp1252(xml);
}
