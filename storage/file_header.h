// The text header of project and solution files: a signature whose ninth
// character is the version letter, then decimal integers, each item
// separated by white space; the body starts one byte after the last one.
#pragma once

#include <string>
#include <string_view>

#include "storage/file_messages.h"

class TFileReader;

constexpr char FileSignature[] = "MIRTAL-VM.00E";
constexpr char CurrentVersion = 'M';
constexpr int MaxHeaderValues = 30;

struct TFileHeader {
  std::string Signature;
  char Version = 0;  // upper case
  int Values[MaxHeaderValues] = {};
};

// The signature and count integers, from the start of the file; the file is
// left at the body. Incompatible when an item is missing or malformed, the
// signature does not begin with "MIRTAL-V" (any case) or the version letter
// is not one of '2'-'9', 'A'-'M'.
TFileFailure ReadFileHeader(TFileReader& file, int count, TFileHeader& header);
// The same on text, for the parsing alone: the bytes the items take, or
// std::string_view::npos.
std::size_t ParseFileHeader(std::string_view text, int count, TFileHeader& header);

// "MIRTAL-VM.00E" and the values, each followed by one blank.
std::string FormatFileHeader(const int* values, int count);
