// Bytes of a file put together field by field, for files of older
// versions and damaged files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TFileBuilder {
 public:
  // "MIRTAL-V", the version, ".", the eleventh character, "0E", then the
  // values each followed by a blank.
  TFileBuilder& Header(char version, std::initializer_list<int> values, char eleventh = '0') {
    bytes_ += std::string("MIRTAL-V") + version + "." + eleventh + "0E ";
    for (int v : values) bytes_ += std::to_string(v) + " ";
    return *this;
  }
  TFileBuilder& Raw(std::string_view text) {
    bytes_ += text;
    return *this;
  }
  // text, NUL-padded (or cut) to width bytes.
  TFileBuilder& Field(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, '\0');
    bytes_ += field;
    return *this;
  }
  TFileBuilder& Byte(int v) {
    bytes_ += static_cast<char>(v);
    return *this;
  }
  TFileBuilder& Short(int v) { return Bytes(static_cast<int16_t>(v)); }
  TFileBuilder& Int(int v) { return Bytes(static_cast<int32_t>(v)); }
  TFileBuilder& Zeros(std::size_t n) {
    bytes_.append(n, '\0');
    return *this;
  }
  template <typename T>
  TFileBuilder& Bytes(const T& value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  const std::string& Str() const { return bytes_; }

 private:
  std::string bytes_;
};
