#include "topics/functions/analysis/recursive_limit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "plot/kinds/context.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "topics/functions/analysis/sequences.h"

namespace topics::functions {
namespace {

using Kind = search::Limit::Kind;
using terms::Enclosure;
using terms::TermEnclosure;

/// So many exact members are enclosed at most; the proofs are tried after 2^k of them.
constexpr int kMostMembers = 4096;
constexpr long kPrecision = 128;
/// A fixed point is narrowed until its interval is no wider than this share of its size, or of 1 below 1: far more
/// than the decimals any page shows.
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

/// The map of a sequence of depth 1 that does not name K: A(K-1) as X.
std::optional<std::string> autonomousMap(std::string_view term) {
  if (recursionDepth(term) != 1) return std::nullopt;
  const std::string predecessor = platform::replaceAll(term, "A(K-1)", "(R)");
  if (plot::replaceName(predecessor, "K", "X") != predecessor) return std::nullopt;
  return plot::replaceName(predecessor, "R", "X");
}

/// The image of a ball, where the map is defined and continuous on all of it with finite bounds.
std::optional<Ball> image(const TermEnclosure& map, const Ball& ball) {
  const Enclosure e = map.over(ball.lower, ball.upper, kPrecision);
  if (!e.regular() || e.unsupported) return std::nullopt;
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

double provenWidth(const Ball& ball) { return kProvenWidth * std::max(1.0, std::abs(ball.middle())); }

/// The fixed point in an interval that the map sends into itself: the interval and its images, intersected, hold it.
std::optional<double> narrowedFixedPoint(const TermEnclosure& map, Ball interval) {
  for (int i = 0; i < kMostNarrowings && interval.width() > provenWidth(interval); ++i) {
    const std::optional<Ball> slope = slopeOver(map, interval);
    const std::optional<Ball> next = slope ? centredImage(map, interval, *slope) : std::nullopt;
    if (!next) return std::nullopt;
    interval = {std::max(interval.lower, next->lower), std::min(interval.upper, next->upper)};
  }
  if (interval.width() > provenWidth(interval)) return std::nullopt;
  return interval.middle();
}

/// Intervals around the members, ever wider, that may prove a contraction holding them.
std::optional<double> contractionLimit(const TermEnclosure& map, const Ball& members) {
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
  if (!there.regular() || !(sign > 0 ? there.lower > 0 : there.upper < 0)) return false;
  const Ball beyond = sign > 0 ? Ball{from, kInfinity} : Ball{-kInfinity, from};
  const Enclosure slope = step.derivativeOver(beyond.lower, beyond.upper, 1, kPrecision);
  if (slope.defined != terms::Defined::Everywhere || slope.unsupported) return false;
  // map − X is at least its value at `from` beyond it, and at most that before it, where it does not fall.
  return slope.lower >= 0;
}

std::optional<search::Limit> divergence(const TermEnclosure& step, const Ball& members) {
  if (escapes(step, members.lower, 1)) return search::Limit{Kind::PlusInfinity};
  if (escapes(step, members.upper, -1)) return search::Limit{Kind::MinusInfinity};
  return std::nullopt;
}

/// Exact members that come back to one before them repeat from there on for ever.
std::optional<search::Limit> repetition(const std::vector<double>& exact, double member) {
  const auto earlier = std::find(exact.begin(), exact.end(), member);
  if (earlier == exact.end()) return std::nullopt;
  if (earlier + 1 == exact.end()) return search::settledLimit(member);
  return search::Limit{Kind::None};
}

}  // namespace

search::Limit recursiveSequenceLimit(std::string_view term, const SequenceStart& start) {
  const std::optional<std::string> mapText = autonomousMap(term);
  if (!mapText) return {};
  const TermEnclosure map(terms::Term(*mapText, terms::Term::Range::Wide), TermEnclosure::Mode::Pure);
  const TermEnclosure step(terms::Term("(" + *mapText + ")-(X)", terms::Term::Range::Wide), TermEnclosure::Mode::Pure);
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
    if (const auto value = contractionLimit(map, members)) return search::settledLimit(*value);
    if (const auto growth = divergence(step, members)) return *growth;
  }
  return {};
}

}  // namespace topics::functions
