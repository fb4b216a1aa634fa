// A text typed into a data-aware control that its field cannot hold is
// refused with a message naming the column and what the field takes; the
// text stays in the control for correction.
#pragma once

#include <string>
#include <string_view>

class TField;

// The message (CP1252); "" when the field can hold the text. The title is
// the column's or the edit's label as shown ("~", "&" and a final ":" go).
std::string RefusalMessage(const TField& field, std::string_view text, std::string_view title);

// Shows the message in a stop box; true when the text was refused.
bool RefuseTypedText(const TField& field, std::string_view text, std::string_view title);
