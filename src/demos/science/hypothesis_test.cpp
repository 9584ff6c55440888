// A test of the success probability of a binomial experiment, and its risk of accepting a false hypothesis.

#include "demos/engine/demo.h"
#include "demos/science/probability.h"

namespace demos {
namespace {

constexpr int kLargestSample = 5000;

struct Test {
  int n;
  int successes;
  double p0;
  double alpha;
};

/// The counts of successes for which the hypothesis is accepted.
struct Region {
  int low;
  int high;
};

const std::vector<FieldTakes> kFields{
    takesWholeNumber(1, 2, kLargestSample, "Umfang n"), takesWholeNumber(2, 0, kLargestSample, "Treffer k"),
    takesNumberAbove(3, 0, 1, "Hypothese p₀"), takesNumberAbove(4, 0, 100, "Niveau α")};

/// A certain hypothesis and a level of 100 % test nothing; the fields' ranges let them pass, so they are refused here.
Test readTest(const Scene& s) {
  const int n = static_cast<int>(s.fieldWholeNumber(1));
  const Test test{n, static_cast<int>(s.fieldWholeNumber(2, 0, n)), s.fieldValue(3), s.fieldValue(4) / 100};
  if (test.p0 >= 1) throw FieldRefusal("Hypothese p₀ muss kleiner als 1 sein.");
  if (test.alpha >= 1) throw FieldRefusal("Niveau α muss kleiner als 100 % sein.");
  return test;
}

double normalverteilung(double z) { return std::erfc(-z / std::sqrt(2.0)) / 2; }

/// The least k with P(X ≤ k) ≥ `target`. Where Laplace's condition σ > 3 holds, the normal distribution stands in.
int binomialquantil(int n, double p, double target) {
  const double variance = n * p * (1 - p);
  double cumulated = 0;
  for (int k = 0; k < n; ++k) {
    cumulated = variance > 9 ? normalverteilung((k + 0.5 - n * p) / std::sqrt(variance))
                             : cumulated + binomialwahrscheinlichkeit(n, k, p);
    if (cumulated >= target) return k;
  }
  return n;
}

Region acceptanceRegion(const Scene& s, const Test& test) {
  const auto quantile = [&](double target) { return binomialquantil(test.n, test.p0, target); };
  if (s.r2an) return {quantile(test.alpha), test.n};
  if (s.r3an) return {0, quantile(1 - test.alpha)};
  return {quantile(test.alpha / 2), quantile(1 - test.alpha / 2)};
}

/// The probability of acceptance if `p` is the truth. Counts far from n·p add nothing and are skipped.
double operatingCharacteristic(int n, Region region, double p) {
  const double reach = 6 * std::sqrt(n * p * (1 - p)) + 6;
  const int first = std::max(region.low, ui::toPixel(n * p - reach));
  const int last = std::min(region.high, ui::toPixel(n * p + reach));
  double sum = 0;
  for (int k = first; k <= last; ++k) sum += binomialwahrscheinlichkeit(n, k, p);
  return sum;
}

/// Maps the unit square of p and the probability of acceptance to the picture.
struct Diagram {
  Box frame;

  Vec2 at(double p, double beta) const {
    return {frame.left + p * frame.width(), frame.bottom - beta * frame.height()};
  }
};

void drawScales(TZeichenkontext& k, const Diagram& diagram) {
  for (int tenth = 1; tenth <= 10; ++tenth) {
    const double share = tenth / 10.0;
    k.dotted(kSilver).linieint(diagram.at(0, share), diagram.at(1, share));
    k.zahlschreiben(diagram.at(0, share) - Vec2{8, 0}, 10 * tenth, Anchor::Right);
    k.pen(kInk, kThin).linieint(diagram.at(share, 0), diagram.at(share, 0) + Vec2{0, 4});
    k.textschreiben(diagram.at(share, 0) + Vec2{0, 6}, zahlzutext(share, 1, 1), Anchor::Top);
  }
  k.arrow(diagram.at(0, 0), diagram.at(1, 0) + Vec2{35, 0});
  k.arrow(diagram.at(0, 0), diagram.at(0, 1) - Vec2{0, 40});
  k.textschreiben(diagram.at(1, 0) + Vec2{25, 6}, "p");
  k.textschreiben(diagram.at(0, 1) + Vec2{10, -40}, "Fehler 2. Art (%)");
}

void drawCharacteristic(TZeichenkontext& k, const Diagram& diagram, int n, Region region) {
  constexpr int kSamples = 400;
  std::vector<Vec2> curve;
  for (int i = 0; i <= kSamples; ++i) {
    const double p = 1.0 * i / kSamples;
    curve.push_back(diagram.at(p, operatingCharacteristic(n, region, p)));
  }
  std::vector<Vec2> area = curve;
  area.insert(area.end(), {diagram.at(1, 0), diagram.at(0, 0)});
  k.noPen().fill(glaze(kYellow, 0.45)).polygon(area);
  k.pen(kNavy, kThick).polyline(curve);
}

void fehlerzweiterartzeichnen(TZeichenkontext& k) {
  const Test test = readTest(k);
  const Region region = acceptanceRegion(k, test);
  const bool accepted = region.low <= test.successes && test.successes <= region.high;
  const Diagram diagram{{60, 100, k.malbreite - 60, k.malhoehe - 50}};
  k.font(kRed, 11, true);
  k.textschreiben({60, 14}, "Annahme von " + std::to_string(region.low) + " bis " + std::to_string(region.high));
  k.textschreiben({k.malbreite - 60.0, 14}, accepted ? "Hypothese annehmen!" : "Hypothese ablehnen!", Anchor::TopRight);

  drawScales(k.font(kInk), diagram);
  drawCharacteristic(k, diagram, test.n, region);
  k.pen(kRed).linieint(diagram.at(test.p0, 0), diagram.at(test.p0, 1) - Vec2{0, 15});
}

const Registration registration({.number = 53, .paint = fehlerzweiterartzeichnen, .centred = false, .fields = kFields});

}  // namespace
}  // namespace demos
