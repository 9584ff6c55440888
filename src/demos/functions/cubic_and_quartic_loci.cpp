// Loci of a geometric condition: the Apollonian cubic, the bicorn, Bernoulli's quartic and the bifolium.

#include "demos/engine/demo.h"
#include "demos/functions/curve_tracing.h"

namespace demos {
namespace {

/// The circle from whose greater arc the segment is seen under `angle`; `side` says on which side its centre lies.
Circle viewingCircle(Vec2 a, Vec2 b, double angle, int side) {
  const Vec2 center = midpoint(a, b) + perpendicular(b - a) * (side / (2 * std::tan(angle)));
  return {center, distance(center, a)};
}

bool seesEqualAngles(const Scene& s, Vec2 point) {
  const auto cosine = [&](int from, int to) {
    return dot(normalized(s.punktmenge[from] - point), normalized(s.punktmenge[to] - point));
  };
  return std::abs(cosine(1, 2) - cosine(3, 4)) < 0.001;
}

void kreisschnittpunktezeichnen(TZeichenkontext& k, const Circle& first, const Circle& second) {
  const bool nurGleicheWinkel = k.cb1an;
  const bool dickePunkte = k.cb2an;

  for (const Vec2 point : intersect(first, second).value_or(PointPair{kNowhere, kNowhere})) {
    if (!k.bounds().contains(point) || (nurGleicheWinkel && !seesEqualAngles(k, point))) continue;
    const double reach = dickePunkte ? 0.6 : 0;
    k.leinwand().fillRect(Box::around(k.shifted(point), reach, reach), kBlue);
  }
}

void apollonischekubikzeichnen(TZeichenkontext& k) {
  const auto [a, b, c, d] = k.firstPoints<4>();
  const double step = toRadians(std::max(k.regler1, 1) / 150.0);
  for (double angle = step; angle <= kPi / 2; angle += step) {
    for (const int first : {1, -1}) {
      for (const int second : {1, -1}) {
        kreisschnittpunktezeichnen(k, viewingCircle(a, b, angle, first), viewingCircle(c, d, angle, second));
      }
    }
  }
  k.streckeschwarz(1, 2);
  k.streckeschwarz(3, 4);
  k.punktezeichnen();
}

Vec2 hoehenschnittpunktberechnen(Vec2 a, Vec2 b, Vec2 c) {
  return crossingOf(perpendicularThrough(a, {b, c}), perpendicularThrough(b, {a, c}));
}

void doppelhornkurvezeichnen(TZeichenkontext& k) {
  const bool hoehen = k.cb3an;

  const Circle circle{k.punktmenge[1], k.pixelabstand(1, 2)};
  const Vec2 c = k.punktmenge[3];
  const Vec2 d = k.punktmenge[4];
  const auto onCurve = [&](double angle) { return hoehenschnittpunktberechnen(c, d, circle.at(toRadians(angle))); };
  const Vec2 p = circle.at(toRadians(k.regler1));

  k.pen(kSilver).kreisrealversetzt(circle);
  traceLocus(k, onCurve, runningAngle(k));
  k.pen(kBlue).polygon({c, d, p});
  if (isFinite(onCurve(k.regler1))) {
    const std::array feet{foot(c, {d, p}), foot(d, {c, p}), foot(p, {c, d})};
    for (int i = 0; const Vec2 corner : {c, d, p}) {
      const Vec2 base = feet[i++];
      if (!hoehen) continue;
      k.pen(kBlue, kThin).linieintversetzt(corner, base);
      k.point(base);
    }
    listPoints(k, 3, {{"Ha", feet[0]}, {"Hb", feet[1]}, {"Hc", feet[2]}}, 3);
  }
  showPoints(k, {{"P", p}, {"M", onCurve(k.regler1)}});
  showHandles(k, {Input::None, Input::None, Input::None, Input::None});
}

/// The rods reach 20 pixels beyond their ends and are 20 wide.
constexpr double kRoomForRods = 24;

/// P runs on the circle about A; the midpoints between P and the points of the circle about O at its height.
struct Quartic {
  Circle fixed;
  Circle crank;

