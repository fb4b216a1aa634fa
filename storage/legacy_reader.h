// Project files of versions '2' to 'G': a 15-integer header and older
// record layouts, with the data only (their timetable lies in an old
// solution file).
#pragma once

#include "storage/file_messages.h"

class TFileReader;
struct TFileHeader;

constexpr int LegacyHeaderValues = 15;

// The header's values as ReadDataFile checks them: Incompatible for a value
// outside its range, TooLarge for a count above its capacity.
TFileFailure CheckLegacyHeader(const TFileHeader& header);
void ApplyLegacyHeader(const TFileHeader& header);
// The body, after the header was applied; the file stands at the body. On
// a failure the model holds part of the file: the caller empties it.
TFileFailure ReadLegacyBody(TFileReader& file, const TFileHeader& header);
