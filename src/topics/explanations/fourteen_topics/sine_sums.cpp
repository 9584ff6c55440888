#include "topics/explanations/fourteen_topics/sine_sums.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace topics::explanations {
namespace {

struct SumKind {
  std::string_view caption;
  std::function<SineTerm(int k)> term;  ///< term k, from 2 on
};

double sign(bool negative) { return negative ? -1 : 1; }

const std::vector<SumKind>& kinds() {
  static const std::vector<SumKind> all = {
      {"y = sin x + sin 2x + sin 3x + ...",
       [](int k) {
         return SineTerm{k, 1};
       }},
      {"y = sin x + sin 3x + sin 5x + ...",
       [](int k) {
         return SineTerm{2 * k - 1, 1};
       }},
      {"y = sin x + 1/2 sin 2x + 1/3 sin 3x + ...",
       [](int k) {
         return SineTerm{k, 1.0 / k};
       }},
      {"y = sin x + 1/2 sin 2x - 1/4 sin 4x +- ...",
       [](int k) {
         return SineTerm{2 * k - 2, sign(k % 2 != 0) / (2 * k - 2)};
       }},
      {"y = sin x - 1/2 sin 2x + 1/3 sin 3x -+ ...",
       [](int k) {
         return SineTerm{k, sign(k % 2 == 0) / k};
       }},
      {"y = sin x - 1/2 sin 2x + 1/3 sin 4x -+ ...",
       [](int k) {
         return SineTerm{2 * k - 2, sign(k % 2 == 0) / k};
       }},
      {"y = sin x + 1/3 sin 3x + 1/5 sin 5x + ...",
       [](int k) {
         return SineTerm{2 * k - 1, 1.0 / (2 * k - 1)};
       }},
      {"y = sin x + 1/2 sin 3x + 1/3 sin 5x + ...",
       [](int k) {
         return SineTerm{2 * k - 1, 1.0 / k};
       }},
      {"y = sin x + 1/3 sin 2x + 1/5 sin 3x + ...",
       [](int k) {
         return SineTerm{k, 1.0 / (2 * k - 1)};
       }},
      {"y = sin x - 1/3² sin 3x + 1/5² sin 5x -+ ...",
       [](int k) {
         return SineTerm{2 * k - 1, sign(k % 2 == 0) / ((2 * k - 1) * (2 * k - 1))};
       }},
      {"y = sin x + 1/4 sin 2x + 1/9 sin 3x + ...",
       [](int k) {
         return SineTerm{k, 1.0 / (k * k)};
       }},
  };
  return all;
}

}  // namespace

const std::vector<std::string_view>& sineSumCaptions() {
  static const std::vector<std::string_view> captions = [] {
    std::vector<std::string_view> result;
    for (const SumKind& kind : kinds()) result.push_back(kind.caption);
    return result;
  }();
  return captions;
}

std::vector<SineTerm> sineTerms(int kind, int count) {
  const SumKind& sum = kinds()[static_cast<std::size_t>(std::clamp(kind, 0, static_cast<int>(kinds().size()) - 1))];
  std::vector<SineTerm> terms = {{1, 1}};
  for (int k = 2; k <= count; ++k) terms.push_back(sum.term(k));
  return terms;
}

double sineSum(const std::vector<SineTerm>& terms, double degrees) {
  const double x = degrees * std::numbers::pi / 180;
  double sum = 0;
  for (const SineTerm& term : terms) sum += term.amplitude * std::sin(term.frequency * x);
  return sum;
}

}  // namespace topics::explanations
