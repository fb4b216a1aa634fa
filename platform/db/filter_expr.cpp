/*
 * Parses a filter text once into a tree of comparisons and then walks that tree for each record.
 * TParser keeps one token of lookahead in current_: a Parse method starts with its first token
 * current and leaves the token after its construct current. The chain ParseOr, ParseAnd, ParseNot,
 * ParseComparison sets the precedence, loosest first. For a record, Evaluate brings both sides of
 * a comparison to a TResolved for Compare, or to plain text for LikeMatches. Field names become
 * column indexes while parsing, so records must have the layout given to the constructor.
 */
#include "platform/db/filter_expr.h"

#include <cctype>
#include <optional>

#include "platform/db/db_errors.h"
#include "platform/db/field_codec.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

namespace {

enum class TToken { End, Name, Text, Number, Open, Close, Operator };
enum class TOp { Eq, Ne, Lt, Le, Gt, Ge, Like };

struct TLexeme {
  TToken Kind = TToken::End;
  std::string Text;
};

// Brackets and NOT each add a level of recursion in the parser and may add one in Evaluate; this
// bounds the stack they use.
constexpr int kMaxDepth = 100;
// A chain of ANDs or ORs grows the tree to the left without adding depth, so the number of
// comparisons bounds how deep Evaluate and the destructor recurse on it.
constexpr int kMaxComparisons = 2000;

// The cast matters: isalnum is undefined for a negative char, which accented letters can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsKeyword(const TLexeme& lexeme, std::string_view word) {
  return lexeme.Kind == TToken::Name && SameName(lexeme.Text, word);
}

// A field value or a constant on one side of a comparison.
struct TOperand {
  // Kind tells which of the members below counts: Column for a field, Text, Number or Flag for the
  // constants, none for NULL.
  enum TKind { FieldRef, TextConst, NumberConst, NullConst, BooleanConst } Kind = NullConst;
  int Column = -1;
  std::string Text;
  double Number = 0;
  bool Flag = false;
  bool Upper = false;  // UPPER(field): its text in capitals
};

// What an operand holds for one record.
struct TResolved {
  // With neither Numeric nor Logical set, the value is text. A blank text field is not marked
  // Null; IsBlankText recognises it later.
  bool Null = false;
  bool Numeric = false;
  bool Logical = false;
  std::string Text;
  double Number = 0;
  bool Flag = false;
};

