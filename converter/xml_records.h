// The records of one data sequence of an exchange XML file: below
// /SERVICIO/BLOQUE_DATOS, the grupo_datos whose seq names the sequence,
// and of it each grupo_datos child, read as its dato texts by position.
#pragma once

#include <string>
#include <vector>

class TXmlDocument;

// The element that holds every data sequence.
inline constexpr const char* DataBlockPath = "/SERVICIO/BLOQUE_DATOS";

struct TXmlRecord {
  std::vector<std::string> Datos;  // CP1252, as the file gives them

  int Count() const { return static_cast<int>(Datos.size()); }
  // "" past the last dato, so that a short record reads as empty there.
  const std::string& Raw(int position) const;
  // Without leading and trailing blanks (and control characters).
  std::string Value(int position) const;
};

std::vector<TXmlRecord> SequenceRecords(const TXmlDocument& xml, const std::string& sequence);
// Records with more than one dato: the only ones most steps read.
std::vector<TXmlRecord> FullRecords(const TXmlDocument& xml, const std::string& sequence);

std::string Trim(const std::string& text);
// CP1252 upper case.
std::string UpperCase(const std::string& text);
// A whole number as the class library reads one ("12", "+12", "-3");
// raises std::runtime_error with its message otherwise.
int WholeNumber(const std::string& text);
