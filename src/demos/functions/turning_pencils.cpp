// Two lines turn about two centres at proportional speeds; their intersection draws a sectrix.

#include "demos/engine/demo.h"

namespace demos {
namespace {

double secondAngle(const Scene& s, double first) { return s.regler2 / 10.0 * first + toRadians(s.regler3); }

/// By the law of sines; not finite where the lines are parallel.
Vec2 crossing(const Scene& s, double first) {
  const auto [a, b] = s.firstPoints<2>();
  const double second = secondAngle(s, first);
  const double sine = std::sin(second - first);
  if (std::abs(sine) < 1e-9) return {NAN, NAN};
  return a + heading(first) * (b.x - a.x) * std::sin(second) / sine;
}

void strahlenbueschelschnittzeichnen(TZeichenkontext& k) {
  const bool ortskurve = k.cb1an;

  const auto [a, b] = k.firstPoints<2>();
  const double first = toRadians(k.regler1 / 2.0);

  if (ortskurve)
    k.pen(kBlue, kThick).curve([&](double t) { return crossing(k, t); }, 0, k.regler4 * kPi, k.regler4 * 315);
  k.pen(kRed).geraderealversetzt(a, a + heading(first));
  k.geraderealversetzt(b, b + heading(secondAngle(k, first)));
  k.point(crossing(k, first));
  k.punktezeichnen();
}

const Registration registration({
    .number = 66,
    .paint = strahlenbueschelschnittzeichnen,
    .labels = {{1, dividedBy(2, 1, "°")}, {2, dividedBy(10, 1)}, {3, inDegrees()}, {4, withUnit("π")}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(), s.origin(150)});
        },
    .drag = horizontal({1, 2}),
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
