// The 30 header integers of a project file of version 'H' and later.
#pragma once

#include "storage/file_header.h"

constexpr int ProjectHeaderValues = 30;
// Positions of the two counts a save takes from the lists as they are: the
// sessions (the list is made again from the data) and the free texts.
constexpr int ProjectHeaderLastSession = 8;
constexpr int ProjectHeaderFreeTexts = 9;

// Incompatible for a value outside its range (days 1..7, hours 1..20,
// breaks 0..20, half-hour mode 0 or 1, a negative count, last session
// below -1); TooLarge for a count above its array's capacity.
TFileFailure CheckProjectHeader(const TFileHeader& header);
// The values into the week shape, the counts and the project options;
// FileVersion and the day blocks follow.
void ApplyProjectHeader(const TFileHeader& header);
// The header of the model as the writer stores it.
void CurrentProjectHeader(int (&values)[ProjectHeaderValues]);
