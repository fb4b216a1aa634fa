// The exchange XML of a school-management system, as the converters read
// it: SERVICIO, BLOQUE_DATOS, a year block first, then one grupo_datos per
// sequence (attribute seq) holding one grupo_datos per record of dato
// elements (attribute nombre_dato).
#pragma once

#include <string>
#include <vector>

struct TXmlSequence {
  std::string Name;
  std::vector<std::string> Fields;  // nombre_dato of each position ("" none)
  std::vector<std::vector<std::string>> Records;  // texts UTF-8
};

// The file's bytes: UTF-8, or ISO-8859-1 when encoding names it.
std::string ExchangeXmlText(const std::string& year, const std::vector<TXmlSequence>& sequences,
                            const std::string& encoding = "UTF-8");
