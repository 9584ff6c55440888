#include "topics/explanations/explanation/slide_rule_scales.h"

#include <cmath>

#include "base/number_text.h"

namespace topics::explanations {
namespace {

std::string decimal(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

/// The reading of a scale at a fraction of its length from its index.
double readingAt(bool logarithmic, double fraction) {
  if (logarithmic) return intoDecade(std::pow(10.0, fraction));
  const double v = 10 * std::fmod(fraction, 1.0);
  return v < 0 ? v + 10 : v;
}

}  // namespace

double intoDecade(double x) {
  if (!(x > 0) || !std::isfinite(x)) return x;
  while (x < 1) x *= 10;
  while (x > 10) x /= 10;
  return x;
}

double scalePosition(bool logarithmic, double value) { return logarithmic ? std::log10(value) : value / 10; }

SlideRuleReadings readSlideRule(const SlideRuleSetting& s) {
  const double p = double(s.slide) / s.L, q = double(s.cursor + 20) / s.L;
  const double index = readingAt(s.logarithmic, p);
  return {.stockAtIndex = index,
          .slideAtEnd = s.logarithmic ? intoDecade(10 / index) : 10 - index,
          .slideAtCursor = readingAt(s.logarithmic, q - p),
          .stockAtCursor = readingAt(s.logarithmic, q)};
}

std::string slideRuleTask(bool logarithmic, double a, double b, double c) {
  if (logarithmic) {
    if (a * b > 10) c *= 10;
    return base::zahlzutext2(a) + " · " + base::zahlzutext2(b) + " = " + base::zahlzutext2(c);
  }
  if (a + b > 10) c += 10;
  return base::zahlzutext2(a) + "+" + base::zahlzutext2(b) + "=" + base::zahlzutext2(c);
}

std::vector<ScaleMark> scaleMarks(bool logarithmic) {
  std::vector<ScaleMark> marks;
  const auto every = [&](int from, int to, int step, int tickClass) {  // in hundredths
    for (int h = from; h <= to; h += step) marks.push_back({h / 100.0, tickClass});
  };
  if (logarithmic) {
    every(101, 149, 1, 10);
    every(152, 298, 2, 10);
    every(305, 995, 5, 10);
    every(110, 990, 10, 20);
    for (int t = 11; t <= 19; ++t) {
      if (t != 15) marks.push_back({t / 10.0, 0, decimal(t / 10.0, 1), 36, 10});
    }
    for (int i = 2; i <= 9; ++i) marks.push_back({double(i), 80, std::to_string(i), 96, 3});
    for (int i = 1; i <= 9; ++i) marks.push_back({i + 0.5, 50, decimal(i + 0.5, 1), 68, 10});
    marks.push_back({1, 80});
  } else {
    every(5, 995, 5, 10);
    every(10, 990, 10, 20);
    for (int i = 1; i <= 9; ++i) marks.push_back({double(i), 80, std::to_string(i), 96, 3});
    for (int i = 0; i <= 9; ++i) marks.push_back({i + 0.5, 50, decimal(i + 0.5, 1), 68, 10});
    marks.push_back({0, 80});
  }
  marks.push_back({10, 80});
  return marks;
}

std::optional<SlideRuleMoves> slideRuleMoves(bool logarithmic, double a, double b, int L) {
  a = std::abs(a);
  b = std::abs(b);
  if (logarithmic && !(a * b > 0)) return std::nullopt;
  if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  if (logarithmic) {
    a = intoDecade(a);
    b = intoDecade(b);
  } else {
    while (a > 10) a /= 10;
    while (b > 10) b /= 10;
  }
  const double r = logarithmic ? a * b : a + b;
  double u = scalePosition(logarithmic, r);
  const bool carry = r >= 10;
  if (carry) u -= 1;
  return SlideRuleMoves{.slideTarget = L * scalePosition(logarithmic, a),
                        .cursorTarget = L * u - 20,
                        .a = a,
                        .result = r,
                        .carry = carry};
}

}  // namespace topics::explanations
