// Circles through a fixed point whose centres lie on an ellipse envelop a curve, such as the cardioid.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// Relative to the leftmost point of the base ellipse. While the simulation runs, the offsets of the sliders become
/// the semi-axes of its path.
Vec2 offsetOfFixedPoint(const Scene& s) {
  if (!s.simulationlaeuft) return {s.regler3, s.regler4};
  const double angle = s.simulationszeit / 10;
  return {s.regler3 * (1 - std::cos(angle)), -s.regler4 * std::sin(angle)};
}

/// The picture shows at least 850 × 730 pixels, and more where the circles reach farther: a circle about a point C
/// of the ellipse through P reaches |CM| + |CP| ≤ 2·max(a, b) + |PM| from its middle M. While the simulation runs,
/// the picture holds the circles for every place of P on its path.
void fitCircles(TZeichenkontext& k) {
  constexpr Vec2 kLeast{850, 730};
  constexpr int kPathSamples = 72;
  const Vec2 toLeft{-1.0 * k.regler1, 0};
  double farthest = length(toLeft + offsetOfFixedPoint(k));
  if (k.simulationlaeuft) {
    for (int i = 0; i < kPathSamples; ++i) {
      const double angle = kFullTurn * i / kPathSamples;
      farthest =
          std::max(farthest, length(toLeft + Vec2{k.regler3 * (1 - std::cos(angle)), k.regler4 * std::sin(angle)}));
    }
  }
  const double reach = 2 * std::max(k.regler1, k.regler2) + farthest + kFigureMargin;
  const double factor = std::max(1.0, 2 * reach / std::min(kLeast.x, kLeast.y));
  k.fit(ui::toPixel(factor * kLeast.x), ui::toPixel(factor * kLeast.y));
}

void kurvenkonstruktionzeichnen(TZeichenkontext& k) {
  constexpr Color kColors[] = {kBlue, kGreen, kRed, ui::mix(kYellow, kOrange, 0.4)};
  fitCircles(k);
  const Vec2 middle = k.bounds().center();
  const double a = k.regler1;
  const double b = k.regler2;
  const Vec2 p = middle - Vec2{a, 0} + offsetOfFixedPoint(k);
  const int count = std::max(k.regler6, 1);

  k.pen(kColors[(k.selectedRadio() - 1) % std::size(kColors)], kThin);
  for (int i = 0; i < count; ++i) {
    const double angle = kFullTurn * i / count;
    const Vec2 centre = middle - Vec2{a * std::cos(angle), b * std::sin(angle)};
    k.kreisreal(centre, distance(centre, p));
  }
  k.pen(kInk, kThick).ellipse(middle, a, b);
  k.point(p, "P");
}

void moveFixedPoint(Scene& s) {
  s.simulationszeit += s.simulationsschritt / 5.0;
  if (s.simulationszeit >= 360 * s.regler4) s.simulationszeit = 0;
}

/// On request the semi-axes take the offsets along, so that P runs on the base ellipse.
void coupleOffsets(Scene& s, int slider, int) {
  const bool pFolgtAUndB = s.cb1an;

  if (pFolgtAUndB && slider <= 2) s.setSlider(slider + 2, s.slider(slider).position);
}

const Registration registration({
    .number = 90,
    .paint = kurvenkonstruktionzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .variants = {{"Konstruktion der Kardioide", inOrder({sliderAt(3, 0), sliderAt(4, 0)})}},
    .step = moveFixedPoint,
    .onSlider = coupleOffsets,
});

}  // namespace
}  // namespace demos
