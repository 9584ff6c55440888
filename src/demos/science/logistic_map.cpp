// The iteration x → r·x·(1 − x) as a cobweb between the parabola and the diagonal.

#include "base/number_text.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kFirstValue = 0.01;
constexpr double kLargestRate = 3.999;
constexpr int kApex = 3;

/// The unit square, whose lower corners are the points 1 and 2.
struct Diagram {
  Vec2 zero;
  double unit;

  explicit Diagram(const Scene& s) : zero(s.punktmenge[1]), unit(std::max(s.pixelabstand(1, 2), 1.0)) {}
  Vec2 at(double x, double y) const { return zero + Vec2{x, -y} * unit; }
};

void drawAxes(TZeichenkontext& k, const Diagram& diagram) {
  const Vec2 right = diagram.at(1, 0) + Vec2{50, 0};
  const Vec2 top = diagram.at(0, 1) + Vec2{0, 5};
  k.pen(kInk, kThin).arrow(diagram.zero, right);
  k.arrow(diagram.zero, top);
  k.linieintversetzt(diagram.at(0, 0.5) - Vec2{4, 0}, diagram.at(0, 0.5) + Vec2{4, 0});
  k.textschreiben(right + Vec2{-8, 6}, "x");
  k.textschreiben(top + Vec2{-18, 0}, "y");
  k.textschreiben(diagram.at(0.5, 0) + Vec2{0, 6}, base::zahlzutext(0.5, 1, 1), Anchor::Top);
  k.textschreiben(diagram.at(0, 0.5) - Vec2{8, 0}, base::zahlzutext(0.5, 1, 1), Anchor::Right);
}

void logistischegleichungzeichnen(TZeichenkontext& k) {
  const Diagram diagram(k);
  const double rate = std::min(4 * (diagram.zero.y - k.punktmenge[kApex].y) / diagram.unit, kLargestRate);
  const auto next = [rate](double x) { return rate * x * (1 - x); };
  const auto weltlinie = [&](Vec2 from, Vec2 to) {
    k.linieintversetzt(diagram.at(from.x, from.y), diagram.at(to.x, to.y));
  };

  drawAxes(k, diagram);
  k.dashed(kSilver).linieintversetzt(k.punktmenge[kApex], diagram.at(0.5, 0));
  k.pen(kBlue, kThin);
  double x = kFirstValue;
  for (int step = 0; step < std::max(k.regler1, 1); ++step) {
    const double y = next(x);
    weltlinie({x, x}, {x, y});
    weltlinie({x, y}, {y, y});
    x = y;
  }
  k.pen(kInk);
  weltlinie({0, 0}, {1, 1});
  k.pen(kInk, kThick).curve([&](double t) { return diagram.at(t, next(t)); }, 0, 1);
  k.punktezeichnen();
  k.note("Logistische Gleichung x(n+1) = r x(n) [1-x(n)]");
  k.note("Wert für r = " + zahlzutext4(rate), kBlue);
}

void start(Scene& s) {
  const double half = std::max(std::ceil(s.mitte / kUnit) - 2, 1.0) * kUnit;
  constexpr double kFirstRate = 3.7;
  s.setPoints({s.origin(-half, half), s.origin(half, half), s.origin(0, half - kFirstRate * half / 2)});
}

/// The apex of the parabola has the height r/4.
void keepApexInSquare(Scene& s, const Drag&) {
  const Diagram diagram(s);
  s.punktmenge[kApex].y = limited(s.punktmenge[kApex].y, diagram.at(0, 1).y, diagram.zero.y);
}

const Registration registration({
    .number = 9,
    .paint = logistischegleichungzeichnen,
    .start = start,
    .drag = allOf({pinned({1, 2}), vertical({kApex}), keepApexInSquare}),
    .step = swingSlider(1),
});

}  // namespace
}  // namespace demos
