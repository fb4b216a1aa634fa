// The bytes of a dBase III+/IV file: a 32-byte header (version, date of
// the last update, record count, header length, record length), one
// 32-byte descriptor per column, 0x0D, the records (each a deletion flag,
// ' ' or '*', and the columns), and 0x1A after the last record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/db/dbf_layout.h"

constexpr char kDbfEndOfFile = 0x1A;
constexpr char kDbfDeleted = '*';
constexpr char kDbfLive = ' ';

// Reads the header of a whole file. The record count is the number of
// whole records the file holds, whatever the header claims. Raises
// EDatabaseError, naming fileName, when the bytes are not a dBase table.
TDbfLayout ParseDbfHeader(std::string_view bytes, std::string_view fileName, std::uint32_t& recordCount);

// The header and descriptors of a new file with recordCount records.
std::string EncodeDbfHeader(const TDbfLayout& layout, std::uint32_t recordCount, const TClockTime& date);
// Bytes 1 to 7 of the header: the update date and the record count.
std::string EncodeDbfCounts(std::uint32_t recordCount, const TClockTime& date);
