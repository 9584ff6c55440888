// An ellipse that rolls on a congruent one is always its mirror image in their common tangent.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

namespace demos {
namespace {

/// The fixed ellipse, given by its focus A and the end B of its minor axis.
struct FixedEllipse {
  Vec2 center;
  Vec2 focus;
  double minor;
  double major = std::hypot(distance(center, focus), minor);
  Vec2 otherFocus = 2 * center - focus;

  Vec2 at(double angle) const { return center + Vec2{major * std::cos(angle), -minor * std::sin(angle)}; }
  /// The image of the other focus runs on the director circle about A.
  Vec2 rollingFocus(double angle) const { return focus + heading(angle) * 2 * major; }
  Line tangent(double angle) const { return perpendicularBisector(otherFocus, rollingFocus(angle)); }
  /// The point of the rolling ellipse that corresponds to `point`.
  Vec2 tangentenspiegelung(Vec2 point, double angle) const { return mirrored(point, tangent(angle)); }
};

void drawTrace(TZeichenkontext& k, const FixedEllipse& fixed, double angle) {
  const bool staebeAlsLeisten = k.cb1an;
  const bool ganzeSpur = k.cb4an;

  const Vec2 bodyPoint = lerp(fixed.center, fixed.at(toRadians(k.regler2)), k.regler3 / 100.0);
  const auto pen = [&](double t) { return fixed.tangentenspiegelung(bodyPoint, t); };
  k.pen(kRed, kThick).curve(pen, 0, ganzeSpur ? kFullTurn : angle);
  drawRods(k.pen(kInk), staebeAlsLeisten, {{fixed.rollingFocus(angle), pen(angle)}});
  k.point(pen(angle), "S");
}

void ellipsenabrollenzeichnen(TZeichenkontext& k) {
  const bool staebeAlsLeisten = k.cb1an;
  const bool tangente = k.cb2an;
  const bool spurVonS = k.cb3an;
  const bool ganzeSpur = k.cb4an;

  const auto [a, b] = k.firstPoints<2>();
  const FixedEllipse fixed{k.origin(), a, distance(k.origin(), b)};
  const double angle = toRadians(k.regler1);
  const Vec2 d = fixed.rollingFocus(angle);
  const Vec2 e = fixed.tangentenspiegelung(a, angle);

  k.pen(kBlue).fill(glaze(kBlue)).ellipse(fixed.center, fixed.major, fixed.minor);
  k.pen(kRed).fill(glaze(kRed, 0.12)).ellipse(midpoint(d, e), fixed.major, fixed.minor, bearing(d, e));
  if (tangente) k.pen(kGreen).geraderealversetzt(fixed.tangent(angle));
  drawRods(k.pen(kRed), staebeAlsLeisten, {{a, d}});
  if (spurVonS || ganzeSpur) drawTrace(k, fixed, angle);
  k.point(fixed.center, "O");
  k.point(fixed.otherFocus, "C");
  k.point(d, "D");
  k.point(e, "E");
  k.point(midpoint(d, e), "M");
  k.punktezeichnen();
}

const Registration registration({
    .number = 209,
    .paint = ellipsenabrollenzeichnen,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(90 * s.fitting()), s.origin(0, -80 * s.fitting())});
        },
    .drag = allOf({horizontal({1}), vertical({2})}),
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
