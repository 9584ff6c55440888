#include "platform/text.h"
#include "terms/derivative.h"
#include "terms/formula.h"
#include "terms/term_tree.h"

namespace terms {
namespace {

using Kind = TermNode::Kind;

constexpr std::string_view kMiddleDot = "·";

Formula baumtext(const TermNode& node) {
  if (node.kind == Kind::kLeaf) return Formula(node.name);
  const Formula left = baumtext(node.operands.front());
  const auto right = [&] { return baumtext(node.operands.back()); };
  switch (node.kind) {
    case Kind::kCall: return Formula::call(node.name, left);
    case Kind::kBrackets: return left.grouped();
    case Kind::kNegation: return -left;
    case Kind::kSum: return left + right();
    case Kind::kDifference: return left - right();
    case Kind::kProduct: return left * right();
    case Kind::kQuotient: return left / right();
    default: return left.raisedTo(right());
  }
}

/// Z2(X+1) is short for 2^(X+1).
std::string expandLeadingBase(std::string term) {
  const std::size_t bracket = term.find('(');
  if (!term.starts_with('Z') || bracket == std::string::npos) return term;
  return term.insert(bracket, "^").substr(1);
}

std::string simplifiedSide(const std::string& side) {
  if (side == "+") return {};
  const std::string term = expandLeadingBase(side);
  const std::optional<TermNode> tree = termbaum(platform::replaceAll(term, kMiddleDot, "*"), SignedOperands::kAllowed);
  if (!tree) return term;
  std::string result = baumtext(*tree).text();
  for (const std::string follower : {")", "-", "+"})
    result = platform::replaceAll(result, "X^1" + follower, "X" + follower);
  const bool writtenWithDots = term.find(kMiddleDot) != std::string::npos;
  return writtenWithDots ? platform::replaceAll(result, "*", kMiddleDot) : result;
}

}  // namespace

void termvereinfachen(std::string& text) {
  std::erase(text, ' ');
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    text = simplifiedSide(text);
  } else {
    text = simplifiedSide(text.substr(0, equals)) + '=' + simplifiedSide(text.substr(equals + 1));
  }
}

}  // namespace terms