std::string_view StripTrailing(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string UpperText(std::string text) {
  for (char& c : text) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

struct TFilterExpr::TNode {
  // Compare nodes are the leaves and use Op, A and B. Or and And use both children, Not only Left.
  enum { Or, And, Not, Compare } Kind = Compare;
  std::unique_ptr<TNode> Left, Right;
  TOp Op = TOp::Eq;
  TOperand A, B;
};

namespace {

class TParser {
 public:
  // Reads the first token, so current_ is valid before any Parse method runs. Both arguments must
  // outlive the parser, which keeps only a view and a reference.
  TParser(std::string_view text, const TDbfLayout& layout) : text_(text), layout_(layout) { Advance(); }

  std::unique_ptr<TFilterExpr::TNode> ParseAll() {
    auto node = ParseOr(0);
    // A complete expression followed by more text, as in A='1' B='2', ends here and is refused
    // instead of being cut short.
    if (current_.Kind != TToken::End) Fail("'" + current_.Text + "' inesperado");
    return node;
  }

 private:
  using TNodePtr = std::unique_ptr<TFilterExpr::TNode>;

  [[noreturn]] void Fail(const std::string& why) const {
    DatabaseError(DbText("Error en la expresión de filtro \"") + std::string(text_) + "\": " + why);
  }

  void Advance() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // The default lexeme is End, so running out of text needs no token of its own.
    current_ = {};
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    if (c == '(' || c == ')') {
      current_ = {c == '(' ? TToken::Open : TToken::Close, std::string(1, c)};
      ++pos_;
    } else if (c == '\'' || c == '"') {
      current_ = {TToken::Text, QuotedText(c)};
    } else if (c == '=' || c == '<' || c == '>') {
      std::string op(1, c);
      ++pos_;
      // Takes the longest operator: "<>" is one token, not "<" and ">". The text "==" also passes
      // as one token.
      if (pos_ < text_.size() && (text_[pos_] == '=' || (c == '<' && text_[pos_] == '>'))) op += text_[pos_++];
      current_ = {TToken::Operator, op};
    } else if (c == '[') {
      // Brackets let a field name hold characters that IsNameChar refuses, such as blanks.
      const auto end = text_.find(']', pos_);
      if (end == std::string_view::npos) Fail("falta ']'");
      current_ = {TToken::Name, std::string(text_.substr(pos_ + 1, end - pos_ - 1))};
      pos_ = end + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
      // The sign is taken only as the first character. Something like "1.2.3" is still one token
      // here; ParseOperand leaves the verdict to ParseDouble.
      const std::size_t start = pos_++;
      while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
        ++pos_;
      current_ = {TToken::Number, std::string(text_.substr(start, pos_ - start))};
    } else if (IsNameChar(c)) {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
      current_ = {TToken::Name, std::string(text_.substr(start, pos_ - start))};
    } else {
      Fail(std::string("unexpected character '") + c + "'");
    }
  }

  std::string QuotedText(char quote) {
    std::string value;
    // Starts on the opening quote and ends behind the closing one. A doubled quote stands for one
    // quote character: 'O''B' gives O'B. The other kind of quote needs no doubling.
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size()) Fail("texto sin terminar");
      if (text_[pos_] == quote) {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
          value += quote;
          ++pos_;
          continue;
        }
        ++pos_;
        return value;
      }
      value += text_[pos_];
    }
  }

  // Takes kind as int because the enumeration in TNode has no name to use as a parameter type.
  TNodePtr Combine(int kind, TNodePtr left, TNodePtr right) {
    auto node = std::make_unique<TFilterExpr::TNode>();
    node->Kind = static_cast<decltype(node->Kind)>(kind);
    node->Left = std::move(left);
    node->Right = std::move(right);
    return node;
  }

  TNodePtr ParseOr(int depth) {
    if (depth > kMaxDepth) Fail(DbText("anidación demasiado profunda"));
    TNodePtr node = ParseAnd(depth);
    // The loop makes the operator group to the left: A OR B OR C becomes (A OR B) OR C.
    while (IsKeyword(current_, "OR")) {
      Advance();
      node = Combine(TFilterExpr::TNode::Or, std::move(node), ParseAnd(depth));
    }
    return node;
  }

  TNodePtr ParseAnd(int depth) {
    // Binding tighter than OR comes from being called by ParseOr: A OR B AND C is A OR (B AND C).
    TNodePtr node = ParseNot(depth);
    while (IsKeyword(current_, "AND")) {
      Advance();
      node = Combine(TFilterExpr::TNode::And, std::move(node), ParseNot(depth));
    }
    return node;
  }

  TNodePtr ParseNot(int depth) {
    if (IsKeyword(current_, "NOT")) {
      // Checked here too, since a run of NOTs recurses without passing through ParseOr.
      if (depth > kMaxDepth) Fail(DbText("anidación demasiado profunda"));
      Advance();
      // The operand is a single ParseNot, so NOT A='1' AND B='2' negates the first comparison
      // only.
      return Combine(TFilterExpr::TNode::Not, ParseNot(depth + 1), nullptr);
    }
    if (current_.Kind == TToken::Open) {
      Advance();
      // An opening bracket here starts a group of conditions, so a comparison cannot begin with a
      // bracketed operand.
      TNodePtr node = ParseOr(depth + 1);
      if (current_.Kind != TToken::Close) Fail("falta ')'");
      Advance();
      return node;
    }
    return ParseComparison();
  }

  TNodePtr ParseComparison() {
    if (++comparisons_ > kMaxComparisons) Fail("demasiadas comparaciones");
    auto node = std::make_unique<TFilterExpr::TNode>();
    node->A = ParseOperand();
    if (IsKeyword(current_, "LIKE")) {
      Advance();
      node->Op = TOp::Like;
      node->B = ParseOperand();
      return node;
    }
    if (current_.Kind != TToken::Operator) Fail(DbText("se esperaba una comparación"));
    static const std::pair<std::string_view, TOp> kOps[] = {{"=", TOp::Eq},  {"<>", TOp::Ne}, {"<", TOp::Lt},
                                                             {"<=", TOp::Le}, {">", TOp::Gt},  {">=", TOp::Ge}};
    // The one operator token not in the table is "==", which keeps the node's default Eq.
    for (const auto& [text, op] : kOps)
      if (current_.Text == text) node->Op = op;
    Advance();
    node->B = ParseOperand();
    return node;
  }

  TOperand ParseOperand() {
    TOperand operand;
    // A copy, because Advance overwrites current_ while the text is still needed.
    const TLexeme lexeme = current_;
    switch (lexeme.Kind) {
      case TToken::Text: operand.Kind = TOperand::TextConst; operand.Text = lexeme.Text; break;
      case TToken::Number:
        operand.Kind = TOperand::NumberConst;
        if (!ParseDouble(lexeme.Text, operand.Number)) Fail(DbText("número erróneo '") + lexeme.Text + "'");
        break;
      case TToken::Name:
        if (SameName(lexeme.Text, "UPPER")) {
          // Looks at the next token to tell the function from a field called UPPER. Both returns
          // skip the Advance at the end, as the name is already consumed.
          Advance();
          if (current_.Kind == TToken::Open) return ParseUpper();
          return FieldOperand(lexeme.Text);  // a field of that name
        }
        // NullConst is the default kind, so nothing has to be set.
        if (SameName(lexeme.Text, "NULL")) break;
        if (SameName(lexeme.Text, "TRUE") || SameName(lexeme.Text, "FALSE")) {
          operand.Kind = TOperand::BooleanConst;
          operand.Flag = SameName(lexeme.Text, "TRUE");
          break;
        }
        operand = FieldOperand(lexeme.Text);
        break;
      default: Fail(lexeme.Kind == TToken::End ? "unexpected end" : "unexpected '" + lexeme.Text + "'");
    }
    Advance();
    return operand;
  }

  TOperand FieldOperand(const std::string& name) const {
    TOperand operand;
    operand.Kind = TOperand::FieldRef;
    operand.Column = layout_.FindColumn(name);
    if (operand.Column < 0) DatabaseError("Campo '" + name + "' no encontrado");
    return operand;
  }

  // UPPER ( operand ), the opening bracket current.
  TOperand ParseUpper() {
    Advance();
    TOperand operand = ParseOperand();
    if (current_.Kind != TToken::Close) Fail("falta ')'");
    Advance();
    // Applied when the operand is resolved, so it works for constants as well as fields.
    operand.Upper = true;
    return operand;
  }

  std::string_view text_;
  const TDbfLayout& layout_;
  std::size_t pos_ = 0;
  int comparisons_ = 0;
  TLexeme current_;
};

