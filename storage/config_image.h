// The bytes of a configuration file: written field after field, read back
// in the same order. A field the file is too short for keeps its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "storage/seams.h"
#include "storage/settings.h"

class TConfigWriter {
 public:
  void Put(const void* data, std::size_t size) {
    bytes_.append(static_cast<const char*>(data), size);
  }
  void PutShort(int value) {
    const int16_t v = static_cast<int16_t>(value);
    Put(&v, sizeof v);
  }
  // The text cut to size - 1 characters, NUL-filled; text need not be
  // terminated within size.
  void PutText(const char* text, std::size_t size);
  void PutFont(const TFontSettings& font);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class TConfigReader {
 public:
  explicit TConfigReader(const std::string& bytes) : bytes_(bytes) {}
  // False, with into untouched, when the field lies past the end; the
  // position moves on in any case.
  bool Take(void* into, std::size_t size);
  bool TakeShort(int& value);
  // A text field, terminated within its size.
  template <std::size_t N>
  bool TakeText(char (&field)[N]) {
    if (!Take(field, N)) return false;
    field[N - 1] = '\0';
    return true;
  }
  bool TakeFont(TFontSettings& font);

 private:
  const std::string& bytes_;
  std::size_t position_ = 0;
};
