// The law of large numbers: the relative frequencies of equally likely outcomes settle at their probability.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr double kLeft = 60;  ///< The column of the vertical axis.
constexpr int kColumnsPerFrame = 5;

/// One curve for each outcome and one for the spread, with a point for each pixel column.
struct Series {
  std::vector<int> counts;
  int trials = 0;
  std::vector<std::vector<Vec2>> curves;
  std::vector<Vec2> spread;
};

int outcomes(const Scene& s) { return std::max(s.regler1, 1); }
int trialsPerColumn(const Scene& s) { return 4 * std::max(s.regler2, 1); }

/// The row for a multiple of the probability; the diagram reaches from 0 to 2.
double rowOf(const Scene& s, double multiple) { return std::round(s.malhoehe * 0.9) - multiple * s.malhoehe * 0.37; }

void addColumn(const Scene& s, Series& series) {
  for (int i = 0; i < trialsPerColumn(s); ++i) ++series.counts[platform::randomBelow(outcomes(s))];
  series.trials += trialsPerColumn(s);
  const double x = kLeft + series.trials / trialsPerColumn(s);
  for (int i = 0; i < outcomes(s); ++i) {
    const double multiple = 1.0 * series.counts[i] * outcomes(s) / series.trials;
    series.curves[i].emplace_back(x, rowOf(s, std::min(multiple, 2.0)));
  }
  const auto [rarest, commonest] = std::ranges::minmax(series.counts);
  series.spread.emplace_back(x, rowOf(s, (commonest - rarest) / std::pow(trialsPerColumn(s) / 4.0, 0.25) / 250));
}

bool gesetzdergrossenzahlexperiment(Scene& s) {
  Series& series = s.state<Series>();
  series.counts.resize(outcomes(s));
  series.curves.resize(outcomes(s));
  for (int i = 0; i < kColumnsPerFrame; ++i) addColumn(s, series);
  return series.spread.back().x < s.malbreite - 40;
}

void drawScales(TZeichenkontext& k) {
  const double zero = rowOf(k, 0);
  k.pen(kInk, kThin).font(kGray, 8.5);
  k.pfeil({kLeft, zero + 6}, {kLeft, rowOf(k, 2) - 30});
  k.pfeil({kLeft - 6, zero}, {k.malbreite - 12, zero});
  for (int columns = 100; kLeft + columns < k.malbreite - 50; columns += 100) {
    k.linieint({kLeft + columns, zero - 4}, {kLeft + columns, zero + 4});
    k.zahlschreiben({kLeft + columns, zero + 7}, columns * trialsPerColumn(k), Anchor::Top);
  }
  for (int fifths = 0; fifths <= 10; ++fifths) {
    const double y = std::round(rowOf(k, fifths / 5.0));
    k.linieint({kLeft - 4, y}, {kLeft + 4, y});
    k.textschreiben({kLeft - 9, y}, zahlzutext(fifths / 5.0 / outcomes(k), 1, 3), Anchor::Right);
  }
  k.font(kInk).textschreiben({kLeft + 10, rowOf(k, 2) - 34}, "relative Häufigkeit");
  k.textschreiben({k.malbreite - 12, zero + 24}, "Versuche", Anchor::TopRight);
}

void gesetzdergrossenzahlzeichnen(TZeichenkontext& k) {
  const bool spannweite = k.cb1an;

  const Series& series = k.state<Series>();
  k.note("Wahrscheinlichkeit für Ergebnis " + zahlzutext4(100.0 / outcomes(k)) + " %");
  drawScales(k);
  for (int i = 0; i < std::ssize(series.curves); ++i) k.pen(seriesColor(i), kThin).polyline(series.curves[i]);
  if (spannweite) k.pen(kInk, kThin).polyline(series.spread);
  k.dashed(kInk).linieint({kLeft, rowOf(k, 1)}, {k.malbreite - 20, rowOf(k, 1)});
}

const Registration registration({
    .number = 40,
    .paint = gesetzdergrossenzahlzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .experiment = {.advance = gesetzdergrossenzahlexperiment},
});

}  // namespace
}  // namespace demos
