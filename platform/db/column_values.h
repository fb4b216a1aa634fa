// Field values read straight from a record, for searches that do not go
// through a cursor's fields (Locate, Lookup).
#pragma once

#include <string_view>

#include "platform/db/dbf_layout.h"
#include "platform/db/value.h"

// Null for a blank column; text without trailing blanks; small integers
// and integers as int, floats and dates (days) as double, logicals as
// bool.
TValue ColumnValue(std::string_view record, const TDbfColumn& column);
// Text compares without trailing blanks, numbers by value, null with null.
bool ColumnEquals(std::string_view record, const TDbfColumn& column, const TValue& value);
