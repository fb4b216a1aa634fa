// The texts of a document as the model can hold them: CP1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml_document.h"

// The CP1252 form of UTF-8 text: marks CP1252 lacks dropped from their
// letters ("Ș" gives "S"), '?' for any other character it cannot hold.
std::string NearestCp1252(std::string_view utf8);

// For each text (UTF-8, in document order) that CP1252 cannot hold, its
// nearest form, followed by " (2)", " (3)"... where that form reads, in
// any case, like another text of the list or an earlier form: so two
// different texts never read as one. Each such text once.
std::vector<TXmlTextChange> CodePageForms(const std::vector<std::string>& texts);
