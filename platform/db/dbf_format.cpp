/*
 * Turns the leading bytes of a dBase table into a TDbfLayout, and builds such bytes from a layout.
 * Reading checks lengths before it takes the descriptors in order, and works out column offsets
 * and the record count itself; bad input goes to Damaged, which raises. Writing fills a zeroed
 * string of HeaderLength bytes, so the layout must already carry matching lengths. The date and
 * count bytes have their own encoder, which the full header reuses.
 */
#include "platform/db/dbf_format.h"

#include "platform/db/db_errors.h"

namespace {

constexpr unsigned char kVersion = 0x03;         // dBase III+/IV without memo
constexpr unsigned char kLanguageDriver = 0x03;  // Windows ANSI (CP1252)
constexpr std::size_t kDescriptorSize = 32;

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The low byte comes first: 0x61 0x01 gives 0x0161, or 353. The caller makes sure that at + 1 lies
// inside bytes.
unsigned Word(std::string_view bytes, std::size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }

void PutLittleEndian(std::string& out, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

[[noreturn]] void Damaged(std::string_view fileName, std::string_view why) {
  DatabaseError("'" + Utf8ToCp1252(fileName) + DbText("' no es una tabla dBase válida (") + DbText(why) + ")");
}

// Needs a full 32-byte descriptor. The name ends at the first NUL, or takes all 11 bytes when
// there is none.
TDbfColumn ParseDescriptor(std::string_view d, std::string_view fileName) {
  TDbfColumn column;
  const std::string_view rawName = d.substr(0, 11);
  column.Name = std::string(rawName.substr(0, rawName.find('\0')));
  while (!column.Name.empty() && column.Name.back() == ' ') column.Name.pop_back();
  if (column.Name.empty()) Damaged(fileName, "un campo sin nombre");
  column.Type = d[11];
  column.Length = static_cast<int>(Byte(d, 16));
  column.Decimals = static_cast<int>(Byte(d, 17));
  if (column.Type == 'C') {  // Clipper and FoxPro keep long text widths in the decimals byte
    // Bytes 44 and 1 give 44 + 256 = 300.
    column.Length += column.Decimals << 8;
    column.Decimals = 0;
  }
  // Tested after the widths are joined, so a text column of 256 (bytes 0 and 1) passes.
  if (column.Length == 0) Damaged(fileName, "un campo de anchura 0");
  column.FieldType = FieldTypeOfColumn(column.Type, column.Length, column.Decimals);
  return column;
}

}  // namespace

TDbfLayout ParseDbfHeader(std::string_view bytes, std::string_view fileName, std::uint32_t& recordCount) {
  if (bytes.size() < kDescriptorSize) Damaged(fileName, "demasiado corta");
  TDbfLayout layout;
  layout.HeaderLength = static_cast<int>(Word(bytes, 8));
  layout.RecordLength = static_cast<int>(Word(bytes, 10));
  const std::size_t headerLength = layout.HeaderLength;
  // The upper bound keeps the descriptor loop inside the file and the subtraction for the record
  // count from wrapping below zero.
  if (headerLength < kDescriptorSize + 1 || headerLength > bytes.size())
    Damaged(fileName, "longitud de cabecera errónea");
  for (std::size_t at = kDescriptorSize; at + kDescriptorSize <= headerLength && bytes[at] != 0x0D;
       at += kDescriptorSize) {
    TDbfColumn column = ParseDescriptor(bytes.substr(at, kDescriptorSize), fileName);
    // Offsets are summed from the widths; the first is 1 because byte 0 is the deletion flag.
    column.Offset = layout.Columns.empty() ? 1 : layout.Columns.back().Offset + layout.Columns.back().Length;
    layout.Columns.push_back(std::move(column));
  }
  if (layout.Columns.empty()) Damaged(fileName, "sin campos");
  const TDbfColumn& last = layout.Columns.back();
  // Offsets only grow, so the last column reaches furthest. As its width is at least 1, passing
  // this also means RecordLength is not 0 in the division below.
  if (last.Offset + last.Length > layout.RecordLength) Damaged(fileName, "campos más anchos que el registro");
  // A partial record and the end byte drop out: 96 bytes with a 65-byte header and 10-byte records
  // give 31 / 10 = 3.
  recordCount = static_cast<std::uint32_t>((bytes.size() - headerLength) / layout.RecordLength);
  return layout;
}

std::string EncodeDbfCounts(std::uint32_t recordCount, const TClockTime& date) {
  std::string out(7, '\0');
  out[0] = static_cast<char>((date.Year - 1900) & 0xFF);
  out[1] = static_cast<char>(date.Month);
  out[2] = static_cast<char>(date.Day);
  PutLittleEndian(out, 3, recordCount, 4);
  return out;
}

std::string EncodeDbfHeader(const TDbfLayout& layout, std::uint32_t recordCount, const TClockTime& date) {
  std::string out(layout.HeaderLength, '\0');
  out[0] = static_cast<char>(kVersion);
  out.replace(1, 7, EncodeDbfCounts(recordCount, date));
  PutLittleEndian(out, 8, static_cast<std::uint32_t>(layout.HeaderLength), 2);
  PutLittleEndian(out, 10, static_cast<std::uint32_t>(layout.RecordLength), 2);
  out[29] = static_cast<char>(kLanguageDriver);
  std::size_t at = kDescriptorSize;
  for (const TDbfColumn& column : layout.Columns) {
    // Replaces as many bytes as it inserts, so the header keeps its length and a short name stays
    // padded with zeros.
    out.replace(at, column.Name.size(), column.Name);
    out[at + 11] = column.Type;
    out[at + 16] = static_cast<char>(column.Length & 0xFF);
    out[at + 17] = static_cast<char>(column.Type == 'C' ? column.Length >> 8 : column.Decimals);
    at += kDescriptorSize;
  }
  // Here at is 32 plus 32 per column, the last byte of a header sized by LayoutFromFieldDefs.
  out[at] = 0x0D;
  return out;
}
