// Bar charts of the Poisson, the binomial and the hypergeometric distribution.

#include "demos/engine/demo.h"
#include "demos/science/probability.h"

namespace demos {
namespace {

constexpr double kBarWidth = kUnit;
/// The height of a bar of probability 1.
constexpr double kCertainty = 1000;

/// A crossing of the grid near the bottom-left corner.
Vec2 chartOrigin(const Scene& s) {
  const auto wholeCells = [](double pixels) { return std::ceil(pixels / kUnit) * kUnit; };
  return s.origin(2 * kUnit - wholeCells(s.mitte), wholeCells(s.malhoehe - s.mitte) - 2 * kUnit);
}

void drawAxes(TZeichenkontext& k, Vec2 zero) {
  k.pen(kInk, kThin).font(kInk);
  k.arrow(zero, {k.malbreite - 30, zero.y});
  k.arrow(zero + Vec2{0, 10}, {zero.x, 20});
  k.textschreiben({k.malbreite - 24, zero.y}, "k", Anchor::Left);
  k.textschreiben({zero.x + 8, 20}, "P(X=k)");
  for (int tenth = 0; zero.y - tenth * kCertainty / 10 > 50; ++tenth) {
    const Vec2 tick = zero - Vec2{0, tenth * kCertainty / 10};
    k.linieint(tick - Vec2{5, 0}, tick + Vec2{5, 0});
    k.textschreiben(tick - Vec2{10, 0}, zahlzutext(tenth / 10.0, 1, 1), Anchor::Right);
  }
}

void drawValueScale(TZeichenkontext& k, Vec2 zero) {
  k.pen(kInk, kThin).font(kInk);
  for (int value = 0; zero.x + (value + 1) * kBarWidth <= k.malbreite - 40; ++value) {
    const Vec2 tick = zero + Vec2{(value + 1) * kBarWidth, 0};
    k.linieint(tick - Vec2{0, 5}, tick + Vec2{0, 5});
    k.zahlschreiben(tick + Vec2{-kBarWidth / 2, 6}, value, Anchor::Top);
  }
}

/// The bars for the values 0 … `last`.
void drawChart(TZeichenkontext& k, int last, const std::function<double(int)>& probability) {
  const Vec2 zero = chartOrigin(k);
  for (int value = 0; value <= last; ++value) {
    const double p = probability(value);
    const Vec2 foot = zero + Vec2{(value + 0.5) * kBarWidth, 0};
    const Vec2 top = foot - Vec2{0, p * kCertainty};
    k.pen(kNavy, kThin).fill(tint(kBlue, 0.7)).rectangle(foot - Vec2{kBarWidth / 2, 0}, top + Vec2{kBarWidth / 2, 0});
    const bool inside = p >= 0.5;
    k.font(inside ? kWhite : kBlue, 9, true);
    k.textschreiben(inside ? foot - Vec2{0, 24} : top - Vec2{0, 4}, zahlzutext(p, 1, 3), Anchor::Bottom);
  }
  if (k.achsenschalter) drawAxes(k, zero);
  drawValueScale(k, zero);
}

void writeMoments(TZeichenkontext& k, double mean, double variance) {
  k.font(kNavy, 11).textschreiben({180, 20}, "Erwartungswert = " + zahlzutext2(mean));
  k.textschreiben({180, 42}, "Standardabweichung = " + zahlzutext4(std::sqrt(variance)));
}

void poissonverteilungzeichnen(TZeichenkontext& k) {
  constexpr int kLastValue = 25;
  drawChart(k, kLastValue, [rate = k.regler1 / 20.0](int value) { return poissonProbability(rate, value); });
}

void binomialverteilungzeichnen(TZeichenkontext& k) {
  const int n = k.regler2;
  const double p = k.regler1 / 100.0;
  drawChart(k, n, [=](int value) { return binomialwahrscheinlichkeit(n, value, p); });
  writeMoments(k, n * p, n * p * (1 - p));
}

void hypergeometrischeverteilungzeichnen(TZeichenkontext& k) {
  const int population = k.regler1;
  const int marked = std::min(k.regler2, population);
  const int sample = std::min(k.regler3, population);
  drawChart(k, sample, [=](int value) { return hypergeometricProbability(population, marked, sample, value); });
  if (population < 2) return;
  const double share = 1.0 * marked / population;
  writeMoments(k, sample * share, sample * share * (1 - share) * (population - sample) / (population - 1));
}

const Registration poisson({
    .number = 117,
    .paint = poissonverteilungzeichnen,
    .centred = false,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(20)}},
});

const Registration binomial({
    .number = 174,
    .paint = binomialverteilungzeichnen,
    .centred = false,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(100)}},
    .step = byRadio({swingSlider(1), swingSlider(2)}),
    .pause = 25,
});

const Registration hypergeometric({
    .number = 138,
    .paint = hypergeometrischeverteilungzeichnen,
    .centred = false,
    .axes = Axes::Program,
});

}  // namespace
}  // namespace demos
