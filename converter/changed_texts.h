// The end message's list of the file's texts that the exchange tables
// could not keep as written.
#pragma once

#include <string>
#include <vector>

#include "platform/xml/xml_document.h"

// Empty when every text was kept; else the texts as kept, each with the
// characters it could not hold (UTF-8).
std::string ChangedTextsNote(const std::vector<TXmlTextChange>& changes);
