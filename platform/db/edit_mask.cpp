/*
 * Compiles an edit mask into a tree of items and tests texts against it. The parser goes through
 * the mask once by recursive descent, sharing one read position among its methods. Matching does
 * not backtrack: it carries the set of text positions reachable so far through the tree, and each
 * item maps one set to the next. A text is accepted when its end is among the positions left after
 * the root.
 */
#include "platform/db/edit_mask.h"

#include <cctype>
#include <vector>

#include "platform/db/db_errors.h"

struct TEditMask::TItem {
  enum { Sequence, Choice, Repeat, Digit, Letter, Any, Literal } Kind = Sequence;
  std::vector<std::unique_ptr<TItem>> Parts;  // a sequence's items, a choice's alternatives, a repeat's item
  bool Optional = false;
  int Max = -1;  // repetitions; -1 for any number
  char Char = 0;
};

namespace {

using TItem = TEditMask::TItem;
using TItemPtr = std::unique_ptr<TItem>;
using TPositions = std::vector<bool>;  // reachable text positions, 0..size

// Bounds the nesting of choices and repeats, and with it the recursion of both the parser and
// Advance.
constexpr int kMaxDepth = 8;
constexpr std::size_t kMaxMaskLength = 255;

class TMaskParser {
 public:
  explicit TMaskParser(std::string_view mask) : mask_(mask) {}

  TItemPtr ParseAll() {
    if (mask_.size() > kMaxMaskLength) Fail();
    // Without stop characters the top sequence runs to the end of the mask. A comma outside
    // brackets is thus a literal, and a stray closing bracket reaches ParseItem, which refuses it.
    TItemPtr sequence = ParseSequence("", 0);
    if (pos_ < mask_.size()) Fail();
    return sequence;
  }

 private:
  [[noreturn]] void Fail() const { DatabaseError(DbText("Máscara de edición no válida '") + std::string(mask_) + "'"); }

  static TItemPtr Make(decltype(TItem::Kind) kind) {
    auto item = std::make_unique<TItem>();
    item->Kind = kind;
    return item;
  }

  // Leaves the stop character unread for the caller. The sequence may be empty, as the first
  // alternative of "{,a}" is, and then matches without using text.
  TItemPtr ParseSequence(std::string_view stops, int depth) {
    TItemPtr sequence = Make(TItem::Sequence);
    while (pos_ < mask_.size() && stops.find(mask_[pos_]) == std::string_view::npos)
      sequence->Parts.push_back(ParseItem(depth));
    return sequence;
  }

  TItemPtr ParseChoice(char close, int depth) {
    if (depth > kMaxDepth) Fail();
    TItemPtr choice = Make(TItem::Choice);
    choice->Optional = close == ']';
    // Only the choice's own closing character stops it, so the '}' in "[a}" goes to ParseItem and
    // fails.
    const std::string stops = std::string(",") + close;
    for (;;) {
      choice->Parts.push_back(ParseSequence(stops, depth + 1));
      if (pos_ >= mask_.size()) Fail();
      // The character consumed is a comma or the closing one, since ParseSequence stops at nothing
      // else before the end.
      if (mask_[pos_++] == close) return choice;
    }
  }

  TItemPtr ParseItem(int depth) {
    // Callers check that a character is left.
    const char c = mask_[pos_++];
    switch (c) {
      case '#': return Make(TItem::Digit);
      case '?': case '&': case '~': return Make(TItem::Letter);
      case '@': case '!': return Make(TItem::Any);
      case '[': return ParseChoice(']', depth);
      case '{': return ParseChoice('}', depth);
      case ']': case '}': Fail();
      case '*': return ParseRepeat(depth);
      case ';':
        if (pos_ >= mask_.size()) Fail();
        return LiteralOf(mask_[pos_++]);
      default: return LiteralOf(c);
    }
  }

