// The index file <table>.mdx holds the definitions of a table's tags in a
// text format of ours (the orders themselves are built in memory when the
// table opens):
//   MIRTAL INDEX 1
//   <tag name> TAB <fields "A;B", or the expression> TAB <options>
// with the options letters D (descending), I (case-insensitive) and X
// (expression). A file that does not start with that line belongs to
// another program and is ignored.
#pragma once

#include <string>
#include <string_view>

#include "platform/db/table_defs.h"

std::string EncodeIndexFile(const TIndexDefs& defs);
// False when the text is not ours. Raises EDatabaseError, naming
// fileName, when it is ours but damaged.
bool DecodeIndexFile(std::string_view text, std::string_view fileName, TIndexDefs& defs);
