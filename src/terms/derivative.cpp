#include "terms/derivative.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/format.h"
#include "platform/text.h"
#include "terms/formula.h"
#include "terms/term_tree.h"

namespace terms {
namespace {

using Kind = TermNode::Kind;

constexpr std::string_view kNames[] = {"X", "Y", "P", "Q", "PI", "PHI", "K1", "K2", "K3", "K4"};

Formula number(double value) { return Formula::number(value); }
Formula call(std::string_view function, const Formula& u) { return Formula::call(function, u); }

// The operations as a derivative is written: equal operands merge, and a quotient in front of another factor is
// bracketed for the reader's sake.

Formula leading(const Formula& a) { return a.isQuotient() ? a.grouped() : a; }

Formula power(const Formula& base, const Formula& exponent) {
  if (exponent.isZero()) return number(1);
  return exponent.isOne() || base.isOne() ? base : base.raisedTo(exponent);
}

Formula squared(const Formula& a) { return power(a, number(2)); }

Formula product(const Formula& a, const Formula& b) {
  if (b.isOne() || a.isZero()) return a;
  return a == b ? squared(a) : leading(a) * b;
}

Formula quotient(const Formula& a, const Formula& b) { return b.isOne() || a == b ? a / b : leading(a) / b; }
Formula sum(const Formula& a, const Formula& b) { return a == b ? number(2) * a : a + b; }

struct Function {
  std::string_view name;
  Formula (*derivative)(const Formula& u);
};

constexpr Function kFunctions[] = {
    {"SQRT", [](const Formula& u) { return number(1) / (number(2) * call("SQRT", u)); }},
    {"LN", [](const Formula& u) { return number(1) / u; }},
    {"LG", [](const Formula& u) { return number(std::numbers::log10e) / u; }},
    {"LD", [](const Formula& u) { return number(std::numbers::log2e) / u; }},
    {"EXP", [](const Formula& u) { return call("EXP", u); }},
    {"ABS", [](const Formula& u) { return call("SGN", u); }},
    {"SGN", [](const Formula&) { return number(0); }},
    {"INT", [](const Formula&) { return number(0); }},
    {"SIN", [](const Formula& u) { return call("COS", u); }},
    {"COS", [](const Formula& u) { return -call("SIN", u); }},
    {"TAN", [](const Formula& u) { return number(1) + squared(call("TAN", u)); }},
    {"COT", [](const Formula& u) { return number(-1) - squared(call("COT", u)); }},
    {"SINH", [](const Formula& u) { return call("COSH", u); }},
    {"COSH", [](const Formula& u) { return call("SINH", u); }},
    {"TANH", [](const Formula& u) { return number(1) - squared(call("TANH", u)); }},
    {"COTH", [](const Formula& u) { return number(1) - squared(call("COTH", u)); }},
    {"ARCSIN", [](const Formula& u) { return number(1) / call("SQRT", number(1) - squared(u)); }},
    {"ARCCOS", [](const Formula& u) { return number(-1) / call("SQRT", number(1) - squared(u)); }},
    {"ARCTAN", [](const Formula& u) { return number(1) / (number(1) + squared(u)); }},
    {"ARCCOT", [](const Formula& u) { return number(-1) / (number(1) + squared(u)); }},
    {"ARSINH", [](const Formula& u) { return number(1) / call("SQRT", number(1) + squared(u)); }},
    {"ARCOSH", [](const Formula& u) { return number(1) / call("SQRT", number(-1) + squared(u)); }},
    {"ARTANH", [](const Formula& u) { return number(1) / (number(1) - squared(u)); }},
    {"ARCOTH", [](const Formula& u) { return number(1) / (number(1) - squared(u)); }},
};

/// SQRT, WURZEL and EHOCH are told by their length and one letter.
const Function* findFunction(std::string_view name) {
  if ((name.size() == 4 && name.back() == 'T') || (name.size() == 6 && name.front() == 'W')) name = "SQRT";
  if (name.size() == 5 && name.front() == 'E') name = "EXP";
  const auto found = std::ranges::find(kFunctions, name, &Function::name);
  return found == std::end(kFunctions) ? nullptr : found;
}

/// A subterm together with its derivative.
struct Differentiated {
  Formula value;
  Formula slope;
  std::optional<double> literal = std::nullopt;  ///< set if the subterm is a plain number
};

/// A number of the term as it was typed, so that 0.000001 stays 0.000001 in every text derived from it; a whole
/// number, or one written with an exponent, as its plain decimal.
Formula typedNumber(const std::string& typed, double value) {
  const bool plain = typed.find_first_not_of("0123456789.") == std::string::npos;
  return plain && value != std::trunc(value) ? Formula(typed) : Formula(termNumber(value));
}

/// A typed decimal less one, digit by digit, so that 1.23456789012345 gives 0.23456789012345 and 0.25 gives -0.75,
/// where the difference of the doubles would change the last digits.
std::string decimalLessOne(const std::string& typed) {
  const std::size_t point = typed.find('.');
  std::string whole = typed.substr(0, point), fraction = typed.substr(point + 1);
  if (whole.find_first_not_of('0') != std::string::npos) {
    std::size_t at = whole.size();
    while (whole[--at] == '0') whole[at] = '9';
    --whole[at];
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return whole + '.' + fraction;
  }
  // 1 - 0.f: the complement of the fraction's digits, borrowing one at the last non-zero digit.
  const std::size_t last = fraction.find_last_not_of('0');
  for (std::size_t at = 0; at < last; ++at) fraction[at] = static_cast<char>('9' - fraction[at] + '0');
  fraction[last] = static_cast<char>('9' - fraction[last] + '1');
  fraction.erase(last + 1);
  return "-0." + fraction;
}

/// An exponent less one: in decimals where it was typed with them.
Formula lessOne(const Differentiated& exponent) {
  const std::string typed = exponent.value.text();
  const bool decimal = typed.find('.') != std::string::npos &&
                       typed.find_first_not_of("0123456789.") == std::string::npos &&
                       typed.find_first_not_of("0.") != std::string::npos;
  if (!decimal) return Formula::number(*exponent.literal - 1);
  std::string digits = decimalLessOne(typed);
  return digits.starts_with('-') ? -Formula(digits.substr(1)) : Formula(digits);
}

std::optional<Differentiated> differentiateLeaf(const std::string& name, char variable) {
  if (name == "É") return Differentiated{Formula(name), number(0), std::numbers::e};
  if (std::ranges::find(kNames, name) != std::end(kNames)) {
    return Differentiated{Formula(name), number(name.front() == variable ? 1 : 0)};
  }
  double value = 0;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(name.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return Differentiated{typedNumber(name, value), number(0), value};
}

Formula productSlope(const Differentiated& u, const Differentiated& v) {
  if (v.literal) return product(v.value, u.slope);
  return sum(product(u.slope, v.value), product(u.value, v.slope));
}

Formula quotientSlope(const Differentiated& u, const Differentiated& v) {
  if (v.literal) return quotient(u.slope, v.value);
  if (u.literal) return product(-u.value, quotient(v.slope, squared(v.value)));
  return quotient(product(u.slope, v.value) - product(u.value, v.slope), squared(v.value));
}

Formula powerSlope(const Differentiated& u, const Differentiated& v) {
  if (v.literal) return product(product(v.value, power(u.value, lessOne(v))), u.slope);
  const Formula whole = power(u.value, v.value);
  const Formula logarithm = call("LN", u.value);
  if (u.literal) return product(product(whole, logarithm), v.slope);
  return product(whole, sum(product(v.slope, logarithm), product(u.slope, quotient(v.value, u.value))));
}

Differentiated differentiateOperation(Kind kind, const Differentiated& u, const Differentiated& v) {
  switch (kind) {
    case Kind::kSum: return {sum(u.value, v.value), sum(u.slope, v.slope)};
    case Kind::kDifference: return {u.value - v.value, u.slope - v.slope};
    case Kind::kProduct: return {product(u.value, v.value), productSlope(u, v)};
    case Kind::kQuotient: return {quotient(u.value, v.value), quotientSlope(u, v)};
    default: return {power(u.value, v.value), powerSlope(u, v)};
  }
}

std::optional<Differentiated> baumableitung(const TermNode& node, char variable) {
  if (node.kind == Kind::kLeaf) return differentiateLeaf(node.name, variable);
  const std::optional<Differentiated> u = baumableitung(node.operands.front(), variable);
  if (!u || node.kind == Kind::kBrackets) return u;
  if (node.kind == Kind::kNegation) return Differentiated{-u->value, -u->slope};
  if (node.kind == Kind::kCall) {
    const Function* function = findFunction(node.name);
    if (function == nullptr) return std::nullopt;
    return Differentiated{call(function->name, u->value), product(u->slope, function->derivative(u->value))};
  }
  const std::optional<Differentiated> v = baumableitung(node.operands.back(), variable);
  if (!v) return std::nullopt;
  return differentiateOperation(node.kind, *u, *v);
}

}  // namespace

std::string ableitung(std::string_view text, char variable) {
  std::string term(text);
  std::erase(term, ' ');
  std::ranges::replace(term, ',', '.');
  if (platform::characterCount(term) > kLongestDifferentiable) return {};
  const std::optional<TermNode> tree = termbaum(term, SignedOperands::kRefused);
  const std::optional<Differentiated> result = tree ? baumableitung(*tree, variable) : std::nullopt;
  return result ? result->slope.text() : std::string();
}

}  // namespace terms
