// Bar charts of the Poisson, the binomial and the hypergeometric distribution.

#include <algorithm>
#include <optional>

#include "demos/engine/demo.h"
#include "demos/science/probability.h"
#include "platform/ui/font.h"

namespace demos {
namespace {

constexpr double kWidestBar = kUnit;
/// The height of a bar of probability 1, where there is room for it.
constexpr double kTallestCertainty = 1000;
/// Room at the right end of the k axis for its arrow and name, and above a certain bar for its number.
constexpr double kRightRoom = 40, kTopRoom = 60;
/// The room left between two numbers written over neighbouring bars.
constexpr double kLabelGap = 6;

/// A crossing of the grid near the bottom-left corner.
Vec2 chartOrigin(const Scene& s) {
  const auto wholeCells = [](double pixels) { return std::ceil(pixels / kUnit) * kUnit; };
  return s.origin(2 * kUnit - wholeCells(s.mitte), wholeCells(s.malhoehe - s.mitte) - 2 * kUnit);
}

/// How large the chart is drawn: narrow enough for the bars of the largest value that the sliders allow, and low
/// enough for a bar of probability 1.
struct ChartScale {
  Vec2 zero;
  double barWidth = kWidestBar;
  double certainty = kTallestCertainty;
};

ChartScale chartScale(const Scene& s, int mostValues) {
  const Vec2 zero = chartOrigin(s);
  const double width = (s.malbreite - kRightRoom - zero.x) / (mostValues + 1);
  return {zero, std::clamp(width, 1.0, kWidestBar), std::clamp(zero.y - kTopRoom, 1.0, kTallestCertainty)};
}

void drawAxes(TZeichenkontext& k, const ChartScale& scale) {
  const Vec2 zero = scale.zero;
  k.pen(kInk, kThin).font(kInk);
  k.arrow(zero, {k.malbreite - 30, zero.y});
  k.arrow(zero + Vec2{0, 10}, {zero.x, 20});
  k.textschreiben({k.malbreite - 24, zero.y}, "k", Anchor::Left);
  k.textschreiben({zero.x + 8, 20}, "P(X=k)");
  for (int tenth = 0; tenth <= 10 && zero.y - tenth * scale.certainty / 10 > 50; ++tenth) {
    const Vec2 tick = zero - Vec2{0, tenth * scale.certainty / 10};
    k.linieint(tick - Vec2{5, 0}, tick + Vec2{5, 0});
    k.textschreiben(tick - Vec2{10, 0}, zahlzutext(tenth / 10.0, 1, 1), Anchor::Right);
  }
}

/// The smallest of 1, 2, 5, 10, 20 and 50 for which every that many-th of bars `barWidth` wide has room for a text
/// `widest` wide: the labels of a chart never run into each other.
int labelStep(double barWidth, double widest) {
  int every = 1;
  for (const int step : {1, 2, 5, 10, 20, 50}) {
    every = step;
    if (step * barWidth >= widest) break;
  }
  return every;
}

/// The values under their bars; where the bars are narrower than a number, only every second, fifth or tenth.
void drawValueScale(TZeichenkontext& k, const ChartScale& scale) {
  const ui::Font font{.size = 10};
  const int every = labelStep(scale.barWidth, ui::textWidth(font, "00") + 4);
  k.pen(kInk, kThin).font(kInk);
  for (int value = 0; scale.zero.x + (value + 1) * scale.barWidth <= k.malbreite - kRightRoom; ++value) {
    const Vec2 tick = scale.zero + Vec2{(value + 1) * scale.barWidth, 0};
    k.linieint(tick - Vec2{0, 5}, tick + Vec2{0, 5});
    if (value % every == 0) k.zahlschreiben(tick + Vec2{-scale.barWidth / 2, 6}, value, Anchor::Top);
  }
}

/// The bars for the values 0 … `last`, of a chart made for 0 … `mostValues`, and then their probabilities, so that no
/// bar covers the number of the one before.
void drawChart(TZeichenkontext& k, int last, int mostValues, const std::function<double(int)>& probability) {
  const ChartScale scale = chartScale(k, mostValues);
  const auto footOf = [&](int value) { return scale.zero + Vec2{(value + 0.5) * scale.barWidth, 0}; };
  for (int value = 0; value <= last; ++value) {
    const Vec2 foot = footOf(value), top = foot - Vec2{0, probability(value) * scale.certainty};
    k.pen(kNavy, kThin).fill(tint(kBlue, 0.7));
    k.rectangle(foot - Vec2{scale.barWidth / 2, 0}, top + Vec2{scale.barWidth / 2, 0});
  }
  // Every k-th probability is written, k chosen so that the widest of them keeps a gap to the next.
  const ui::Font labelFont{.size = 9, .bold = true};
  const auto textOf = [&](int value) { return zahlzutext(probability(value), 1, 3); };
  int widest = 0;
  for (int value = 0; value <= last; ++value) widest = std::max(widest, ui::textWidth(labelFont, textOf(value)));
  const int every = labelStep(scale.barWidth, widest + kLabelGap);
  for (int value = 0; value <= last; value += every) {
    const double p = probability(value);
    const Vec2 foot = footOf(value), top = foot - Vec2{0, p * scale.certainty};
    const std::string text = textOf(value);
    const bool inside = p * scale.certainty >= 60 && ui::textWidth(labelFont, text) + 4 <= scale.barWidth;
    k.font(inside ? kWhite : kBlue, 9, true);
    k.textschreiben(inside ? foot - Vec2{0, 24} : top - Vec2{0, 4}, text, Anchor::Bottom);
  }
  if (k.achsenschalter) drawAxes(k, scale);
  drawValueScale(k, scale);
}

void writeMoments(TZeichenkontext& k, double mean, double variance) {
  k.font(kNavy, 11).textschreiben({180, 20}, "Erwartungswert = " + zahlzutext2(mean));
  k.textschreiben({180, 42}, "Standardabweichung = " + zahlzutext4(std::sqrt(variance)));
}

void poissonverteilungzeichnen(TZeichenkontext& k) {
  constexpr int kLastValue = 25;
  drawChart(k, kLastValue, kLastValue,
            [rate = k.regler1 / 20.0](int value) { return poissonProbability(rate, value); });
}

void binomialverteilungzeichnen(TZeichenkontext& k) {
  const int n = k.regler2;
  const double p = k.regler1 / 100.0;
  drawChart(k, n, k.slider(2).max, [=](int value) { return binomialwahrscheinlichkeit(n, value, p); });
  writeMoments(k, n * p, n * p * (1 - p));
}

void hypergeometrischeverteilungzeichnen(TZeichenkontext& k) {
  const int population = k.regler1;
  const int marked = std::min(k.regler2, population);
  const int sample = std::min(k.regler3, population);
  drawChart(k, sample, k.slider(3).max,
            [=](int value) { return hypergeometricProbability(population, marked, sample, value); });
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