TResolved Resolve(const TOperand& operand, const TDbfLayout& layout, std::string_view record) {
  TResolved value;
  switch (operand.Kind) {
    case TOperand::NullConst: value.Null = true; break;
    case TOperand::TextConst: value.Text = operand.Text; break;
    case TOperand::NumberConst: value.Numeric = true; value.Number = operand.Number; break;
    case TOperand::BooleanConst: value.Logical = true; value.Flag = operand.Flag; break;
    case TOperand::FieldRef: {
      const TDbfColumn& column = layout.Columns[operand.Column];
      const TFieldType type = column.FieldType;
      value.Numeric = type == ftSmallint || type == ftInteger || type == ftFloat;
      value.Logical = type == ftBoolean;
      // A blank numeric field, or one holding no number, becomes Null and not 0. The same goes for
      // a logical without a recognised letter.
      if (value.Numeric) value.Null = !ColumnNumber(record, column, value.Number);
      else if (value.Logical) value.Null = !ColumnBoolean(record, column, value.Flag);
      else value.Text = ColumnText(record, column);
      break;
    }
  }
  if (operand.Upper) value.Text = UpperText(value.Text);
  return value;
}

// The operand as text for LIKE: a number or logical as the file holds it,
// null as ''.
std::string LikeText(const TOperand& operand, const TDbfLayout& layout, std::string_view record) {
  std::string text;
  if (operand.Kind == TOperand::FieldRef) text = ColumnText(record, layout.Columns[operand.Column]);
  else if (operand.Kind == TOperand::TextConst) text = operand.Text;
  else if (operand.Kind == TOperand::NumberConst) text = FormatC("%g", operand.Number);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  text = std::string(StripTrailing(text));
  return operand.Upper ? UpperText(text) : text;
}

// '%' stands for any run of characters, also none.
bool LikeMatches(std::string_view text, std::string_view pattern) {
  // On a mismatch the last '%' takes one more character and matching resumes behind it. Only the
  // last one needs remembering, since the earlier ones took the shortest run that worked. With
  // text "ABAC" and pattern "%AC", the first try fails at "B", starT moves to 1 and then 2, and
  // "AC" matches there.
  std::size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    // Tested before the plain comparison, so a '%' in the pattern is a wildcard even where the
    // text has a '%'.
    if (p < pattern.size() && pattern[p] == '%') {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '%') ++p;
  // The text is used up; what remains of the pattern may only have been '%' signs, so "A" matches
  // "A%%" but not "A%B".
  return p == pattern.size();
}

