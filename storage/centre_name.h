// The school's name, shown in the about box and the report headers; kept
// in "Tesselar.ini" of the start folder, section "Centro", key "Nombre".
#pragma once

#include <string>

extern std::string CentreName;  // CP1252

void ReadCentreName();
// Sets CentreName and writes it; false when the file cannot be written.
bool StoreCentreName(const std::string& name);
