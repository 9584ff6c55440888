#include "search/slope_across.h"

#include <array>
#include <cmath>
#include <optional>

#include "search/across_a_step.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

/// The precisions at which the branches are read, the higher ones where only cancellation keeps the slopes of
/// X+10^-300*ABS(X) at 0 from being told apart.
constexpr std::array<long, 4> kPrecisions = {64, 256, 1024, 4096};

SlopeAcross smooth(const terms::Enclosure& slope) {
  return {.smoothness = Smoothness::Smooth, .lower = slope.lower, .upper = slope.upper};
}

constexpr SlopeAcross kNone{.smoothness = Smoothness::NotDifferentiable};

}  // namespace

SlopeAcross slopeAcross(const std::string& f, double x) {
  const double before = std::nextafter(x, -HUGE_VAL), after = std::nextafter(x, HUGE_VAL);
  const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
  SlopeAcross open;
  for (const long precision : kPrecisions) {
    const terms::Enclosure across = series.derivativeOver(before, after, 1, precision);
    if (across.unsupported) return {};
    if (across.defined == terms::Defined::Everywhere && across.bounded()) return smooth(across);
    const std::optional<terms::TermEnclosure::Kink> within = series.kinkWithin(before, after, precision);
    if (!within) continue;
    // Where every step that turns within the place turns at x itself, the branches read at x tell it.
    const std::optional<terms::TermEnclosure::Kink> here = series.kinkWithin(x, x, precision);
    const bool atX = here && here->kinks == within->kinks;
    if (atX && here->apart) return kNone;
    if (atX && here->alike) return smooth(here->slope);
    // Several kinks between the doubles may lie at different places, with other slopes between them.
    if (within->apart && (within->kinks == 1 || atX)) return kNone;
    open.branched = true;
    open.continuous = open.continuous || within->continuous || (atX && here->continuous);
  }
  // Balls of the slopes about 0 on both sides, as those of SIN(X)*ABS(SIN(X)) beside π, tell no slope; the branches
  // with the argument written as 0 may.
  if (const std::optional<SlopeAtASignTurn> slope = slopeWhereASignTurns(f, before, after))
    return slope->smooth ? SlopeAcross{.smoothness = Smoothness::Smooth,
                                       .lower = slope->lower,
                                       .upper = slope->upper,
                                       .branched = true,
                                       .continuous = true}
                         : kNone;
  return open;
}

std::optional<bool> extremumAtAKink(const std::string& f, double x) {
  const double before = std::nextafter(x, -HUGE_VAL), after = std::nextafter(x, HUGE_VAL);
  const terms::Term term(f);
  const terms::TermEnclosure series(term, terms::TermEnclosure::Mode::Pure);
  // The branch on the right is that on the left of f(-x), whose slope is the negative of its own.
  const terms::TermEnclosure mirrored(term.mirrored(), terms::TermEnclosure::Mode::Pure);
  const auto signOf = [](const terms::Enclosure& slope) {
    if (slope.defined != terms::Defined::Everywhere || !slope.bounded() || !slope.excludesZero()) return 0;
    return slope.lower > 0 ? 1 : -1;
  };
  // A sign that turns there parts the values of its branches, unless they meet at the place, as those of
  // SGN(3*X-1)*(3*X-1) at 1/3, ±(3x - 1) and 0, which are all 0 there.
  std::optional<bool> continuous;
  const auto continuousThere = [&] {
    if (!continuous) continuous = acrossAStep(f, before, after) == AcrossAStep::Continuous;
    return *continuous;
  };
  for (const long precision : kPrecisions) {
    const std::optional<terms::TermEnclosure::Kink> left = series.kinkWithin(before, after, precision);
    const std::optional<terms::TermEnclosure::Kink> right = mirrored.kinkWithin(-after, -before, precision);
    if (!left || !right || left->kinks != 1 || right->kinks != 1) continue;
    if (!left->continuous && !continuousThere()) continue;
    const int falling = signOf(left->slope), rising = -signOf(right->slope);
    if (falling != 0 && falling == -rising) return falling > 0;
  }
  return std::nullopt;
}

}  // namespace search