  /// The point of the fixed circle at the same height; not finite above and below that circle.
  Vec2 partner(Vec2 point, int side) const {
    return {fixed.center.x + side * std::sqrt(square(fixed.radius) - square(point.y - fixed.center.y)), point.y};
  }
  Vec2 onCurve(Vec2 point, int side) const { return midpoint(point, partner(point, side)); }
};

Quartic quarticOf(const Scene& s, Vec2 crankCentre, double scale) {
  return {{s.origin(), scale * s.regler2}, {crankCentre, scale * s.regler3}};
}

void bernoulliquartikzeichnen(TZeichenkontext& k) {
  const bool staebe = k.cb3an;

  const auto reach = [&](std::span<const Vec2> placed) {
    const Quartic full = quarticOf(k, placed[0], 1);
    std::vector<Vec2> places;
    addCircle(places, full.fixed);
    addCircle(places, full.crank);
    return places;
  };
  const Shrinking shrinking(k, reach, kRoomForRods);
  axesAtScale(k, shrinking);
  const Quartic quartic = quarticOf(k, k.punktmenge[1], shrinking.scale);
  const Vec2 p = quartic.crank.at(toRadians(k.regler1));

  k.pen(kGreen).kreisrealversetzt(quartic.fixed);
  k.kreisrealversetzt(quartic.crank);
  for (const int side : {1, -1}) {
    traceLocus(
        k, [&](double angle) { return quartic.onCurve(quartic.crank.at(toRadians(angle)), side); }, runningAngle(k),
        kBlue);
  }
  for (const Vec2 end : {quartic.partner(p, -1), quartic.crank.center}) {
    if (staebe && isFinite(end)) k.pen(kOlive, kThin).stabzeichnen(glaze(kYellow, 0.4), end, p);
  }
  for (const Vec2 end : {quartic.partner(p, -1), quartic.partner(p, 1), quartic.crank.center}) {
    k.pen(kRed).linieintversetzt(p, end);
  }
  markPoints(k, {{"", quartic.partner(p, 1)}, {"", quartic.partner(p, -1)}});
  showPoints(k, shrinking, {{"P", p}, {"R", quartic.onCurve(p, 1)}, {"S", quartic.onCurve(p, -1)}});
  showHandles(k, shrinking, {Input::XY});
}

/// P runs on the circle about A through B; the curve points lie the factor times half the chord BP from P.
struct Bifolium {
  Circle circle;
  Vec2 b;
  double factor;

  Vec2 onCircle(double angle) const { return circle.at(toRadians(angle - 90)); }
  Vec2 onCurve(double angle, Vec2 direction) const {
    return onCircle(angle) + direction * (factor * distance(onCircle(angle), b) / 2);
  }
};

Bifolium bifoliumOf(const Scene& s, Vec2 a, Vec2 b) { return {{a, distance(a, b)}, b, s.regler2 / 10.0}; }

constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, -1};

void bifoliumzeichnen(TZeichenkontext& k) {
  const bool dritteKurve = k.cb3an;

  const auto reach = [&](std::span<const Vec2> placed) {
    const Bifolium full = bifoliumOf(k, placed[0], placed[1]);
    std::vector<Vec2> places;
    addCircle(places, full.circle);
    for (const Vec2 direction : {kRight, kLeft, kUp}) {
      if (direction == kUp && !dritteKurve) continue;
      addLocus(
          places, [&](double angle) { return full.onCurve(angle, direction); }, 0, 360);
    }
    return places;
  };
  const Shrinking shrinking(k, reach);
  axesAtScale(k, shrinking);
  const Vec2 b = k.punktmenge[2];
  const Bifolium bifolium = bifoliumOf(k, k.punktmenge[1], b);
  const Vec2 p = bifolium.onCircle(k.regler1);

  k.pen(kGray).kreisrealversetzt(bifolium.circle);
  k.pen(kBlue).kreisrealversetzt(midpoint(b, p), distance(b, p) / 2);
  k.pen(kInk).linieintversetzt(b, p);
  for (const Vec2 direction : {kRight, kLeft, kUp}) {
    if (direction == kUp && !dritteKurve) continue;
    traceLocus(
        k, [&](double angle) { return bifolium.onCurve(angle, direction); }, runningAngle(k));
    k.pen(kInk).linieintversetzt(p, bifolium.onCurve(k.regler1, direction));
  }
  const Vec2 z = bifolium.onCurve(k.regler1, kUp);
  showPoints(k, shrinking,
             {{"P", p},
              {"M", midpoint(b, p)},
              {"X", bifolium.onCurve(k.regler1, kRight)},
              {"Y", bifolium.onCurve(k.regler1, kLeft)}});
  listPoints(k, shrinking, 3, {{"Z", z}}, 5);
  if (dritteKurve) k.point(z, "Z");
  showHandles(k, shrinking, {Input::XY, Input::XY});
}

const Registration apollonianCubic({
    .number = 57,
    .paint = apollonischekubikzeichnen,
    .labels = {{1, dividedBy(25)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(100, 240), s.design(290, 300), s.design(200, 185), s.design(230, 120)});
        },
    .step = byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}),
});

const Registration bicorn({
    .number = 234,
    .paint = doppelhornkurvezeichnen,
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(0, -100 * f), s.origin(150 * f, -100 * f), s.origin(-150 * f, 200 * f),
                       s.origin(150 * f, 200 * f)});
        },
    .step = turnSlider(1),
});

const Registration quartic({
    .number = 182,
    .paint = bernoulliquartikzeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(50)}, {3, dividedBy(50)}},
    .start = [](Scene& s) { s.setPoints({s.origin(100, -25)}); },
    .step = turnSlider(1),
});

const Registration bifolium({
    .number = 5,
    .paint = bifoliumzeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(10, 1)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(), s.design(200, 280)});
        },
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
