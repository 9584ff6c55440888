#include "topics/functions/analysis/recursive_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"
#include "plot/kinds/context.h"
#include "terms/enclosure.h"
#include "terms/rational_form.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/sequences.h"

namespace topics::functions {
namespace {

using Kind = search::Limit::Kind;
using terms::Enclosure;
using terms::TermEnclosure;

/// So many exact members are enclosed at most; the proofs are tried after 2^k of them.
constexpr int kMostMembers = 4096;
/// Members two back are enclosed one by one, each from its two exact predecessors.
constexpr int kMostExactPairs = 1024;
constexpr long kPrecision = 128;
/// A fixed point is narrowed until its interval is no wider than this share of its least magnitude: far more than
/// the significant digits any page shows, also of a limit as small as 10^-24.
constexpr double kProvenWidth = 0x1p-40;
constexpr int kMostNarrowings = 400;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// An interval of exact members or places.
struct Ball {
  double lower = 0, upper = 0;

  double middle() const { return lower / 2 + upper / 2; }
  double width() const { return upper - lower; }
  bool point() const { return lower == upper; }
  bool within(const Ball& outer) const { return outer.lower <= lower && upper <= outer.upper; }
};

/// The predecessors as the members see them, in the parameters R and Q, for the length of a proof.
class Predecessors {
 public:
  Predecessors() : r_(terms::termspeicher.R), q_(terms::termspeicher.Q) {}
  Predecessors(const Predecessors&) = delete;
  Predecessors& operator=(const Predecessors&) = delete;
  ~Predecessors() { set(r_, q_); }

  static void set(double r, double q) {
    terms::termspeicher.R = r;
    terms::termspeicher.Q = q;
  }

