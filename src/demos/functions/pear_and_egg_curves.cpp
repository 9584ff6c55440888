// Curves that a point of a circle gives when it is carried to a guide line and back: pear, eight, egg and torpedo.

#include "demos/engine/demo.h"
#include "demos/functions/curve_tracing.h"

namespace demos {
namespace {

/// P goes horizontally to Q on the guide line; the line from the pole through Q meets the vertical through P in
/// `result`.
struct Transfer {
  Transfer(Vec2 pole, double guideX, Vec2 p)
      : p(p), q(guideX, p.y), result(p.x, pole.y + (p.y - pole.y) * (p.x - pole.x) / (guideX - pole.x)) {}

  Vec2 p, q, result;
};

void drawTransfer(TZeichenkontext& k, Vec2 pole, const Transfer& transfer) {
  k.pen(kGreen).polyline({transfer.q, transfer.p, transfer.result});
  k.pen(kTeal).polyline({pole, transfer.q, transfer.result});
}

/// The pear about the circle through the pole with its centre at `center`, carried to the vertical through `guide`.
Transfer pearAt(Vec2 pole, Vec2 center, Vec2 guide, double angle) {
  const Circle circle{center, center.x - pole.x};  // a signed radius, so that the angle starts at the pole
  return Transfer(pole, guide.x, circle.at(toRadians(180 - angle)));
}

void birnenformkurvezeichnen(TZeichenkontext& k) {
  const auto reach = [&](std::span<const Vec2> placed) {
    std::vector<Vec2> places(placed.begin(), placed.end());
    addCircle(places, {placed[0], placed[0].x - k.mitte});
    addLocus(
        places, [&](double angle) { return pearAt(k.origin(), placed[0], placed[1], angle).result; }, 0, 360);
    return places;
  };
  const Shrinking shrinking(k, reach);
  axesAtScale(k, shrinking);
  const Vec2 center = k.punktmenge[1];
  const Vec2 guide = k.punktmenge[2];
  const auto at = [&](double angle) { return pearAt(k.origin(), center, guide, angle); };
  const Transfer now = at(k.regler1);

  k.pen(kBlue).kreisrealversetzt(center, std::abs(center.x - k.mitte));
  k.geraderealversetzt(verticalThrough(guide));
  traceLocus(
      k, [&](double angle) { return at(angle).result; }, runningAngle(k));
  k.dashed(kGreen).geraderealversetzt(verticalThrough(now.p));
  drawTransfer(k, k.origin(), now);
  showPoints(k, shrinking, {{"P", now.p}, {"Q", now.q}, {"R", now.result}});
  showHandles(k, shrinking, {Input::X, Input::X});
}

/// P runs on the ellipse about the pole with the semi-axes of the sliders, drawn `scale` times their length.
Transfer eightAt(const Scene& s, Vec2 center, Vec2 guide, double scale, double angle) {
  const Vec2 unit = heading(toRadians(angle));
  return Transfer(center, guide.x, center + scale * Vec2{s.regler2 * unit.x, s.regler3 * unit.y});
}

void achtkurvezeichnen(TZeichenkontext& k) {
  const auto reach = [&](std::span<const Vec2> placed) {
    std::vector<Vec2> places(placed.begin(), placed.end());
    for (int angle = 0; angle < 360; ++angle) {
      const Transfer full = eightAt(k, placed[0], placed[1], 1, angle);
      places.insert(places.end(), {full.p, full.q, full.result});
    }
    return places;
  };
  const Shrinking shrinking(k, reach);
  axesAtScale(k, shrinking);
  const Vec2 center = k.punktmenge[1];
  const Vec2 guide = k.punktmenge[2];
  const auto at = [&](double angle) { return eightAt(k, center, guide, shrinking.scale, angle); };
  const Transfer now = at(k.regler1);

  k.pen(kSilver).ellipse(center, shrinking(k.regler2), shrinking(k.regler3));
  k.pen(kRed, kThin).geraderealversetzt(verticalThrough(guide));
  traceLocus(
      k, [&](double angle) { return at(angle).result; }, runningAngle(k));
  k.pen(kBlue).linieintversetzt(center, now.p);
  drawTransfer(k, center, now);
  showPoints(k, shrinking, {{"M", now.result}, {"P", now.p}, {"Q", now.q}});
  showHandles(k, shrinking, {Input::X, Input::X});
}

/// P and Q run on two circles; their line meets the guide line in S, and X has the height of S and the abscissa of P.
struct EggConstruction {
  /// `share` shrinks both circles.
  EggConstruction(const Scene& scene, double angle, double share = 1)
      : p(Circle{scene.punktmenge[3], share * scene.pixelabstand(3, 4)}.at(toRadians(angle))),
        q(Circle{scene.punktmenge[1], share * scene.pixelabstand(1, 2)}.at(
            toRadians(angle * scene.regler2 + scene.regler3))),
        s(crossingOf({q, p}, verticalThrough(scene.punktmenge[5]))),
        x(p.x, s.y) {}

