// Values in the bytes of a record. Text is padded with blanks to the
// column's width and read back without trailing blanks; numbers are
// right-aligned decimal text in the "C" notation; logicals 'T'/'F' ('?'
// or blank is null); dates YYYYMMDD. A blank column is null.
#pragma once

#include <string>
#include <string_view>

#include "platform/db/dbf_layout.h"

std::string_view ColumnBytes(std::string_view record, const TDbfColumn& column);

bool ColumnIsNull(std::string_view record, const TDbfColumn& column);
// Text without trailing blanks (numbers without leading blanks either).
std::string ColumnText(std::string_view record, const TDbfColumn& column);
// False when the column is blank or holds no number.
bool ColumnNumber(std::string_view record, const TDbfColumn& column, double& value);
// False when the column is null.
bool ColumnBoolean(std::string_view record, const TDbfColumn& column, bool& value);

// Text cut to the width (bytes beyond it are dropped) and blank-padded.
void StoreText(std::string& record, const TDbfColumn& column, std::string_view text);
// The column's text of a number; "" when it does not fit the width.
std::string NumberCellText(const TDbfColumn& column, double value);
// Raises EDatabaseError naming the column when the number does not fit.
void StoreNumber(std::string& record, const TDbfColumn& column, double value);
void StoreBoolean(std::string& record, const TDbfColumn& column, bool value);
void StoreNull(std::string& record, const TDbfColumn& column);

// Dates as days since 1899-12-30 (the date-time convention of the
// program), to and from YYYYMMDD text. False for text that is no date.
bool DateTextToDays(std::string_view yyyymmdd, double& days);
std::string DaysToDateText(double days);
// "2024-09-02" or "20240902" (blanks around allowed) as YYYYMMDD; false
// for anything else.
bool NormalizeDateText(std::string_view text, std::string& yyyymmdd);
