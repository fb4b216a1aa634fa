// A record stored in an older layout, taken apart field by field by its
// offsets. Reads outside the stored bytes give zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class TStoredRecord {
 public:
  TStoredRecord(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  uint8_t Byte(std::size_t offset) const {
    uint8_t v = 0;
    Take(&v, offset, 1);
    return v;
  }
  int16_t Short(std::size_t offset) const {
    int16_t v = 0;
    Take(&v, offset, 2);
    return v;
  }
  uint16_t Word(std::size_t offset) const {
    uint16_t v = 0;
    Take(&v, offset, 2);
    return v;
  }
  int32_t Int(std::size_t offset) const {
    int32_t v = 0;
    Take(&v, offset, 4);
    return v;
  }
  // width bytes as they are stored; the rest of the field is left alone.
  template <std::size_t N>
  void Copy(char (&field)[N], std::size_t offset, std::size_t width) const {
    Take(field, offset, width < N ? width : N);
  }
  // Up to the first NUL within width, cut to the field; the rest of the
  // field becomes 0.
  template <std::size_t N>
  void CopyText(char (&field)[N], std::size_t offset, std::size_t width) const {
    CopyTextInto(field, N, offset, width);
  }
  void CopyTextInto(char* field, std::size_t size, std::size_t offset, std::size_t width) const {
    std::memset(field, 0, size);
    if (offset >= size_) return;
    if (width > size_ - offset) width = size_ - offset;
    const std::size_t n = strnlen(reinterpret_cast<const char*>(bytes_ + offset), width);
    std::memcpy(field, bytes_ + offset, n < size ? n : size);
  }

 private:
  const unsigned char* bytes_;
  std::size_t size_;

  void Take(void* into, std::size_t offset, std::size_t width) const {
    std::memset(into, 0, width);
    if (offset >= size_) return;
    std::memcpy(into, bytes_ + offset, width < size_ - offset ? width : size_ - offset);
  }
};
