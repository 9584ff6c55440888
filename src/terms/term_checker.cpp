#include "terms/term_checker.h"

#include <string>
#include <vector>

namespace terms {
namespace {

std::string withExplicitProducts(std::string_view text) {
  std::string prepared;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == 'x' && at > 0) prepared += '*';
    if (text[at] != ' ') prepared += text[at];
  }
  return prepared;
}

/// The place of the last of the `operators` outside parentheses, or 0. A first character is never an infix operator.
std::size_t lastInfix(std::string_view part, std::string_view operators) {
  int depth = 0;
  for (std::size_t at = part.size() - 1; at > 0; --at) {
    depth += (part[at] == ')') - (part[at] == '(');
    if (depth == 0 && operators.find(part[at]) != operators.npos) return at;
  }
  return 0;
}

}  // namespace

bool termpruefen(std::string_view text) {
  const std::string prepared = withExplicitProducts(text);
  for (std::vector<std::string_view> operands{prepared}; !operands.empty();) {
    const std::string_view part = operands.back();
    operands.pop_back();
    if (part.empty()) return false;
    std::size_t split = lastInfix(part, "+-");
    if (split == 0) split = lastInfix(part, "*/");
    if (split != 0) operands.push_back(part.substr(0, split));
    if (split != 0 || part[0] == '+' || part[0] == '-') operands.push_back(part.substr(split + 1));
  }
  return true;
}

}  // namespace terms
