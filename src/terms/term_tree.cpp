#include "terms/term_tree.h"

#include "terms/program.h"

namespace terms {
namespace {

using Kind = TermNode::Kind;

/// Bounds the depth of the tree, and with it the recursion of all who walk it.
constexpr std::size_t kMaxLength = 2000;

struct Level {
  char symbol;
  Kind kind;
};

/// Loosest first. Ranking "-" above "+" and "/" above "*" changes no value and keeps 2*X/3 a constant multiple.
constexpr Level kLevels[] = {
    {'+', Kind::kSum}, {'-', Kind::kDifference}, {'*', Kind::kProduct}, {'/', Kind::kQuotient}, {'^', Kind::kPower}};
constexpr std::size_t kProductLevel = 2;

/// What ends a name or number: our operators and those of the full term language, which make the text unreadable.
constexpr std::string_view kDelimiters = "+-*/^()[]|\\%~#&<>;";

TermNode wrap(Kind kind, TermNode operand) {
  TermNode node{kind, {}, {}};
  node.operands.push_back(std::move(operand));
  return node;
}

class TreeReader {
 public:
  TreeReader(std::string_view text, SignedOperands signs) : text_(text), signs_(signs) {}

  std::optional<TermNode> read() {
    TermNode tree = expression();
    if (failed_ || position_ != text_.size()) return std::nullopt;
    return tree;
  }

 private:
  TermNode expression() {
    accept('+');
    return chain(0);
  }

  TermNode chain(std::size_t level) {
    if (level == std::size(kLevels)) return operand();
    if (level == kProductLevel && atSubtractingSign() && accept('-')) return wrap(Kind::kNegation, chain(level));
    TermNode left = chain(level + 1);
    while (!failed_ && accept(kLevels[level].symbol)) {
      if (kLevels[level].kind == Kind::kSum) accept('+');
      left = wrap(kLevels[level].kind, std::move(left));
      left.operands.push_back(chain(level + 1));
    }
    return left;
  }

  /// At the start of the text and in "(-X^" a minus sign subtracts from 0; elsewhere it belongs to the next value.
  bool atSubtractingSign() const { return position_ == 0 || text_.substr(position_ - 1).starts_with("(-X^"); }

  TermNode operand() {
    const char before = position_ == 0 ? '(' : text_[position_ - 1];
    if (!accept('-')) return primary();
    if (signs_ == SignedOperands::kRefused && before != '(' && before != '+') failed_ = true;
    return wrap(Kind::kNegation, primary());
  }

  TermNode primary() {
    const std::string_view rest = text_.substr(position_);
    const std::string name(rest.substr(0, rest.find_first_of(kDelimiters)));
    position_ += name.size();
    if (!accept('(')) {
      if (name.empty()) failed_ = true;
      return {Kind::kLeaf, name, {}};
    }
    if (++depth_ > kMaxNesting) failed_ = true;
    if (failed_) return {};
    TermNode node = wrap(name.empty() ? Kind::kBrackets : Kind::kCall, expression());
    node.name = name;
    --depth_;
    if (!accept(')')) failed_ = true;
    return node;
  }

  bool accept(char symbol) {
    if (position_ == text_.size() || text_[position_] != symbol) return false;
    ++position_;
    return true;
  }

  std::string_view text_;
  SignedOperands signs_;
  std::size_t position_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<TermNode> termbaum(std::string_view text, SignedOperands signs) {
  if (text.size() > kMaxLength) return std::nullopt;
  return TreeReader(text, signs).read();
}

}  // namespace terms
