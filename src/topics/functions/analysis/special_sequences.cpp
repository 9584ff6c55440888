#include "topics/functions/analysis/special_sequences.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/place_text.h"
#include "platform/format.h"
#include "search/range_search.h"

namespace topics::functions {
namespace {

constexpr int kPasses = 3;
/// The longest sum that the rule for N from A(1), q and S adds up, and the most members tried for N from q, A(N), S.
constexpr int kMostMembers = 1'000'000;
constexpr int kMostCandidates = 10'000;

bool same(double a, double b) {
  return std::isfinite(a) && std::isfinite(b) && std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

/// Counts beyond this are no use: a table or sum of so many members would never end.
constexpr double kLargestCount = 1e15;

double roundedToThousandths(double n) { return std::abs(n) > kLargestCount ? n : std::nearbyint(1000 * n) / 1000; }

bool isCount(double n) { return n >= 1 && n <= kLargestCount && n == std::nearbyint(n); }

/// The quantities while the rules fill them in, and whether a rule has failed.
struct Table {
  GivenQuantities known;
  bool failed = false;
  std::vector<double> otherSteps;  ///< more quotients that a search found, after the one taken
  std::string missing;             ///< where a search for a quantity could not decide every place

  bool has(Quantity q) const { return known[q].has_value(); }
  double operator[](Quantity q) const { return *known[q]; }
  bool open(Quantity q) const { return !has(q); }
  /// Whether all of `needed` are known and `result` is open.
  bool applies(std::initializer_list<Quantity> needed, Quantity result) const {
    for (const Quantity q : needed) {
      if (!has(q)) return false;
    }
    return open(result);
  }
  /// The first of the values that a search found.
  void setFirst(Quantity q, const search::FoundRoots& found) {
    missing = search::mayBeMissing("Lösungen für q", found);
    if (found.roots.size() > 1) otherSteps.assign(found.roots.begin() + 1, found.roots.end());
    set(q, found.roots.empty() ? std::nullopt : std::optional(found.roots.front()));
  }
  /// q = 1, where the sum of n members is n times one of them, and the values that a search found beside it: the
  /// search runs over the equation divided by q - 1, which has a gap at 1, and 1 + q + q² = 3 has the root -2 too.
  /// A root that the tolerance of `same` cannot tell from 1 is that one.
  void setOneFirst(Quantity q, search::FoundRoots found) {
    std::erase_if(found.roots, [](double x) { return same(x, 1); });
    missing = search::mayBeMissing("Lösungen für q", found);
    otherSteps = found.roots;
    set(q, 1.0);
  }
  void set(Quantity q, std::optional<double> value) {
    if (value && std::isfinite(*value)) {
      known[q] = value;
    } else {
      failed = true;
    }
  }
};

/// For the terms: fifteen digits, a negative number in brackets.
std::string number(double x) {
  const std::string digits = base::roundedNumberText(x, 15);
  return x < 0 ? "(" + digits + ")" : digits;
}

int givenCount(const GivenQuantities& given) {
  int count = 0;
  for (const auto& q : given) count += q.has_value();
  return count;
}

/// The finished table, when nothing failed and N counts members.
std::optional<std::array<double, 5>> complete(Table& t) {
  if (t.has(kCount)) t.known[kCount] = roundedToThousandths(t[kCount]);
  if (t.failed) return std::nullopt;
  std::array<double, 5> values{};
  for (int q = 0; q < 5; ++q) {
    if (!t.known[q]) return std::nullopt;
    values[q] = *t.known[q];
  }
  if (!isCount(values[kCount])) return std::nullopt;
  return values;
}

// Arithmetic sequences: A(N) = A(1) + (N - 1)·d and S(N) = (A(1) + A(N))·N/2.

/// N from the quadratic d·N² + b·N + c = 0, the larger root first when it counts members.
std::optional<double> countFromQuadratic(double p, double discriminant) {
  if (discriminant < 0) return std::nullopt;
  const double larger = roundedToThousandths(-p + std::sqrt(discriminant));
  return isCount(larger) ? larger : -p - std::sqrt(discriminant);
}

void arithmeticPass(Table& t) {
  if (t.applies({kFirst, kStep, kCount}, kLast)) t.set(kLast, t[kFirst] + (t[kCount] - 1) * t[kStep]);
  if (t.applies({kFirst, kLast, kCount}, kSum)) t.set(kSum, (t[kFirst] + t[kLast]) * t[kCount] / 2);
  if (t.applies({kStep, kLast, kCount}, kFirst)) t.set(kFirst, t[kLast] - (t[kCount] - 1) * t[kStep]);
  if (t.applies({kFirst, kCount, kLast}, kStep)) {
    t.set(kStep, t[kCount] == 1 ? std::nullopt : std::optional((t[kLast] - t[kFirst]) / (t[kCount] - 1)));
  }
  if (t.applies({kStep, kCount, kSum}, kFirst)) {
    t.set(kFirst, t[kCount] == 0 ? std::nullopt : std::optional(t[kSum] / t[kCount] - (t[kCount] - 1) * t[kStep] / 2));
  }
  if (t.applies({kFirst, kLast, kSum}, kCount)) {
    const double ends = t[kFirst] + t[kLast];
    t.set(kCount, ends == 0 ? std::nullopt : std::optional(2 * t[kSum] / ends));
  }
  if (t.applies({kFirst, kStep, kLast}, kCount)) {
    t.set(kCount, t[kStep] == 0 ? std::nullopt : std::optional((t[kLast] - t[kFirst]) / t[kStep] + 1));
  }
  if (t.applies({kFirst, kCount, kSum}, kLast)) {
    t.set(kLast, t[kCount] == 0 ? std::nullopt : std::optional(2 * t[kSum] / t[kCount] - t[kFirst]));
  }
  if (t.applies({kLast, kCount, kSum}, kFirst)) {
    t.set(kFirst, t[kCount] == 0 ? std::nullopt : std::optional(2 * t[kSum] / t[kCount] - t[kLast]));
  }
  if (t.applies({kFirst, kStep, kSum}, kCount)) {
    const double d = t[kStep];
    const double p = (2 * t[kFirst] / d - 1) / 2;
    t.set(kCount, d == 0 ? std::nullopt : countFromQuadratic(p, p * p + 2 * t[kSum] / d));
  }
  if (t.applies({kLast, kStep, kSum}, kCount)) {
    const double d = t[kStep];
    const double p = (-2 * t[kLast] / d - 1) / 2;
    t.set(kCount, d == 0 ? std::nullopt : countFromQuadratic(p, p * p - 2 * t[kSum] / d));
  }
}

// Geometric sequences: A(N) = A(1)·q^(N-1) and S(N) = A(1)·(q^N - 1)/(q - 1), or N·A(1) for q = 1.

double power(double q, double exponent) { return std::pow(q, std::nearbyint(exponent)); }

double geometricSum(double a1, double q, double n) {
  return q == 1 ? a1 * std::nearbyint(n) : a1 * (power(q, n) - 1) / (q - 1);
}

/// Where the scan for q begins, and how far it goes at least.
constexpr double kScanFrom = -10;

/// The zeros of the term g in X, by the shared search over a range: crossings, however steep, and touching zeros. The
/// functions of the rules have no poles, only the removable gap at 1. The search reaches beyond ±10 as far as a root of
/// the polynomial may lie (`bound`); the roots from -10 on come first, in ascending order, as a scan from -10 meets
/// them, and those below -10 after them.
search::FoundRoots zerosOf(const std::string& g, double bound) {
  const double reach = std::isfinite(bound) ? std::max(-kScanFrom, bound) : -kScanFrom;
  search::FoundRoots found = search::rootsOf(search::searchRange(g, -reach, reach, {.steps = 400}));
  std::stable_partition(found.roots.begin(), found.roots.end(), [](double q) { return q >= kScanFrom; });
  return found;
}

/// Cauchy's bound on the roots of a polynomial: none lies farther from 0 than 1 + max|c_k|/|c_n|, over the
/// coefficients c_k below the leading one c_n.
double rootBound(double leading, std::initializer_list<double> others) {
  double largest = 0;
  for (const double c : others) largest = std::max(largest, std::abs(c));
  return leading == 0 ? -kScanFrom : 1 + largest / std::abs(leading);
}

/// X^n for a count n, in the term language.
std::string powerText(double n) { return "X^" + number(std::nearbyint(n)); }

/// Every q from A(1), A(N) and N: the real (N-1)-th root of A(N)/A(1), negative for an odd N - 1 and a negative ratio;
/// for an even N - 1 and a positive ratio the root and its negative, which gives the same ends with alternating signs.
std::vector<double> quotientsFromEnds(double a1, double aN, double n) {
  if (a1 == 0 || aN == 0 || n < 2) return {};
  const double ratio = aN / a1, exponent = std::nearbyint(n - 1);
  const double root = std::exp(std::log(std::abs(ratio)) / exponent);
  const bool even = std::fmod(exponent, 2) == 0;
  if (ratio > 0) return even ? std::vector{root, -root} : std::vector{root};
  if (!even) return {-root};
  return {};
}

/// N from A(1), q and A(N), when A(1)·q^(N-1) gives A(N).
std::optional<double> countFromQuotient(double a1, double q, double aN) {
  if (a1 == 0 || aN == 0 || std::abs(q) == 1 || q == 0) return std::nullopt;
  const double n = roundedToThousandths(std::log(std::abs(aN / a1)) / std::log(std::abs(q)) + 1);
  if (!isCount(n) || !same(a1 * power(q, n - 1), aN)) return std::nullopt;
  return n;
}

/// N from A(1), q and S by adding members until the sum reaches S.
std::optional<double> countBySumming(double a1, double q, double s) {
  double sum = 0, member = a1;
  for (int n = 1; n <= kMostMembers; ++n) {
    const double before = sum;
    sum += member;
    // Near the limit of a series the sum comes as close to S as rounding allows without ever reaching it.
    if (same(sum, s)) return std::abs(member) > 1e-6 * std::abs(s) ? std::optional<double>(n) : std::nullopt;
    if (sum > s || sum == before) return std::nullopt;
    member *= q;
  }
  return std::nullopt;
}

/// N from q, A(N) and S: the count of members whose sum, ending in A(N), is S.
std::optional<double> countFromLast(double q, double aN, double s) {
  for (int n = 1; n <= kMostCandidates; ++n) {
    const double a1 = aN / power(q, n - 1);
    if (!std::isfinite(a1) || a1 == 0) break;
    if (same(geometricSum(a1, q, n), s)) return n;
  }
  return std::nullopt;
}

void geometricPass(Table& t) {
  if (t.applies({kFirst, kStep, kCount}, kSum) && t[kCount] >= 1) {
    t.set(kSum, geometricSum(t[kFirst], t[kStep], t[kCount]));
  }
  if (t.applies({kFirst, kStep, kCount}, kLast) && t[kCount] >= 1) {
    t.set(kLast, t[kFirst] * power(t[kStep], t[kCount] - 1));
  }
  if (t.applies({kFirst, kLast, kCount}, kStep)) {
    std::vector<double> quotients = quotientsFromEnds(t[kFirst], t[kLast], t[kCount]);
    // A given sum tells the two roots of an even power apart; otherwise the other one is named.
    if (t.has(kSum)) {
      std::erase_if(quotients, [&](double q) { return !same(geometricSum(t[kFirst], q, t[kCount]), t[kSum]); });
    }
    t.set(kStep, quotients.empty() ? std::nullopt : std::optional(quotients.front()));
    if (!quotients.empty()) t.otherSteps.assign(quotients.begin() + 1, quotients.end());
  }
  if (t.applies({kStep, kCount, kLast}, kFirst)) {
    const double q = t[kStep], n = t[kCount];
    t.set(kFirst, n < 1 || (q == 0 && n >= 2) ? std::nullopt : std::optional(t[kLast] / power(q, n - 1)));
  }
  if (t.applies({kStep, kCount, kSum}, kFirst)) {
    const double q = t[kStep], n = t[kCount];
    const double unit = geometricSum(1, q, n);  // the sum for A(1) = 1
    t.set(kFirst, n < 1 || unit == 0 ? std::nullopt : std::optional(t[kSum] / unit));
  }
  if (t.applies({kFirst, kStep, kLast}, kCount)) t.set(kCount, countFromQuotient(t[kFirst], t[kStep], t[kLast]));
  if (t.applies({kFirst, kStep, kSum}, kCount) && t[kStep] > 0 && t[kSum] > 0 && t[kFirst] > 0) {
    t.set(kCount, countBySumming(t[kFirst], t[kStep], t[kSum]));
  }
  if (t.applies({kFirst, kLast, kSum}, kStep) && t.open(kCount)) {
    t.set(kStep, t[kSum] == t[kLast] ? std::nullopt : std::optional((t[kSum] - t[kFirst]) / (t[kSum] - t[kLast])));
  }
  if (t.applies({kFirst, kCount, kSum}, kStep) && t.open(kLast)) {
    const double a1 = t[kFirst], n = t[kCount], s = t[kSum];
    // a1·(q^n - 1)/(q - 1) = s
    // a1·(q^(n-1) + … + q + 1) - s
    const search::FoundRoots found =
        zerosOf(number(a1) + "*(" + powerText(n) + "-1)/(X-1)-" + number(s), rootBound(a1, {a1, a1 - s}));
    if (same(a1 * n, s)) {
      t.setOneFirst(kStep, found);
    } else {
      t.setFirst(kStep, found);
    }
  }
  if (t.applies({kStep, kLast, kSum}, kCount) && t.open(kFirst)) {
    t.set(kCount, t[kLast] * t[kStep] == 0 ? std::nullopt : countFromLast(t[kStep], t[kLast], t[kSum]));
  }
  if (t.applies({kCount, kLast, kSum}, kStep) && t.open(kFirst)) {
    const double n = t[kCount], aN = t[kLast], s = t[kSum];
    // (s - aN)·q^n - s·q^(n-1) + aN = 0, divided by the root q = 1 that every such sum has
    const search::FoundRoots found = zerosOf("(" + number(s - aN) + "*" + powerText(n) + "-" + number(s) + "*" +
                                                 powerText(n - 1) + "+" + number(aN) + ")/(X-1)",
                                             rootBound(s - aN, {s, aN}));
    if (same(n * aN, s)) {
      t.setOneFirst(kStep, found);
    } else {
      t.setFirst(kStep, found);
    }
  }
}

/// "Auch q = 2 erfüllt die Angaben.", or where a quotient may be missing.
std::string quotientRemark(const Table& t) {
  if (t.otherSteps.empty()) return t.missing;
  std::string others;
  for (const std::string& q : base::placeTexts(t.otherSteps, 6)) others += (others.empty() ? "" : "; ") + q;
  const std::string line =
      fmt::format("Auch q = {} {} die Angaben.", others, t.otherSteps.size() == 1 ? "erfüllt" : "erfüllen");
  return t.missing.empty() ? line : line + " " + t.missing;
}

/// `remark`, where given, gets what a search for the quotient left open.
template <class Pass>
std::optional<std::array<double, 5>> solve(const GivenQuantities& given, Pass pass, std::string* remark = nullptr) {
  if (givenCount(given) < 3) return std::nullopt;
  Table table{.known = given};
  for (int i = 0; i < kPasses; ++i) pass(table);
  if (remark) *remark = quotientRemark(table);
  return complete(table);
}

}  // namespace

std::optional<SpecialSequence> arithmeticSequence(const GivenQuantities& given) {
  const std::optional<std::array<double, 5>> values = solve(given, arithmeticPass);
  if (!values) return std::nullopt;
  const double a1 = (*values)[kFirst], d = (*values)[kStep];
  return SpecialSequence{
      .values = *values,
      .term = base::roundedNumberText(a1 - d, 15) + (d >= 0 ? "+" : "") + base::roundedNumberText(d, 15) + "*K",
      .shownTerm = base::zahlzutext(a1 - d, 2, 4) + (d >= 0 ? "+" : "") + base::zahlzutext(d, 2, 4) + "*K",
  };
}

/// a1 + a1·q + a1·q² + …: a1/(1 − q) for |q| < 1; for q ≥ 1 the partial sums grow beyond every bound with the sign of
/// a1; for q ≤ -1 they swing ever wider, or between a1 and 0.
search::Limit geometricSeriesSum(double a1, double q) {
  using Kind = search::Limit::Kind;
  if (a1 == 0) return {Kind::Value, 0};
  if (std::abs(q) < 1) return {Kind::Value, a1 / (1 - q)};
  if (q >= 1) return {a1 > 0 ? Kind::PlusInfinity : Kind::MinusInfinity};
  return {Kind::None};
}

std::optional<SpecialSequence> geometricSequence(const GivenQuantities& given) {
  std::string remark;
  const std::optional<std::array<double, 5>> values = solve(given, geometricPass, &remark);
  if (!values) return std::nullopt;
  const double a1 = (*values)[kFirst], q = (*values)[kStep];
  return SpecialSequence{
      .values = *values,
      .term = number(a1) + "*" + number(q) + "^(K-1)",
      .shownTerm = base::zahlzutext(a1, 2, 4) + "*(" + base::zahlzutext(q, 2, 4) + ")^(K-1)",
      .seriesSum = geometricSeriesSum(a1, q),
      .quotientRemark = remark,
  };
}

}  // namespace topics::functions