  Vec2 p, q, s, x;
};

void granvilleeikurvenzeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;
  const bool innereKurven = k.cb3an;

  constexpr int kShells = 6;
  const auto shell = [&k](double share) {
    return [&k, share](double angle) { return EggConstruction(k, angle, share).x; };
  };
  k.pen(kGreen).geraderealversetzt(horizontalThrough(k.origin()));
  k.pen(kGray).kreisrealversetzt(k.punktmenge[3], k.pixelabstand(3, 4));
  k.kreisrealversetzt(k.punktmenge[1], k.pixelabstand(1, 2));
  for (int i = 1; innereKurven && i < kShells; ++i) {
    k.pen(kBlue, kThin).curve(shell(1.0 * i / kShells), 0, ganzeKurve ? 360 : k.regler1);
  }
  traceLocus(k, shell(1), runningAngle(k), kBlue);

  const EggConstruction now(k, k.regler1);
  k.pen(kRed).geraderealversetzt(verticalThrough(k.punktmenge[5]));
  k.polyline({k.punktmenge[3], now.p, now.x, now.s});
  k.linieintversetzt(now.q, distance(now.q, now.s) > distance(now.q, now.p) ? now.s : now.p);
  showPoints(k, {{"P", now.p}, {"Q", now.q}, {"S", now.s}, {"X", now.x}});
  showHandles(k, {Input::X, Input::XY, Input::X, Input::XY, Input::X});
}

/// The distance AP is laid off horizontally from P: to the right in the first turn, to the left in the second.
struct Torpedo {
  Vec2 anchor;
  Circle circle;

  Vec2 onCircle(double angle) const { return circle.at(toRadians(180 - angle)); }
  Vec2 onCurve(double angle, int side) const {
    return onCircle(angle) + Vec2{side * distance(anchor, onCircle(angle)), 0};
  }
};

void torpedokurvezeichnen(TZeichenkontext& k) {
  const auto reach = [&](std::span<const Vec2> placed) {
    const Torpedo full{placed[0], {placed[1], 1.0 * k.regler2}};
    std::vector<Vec2> places{full.anchor};
    addCircle(places, full.circle);
    for (const int side : {1, -1})
      addLocus(
          places, [&](double t) { return full.onCurve(t, side); }, 0, 360);
    return places;
  };
  const Shrinking shrinking(k, reach);
  axesAtScale(k, shrinking);
  const Torpedo torpedo{k.punktmenge[1], {k.punktmenge[2], shrinking(k.regler2)}};
  const double angle = k.regler1;
  const Vec2 p = torpedo.onCircle(angle);
  const Vec2 q = torpedo.onCurve(angle, angle < 360 ? 1 : -1);

  k.pen(kSilver).kreisrealversetzt(torpedo.circle);
  traceLocus(k, [&](double t) { return torpedo.onCurve(t, 1); }, {0, std::min(angle, 360.0), 360});
  traceLocus(k, [&](double t) { return torpedo.onCurve(t, -1); }, {360, angle, 720});
  k.pen(kBlue).polyline({torpedo.anchor, p, q});
  showPoints(k, shrinking, {{"P", p}, {"Q", q}});
  showHandles(k, shrinking, {Input::XY, Input::X});
}

const Registration pear({
    .number = 152,
    .paint = birnenformkurvezeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-125), s.origin(175)});
        },
    .drag = horizontal({1, 2}),
    .step = turnSlider(1),
});

const Registration eight({
    .number = 178,
    .paint = achtkurvezeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(50)}, {3, dividedBy(50)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(), s.origin(200)});
        },
    .drag = horizontal({1, 2}),
    .step = turnSlider(1),
});

const Registration egg({
    .number = 191,
    .paint = granvilleeikurvenzeichnen,
    .labels = {{1, inDegrees()}, {3, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.design(70, 200), s.design(50, 200), s.design(260, 200), s.design(260, 320), s.design(170, 200)});
        },
    .drag = horizontal({1, 3, 5}),
    .step = cycleSlider(1),
});

const Registration torpedo({
    .number = 85,
    .paint = torpedokurvezeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(50)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-150), s.origin()});
        },
    .drag = horizontal({2}),
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
