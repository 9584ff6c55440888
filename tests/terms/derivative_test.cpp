#include "terms/derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/random.h"
#include "platform/text.h"
#include "terms/term.h"

namespace terms {
namespace {

using TextPair = std::pair<const char*, const char*>;

std::string simplified(std::string text) {
  termvereinfachen(text);
  return text;
}

class RandomTerms {
 public:
  std::string next(int depth) {
    if (depth == 0) return pick("X X X X 0 1 1 2 3 0.5 PI PHI É P K1");
    const auto operand = [&] { return next(random_.below(depth)); };
    switch (random_.below(6)) {
      case 0:
        return pick(
                   "SQRT LN LG LD EXP ABS SIN COS TAN COT SINH COSH TANH COTH ARCSIN ARCCOS ARCTAN ARCCOT ARSINH "
                   "ARCOSH ARTANH WURZEL EHOCH") +
               '(' + operand() + ')';
      case 1: return pick("( ( (- (0-") + next(depth - 1) + ')';
      default: return next(depth - 1) + pick("+ - * * / ^") + operand();
    }
  }

 private:
  std::string pick(std::string_view words) {
    const platform::Lines choices = platform::splitWords(words);
    return choices[random_.below64(std::ssize(choices))];
  }

  platform::Random random_{7};
};

/// The central difference quotient, where the term is defined, moderate and smooth enough for it.
std::optional<double> numericalSlope(const Term& f, double x) {
  const auto quotient = [&](double h) -> std::optional<double> {
    const TermValue right = f.evaluate(x + h), left = f.evaluate(x - h);
    if (right.status != kValid || left.status != kValid || std::abs(right.value) > 1e3) return std::nullopt;
    return (right.value - left.value) / (2 * h);
  };
  const std::optional<double> fine = quotient(1e-5), coarse = quotient(1e-4);
  return fine && coarse && std::abs(*fine - *coarse) < 1e-5 ? fine : std::nullopt;
}

TEST(Ableitung, WritesTheUsualTexts) {
  const TextPair cases[] = {
      {"X^2", "2*X"},
      {"SIN(X)", "COS(X)"},
      {"COS(X)", "-SIN(X)"},
      {"X^3+2*X", "3*X^2+2"},
      {"LN(X)", "1/X"},
      {"1/X", "-1/X^2"},
      {"X*SIN(X)", "SIN(X)+X*COS(X)"},
      {"LG(X)", "0.4342944819/X"},
      {"+X", "1"},
      {"5", "0"},
      {"X*X", "2*X"},
      {"0,5 * X", "0.5"},
      {"1E3*X", "1000"},
      {"PHI*X", "PHI"},
      {"EXP(-X^2)", "-2*X*EXP(-X^2)"},
      {"EXP(0-(X-1)^2)", "-2*(X-1)*EXP(0-(X-1)^2)"},
      {"0.000000000002*X", "0.000000000002"},
  };
  for (const auto& [term, expected] : cases) EXPECT_EQ(ableitung(term), expected) << term;
  EXPECT_EQ(ableitung("X*Y^2", 'Y'), "X*2*Y");
}

TEST(Ableitung, IsEmptyOutsideItsVocabulary) {
  for (const char* term : {"", "SEC(X)", "A(X)", "X^-1", "X+", "(X", "X)", "K5*X", "R*X", "|X|", "1.2.3", "INF"}) {
    EXPECT_EQ(ableitung(term), "") << term;
  }
  EXPECT_EQ(ableitung("X" + platform::repeated("+1", 127)), "1");
  EXPECT_EQ(ableitung("X" + platform::repeated("+1", 128)), "");
}

TEST(Ableitung, EvaluatesToTheNumericalDerivative) {
  termspeicher.P = 1.7;
  RandomTerms terms;
  int compared = 0;
  for (int i = 0; i < 8000; ++i) {
    const std::string text = terms.next(2 + i % 4);
    const double x = i % 3 == 0 ? 1.37 : 0.61;
    const std::string derivative = ableitung(text);
    const std::optional<double> expected = numericalSlope(Term(text), x);
    if (!expected) continue;
    const TermValue slope = Term(derivative).evaluate(x);
    ASSERT_NE(slope.status, kMalformed) << text << " -> " << derivative;
    if (slope.status != kValid) continue;
    ASSERT_NEAR(slope.value, *expected, 1e-5) << text << " -> " << derivative;
    ++compared;
  }
  EXPECT_GT(compared, 5000);
}

/// A decimal as a user types it: up to 17 significant digits, from a hundred zeros behind the point to fifteen
/// digits before it, never a whole number.
std::string typedDecimal(platform::Random& random) {
  std::string digits;
  const int significant = random.between(1, 17);
  for (int i = 0; i < significant; ++i) digits += static_cast<char>('0' + random.between(i == 0 ? 1 : 0, 9));
  if (digits.back() == '0') digits.back() = '7';
  const int before = random.between(-110, std::min(significant - 1, 15));  // digits before the point, or zeros after
  if (before <= 0) return "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
  return digits.substr(0, static_cast<std::size_t>(before)) + "." + digits.substr(static_cast<std::size_t>(before));
}

/// The integer that a decimal text is, times 10^decimals.
std::int64_t scaled(std::string_view text, std::size_t decimals) {
  const bool negative = text.starts_with('-');
  std::string digits(text.substr(negative ? 1 : 0));
  const std::size_t point = digits.find('.');
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  digits = digits.substr(0, point);
  fraction.resize(decimals, '0');
  const std::int64_t value = std::stoll(digits + fraction);
  return negative ? -value : value;
}

TEST(Ableitung, KeepsTheNumbersAsTyped) {
  platform::Random random(20270101);
  for (int i = 0; i < 2000; ++i) {
    const std::string typed = typedDecimal(random);
    ASSERT_EQ(ableitung(typed + "*X"), typed);
    ASSERT_EQ(ableitung("X*" + typed), typed);
    const std::string withComma = platform::replaceAll(typed, ".", ",");
    ASSERT_EQ(ableitung("SIN(" + withComma + "*X)"), typed + "*COS(" + typed + "*X)");
  }
  EXPECT_EQ(ableitung("X-0.000001"), "1");
  EXPECT_EQ(ableitung("(X-0,000001)^2"), "2*(X-0.000001)");
}

TEST(Ableitung, LowersAPowerByOneInDecimals) {
  platform::Random random(7341190);
  int compared = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string typed = typedDecimal(random);
    const std::size_t decimals = typed.size() - typed.find('.') - 1;
    if (typed.size() > 18) continue;  // the exponent as a whole number of 64 bits
    const std::string derivative = ableitung("X^" + typed);
    const std::string prefix = typed + "*X^";
    ASSERT_TRUE(derivative.starts_with(prefix)) << typed << " -> " << derivative;
    std::string exponent = derivative.substr(prefix.size());
    if (exponent.starts_with('(')) exponent = exponent.substr(1, exponent.size() - 2);
    const std::int64_t one = scaled("1", decimals);
    ASSERT_EQ(scaled(exponent, decimals), scaled(typed, decimals) - one) << typed << " -> " << derivative;
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

TEST(TermNumber, ReadsBackAsTheSameDoubleWithoutAnExponent) {
  platform::Random random(5512093);
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::ldexp(1 + random.below(1 << 30) / double(1 << 30), random.between(-1074, 1023));
    const double value = i % 2 == 0 ? magnitude : -magnitude;
    const std::string text = termNumber(value);
    ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
  const TextPair cases[] = {{"0.000001", "0.000001"},
                            {"1.000001", "1.000001"},
                            {"-2.5", "-2.5"},
                            {"1e20", "100000000000000000000"},
                            {"0", "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(termNumber(std::strtod(value, nullptr)), text);
}

TEST(Termvereinfachen, TidiesTexts) {
  const TextPair cases[] = {
      {"1*COS(X)", "COS(X)"},
      {"2*X^1*1", "2*X^1"},
      {"0+1", "1"},
      {"X--1", "X+1"},
      {"(0)", "0"},
      {"X/X", "1"},
      {"(-1)*SIN(X)", "-SIN(X)"},
      {"2*(X)", "2*X"},
      {"(X)", "X"},
      {"(0*X^2+1)", "1"},
      {"Z2(X+1)", "2^(X+1)"},
      {"+", ""},
      {"", ""},
      {"0/X+5", "5"},
      {"21*X+0.1*X^10", "21*X+0.1*X^10"},
      {"1/2*X^1+3", "1/2*X+3"},
      {"(1*X^2-1*X+1)/(X-1)", "(X^2-X+1)/(X-1)"},
      {"0=1*X^2+-2,5*X*Y+-1*Y", "0=X^2-2,5*X*Y-Y"},
      {"+3-2·X+4·X^2", "3-2·X+4·X^2"},
      {"| X | + 0", "|X|+0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(simplified(text), expected) << text;
}

TEST(Termvereinfachen, KeepsTheValue) {
  termspeicher.P = 1.7;
  RandomTerms terms;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = terms.next(3) + (i % 2 == 0 ? "*-" : "+-") + terms.next(2);
    const TermValue before = Term(text).evaluate(0.61);
    if (before.status != kValid || std::abs(before.value) > 1e3) continue;
    ASSERT_NEAR(termwert(simplified(text), 0.61), before.value, 1e-8) << text << " -> " << simplified(text);
  }
}

}  // namespace
}  // namespace terms
