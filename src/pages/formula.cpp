#include "pages/formula.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace pages {
namespace {

using Kind = Formula::Kind;
using platform::isDigit;

constexpr std::array<std::string_view, 6> kOpening{"(", "[", "{", "⌊", "⌈", "⟨"};
constexpr std::array<std::string_view, 6> kClosing{")", "]", "}", "⌋", "⌉", "⟩"};

bool isSymbol(const Formula& node, std::string_view text) { return node.kind == Kind::Symbol && node.text == text; }

bool isAmong(const Formula& node, const auto& symbols) {
  return std::ranges::any_of(symbols, [&](std::string_view symbol) { return isSymbol(node, symbol); });
}

/// If the row's last part closes a bracket, folds everything back to the opening one into a single part.
void foldBrackets(std::vector<Formula>& row) {
  const bool isBar = isSymbol(row.back(), "|");
  if (!isBar && !isAmong(row.back(), kClosing)) return;
  const auto opening = std::find_if(row.rbegin() + 1, row.rend(), [&](const Formula& node) {
    return isAmong(node, kOpening) || (isBar && isSymbol(node, "|"));
  });
  if (opening == row.rend() || (isBar && !isSymbol(*opening, "|"))) return;

  const auto first = opening.base() - 1;
  Formula content{Kind::Row, {}, {first + 1, row.end() - 1}};
  Formula brackets{Kind::Brackets, {}, {*first, std::move(content), row.back()}};
  row.erase(first, row.end());
  row.push_back(std::move(brackets));
}

class FormulaParser {
 public:
  explicit FormulaParser(std::string_view source) : rest_(source) {}

  Formula row() {
    Formula result;
    while (!rest_.empty() && !rest_.starts_with('}') && !rest_.starts_with('&') && !rest_.starts_with("\\\\")) {
      if (skip(" ")) continue;
      if (skip("_")) {
        scriptsOfLast(result).parts[1] = group();
      } else if (skip("^")) {
        scriptsOfLast(result).parts[2] = group();
      } else {
        result.parts.push_back(atom());
        foldBrackets(result.parts);
      }
    }
    return result;
  }

 private:
  static Formula& scriptsOfLast(Formula& row) {
    if (row.parts.empty()) row.parts.emplace_back();
    Formula& last = row.parts.back();
    if (last.kind != Kind::Scripts) last = Formula{Kind::Scripts, {}, {last, {}, {}}};
    return last;
  }

  bool skip(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string take(std::size_t size) {
    std::string head(rest_.substr(0, size));
    rest_.remove_prefix(head.size());
    return head;
  }

  Formula group() {
    skip("{");
    Formula content = row();
    skip("}");
    return content;
  }

  std::string words() {
    skip("{");
    std::string text = take(rest_.find('}'));
    skip("}");
    return text;
  }

  Formula table(Kind kind) {
    Formula result{kind, {}, {}};
    skip("{");
    do {
      Formula& line = result.parts.emplace_back();
      do line.parts.push_back(row());
      while (skip("&"));
    } while (skip("\\\\"));
    skip("}");
    return result;
  }

  Formula atom() {
    if (rest_.starts_with('{')) return group();
    if (skip("\\f")) return {Kind::Fraction, {}, {group(), group()}};
    if (skip("\\b")) return {Kind::Binomial, {}, {group(), group()}};
    if (skip("\\r")) return {Kind::Root, {}, {group(), group()}};
    if (skip("\\o")) return {Kind::Overline, {}, {group()}};
    if (skip("\\v")) return {Kind::Vector, {}, {group()}};
    if (skip("\\t")) return {Kind::Text, words(), {}};
    if (skip("\\n")) return {Kind::Function, words(), {}};
    if (skip("\\c")) return table(Kind::Cases);
    if (skip("\\m")) return table(Kind::Matrix);
    skip("\\");
    return {Kind::Symbol, take(symbolSize()), {}};
  }

  /// A whole number with its decimal places, or else one character.
  std::size_t symbolSize() const {
    if (rest_.empty()) return 0;
    const auto continues = [&](std::size_t i) {
      if (!isDigit(rest_[0])) return (static_cast<unsigned char>(rest_[i]) & 0xC0) == 0x80;
      const bool isSeparator = rest_[i] == ',' || rest_[i] == '.';
      const std::string_view next = rest_.substr(i + 1);
      return isDigit(rest_[i]) || (isSeparator && !next.empty() && (isDigit(next[0]) || next.starts_with("\\o")));
    };
    std::size_t size = 1;
    while (size < rest_.size() && continues(size)) ++size;
    return size;
  }

  std::string_view rest_;
};

}  // namespace

Formula parseFormula(std::string_view source) { return FormulaParser(source).row(); }

}  // namespace pages
