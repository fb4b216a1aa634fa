// A record's fixed text field as a terminated string: fields may fill
// their whole width without a terminator.
#pragma once

#include <cstddef>
#include <cstring>

template <std::size_t Width>
struct FieldText {
  explicit FieldText(const char (&field)[Width]) {
    const std::size_t n = strnlen(field, Width);
    std::memcpy(text, field, n);
    text[n] = '\0';
  }
  // The first `limit` characters at most of a field that lies inside a
  // larger one (a group's Level and Course inside its Name).
  FieldText(const char* field, std::size_t limit) {
    const std::size_t n = strnlen(field, limit < Width ? limit : Width);
    std::memcpy(text, field, n);
    text[n] = '\0';
  }
  const char* c_str() const { return text; }
  bool empty() const { return text[0] == '\0'; }
  bool operator==(const char* other) const { return std::strcmp(text, other) == 0; }

  char text[Width + 1];
};

// A field equals a terminated text, without copying the field.
template <std::size_t Width>
bool FieldIs(const char (&field)[Width], const char* text) {
  const std::size_t n = strnlen(field, Width);
  return std::strlen(text) == n && std::memcmp(field, text, n) == 0;
}
