// Reverse Polish notation: evaluating it, and translating ordinary terms into it.

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

/// A result that is not finite stands for an error.
struct Operator {
  std::string_view word;
  std::size_t operands;
  double (*apply)(const double* x);
};

constexpr Operator kOperators[] = {
    {"+", 2, [](const double* x) { return x[0] + x[1]; }},
    {"-", 2, [](const double* x) { return x[0] - x[1]; }},
    {"*", 2, [](const double* x) { return x[0] * x[1]; }},
    {"/", 2, [](const double* x) { return x[0] / x[1]; }},
    {"PI", 0, [](const double*) { return 3.1415927; }},
    {"ABS", 1, [](const double* x) { return std::abs(*x); }},
    {"ARCTAN", 1, [](const double* x) { return std::atan(*x); }},
    {"COS", 1, [](const double* x) { return std::cos(*x); }},
    {"EXP", 1, [](const double* x) { return std::abs(*x) < 10 ? std::exp(*x) : HUGE_VAL; }},
    {"LN", 1, [](const double* x) { return std::log(*x); }},
    {"SQR", 1, [](const double* x) { return *x * *x; }},
    {"SQRT", 1, [](const double* x) { return std::sqrt(*x); }},
    {"SIN", 1, [](const double* x) { return std::sin(*x); }},
};

/// The value that a word stands for. An operator takes its operands off the stack.
std::optional<double> valueOf(std::string_view word, std::vector<double>& stack) {
  if (const auto number = platform::parseReal(word)) return static_cast<double>(*number);
  const auto* const found = std::ranges::find(kOperators, platform::toUpper(word), &Operator::word);
  if (found == std::end(kOperators) || stack.size() < found->operands) return std::nullopt;
  const std::size_t remaining = stack.size() - found->operands;
  const double value = found->apply(stack.data() + remaining);
  stack.resize(remaining);
  return value;
}

/// The top of the stack after the last word. Words are separated by single blanks.
std::optional<double> PostfixEvaluate(std::string_view term) {
  std::vector<double> stack;
  for (const std::string& word : platform::split(platform::trim(term), ' ')) {
    const std::optional<double> value = valueOf(word, stack);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    stack.push_back(*value);
  }
  return stack.back();
}

/// 0 for anything but an operator.
int precedence(char c) { return c == '^' ? 3 : c == '*' || c == '/' ? 2 : c == '+' || c == '-' ? 1 : 0; }

/// The shunting-yard algorithm. Every letter and digit is an operand of its own.
std::string toPostfix(const std::string& infix) {
  std::string output;
  std::string waiting = "(";
  const auto release = [&](int leastPrecedence) {
    for (; !waiting.empty() && precedence(waiting.back()) >= leastPrecedence; waiting.pop_back()) {
      output += {waiting.back(), ' '};
    }
  };
  for (const char c : infix + "=") {
    if (platform::isDigit(c) || platform::isAsciiLetter(c)) {
      output += {c, ' '};
    } else if (c == '(') {
      waiting += c;
    } else if (c == ')' || c == '=') {
      release(1);
      if (!waiting.empty()) waiting.pop_back();
    } else if (precedence(c) > 0) {
      const bool groupsFromTheRight = c == '^';
      release(precedence(c) + groupsFromTheRight);
      waiting += c;
    }
  }
  return output;
}

void postfixTerms(TRechenkontext& k) {
  if (!k.isEmpty(2)) {
    const std::optional<double> value = PostfixEvaluate(k.text(2));
    k.ausgabezeile("Auswertung des UPN-Terms");
    k.ausgabezeile(value && base::showable(*value) ? zahlzutext(*value, 1, 8) : "Fehler oder Überlauf");
  }
  k.ausgabezeile("AOS-Term als UPN-Term");
  k.ausgabezeile(toPostfix(k.text(1)));
}

const Registration registration{{144, postfixTerms}};

}  // namespace
}  // namespace calculators
