// The six trigonometric functions as segments between a radius of the unit circle, its tangent and the axes.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kSegmentWidth = 3.4;

/// A function with the segment that shows it. Where it has no value, a coordinate is not finite.
struct CircleFunction {
  const char* text;
  Color color;
  Vec2 from;
  Vec2 to;
  double value;
};

/// With exact zeros at the multiples of 90°.
SineCosine ofDegrees(int degrees) {
  const auto [sine, cosine] = sinuscosinus(toRadians(degrees));
  return {degrees % 180 == 0 ? 0 : sine, (degrees + 90) % 180 == 0 ? 0 : cosine};
}

void drawAngle(TZeichenkontext& k, Vec2 center) {
  k.pen(kTeal, kThin).fill(glaze(kTeal));
  if (k.regler1 > 360) k.kreisreal(center, 30);
  k.sector({center, 40}, 0, toRadians(k.regler1 > 360 ? k.regler1 - 360 : k.regler1));
  k.noFill().font(kInk, 11);
  k.textschreiben(center + heading(toRadians(limited(k.regler1 / 2.0, -45, 45))) * 27, "α", Anchor::Center);
}

void drawAxes(TZeichenkontext& k, const Circle& circle) {
  const Vec2 center = circle.center;
  const Vec2 right{2 * center.x - 20, center.y};
  const Vec2 top{center.x, 20};
  k.pen(kInk, kThin).pfeil({20, center.y}, right);
  k.pfeil({center.x, 2 * center.y - 20}, top);
  k.font(kInk).textschreiben(right + Vec2{0, 6}, "x");
  k.textschreiben(top - Vec2{16, 6}, "y");
  k.textschreiben(circle.at(0) + Vec2{3, 6}, "1");
  k.textschreiben(circle.at(kPi / 2) - Vec2{5, 2}, "1", Anchor::BottomRight);
}

void winkelfunktioneneinheitskreiszeichnen(TZeichenkontext& k) {
  const Vec2 o{k.malbreite / 2, k.malhoehe / 2};
  const double r = k.malhoehe / 4;
  const auto [sine, cosine] = ofDegrees(k.regler1);
  const Vec2 p = o + Vec2{cosine, -sine} * r;
  const Vec2 f{p.x, o.y};
  const Vec2 g{o.x + r / cosine, o.y};
  const Vec2 h{o.x, o.y - r / sine};
  // The secant lies just below the cosine, which would hide it.
  constexpr Vec2 kBelow{0, kSegmentWidth};
  const std::array<CircleFunction, kCheckCount> functions{{
      {"FP = Sinus = ", kGreen, f, p, sine},
      {"OF = Kosinus = ", kBlue, o, f, cosine},
      {"PG = Tangens = ", kRed, p, g, sine / cosine},
      {"PH = Kotangens = ", kMagenta, p, h, cosine / sine},
      {"OG = Sekans = ", kTeal, o + kBelow, g + kBelow, 1 / cosine},
      {"OH = Kosekans = ", kOlive, o, h, 1 / sine},
  }};

  drawAngle(k, o);
  drawAxes(k, {o, r});
  k.pen(kInk).kreisreal(o, r);
  k.linieint(o, p);
  k.pen(kSilver).linieint(p, f);
  k.geraderealversetzt(perpendicularThrough(p, {o, p}));

  k.note("Winkel = " + std::to_string(k.regler1) + "°");
  for (int check = 1; const CircleFunction& function : functions) {
    if (!k.check(check++).checked || !std::isfinite(function.value)) continue;
    k.pen(function.color, kSegmentWidth).linieint(function.from, function.to);
    k.note(function.text + zahlzutext4(function.value), function.color);
  }

  k.point(o, "O");
  k.point(p, "P");
  k.point(f, "F");
  if (k.bounds().contains(g)) k.point(g, "G");
  if (k.bounds().contains(h)) k.point(h, "H");
}

void turn(Scene& s) {
  const int next = s.regler1 + s.simulationsschritt;
  s.setSlider(1, next >= 360 ? 0 : wrap(next, 360));
}

const Registration registration({
    .number = 126,
    .paint = winkelfunktioneneinheitskreiszeichnen,
    .centred = false,
    .labels = {{1, inDegrees()}},
    .step = turn,
});

}  // namespace
}  // namespace demos
