// Numbers a project file may hold beyond what the working tables' columns
// take: the reader brings them into range, so that copying the model into
// the tables can never stop half way.
#pragma once

#include <string>
#include <vector>

// Every out-of-range number of the records in use, set to the nearest
// value its column and its meaning allow; one line (CP1252) per change,
// naming the record and the field.
std::vector<std::string> ClampStoredNumbers();
// One warning box listing the lines; nothing when there are none.
void ShowClampedNumbers(const std::vector<std::string>& lines);
