// Sums of ever faster and ever smaller waves tend to functions that are continuous but nowhere differentiable.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kPixelsPerUnit = 100;
/// Later triangle waves are lower than a pixel.
constexpr int kLastTriangleWave = 7;

/// In the order of the radio buttons.
enum class Wave { Triangle = 1, Sine, CosineArches, ShiftedArches };

double teilfunktionswert(Wave wave, int index, double x) {
  const double frequency = std::ldexp(1, index);
  const double phase = frequency * x;
  const double amplitude = 1 / std::sqrt(frequency);
  switch (wave) {
    case Wave::Triangle: return std::abs(std::remainder(phase, 2)) / frequency;
    case Wave::Sine: return amplitude * std::sin(phase);
    case Wave::CosineArches: return amplitude * std::abs(std::cos(phase)) / 2;
    case Wave::ShiftedArches: return amplitude * std::abs(std::cos(phase) + std::sin(phase)) / 2;
  }
  return 0;
}

/// One value for each column of pixels: finer sampling would never come to an end on these graphs.
void drawByColumns(TZeichenkontext& k, const RealFunction& f) {
  std::vector<Vec2> points;
  for (int column = 0; column <= k.malbreite; ++column) {
    const double x = (column - k.ursprungx) / kPixelsPerUnit;
    points.push_back(k.fromUnits({x, f(x)}));
  }
  k.polyline(points);
}

void nichtdifferenzierbarefunktionzeichnen(TZeichenkontext& k) {
  const bool teilfunktion = k.cb1an;
  const bool summeHervorheben = k.cb2an;

  const auto wave = static_cast<Wave>(k.selectedRadio());
  const int last = wave == Wave::Triangle ? std::min(k.regler1, kLastTriangleWave) : k.regler1;
  const auto sum = [&](double x) {
    double value = 0;
    for (int index = 0; index <= last; ++index) value += teilfunktionswert(wave, index, x);
    return value;
  };
  if (teilfunktion) drawByColumns(k.pen(kRed, kThin), [&](double x) { return teilfunktionswert(wave, last, x); });
  drawByColumns(k.pen(kBlue, curveWidth(summeHervorheben)), sum);
  k.note("Summierte Funktion", kBlue);
  k.note("Nächste Teilfunktion", kRed);
}

const Registration registration({
    .number = 17,
    .paint = nichtdifferenzierbarefunktionzeichnen,
    .start = [](Scene& s) { s.zoomfaktor = kPixelsPerUnit; },
});

}  // namespace
}  // namespace demos