 private:
  double r_, q_;
};

/// The term of a sequence that does not name K, with A(K-1) as R and A(K-2) as Q: the same map for every member.
std::optional<std::string> autonomousTerm(std::string_view term) {
  const std::string predecessors = platform::replaceAll(platform::replaceAll(term, "A(K-1)", "(R)"), "A(K-2)", "(Q)");
  if (plot::replaceName(predecessors, "K", "X") != predecessors) return std::nullopt;
  return predecessors;
}

/// Defined, continuous and bounded, by bounds that are the values themselves: below the doubles, or beyond them,
/// they are only a scale's, and one such ball is no point even where its bounds agree.
bool withinTheDoubles(const Enclosure& e) { return e.regular() && !e.unsupported && e.scale == 0; }

/// The image of a ball, where the map is defined and continuous on all of it with finite bounds.
std::optional<Ball> image(const TermEnclosure& map, const Ball& ball) {
  const Enclosure e = map.over(ball.lower, ball.upper, kPrecision);
  if (!withinTheDoubles(e)) return std::nullopt;
  return Ball{e.lower, e.upper};
}

/// The slope of the map over an interval, where it is smooth there.
std::optional<Ball> slopeOver(const TermEnclosure& map, const Ball& interval) {
  const Enclosure slope = map.derivativeOver(interval.lower, interval.upper, 1, kPrecision);
  if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || slope.unsupported) return std::nullopt;
  return Ball{slope.lower, slope.upper};
}

double steepest(const Ball& slope) { return std::max(std::abs(slope.lower), std::abs(slope.upper)); }

/// The image by the mean-value form at the middle, intersected with the plain one: the ball of a map such as
/// (x + 2/x)/2 is as wide as the interval itself, where its slope makes the image far narrower.
std::optional<Ball> centredImage(const TermEnclosure& map, const Ball& interval, const Ball& slope) {
  const std::optional<Ball> plain = image(map, interval);
  const double middle = interval.middle();
  const std::optional<Ball> atMiddle = image(map, {middle, middle});
  if (!plain || !atMiddle) return std::nullopt;
  const double product = steepest(slope) * std::max(middle - interval.lower, interval.upper - middle);
  // Rounded up beyond the error of the product; the sums below step one double outwards.
  const double reach = product + product * 0x1p-50 + std::numeric_limits<double>::denorm_min();
  const Ball centred{std::nextafter(atMiddle->lower - reach, -kInfinity),
                     std::nextafter(atMiddle->upper + reach, kInfinity)};
  return Ball{std::max(plain->lower, centred.lower), std::min(plain->upper, centred.upper)};
}

bool narrowEnough(const Ball& ball) {
  return ball.lower > 0 ? ball.width() <= kProvenWidth * ball.lower
                        : ball.upper < 0 && ball.width() <= kProvenWidth * -ball.upper;
}

/// The fixed point in an interval that the map sends into itself with a slope below 1: the interval and its images,
/// intersected, hold it. Where they keep 0, only a map that gives exactly 0 at 0 has its one fixed point there.
std::optional<Ball> narrowedFixedPoint(const TermEnclosure& map, Ball interval) {
  for (int i = 0; i < kMostNarrowings && !narrowEnough(interval); ++i) {
    const std::optional<Ball> slope = slopeOver(map, interval);
    const std::optional<Ball> next = slope ? centredImage(map, interval, *slope) : std::nullopt;
    if (!next) return std::nullopt;
    interval = {std::max(interval.lower, next->lower), std::min(interval.upper, next->upper)};
  }
  if (narrowEnough(interval)) return interval;
  const std::optional<Ball> atZero = interval.lower <= 0 && 0 <= interval.upper ? image(map, {0, 0}) : std::nullopt;
  if (atZero && atZero->lower == 0 && atZero->upper == 0) return Ball{0, 0};
  return std::nullopt;
}

/// The limit in the interval that holds it: its middle, and how far from it the limit may lie.
search::Limit provenLimit(const Ball& holding) {
  search::Limit limit = search::settledLimit(holding.middle());
  const double half = std::max(holding.upper - holding.middle(), holding.middle() - holding.lower);
  if (limit.kind == Kind::Value && half > 0) limit.error = std::nextafter(half, kInfinity);
  return limit;
}

/// Intervals around the members, ever wider, that may prove a contraction holding them.
std::optional<Ball> contractionLimit(const TermEnclosure& map, const Ball& members) {
  double radius = std::max({members.width(), std::abs(members.middle()) * 0x1p-44, 0x1p-60});
  for (int widening = 0; widening < 24; ++widening, radius *= 8) {
    const Ball interval{members.middle() - radius, members.middle() + radius};
    if (!members.within(interval)) continue;
    const std::optional<Ball> slope = slopeOver(map, interval);
    if (!slope || steepest(*slope) >= 1) continue;
    const std::optional<Ball> mapped = centredImage(map, interval, *slope);
    if (mapped && mapped->within(interval)) return narrowedFixedPoint(map, interval);
  }
  return std::nullopt;
}

/// Whether the map adds at least some c > 0 at every place from `from` on (sign 1), or subtracts it at every place
/// up to `from` (sign −1): at `from` by the enclosure, and beyond by the slope of map − X, which is never negative.
bool escapes(const TermEnclosure& step, double from, double sign) {
  if (!std::isfinite(from)) return false;
  const Enclosure there = step.over(from, from, kPrecision);
  if (!withinTheDoubles(there) || !(sign > 0 ? there.lower > 0 : there.upper < 0)) return false;
  const Ball beyond = sign > 0 ? Ball{from, kInfinity} : Ball{-kInfinity, from};
  const Enclosure slope = step.derivativeOver(beyond.lower, beyond.upper, 1, kPrecision);
  if (slope.defined != terms::Defined::Everywhere || slope.unsupported) return false;
  // map − X is at least its value at `from` beyond it, and at most that before it, where it does not fall.
  return slope.lower >= 0;
}

/// The value at `from` of a polynomial in X, where its expansion at `from` + sign·t, exactly as typed, has no
/// coefficient against the sign, so that it keeps at least that value (at most, for sign −1) for every t ≥ 0; nothing
/// for any other term. `from` is a whole number, which the expansion reads exactly.
std::optional<double> valueKeptBeyond(const std::string& text, double from, double sign) {
  constexpr double kExactWhole = 0x1p53;
  if (!(std::abs(from) < kExactWhole)) return std::nullopt;
  const std::string place = fmt::format("({}{}X)", static_cast<std::int64_t>(from), sign > 0 ? "+" : "-");
  const std::string shifted = plot::replaceName(terms::asPart(text), "X", place);
  // Each coefficient as bounds, with PI, É and PHI the constants themselves: 0 where it vanishes exactly.
  const auto c = terms::polynomialCoefficientBounds(terms::Term(shifted, terms::Term::Range::Wide));
  if (!c) return std::nullopt;
  const auto notAgainst = [&](const std::pair<double, double>& b) {
    return b == std::pair{0.0, 0.0} || (sign > 0 ? b.first > 0 : b.second < 0);
  };
  if (!std::ranges::all_of(*c, notAgainst)) return std::nullopt;
  if (c->empty()) return 0.0;
  // the value at `from`, on the side of the sign
  return sign > 0 ? c->front().first : c->front().second;
}

bool ofSign(std::optional<double> v, double sign) { return v && (sign > 0 ? *v > 0 : *v < 0); }

/// The same for a map that is a polynomial, whose slope no enclosure bounds over all places beyond a member, as that
/// of x²: map − X keeps its value at `from`, which has the sign, beyond it.
bool escapesAsAPolynomial(const std::string& mapText, double from, double sign) {
  return ofSign(valueKeptBeyond(terms::asPart(mapText) + "-(X)", from, sign), sign);
}

std::optional<search::Limit> divergence(const std::string& mapText, const TermEnclosure& step, const Ball& members) {
  if (escapes(step, members.lower, 1) || escapesAsAPolynomial(mapText, std::floor(members.lower), 1)) {
    return search::Limit{Kind::PlusInfinity};
  }
  if (escapes(step, members.upper, -1) || escapesAsAPolynomial(mapText, std::ceil(members.upper), -1)) {
    return search::Limit{Kind::MinusInfinity};
  }
  return std::nullopt;
}

/// Exact members that come back to one before them repeat from there on for ever.
std::optional<search::Limit> repetition(const std::vector<double>& exact, double member) {
  const auto earlier = std::find(exact.begin(), exact.end(), member);
  if (earlier == exact.end()) return std::nullopt;
  if (earlier + 1 == exact.end()) return search::settledLimit(member);
  return search::Limit{Kind::None};
}

/// A map of depth 1, A(K-1) as X: its members as balls, and the proofs tried after 2^k of them.
search::Limit limitOfDepthOne(const std::string& predecessors, const SequenceStart& start) {
  const std::string mapText = plot::replaceName(predecessors, "R", "X");
  const TermEnclosure map(terms::Term(mapText, terms::Term::Range::Wide), TermEnclosure::Mode::Pure);
  const TermEnclosure step(terms::Term(terms::asPart(mapText) + "-(X)", terms::Term::Range::Wide),
                           TermEnclosure::Mode::Pure);
  if (!map.supported()) return {};
  Ball members{start.a1, start.a1};
  std::vector<double> exact{start.a1};
  for (int n = 1; n <= kMostMembers; ++n) {
    const std::optional<Ball> next = image(map, members);
    if (!next) return {};
    members = *next;
    if (!members.point()) exact.clear();
    if (members.point()) {
      if (const auto repeated = repetition(exact, members.lower)) return *repeated;
      exact.push_back(members.lower);
    }
    if ((n & (n - 1)) != 0) continue;
    if (const auto fixed = contractionLimit(map, members)) return provenLimit(*fixed);
    if (const auto growth = divergence(mapText, step, members)) return *growth;
  }
  return {};
}

/// Whether an operand begins after this character: after an operator or an opening bracket, and after any character
/// beyond ASCII, as the sign "·", so that a sign there is never taken for a summand's.
bool operandFollows(char c) {
  return static_cast<unsigned char>(c) >= 0x80 ||
         std::string_view("(+-*/^\\%~&#<>;[").find(c) != std::string_view::npos;
}

/// The summands of a term, each with its sign, where its top is a sum or difference of them and nothing else:
/// nothing where another operator of the lowest rank, as "<" or ";", joins its parts, or "|" makes its brackets
/// ambiguous.
std::optional<std::vector<std::string>> summands(std::string_view text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  char before = '(';  // the last character that is no blank
  for (const char c : text) {
    if (c == '|') return std::nullopt;
    depth += c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0;
    if (depth == 0 && std::string_view("&#<>;").find(c) != std::string_view::npos) return std::nullopt;
    if (depth == 0 && (c == '+' || c == '-') && !operandFollows(before)) {
      parts.push_back(part);
      part.clear();
    }
    part += c;
    if (c != ' ') before = c;
  }
  // a trailing operator, which the language ignores, would join no summand
  if (depth != 0 || operandFollows(before)) return std::nullopt;
  parts.push_back(part);
  return parts;
}

/// A map of two members back that is a part in A(K-1) plus a part in A(K-2), as that of the Fibonacci numbers: where
/// both members lie beyond a whole number c and, beyond c, the first part less A(K-1) and the second part keep values
/// whose sum has the sign, each member exceeds the one before by that sum at least (falls short of it, for −∞).
std::optional<search::Limit> pairDivergence(const std::string& predecessors, double q, double r) {
  const std::optional<std::vector<std::string>> parts = summands(predecessors);
  if (!parts) return std::nullopt;
  std::string last = "0", before = "0";  // the parts in A(K-1) and in A(K-2), constants with the latter
  for (const std::string& part : *parts) {
    const bool inLast = plot::replaceName(part, "R", "X") != part, inBefore = plot::replaceName(part, "Q", "X") != part;
    if (plot::replaceName(part, "X", "R") != part || (inLast && inBefore)) return std::nullopt;
    const std::size_t first = part.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const bool signed_ = part[first] == '+' || part[first] == '-';
    (inLast ? last : before) += signed_ ? part : "+" + part;
  }
  const std::string stepText = terms::asPart(plot::replaceName(last, "R", "X")) + "-(X)";
  const std::string beforeText = plot::replaceName(before, "Q", "X");
  for (const double sign : {1.0, -1.0}) {
    const double from = sign > 0 ? std::floor(std::min(q, r)) : std::ceil(std::max(q, r));
    const std::optional<double> step = valueKeptBeyond(stepText, from, sign);
    const std::optional<double> added = valueKeptBeyond(beforeText, from, sign);
    if (step && added && ofSign(*step + *added, sign)) {
      return search::Limit{sign > 0 ? Kind::PlusInfinity : Kind::MinusInfinity};
    }
  }
  return std::nullopt;
}

/// A map of depth 2 only while its members are exact: a pair of them that comes back repeats for ever.
search::Limit limitOfDepthTwo(const std::string& predecessors, const SequenceStart& start) {
  const terms::Term map(predecessors, terms::Term::Range::Wide);
  std::vector<std::pair<double, double>> pairs{{start.a2, start.a1}};
  for (int n = 1; n <= kMostExactPairs; ++n) {
    const auto [q, r] = pairs.back();
    Predecessors::set(r, q);
    const TermEnclosure member(map, TermEnclosure::Mode::Pure);
    if (!member.supported()) return {};
    const Enclosure e = member.at(0, kPrecision);
    if (!withinTheDoubles(e) || e.lower != e.upper) return {};
    const std::pair<double, double> next{r, e.lower};
    const auto earlier = std::find(pairs.begin(), pairs.end(), next);
    // A pair that maps to itself is a constant; any other cycle holds distinct members.
    if (earlier != pairs.end()) return earlier + 1 == pairs.end() ? search::settledLimit(r) : search::Limit{Kind::None};
    if (const auto growth = pairDivergence(predecessors, next.first, next.second)) return *growth;
    pairs.push_back(next);
  }
  return {};
}

}  // namespace

search::Limit recursiveSequenceLimit(std::string_view term, const SequenceStart& start) {
  const std::optional<std::string> predecessors = autonomousTerm(term);
  if (!predecessors) return {};
  const Predecessors saved;
  // A term of depth 1 may still name Q, as its members read it: the second start value.
  Predecessors::set(start.a1, start.a2);
  return recursionDepth(term) == 2 ? limitOfDepthTwo(*predecessors, start) : limitOfDepthOne(*predecessors, start);
}

}  // namespace topics::functions
