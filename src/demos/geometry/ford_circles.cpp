// Ford circles: over every reduced fraction p/q stands a circle of the diameter 1/q². Neighbours in a Farey sequence
// touch.

#include <algorithm>
#include <numeric>

#include "base/drawing.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Fraction {
  int p;
  int q;

  double value() const { return 1.0 * p / q; }
  double fordRadius() const { return 0.5 / (q * q); }
};

/// The reduced fractions from 0 to 1 with denominators up to `order`, ascending. Each is the mediant of its neighbours.
std::vector<Fraction> fareyfolge(int order) {
  std::vector<Fraction> sequence{{0, 1}, {1, order}};
  while (sequence.back().q > 1) {
    const Fraction last = sequence.back();
    const Fraction before = sequence[sequence.size() - 2];
    const int factor = (order + before.q) / last.q;
    sequence.push_back({factor * last.p - before.p, factor * last.q - before.q});
  }
  return sequence;
}

void writeFraction(TZeichenkontext& k, Vec2 onAxis, Fraction fraction) {
  const Vec2 bar = onAxis + Vec2{0, 22};
  k.font(kInk, 8).textschreiben(bar, std::to_string(fraction.p), Anchor::Bottom);
  k.textschreiben(bar + Vec2{0, 2}, std::to_string(fraction.q), Anchor::Top);
  k.pen(kInk, kThin).linieintversetzt(bar - Vec2{4, 0}, bar + Vec2{4, 0});
}

/// Lists the fraction with the centre of its circle, in the unit of the axis.
void tabulate(TZeichenkontext& k, int index, Fraction fraction) {
  constexpr int kRows = 5;
  if (index >= 3 * kRows) return;
  k.cells(index / kRows * 3, index % kRows + 1,
          {std::to_string(fraction.p) + "/" + std::to_string(fraction.q), zahlzutext(fraction.value(), 1, 6),
           zahlzutext(fraction.fordRadius(), 1, 6)});
}

/// Which fractions are named under the axis: those with the smaller denominators first, each only where its label
/// keeps clear of those named before.
std::vector<bool> namedFractions(const std::vector<Fraction>& sequence, double unit) {
  constexpr int kLargestNamedDenominator = 9;
  constexpr double kLabelWidth = 12;
  std::vector<std::size_t> order(sequence.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return sequence[i].q; });
  std::vector<bool> named(sequence.size());
  std::vector<double> taken;
  for (const std::size_t i : order) {
    const double x = unit * sequence[i].value();
    if (sequence[i].q > kLargestNamedDenominator ||
        std::ranges::any_of(taken, [x](double other) { return std::abs(x - other) < kLabelWidth; }))
      continue;
    named[i] = true;
    taken.push_back(x);
  }
  return named;
}

void fordkreisezeichnen(TZeichenkontext& k) {
  const bool kreiseFuellen = k.cb1an;

  constexpr double kLeastRadiusWithCentre = 10;
  const double axis = k.mitte + kUnit * (std::ceil((k.malhoehe - k.mitte) / kUnit) - 2);
  // The circles over 0 and 1, one unit across, reach from −1/2 to 3/2 and stand whole in the picture.
  const double unit = std::max(std::min((k.malbreite - 2 * kFigureMargin) / 2, axis - kFigureMargin), 1.0);
  const Vec2 zero = k.screen((k.malbreite - unit) / 2, axis);

  k.pen(kBlue).geraderealversetzt(zero, zero + Vec2{1, 0});
  const std::vector<Fraction> sequence = fareyfolge(std::max(k.regler1, 1));
  const std::vector<bool> named = namedFractions(sequence, unit);
  int index = 0;
  for (const Fraction fraction : sequence) {
    const Vec2 onAxis = zero + Vec2{unit * fraction.value(), 0};
    const double radius = unit * fraction.fordRadius();
    const Vec2 center = onAxis - Vec2{0, radius};
    if (kreiseFuellen) k.fill(glaze(base::farbstufe(index + 1, 4), 0.4));
    k.pen(kInk, kThin).kreisrealversetzt(center, radius);
    if (radius > kLeastRadiusWithCentre) k.point(center);
    if (named[index]) writeFraction(k, onAxis, fraction);
    tabulate(k, index++, fraction);
  }
}

const Registration registration({.number = 100, .paint = fordkreisezeichnen});

}  // namespace
}  // namespace demos
