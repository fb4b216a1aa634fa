#include "kernel/condition_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "kernel/model.h"
#include "kernel/text_helpers.h"

namespace {

constexpr char DayLetters[] = "LMXJVSD";  // lunes .. domingo
constexpr char RangeKinds[] = ".pxzoad123456789";
constexpr int EntryCount = 10;
constexpr int EntryWidth = 4;
// Only items whose "(" lies within this many characters are read; the grid
// column holding the text is 80 characters wide.
constexpr int TextLimit = 80;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ---- coded list -> text

// Appends to the text buffer without ever passing its last byte.
class TextOut {
 public:
  explicit TextOut(char* out) : out_(out) { std::memset(out_, 0, ConditionTextSize); }
  void Add(const char* s) {
    while (*s && length_ < ConditionTextSize - 1) out_[length_++] = *s++;
  }

 private:
  char* out_;
  int length_ = 0;
};

int ValueOf(char c) { return static_cast<unsigned char>(c) - '0'; }

void AddHours(TextOut& out, int halves) {
  char s[16];
  if (halves == 1)
    std::snprintf(s, sizeof s, "\xBD");
  else if (halves % 2 == 0)
    std::snprintf(s, sizeof s, "%d", halves / 2);
  else
    std::snprintf(s, sizeof s, "%d\xBD", halves / 2);
  out.Add(s);
}

// The day letter and kind written before an item's parentheses; false for
// an entry that is not written.
bool ItemPrefix(const char* entry, char* prefix) {
  const char day = entry[0];
  const char kind = entry[1];
  if (day >= '1' && day <= '9') {
    prefix[0] = day;
    prefix[1] = kind;
  } else if (day >= 'A' && day <= 'G') {
    prefix[0] = DayLetters[day - 'A'];
    prefix[1] = kind == 'i' ? 0 : kind;
  } else if (day == '@') {
    prefix[0] = kind == 'i' ? 0 : kind;
  } else {
    return false;
  }
  return true;
}

void AddEntry(TextOut& out, const char* entry, bool first) {
  if (entry[0] == 'T') {
    if (!first) out.Add("\r\n");
    out.Add("Alt");
    return;
  }
  char prefix[3] = {};
  if (!ItemPrefix(entry, prefix)) return;
  char s[24];
  if (entry[1] == 'B') {
    std::snprintf(s, sizeof s, "%s%s(%d)", first ? "" : "\r\n", prefix, ValueOf(entry[2]));
    out.Add(s);
    return;
  }
  // The second range of an either-or item follows its first one directly.
  if (!first && entry[1] != 'i') out.Add("\r\n");
  out.Add(prefix);
  out.Add("(");
  AddHours(out, ValueOf(entry[2]));
  out.Add(",");
  AddHours(out, ValueOf(entry[3]));
  out.Add(")");
}

// ---- text -> coded list

struct Item {
  char first[EntryWidth];
  char second[EntryWidth];  // the second range of an either-or item
  bool pair;
  bool alternation;
};

int FindText(const char* text, int from, const char* s) {
  const char* p = std::strstr(text + from, s);
  return p ? static_cast<int>(p - text) : -1;
}

int FindChar(const char* text, int from, char c) {
  const char* p = std::strchr(text + from, c);
  return p ? static_cast<int>(p - text) : -1;
}

int FindAlternation(const char* text, int from) {
  int at = FindText(text, from, "Alt");
  if (at < 0) at = FindText(text, from, "alt");
  if (at < 0) at = FindText(text, from, "ALT");
  return at;
}

// The day coded by the character at pos, upper-cased in the text itself.
char DayAt(char* text, int pos, bool digitDays) {
  if (pos < 0) return '@';
  text[pos] = UpperAscii(text[pos]);
  const char c = text[pos];
  if (digitDays && c >= '1' && c <= '0' + DayCount) return c;
  const char* letter = c ? std::strchr(DayLetters, c) : nullptr;
  return letter ? static_cast<char>('A' + (letter - DayLetters)) : '@';
}

// The kind written just before the "(" at paren; 0 for none of the kinds.
char KindAt(const char* text, int paren) {
  if (paren < 1) return 0;
  const char kind = LowerAscii(text[paren - 1]);
  if (kind == 'b') return 'B';
  if (kind == 'i') return 'I';
  return (kind && std::strchr(RangeKinds, kind)) ? kind : 0;
}

char BlockCount(char c) {
  if (c < '1') return '1';
  if (c > '7') return '7';
  return c;
}

int BoundOf(int halves) {
  if (halves < 0) halves = 0;
  if (halves > HourCount * 2) halves = HourCount * 2;
  return halves;
}

// Reads "(from,to" at paren into the entry's bounds. The second bound follows
// the first comma, or sits two characters after the first bound when the
// comma is missing or belongs to a later item.
void ReadRange(const char* text, int paren, char* entry) {
  const int length = static_cast<int>(std::strlen(text));
  const int comma = FindChar(text, paren + 1, ',');
  const int next = FindChar(text, paren + 1, '(');
  const bool ownComma = comma >= 0 && (next < 0 || comma < next);
  const int secondAt = ownComma ? comma + 1 : std::min(paren + 3, length);
  int from = BoundOf(ParseHalfHours(text + paren + 1));
  int to = BoundOf(ParseHalfHours(text + secondAt));
  if (to < from) std::swap(from, to);
  entry[2] = static_cast<char>('0' + from);
  entry[3] = static_cast<char>('0' + to);
}

bool ReadSecondRange(char* text, int& cursor, Item& item) {
  const int second = FindChar(text, cursor + 1, '(');
  if (second < 0 || second > TextLimit) return false;
  std::memset(item.second, '@', EntryWidth);
  item.second[0] = DayAt(text, second - 1, false);
  item.second[1] = 'i';
  ReadRange(text, second, item.second);
  if (item.first[0] == '@' || item.second[0] == '@') item.first[0] = item.second[0] = '@';
  item.pair = true;
  cursor = second;
  return true;
}

// Reads the item at the next "(" from cursor, or an alternation before it;
// false when the list ends. The cursor is left on the "(" read last.
bool ReadItem(char* text, int& cursor, Item& item) {
  std::memset(item.first, '@', EntryWidth);
  item.pair = false;
  item.alternation = false;
  const int alt = FindAlternation(text, cursor);
  const int paren = FindChar(text, cursor, '(');
  cursor = paren;
  if (alt < 0 && paren < 0) return false;
  if (alt >= 0 && alt < TextLimit && (paren < 0 || alt < paren)) {
    item.first[0] = 'T';
    item.alternation = true;
    return true;
  }
  if (paren < 0 || paren > TextLimit) return false;
  item.first[0] = DayAt(text, paren - 2, true);
  const char kind = KindAt(text, paren);
  if (!kind) return false;
  item.first[1] = kind;
  if (kind == 'B') {
    item.first[2] = BlockCount(text[paren + 1]);
    return true;
  }
  ReadRange(text, paren, item.first);
  return kind != 'I' || ReadSecondRange(text, cursor, item);
}

}  // namespace

void ConditionsToText(const char* list, char* out) {
  TextOut text(out);
  if (!list) return;
  for (int i = 0; i < EntryCount; ++i) AddEntry(text, list + i * EntryWidth, i == 0);
}

void TextToConditions(char* out, char* text) {
  std::memset(out, 0, ConditionListSize);
  if (!text) return;
  int count = 0;
  int cursor = 0;
  while (cursor >= 0 && cursor < TextLimit) {
    Item item;
    if (!ReadItem(text, cursor, item)) return;
    std::memcpy(out + count * EntryWidth, item.first, EntryWidth);
    if (++count == EntryCount) return;
    if (item.pair) {
      std::memcpy(out + count * EntryWidth, item.second, EntryWidth);
      if (++count == EntryCount) return;
    }
    // An alternation leaves the cursor on the "(" still to be read.
    if (!item.alternation) ++cursor;
  }
}
