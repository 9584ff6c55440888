#include "base/polynomial_text.h"

#include <string>

#include "base/number_text.h"

namespace base {
namespace {

std::string powerText(std::string_view variable, int power) {
  constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text(variable);
  if (power == 1) return text;
  for (const char digit : std::to_string(power)) text += kSuperscripts[digit - '0'];
  return text;
}

}  // namespace

std::string polynomtext(std::span<const double> coefficients, const PolynomialStyle& style) {
  std::string text;
  for (int power = static_cast<int>(coefficients.size()) - 1; power >= 0; --power) {
    const int decimals = power == 0 ? style.constantDecimals : style.decimals;
    const double coefficient = coefficients[power];
    std::string term = !style.exact       ? zahlmitvorzeichen(coefficient, 1, decimals)
                       : coefficient == 0 ? "+0"
                                          : (coefficient > 0 ? "+" : "") + distinctNumberText(coefficient);
    if (term == "+0") continue;
    if (power > 0)
      term = (term == "+1" || term == "-1" ? term.substr(0, 1) : term + std::string(style.times)) +
             powerText(style.variable, power);
    if (text.empty() && term.starts_with('+')) term.erase(0, 1);
    text += (text.empty() ? "" : " ") + term;
  }
  return text.empty() ? "0" : text;
}

}  // namespace base
