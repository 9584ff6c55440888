#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/format.h"
#include "terms/term.h"

namespace terms {
namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Where two factors meet without a sign between them: "3X", "2(X+1)", "(X+1)(X-1)", "(X+1)X". A number is a run of
/// digits that no name precedes, with a decimal point or comma and an exponent such as "1E-3" in it.
std::optional<std::size_t> missingProductSign(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ')') {
      if (i + 1 < text.size() && (isLetter(text[i + 1]) || isDigit(text[i + 1]) || text[i + 1] == '(')) return i + 1;
      continue;
    }
    if (!isDigit(text[i]) || (i > 0 && (isLetter(text[i - 1]) || isDigit(text[i - 1])))) continue;
    std::size_t end = i;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
    const bool exponent = end + 1 < text.size() && (text[end] == 'E' || text[end] == 'e') &&
                          (isDigit(text[end + 1]) || text[end + 1] == '-' || text[end + 1] == '+');
    if (exponent) {
      end += 2;
      while (end < text.size() && isDigit(text[end])) ++end;
    }
    if (end < text.size() && (isLetter(text[end]) || text[end] == '(')) return end;
    i = end - 1;
  }
  return std::nullopt;
}

/// The factor that ends at `at`: a bracket with its content and the name of its function, or a number or name.
std::size_t factorStart(std::string_view text, std::size_t at) {
  if (text[at - 1] != ')') {
    while (at > 0 && (isLetter(text[at - 1]) || isDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ','))
      --at;
    return at;
  }
  for (int depth = 0; at > 0; --at) {
    depth += text[at - 1] == ')' ? 1 : text[at - 1] == '(' ? -1 : 0;
    if (depth == 0) break;
  }
  if (at > 0) --at;
  while (at > 0 && isLetter(text[at - 1])) --at;  // the name of a function: "SIN(X)"
  return at;
}

/// The factor that starts at `at`.
std::size_t factorEnd(std::string_view text, std::size_t at) {
  if (text[at] != '(') {
    while (at < text.size() && (isLetter(text[at]) || isDigit(text[at]))) ++at;
    return at;
  }
  for (int depth = 0; at < text.size(); ++at) {
    depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
    if (depth == 0) return at + 1;
  }
  return text.size();
}

}  // namespace

std::string termfehlertext(std::string_view text) {
  constexpr std::size_t kLongest = 16;  // of a factor in the example
  const std::optional<std::size_t> gap = missingProductSign(text);
  if (!gap) return "Zwischen zwei Faktoren steht immer das Malzeichen „*“: 3*X, nicht 3X.";
  const std::size_t from = factorStart(text, *gap), to = factorEnd(text, *gap);
  const std::size_t leftStart = std::max(from, *gap - std::min(*gap, kLongest));
  const std::string_view left = text.substr(leftStart, *gap - leftStart);
  const std::string_view right = text.substr(*gap, std::min(to - *gap, kLongest));
  return fmt::format("Zwischen zwei Faktoren steht immer das Malzeichen „*“: {}*{}, nicht {}{}.", left, right, left,
                     right);
}

}  // namespace terms
