// The table objects the imports and the export open for themselves, so
// that no row event of the data module runs for the rows they write, and
// the copy of a source table into a working table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TTable;

// The working tables' connection.
inline constexpr const char* WorkingDatabase = "MIRTAL";

// Closed and freed when the pointer goes, also when an error ends the work.
using TTableObject = std::unique_ptr<TTable, void (*)(TTable*)>;
// A dBase table of the folder or connection given, opened; with an index
// name, in that order. Raises EDatabaseError when it does not open.
TTableObject OpenTableObject(std::string_view database, std::string_view name,
                             std::string_view indexName = {});

// A required field's text ("Field 'X' not found" when it is missing) and
// an optional one's ("" when missing).
std::string Text(const TTable& table, const char* field);
std::string OptionalText(const TTable& table, const char* field);
void Put(TTable& table, const char* field, std::string_view text);
void Put(TTable& table, const char* field, int value);

// Every row of target deleted, then one appended and posted per source row
// in natural order, filled by fill(source, target, i) with i the source
// row's position from 0. Rows past capacity are not taken; one warning
// names the table and how many were left out.
void CopyRows(TTable& source, TTable& target, int capacity,
              const std::function<void(const TTable& source, TTable& target, int i)>& fill);

// CopyRows from the table of the folder into the working table, when the
// folder holds the source's file.
using TRowFill = std::function<void(const TTable& source, TTable& target, int i)>;
void CopyTableIfPresent(const std::string& folder, const char* file, const char* source, const char* target,
                        int capacity, const TRowFill& fill);

// The one warning about rows of a table that did not fit.
void WarnRowsLeftOut(const std::string& table, int rows);

// An availability string with every cell free.
std::string FreeAvailability();
// A whole number from 1 on written as the whole text (at most six
// digits); 0 otherwise.
int PositiveNumber(std::string_view text);
// HORAS or NHORAS as a whole number of hours: the number at the start of
// the text (with a "," or "." decimal part, or the program's "½"),
// truncated, raised to 1 when below 1. Raises EDatabaseError when the text
// does not start with a number.
int WholeHours(std::string_view text);
