/*
 * Converts text, fonts and 16-bit numbers between their form in memory and the fixed-size fields
 * of the image.
 */
#include "storage/config_image.h"

void TConfigWriter::PutText(const char* text, std::size_t size) {
  // The size must be at least 1. With size 5, "ABCDEFG" is stored as "ABCD" and one NUL.
  std::string field(text, strnlen(text, size - 1));
  field.resize(size, '\0');
  bytes_ += field;
}

void TConfigWriter::PutFont(const TFontSettings& font) {
  TStoredFont stored{};
  stored.Color = font.Color;
  std::strncpy(stored.Name, font.Name.c_str(), sizeof stored.Name - 1);
  stored.Size = font.Size;
  Put(&stored, sizeof stored);
}

bool TConfigReader::Take(void* into, std::size_t size) {
  const bool inside = position_ + size <= bytes_.size();
  if (inside) std::memcpy(into, bytes_.data() + position_, size);
  // After the first miss the position is past the end, so later fields fail too instead of reading
  // misaligned bytes.
  position_ += size;
  return inside;
}

bool TConfigReader::TakeShort(int& value) {
  int16_t v = 0;
  if (!Take(&v, sizeof v)) return false;
  value = v;
  return true;
}

bool TConfigReader::TakeFont(TFontSettings& font) {
  TStoredFont stored;
  if (!Take(&stored, sizeof stored)) return false;
  font.Color = stored.Color;
  font.Name.assign(stored.Name, strnlen(stored.Name, sizeof stored.Name - 1));
  font.Size = stored.Size;
  return true;
}
