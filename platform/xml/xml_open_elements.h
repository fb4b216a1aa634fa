// The elements a cut XML text leaves open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The elements still open at the end of a text that is well-formed up to
// its end, outermost first; an element whose start tag is cut counts as
// open.
std::vector<std::string> XmlOpenElementsAtEnd(std::string_view text);
