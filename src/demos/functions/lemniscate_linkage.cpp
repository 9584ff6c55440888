// Two equal arms and a coupler form a crossed parallelogram; the middle of the coupler draws a lemniscate.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

/// Arms about as long as the coupler make the linkage snap over.
constexpr double kSingularMargin = 20;

/// The ends P and Q of the arms. The crossed parallelogram is symmetric about the line that swaps P and B.
PointPair coupler(const Scene& s, double angle) {
  const auto [a, b] = s.firstPoints<2>();
  const Vec2 p = a + heading(angle) * s.regler2;
  return {p, mirrored(a, perpendicularBisector(p, b))};
}

void drawLinkage(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;
  const bool staebeAlsLeisten = k.cb3an;

  const auto [a, b] = k.firstPoints<2>();
  const double angle = toRadians(k.regler1);
  const double share = k.regler3 / 100.0;
  const auto pen = [&](double t) {
    const auto [p, q] = coupler(k, t);
    return lerp(p, q, share);
  };
  const auto [p, q] = coupler(k, angle);

  k.pen(kRed, dickeKurve ? kThick : kThin).curve(pen, 0, ganzeKurve ? kFullTurn : angle);
  drawRods(k.pen(kBlue), staebeAlsLeisten, {{a, p}, {b, q}});
  drawRods(k.pen(kGreen), staebeAlsLeisten, {rodReaching(p, q, share)});
  int row = 0;
  for (const auto& [name, point] : {std::pair{"M", pen(angle)}, {"P", p}, {"Q", q}}) {
    k.point(point, name);
    k.tabellenpunkt(3, ++row, name, point);
  }
}

void bernoullilemniskatezeichnen(TZeichenkontext& k) {
  for (const Vec2 pivot : k.points()) k.pen(kSilver).kreisrealversetzt(pivot, k.regler2);
  if (std::abs(k.pixelabstand(1, 2) - k.regler2) > kSingularMargin) {
    drawLinkage(k);
  } else {
    k.note("Keine exakte Kurve zeichenbar", kRed);
  }
  k.punktezeichnen();
  for (const int i : {1, 2}) k.tabellenpunkt(0, i, pointName(i), i, Input::X);
}

const Registration registration({
    .number = 64,
    .paint = bernoullilemniskatezeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(kUnit)}, {3, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-125), s.origin(175)});
        },
    .drag = horizontal({1, 2}),
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