  TItemPtr ParseRepeat(int depth) {
    if (depth > kMaxDepth) Fail();
    TItemPtr repeat = Make(TItem::Repeat);
    // Digits right after '*' are always the count, so repeating a literal 5 is written "*;5".
    if (pos_ < mask_.size() && std::isdigit(static_cast<unsigned char>(mask_[pos_]))) {
      repeat->Max = 0;
      while (pos_ < mask_.size() && std::isdigit(static_cast<unsigned char>(mask_[pos_])))
        repeat->Max = std::min(repeat->Max * 10 + (mask_[pos_++] - '0'), 100000);
    }
    if (pos_ >= mask_.size()) Fail();
    repeat->Parts.push_back(ParseItem(depth + 1));
    return repeat;
  }

  static TItemPtr LiteralOf(char c) {
    TItemPtr item = Make(TItem::Literal);
    item->Char = c;
    return item;
  }

  std::string_view mask_;
  std::size_t pos_ = 0;
};

bool Any(const TPositions& positions) {
  for (const bool p : positions)
    if (p) return true;
  return false;
}

TPositions Advance(const TItem& item, std::string_view text, const TPositions& from);

bool CharMatches(const TItem& item, unsigned char c) {
  switch (item.Kind) {
    case TItem::Digit: return c >= '0' && c <= '9';
    // Bytes from 0xC0 up cover accented CP1252 letters such as 0xF1 (ñ), which isalpha does not
    // know in the C locale.
    case TItem::Letter: return std::isalpha(c) || c >= 0xC0;
    case TItem::Any: return true;
    default: return static_cast<unsigned char>(item.Char) == c;
  }
}

TPositions AdvanceRepeat(const TItem& item, std::string_view text, const TPositions& from) {
  // A round that reaches no new position cannot lead to one later (the
  // positions reached only grow), so the rounds stop there.
  TPositions reached = from, current = from;
  // A round must reach a new position for the loop to go on, and there are only size + 1 of them,
  // so this limit never cuts an unbounded repeat short.
  const int limit = item.Max < 0 ? static_cast<int>(text.size()) + 1 : item.Max;
  for (int i = 0; i < limit && Any(current); ++i) {
    current = Advance(*item.Parts[0], text, current);
    bool grew = false;
    for (std::size_t p = 0; p < current.size(); ++p)
      if (current[p] && !reached[p]) reached[p] = grew = true;
    if (!grew) break;
  }
  // Includes the starting positions, which stand for zero repetitions. For "*3#" on "1234" the
  // result is 0 to 3, so the end, 4, is not reached.
  return reached;
}

TPositions Advance(const TItem& item, std::string_view text, const TPositions& from) {
  TPositions to(from.size(), false);
  switch (item.Kind) {
    case TItem::Sequence: {
      TPositions current = from;
      for (const auto& part : item.Parts) current = Advance(*part, text, current);
      return current;
    }
    case TItem::Choice:
      // Skipping an optional choice means staying at the starting positions.
      if (item.Optional) to = from;
      for (const auto& alternative : item.Parts) {
        // Every alternative starts from the same set, and the results are merged, so their order
        // does not matter.
        const TPositions reached = Advance(*alternative, text, from);
        for (std::size_t p = 0; p < to.size(); ++p) to[p] = to[p] || reached[p];
      }
      return to;
    case TItem::Repeat: return AdvanceRepeat(item, text, from);
    default:
      for (std::size_t p = 0; p < text.size(); ++p)
        if (from[p] && CharMatches(item, static_cast<unsigned char>(text[p]))) to[p + 1] = true;
      return to;
  }
}

}  // namespace

// The tree keeps its own characters, so the mask text need not outlive this call.
TEditMask::TEditMask(std::string_view mask) : root_(TMaskParser(mask).ParseAll()) {}
// Defined here, where TItem is complete, because destroying the unique_ptr needs the full type.
TEditMask::~TEditMask() = default;
TEditMask::TEditMask(TEditMask&&) noexcept = default;
TEditMask& TEditMask::operator=(TEditMask&&) noexcept = default;

bool TEditMask::Accepts(std::string_view text) const {
  if (text.empty()) return true;
  TPositions start(text.size() + 1, false);
  start[0] = true;
  // For "[#]a" on "1a" the choice leaves {0, 1} and the literal moves 1 to 2, the end. On "aa"
  // only 1 is reached, so the text is refused.
  return Advance(*root_, text, start)[text.size()];
}
