#include "kernel/text_helpers.h"

#include <cstring>

namespace {

constexpr unsigned char HalfSign = 0xBD;
// Patterns and texts longer than this are cut before matching.
constexpr int MatchLimit = 127;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHalf(char c) { return static_cast<unsigned char>(c) == HalfSign; }

// Only ASCII letters fold: abbreviations are compared byte for byte otherwise.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Copies at most MatchLimit characters of s into buf (MatchLimit + 1 bytes);
// returns the length copied.
int CopyForMatch(char* buf, const char* s, bool foldCase) {
  int n = 0;
  for (; s && n < MatchLimit && s[n]; ++n) buf[n] = foldCase ? UpperAscii(s[n]) : s[n];
  buf[n] = 0;
  return n;
}

}  // namespace

char* TrimRight(char* s) {
  if (!s) return s;
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') --n;
  s[n] = 0;
  return s;
}

char* TrimLeft(char* s) {
  if (!s) return s;
  size_t skip = 0;
  while (s[skip] == ' ') ++skip;
  if (skip > 0) std::memmove(s, s + skip, std::strlen(s + skip) + 1);
  return s;
}

void PutTextAt(char* buffer, const char* text, int column) {
  if (!buffer || !text || column < 0) return;
  std::memcpy(buffer + column, text, std::strlen(text));
}

void CopyField(char* field, int size, const char* text) {
  if (!field || size <= 0) return;
  // The rest of the field is zeroed so that records are stored with clean bytes.
  std::memset(field, 0, size);
  if (text) std::memcpy(field, text, strnlen(text, size - 1));
}

int ParseHalfHours(const char* text) {
  char s[4] = {};
  for (int i = 0; text && i < 3 && text[i]; ++i) s[i] = text[i];
  TrimRight(s);
  TrimLeft(s);
  int n = 0;
  while (s[n] && (IsDigit(s[n]) || IsHalf(s[n]))) ++n;
  // A half sign counts only as the last character.
  for (int i = 0; i + 1 < n; ++i)
    if (IsHalf(s[i])) n = i;
  int halves = 0;
  for (int i = 0; i < n && IsDigit(s[i]); ++i) halves = halves * 10 + (s[i] - '0');
  halves *= 2;
  if (n > 0 && IsHalf(s[n - 1])) ++halves;
  return halves;
}

int WildcardMatch(const char* pattern, const char* text, unsigned char foldCase) {
  char p[MatchLimit + 1];
  char t[MatchLimit + 1];
  const int pn = CopyForMatch(p, pattern, foldCase != 0);
  CopyForMatch(t, text, foldCase != 0);
  if (std::strcmp(p, t) == 0) return 1;
  if (pn == 1 && p[0] == '*') return 1;
  const char* last = std::strrchr(p, '*');
  if (!last) return 0;
  const int at = static_cast<int>(last - p);
  if (at == pn - 1 && at > 0) return std::strncmp(p, t, at) == 0 ? 1 : 0;
  if (at == 0) return std::strstr(t, p + 1) ? 1 : 0;
  return 0;
}