// c is the sign of a three-way comparison, negative when the left side is smaller. Like does not
// come this way; Evaluate handles it before.
bool Holds(TOp op, int c) {
  switch (op) {
    case TOp::Eq: return c == 0;
    case TOp::Ne: return c != 0;
    case TOp::Lt: return c < 0;
    case TOp::Le: return c <= 0;
    case TOp::Gt: return c > 0;
    case TOp::Ge: return c >= 0;
    case TOp::Like: break;
  }
  return false;
}

bool IsBlankText(const TResolved& v) { return !v.Numeric && !v.Logical && !v.Null && StripTrailing(v.Text).empty(); }

// The number a side stands for, when it can be read as one.
std::optional<double> AsNumber(const TResolved& v) {
  if (v.Numeric) return v.Number;
  double number = 0;
  if (!v.Logical && ParseDouble(v.Text, number)) return number;
  return std::nullopt;
}

std::optional<bool> AsFlag(const TResolved& v) {
  if (v.Logical) return v.Flag;
  const std::string_view text = StripTrailing(v.Text);
  if (SameName(text, "T") || SameName(text, "TRUE") || SameName(text, "Y")) return true;
  if (SameName(text, "F") || SameName(text, "FALSE") || SameName(text, "N")) return false;
  return std::nullopt;
}

bool Compare(TOp op, TResolved a, TResolved b) {
  // Null, or a blank numeric or logical field, equals '' and NULL only.
  const bool aNull = a.Null || IsBlankText(a), bNull = b.Null || IsBlankText(b);
  // Two blank texts do not enter here; they compare as text below. A blank character field does
  // enter when the other side is NULL.
  if (a.Null || b.Null || ((a.Numeric || a.Logical) && bNull) || ((b.Numeric || b.Logical) && aNull)) {
    const bool equal = aNull == bNull;
    // Nulls have no order: two of them satisfy =, <= and >=, one against a value satisfies only
    // <>.
    return op == TOp::Ne ? !equal : (op == TOp::Eq || op == TOp::Le || op == TOp::Ge) && equal;
  }
  if (a.Numeric || b.Numeric) {
    const auto x = AsNumber(a), y = AsNumber(b);
    // A side that is no number makes the two different but not ordered, so N = 'X' and N < 'X' are
    // both false and N <> 'X' is true.
    if (!x || !y) return op == TOp::Ne;
    return Holds(op, *x < *y ? -1 : *x > *y ? 1 : 0);
  }
  if (a.Logical || b.Logical) {
    const auto x = AsFlag(a), y = AsFlag(b);
    if (!x || !y) return op == TOp::Ne;
    // False counts as 0 and true as 1, so false sorts before true.
    return Holds(op, static_cast<int>(*x) - static_cast<int>(*y));
  }
  return Holds(op, StripTrailing(a.Text).compare(StripTrailing(b.Text)));
}

bool Evaluate(const TFilterExpr::TNode& node, const TDbfLayout& layout, std::string_view record) {
  switch (node.Kind) {
    case TFilterExpr::TNode::Or: return Evaluate(*node.Left, layout, record) || Evaluate(*node.Right, layout, record);
    case TFilterExpr::TNode::And:
      return Evaluate(*node.Left, layout, record) && Evaluate(*node.Right, layout, record);
    case TFilterExpr::TNode::Not: return !Evaluate(*node.Left, layout, record);
    case TFilterExpr::TNode::Compare:
      if (node.Op == TOp::Like) return LikeMatches(LikeText(node.A, layout, record), LikeText(node.B, layout, record));
      return Compare(node.Op, Resolve(node.A, layout, record), Resolve(node.B, layout, record));
  }
  return false;
}

}  // namespace

// The parser lives only during this initialisation; the tree keeps its own strings and column
// indexes, and layout_ is a copy.
TFilterExpr::TFilterExpr(std::string_view text, const TDbfLayout& layout)
    : root_(TParser(text, layout).ParseAll()), layout_(layout) {}

// Defined here because unique_ptr needs the complete TNode to delete it, and the header only
// declares that type. The moves below are here for the same reason.
TFilterExpr::~TFilterExpr() = default;
TFilterExpr::TFilterExpr(TFilterExpr&&) noexcept = default;
TFilterExpr& TFilterExpr::operator=(TFilterExpr&&) noexcept = default;

bool TFilterExpr::Matches(std::string_view record) const { return Evaluate(*root_, layout_, record); }
