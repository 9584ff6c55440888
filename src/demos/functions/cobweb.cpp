// The iteration x → f(x) as a cobweb between the graph of f and the line y = x.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kLargestUnit = 500;

/// x, f(x), f(f(x)) … for as long as there are values.
std::vector<double> orbit(const RealFunction& f, double x, int steps) {
  std::vector<double> values{x};
  while (std::ssize(values) <= steps && std::isfinite(x = f(x))) values.push_back(x);
  return values;
}

void treppenstrecke(TZeichenkontext& k, Vec2 from, Vec2 to) {
  constexpr double kShortestArrow = 14;
  distance(from, to) > kShortestArrow ? k.arrow(from, to) : k.linieintversetzt(from, to);
}

/// The latest values, the newest at the top, at the right edge and below the line y = x, which rises towards the
/// top-right corner.
void listValues(TZeichenkontext& k, const std::vector<double>& values, Vec2 zero) {
  constexpr int kMostLines = 25;
  constexpr double kLineHeight = 16;
  constexpr double kCardLeft = 165;
  constexpr double kCardWidth = 125;
  constexpr double kGap = 10;
  const int last = static_cast<int>(values.size()) - 1;
  const int lines = std::min(last, kMostLines);
  const double height = kLineHeight * lines + 20 + 2 * kGap;
  const double left = k.malbreite - kCardLeft;
  const double belowLine = zero.y - (left - zero.x) + kGap;
  const double top = belowLine + height <= k.malhoehe ? std::max(belowLine, 0.0) : 0;
  const auto saved = k.leinwand().save();
  k.leinwand().translate({left, top});
  const Vec2 corner = drawFormulaCard(k, {kCardWidth, kLineHeight * lines + 20});
  k.font(kRed).textschreiben(corner, "Iterationswerte");
  k.font(kInk, 9);
  for (int line = 0; line < lines; ++line) {
    const int index = last - line;
    k.textschreiben(corner + Vec2{0, kLineHeight * line + 20},
                    "y" + std::to_string(index) + " = " + zahlzutext(values[index], 1, 5));
  }
}

void fixpunktiterationzeichnen(TZeichenkontext& k) {
  const bool iterationswerte = k.cb1an;

  constexpr double kFar = 1e5;
  const Vec2 zero = k.punktmenge[1];
  const double unit = kLargestUnit * k.fitting() / std::max(k.regler2, 1);
  const auto place = [&](double x, double y) {
    return zero + Vec2{limited(x * unit, -kFar, kFar), limited(-y * unit, -kFar, kFar)};
  };
  k.punktmenge[2].y = zero.y;
  k.axes({.origin = zero, .spacing = {unit / 2, unit / 2}, .step = {0.5, 0.5}});
  k.pen(kGreen).geraderealversetzt(zero, place(1, 1));

  if (requireTerm(k, 1)) {
    const RealFunction f = k.fieldFunction(1);
    const std::vector<double> values = orbit(f, (k.punktmenge[2].x - zero.x) / unit, k.regler1);
    k.pen(kBlue, kThick).graph(f, zero, {unit, unit});
    k.pen(kRed, kThin);
    for (std::size_t i = 1; i < values.size(); ++i) {
      const double x = values[i - 1];
      const double y = values[i];
      treppenstrecke(k, place(x, i == 1 ? 0 : x), place(x, y));
      treppenstrecke(k, place(x, y), place(y, y));
    }
    if (iterationswerte) listValues(k, values, zero);
  }
  k.punktezeichnen({"O", "x"});
}

/// The origin lies on a crossing of the grid near the bottom-left corner.
void placePoints(Scene& s) {
  constexpr double kMargin = 100;
  Vec2 zero = s.origin();
  while (zero.x > kMargin) zero.x -= kUnit;
  while (zero.y < s.malhoehe - kMargin) zero.y += kUnit;
  s.setPoints({zero, zero + Vec2{kLargestUnit * s.fitting(), 0}});
}

const Registration registration({
    .number = 63,
    .paint = fixpunktiterationzeichnen,
    .centred = false,
    .axes = Axes::Program,
    .fields = {takesTerm(1, "f(x)")},
    .start = placePoints,
    .drag = allOf({vertical({1}), horizontal({2})}),
});

}  // namespace
}  // namespace demos
