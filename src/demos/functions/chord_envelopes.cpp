// Each of n points on a circle is joined to the one at a multiple of its angle. The lines envelop an epicycloid if
// the factor is positive, and a hypocycloid if it is negative.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The circle of the slider's radius, drawn smaller where the picture is too small for it. For a negative factor
/// -k the lines envelop a hypocycloid outside the circle, whose cusps lie (k + 1)/(k − 1) radii from the centre.
Circle circleOf(const Scene& s, int factor) {
  const double radius = s.regler2;
  const double reach = factor < -1 ? (1.0 - factor) / (-factor - 1.0) : 1;
  return {s.origin(), radius * s.shrinkingFor(s.origin(), radius * reach)};
}

/// Calls `join` for every point and its partner, unless they are the same.
void forEachPair(const Scene& s, int factor, const std::function<void(Vec2, Vec2)>& join) {
  const int count = s.regler1;
  const Circle circle = circleOf(s, factor);
  for (int i = 1; i <= count; ++i) {
    if ((factor - 1) * i % count != 0)
      join(circle.at(kFullTurn * i / count), circle.at(kFullTurn * factor * i / count));
  }
}

/// The envelope divides every chord in the ratio of the speeds of its ends.
void drawEnvelope(TZeichenkontext& k, int factor) {
  const bool dickeKurve = k.cb2an;

  if (std::abs(factor) == 1) return;
  const Circle circle = circleOf(k, factor);
  const auto contact = [&](double t) { return lerp(circle.at(t), circle.at(factor * t), 1.0 / (factor + 1)); };
  k.pen(kRed, dickeKurve ? kThick : kThin).curve(contact, 0, kFullTurn, 720);
}

void drawDots(TZeichenkontext& k, int factor) {
  k.pen(kInk, kThin).fill(kYellow);
  for (const Vec2 dot : regularPolygon(circleOf(k, factor), k.regler1)) k.kreisrealversetzt(dot, 3);
}

void kardioidenkonstruktionzeichnen(TZeichenkontext& k) {
  const bool huellkurve = k.cb1an;
  const bool punkte = k.cb3an;

  k.pen(kRed).kreisrealversetzt(circleOf(k, k.regler3));
  k.pen(tint(kBlue, 0.6), kThin);
  forEachPair(k, k.regler3, [&](Vec2 a, Vec2 b) { k.linieintversetzt(a, b); });
  if (huellkurve) drawEnvelope(k, k.regler3);
  if (punkte) drawDots(k, k.regler3);
}

void astroidenkonstruktionzeichnen(TZeichenkontext& k) {
  const bool duenneHuellkurve = k.cb1an;
  const bool dickeHuellkurve = k.cb2an;
  const bool punkte = k.cb3an;

  k.pen(tint(kBlue, 0.35), kThin);
  forEachPair(k, -k.regler3, [&](Vec2 a, Vec2 b) { k.geraderealversetzt(a, b); });
  k.pen(kBlue).kreisrealversetzt(circleOf(k, -k.regler3));
  if (duenneHuellkurve || dickeHuellkurve) drawEnvelope(k, -k.regler3);
  if (punkte) drawDots(k, -k.regler3);
}

const Registration cardioid({
    .number = 105,
    .paint = kardioidenkonstruktionzeichnen,
    .labels = {{2, dividedBy(kUnit)}},
    .step = regler1pendeln,
});

const Registration astroid({
    .number = 139,
    .paint = astroidenkonstruktionzeichnen,
    .labels = {{2, dividedBy(kUnit)}},
    .variants = {{"Tricuspoidkonstruktion", inOrder({sliderAt(2, 120), sliderAt(3, 2)})},
                 {"Hypozykloidenkonstruktion", inOrder({sliderAt(2, 200), sliderAt(3, 4)})}},
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
