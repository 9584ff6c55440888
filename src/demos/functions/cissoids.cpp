// A cissoid carries the piece of a ray between two curves over to the ray's pole.

#include "demos/engine/demo.h"
#include "demos/functions/curve_tracing.h"

namespace demos {
namespace {

// The cissoid of Diocles: a circle through the pole and the tangent opposite

/// The line from the cissoid's point F to the pole cuts the cube root of 2 r³ off the vertical through the centre. `r`
/// is the radius as drawn, `trueRadius` that of the slider.
void drawDoubledCube(TZeichenkontext& k, double r, double trueRadius) {
  const Vec2 top = k.origin(r, -2 * r);
  const Vec2 right = k.origin(2 * r);
  const Vec2 cut = k.origin(r, -std::cbrt(2) * r);
  const Vec2 onCurve = crossingOf({k.origin(), cut}, {top, right});
  k.pen(kGray).polyline({k.origin(r), top, right});
  k.linieintversetzt(k.origin(), onCurve);
  markPoints(k, {{"S", top}, {"C", right}, {"M", cut}, {"F", onCurve}});
  const double edge = std::cbrt(2) * trueRadius;
  k.note("Delisches Problem", kRed);
  k.note("BC = " + zahlzutext2(trueRadius / kUnit));
  k.note("BM = " + zahlzutext2(edge / kUnit));
  k.note("2 BC³ = " + zahlzutext2(2 * std::pow(trueRadius / kUnit, 3)));
  k.note("BM³ = " + zahlzutext2(std::pow(edge / kUnit, 3)));
}

/// The circle and the tangent as far up and down as the doubled cube reaches, at full size.
std::vector<Vec2> dioclesReach(const Scene& s) {
  const double r = s.regler2;
  return {s.origin(), s.origin(2 * r, -2 * r), s.origin(2 * r, 2 * r)};
}

void zissoidezeichnen(TZeichenkontext& k) {
  const bool wuerfelverdopplung = k.cb3an;

  const Shrinking shrinking(k, [&](std::span<const Vec2>) { return dioclesReach(k); });
  axesAtScale(k, shrinking);
  const double r = shrinking(k.regler2);
  const Circle circle{k.origin(r), r};
  const auto onCircle = [&](double angle) { return circle.at(toRadians(180 - angle)); };
  const auto onTangent = [&](double angle) {
    return angle > 0 && angle < 360 ? k.origin(2 * r, -2 * r / std::tan(toRadians(angle / 2))) : kNowhere;
  };
  const auto onCurve = [&](double angle) { return k.origin() + onTangent(angle) - onCircle(angle); };

  k.note("y² (" + zahlzutext2(2.0 * k.regler2 / kUnit) + "-x) = x³");
  if (r > 0) {
    k.pen(kGreen).geraderealversetzt(verticalThrough(k.origin(2 * r)));
    k.pen(kBlue).kreisrealversetzt(circle);
    traceLocus(k, onCurve, {30, runningAngle(k).current, 330});
    k.pen(kTeal).linieintversetzt(k.origin(), onTangent(k.regler1));
    if (wuerfelverdopplung) drawDoubledCube(k, r, k.regler2);
    markPoints(k, {{"B", circle.center}, {"P", onTangent(k.regler1)}, {"Q", onCurve(k.regler1)}});
  }
  k.point(onCircle(k.regler1), "A");
}

// Cissoids of a line and a circle, and of two circles. Here the whole curve is always shown.

/// The point farther along the line comes first.
PointPair geradekreisschnittpunkte(const Line& line, const Circle& circle) {
  const auto points = intersect(line, circle);
  return points ? PointPair{(*points)[1], (*points)[0]} : PointPair{kNowhere, kNowhere};
}

/// Calls for a curve point for each point of the circle. Running along the circle, instead of turning the ray, leaves
/// no gap where the ray touches it.
void traceAlong(TZeichenkontext& k, const Circle& circle, const std::function<Vec2(Vec2)>& curvePoint) {
  const bool dickeKurve = k.cb3an;

  k.pen(kBlue, curveWidth(dickeKurve)).curve([&](double angle) { return curvePoint(circle.at(angle)); }, 0, kFullTurn);
}

Line rayOf(const Scene& s, Vec2 pole) { return {pole, pole + 200 * heading(toRadians(s.regler3))}; }

Line drawRay(TZeichenkontext& k, Vec2 pole) {
  const bool strahl = k.cb1an;

  const Line ray = rayOf(k, pole);
  if (strahl) k.pen(kGreen).geraderealversetzt(ray);
  return ray;
}

/// The radii for which the figure must fit: the slider's, or, while the simulation swings it (radio button 1 swings
/// slider 1), every one that it takes, so that the figure keeps its scale from step to step.
std::vector<double> radiiOf(const Scene& s, int slider) {
  constexpr int kSamples = 24;
  const Slider& bar = s.slider(slider);
  if (!(s.simulationlaeuft && s.r1an && slider == 1)) return {1.0 * bar.position};
  std::vector<double> radii;
  for (int i = 0; i <= kSamples; ++i) radii.push_back(std::lerp(bar.min, bar.max, 1.0 * i / kSamples));
  return radii;
}

/// The draggable points and the circles of the construction about the first of them and so on, at full size.
Shrinking::Reach circlesAbout(const Scene& s, std::initializer_list<int> radii) {
  return [&s, radii = std::vector(radii)](std::span<const Vec2> placed) {
    std::vector<Vec2> places(placed.begin(), placed.end());
    for (std::size_t i = 0; i < radii.size(); ++i) {
      for (const double radius : radiiOf(s, radii[i])) addCircle(places, {placed[i], radius});
    }
    return places;
  };
}

/// The construction on the ray: R and S on the circle, T on the line, and the curve points K and L.
struct RayPoints {
  Vec2 r;
  Vec2 s;
  Vec2 t;
  Vec2 k;
  Vec2 l;
};

RayPoints rayPoints(const Circle& circle, const Line& line, Vec2 pole, const Line& ray) {
  const auto [r, s] = geradekreisschnittpunkte(ray, circle);
  const Vec2 t = crossingOf(ray, line);
  return {r, s, t, pole + r - t, pole + s - t};
}

/// The points of the curve on rays from the pole through the circle, where it is closed: where no ray from the pole
/// runs parallel to the line through the circle, the curve stays within a bounded distance.
void addClosedCurve(std::vector<Vec2>& places, const Circle& circle, const Line& line, Vec2 pole) {
  constexpr int kSamples = 72;
  const Line parallel{pole, pole + line.b - line.a};
  if (intersect(parallel, circle)) return;
  for (int i = 0; i < kSamples; ++i) {
    const Vec2 point = circle.at(kFullTurn * i / kSamples);
    places.push_back(pole + point - crossingOf({pole, point}, line));
  }
}

/// The circle and the curve where it is closed, and with the construction points shown these on the ray, at full
/// size.
std::vector<Vec2> lineAndCircleReach(const Scene& s, std::span<const Vec2> placed) {
  const bool konstruktionspunkte = s.cb2an;

  std::vector<Vec2> places = circlesAbout(s, {1})(placed);
  const Line line{placed[1], placed[2]};
  const Vec2 pole = placed[3];
  for (const double radius : radiiOf(s, 1)) addClosedCurve(places, {placed[0], radius}, line, pole);
  if (!konstruktionspunkte) return places;
  for (const double radius : radiiOf(s, 1)) {
    const auto [r, onCircle, t, k, l] = rayPoints({placed[0], radius}, line, pole, rayOf(s, pole));
    places.insert(places.end(), {r, onCircle, t, k, l});
  }
  return places;
}

void zissoidegeradekreiszeichnen(TZeichenkontext& k) {
  const bool konstruktionspunkte = k.cb2an;

  const Shrinking shrinking(k, [&](std::span<const Vec2> placed) { return lineAndCircleReach(k, placed); });
  axesAtScale(k, shrinking);

  const Circle circle{k.punktmenge[1], shrinking(k.regler1)};
  const Line line{k.punktmenge[2], k.punktmenge[3]};
  const Vec2 pole = k.punktmenge[4];
  k.pen(kRed).kreisrealversetzt(circle);
  k.geraderealversetzt(line);
  traceAlong(k, circle, [&](Vec2 point) { return pole + point - crossingOf({pole, point}, line); });

  const auto [r, s, t, onCurve, onCurveToo] = rayPoints(circle, line, pole, drawRay(k, pole));
  listPoints(k, shrinking, 3, {{"R", r}, {"S", s}});
  if (konstruktionspunkte) {
    const auto curvePoints = {NamedPoint{"K", onCurve}, NamedPoint{"L", onCurveToo}};
    showPoints(k, shrinking, {{"R", r}, {"S", s}, {"T", t}});
    markPoints(k, curvePoints);
    listPoints(k, shrinking, 6, curvePoints);
  }
  showHandles(k, shrinking, {Input::XY, Input::XY, Input::XY, Input::XY});
}

/// The circles, and the points of the curve on rays from the pole over half a turn, at full size.
std::vector<Vec2> twoCirclesReach(const Scene& s, std::span<const Vec2> placed) {
  std::vector<Vec2> places = circlesAbout(s, {1, 2})(placed);
  const Circle second{placed[1], 1.0 * s.regler2};
  const Vec2 pole = placed[2];
  for (const double radius : radiiOf(s, 1)) {
    const Circle first{placed[0], radius};
    for (int angle = 0; angle < 180; ++angle) {
      const Line ray{pole, pole + heading(toRadians(angle))};
      for (const Vec2 onFirst : geradekreisschnittpunkte(ray, first)) {
        for (const Vec2 onSecond : geradekreisschnittpunkte(ray, second)) places.push_back(pole + onFirst - onSecond);
      }
    }
  }
  return places;
}

void zissoidezweikreisezeichnen(TZeichenkontext& k) {
  const bool konstruktionspunkte = k.cb2an;

  const Shrinking shrinking(k, [&](std::span<const Vec2> placed) { return twoCirclesReach(k, placed); });
  axesAtScale(k, shrinking);
  const Circle first{k.punktmenge[1], shrinking(k.regler1)};
  const Circle second{k.punktmenge[2], shrinking(k.regler2)};
  const Vec2 pole = k.punktmenge[3];
  k.pen(kRed).kreisrealversetzt(first);
  k.kreisrealversetzt(second);
  for (const int i : {0, 1}) {
    traceAlong(k, first, [&](Vec2 point) { return pole + point - geradekreisschnittpunkte({pole, point}, second)[i]; });
    traceAlong(k, second, [&](Vec2 point) { return pole + geradekreisschnittpunkte({pole, point}, first)[i] - point; });
  }

  const Line ray = drawRay(k, pole);
  const auto [s, t] = geradekreisschnittpunkte(ray, first);
  const auto [u, v] = geradekreisschnittpunkte(ray, second);
  const auto circlePoints = {NamedPoint{"S", s}, NamedPoint{"T", t}, NamedPoint{"U", u}, NamedPoint{"V", v}};
  const auto curvePoints = {NamedPoint{"K", pole + s - u}, NamedPoint{"L", pole + t - u}, NamedPoint{"M", pole + s - v},
                            NamedPoint{"N", pole + t - v}};
  listPoints(k, shrinking, 3, circlePoints);
  listPoints(k, shrinking, 6, curvePoints);
  if (konstruktionspunkte) {
    markPoints(k, circlePoints);
    markPoints(k, curvePoints);
  }
  showHandles(k, shrinking, {Input::XY, Input::XY, Input::XY});
}

const Registration diocles({
    .number = 185,
    .paint = zissoidezeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(50)}},
    .variants = {{"Delisches Problem und Zissoide", inOrder({checkOnly({1, 2, 3}), sliderAt(1, 230)})}},
    .step = turnSlider(1),
});

const Registration lineAndCircle({
    .number = 31,
    .paint = zissoidegeradekreiszeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(50)}, {3, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(300, 200), s.design(150, 200), s.design(150, 100), s.origin()});
        },
    .step = byRadio({regler1pendeln, swingX(4), swingX(1)}),
});

const Registration twoCircles({
    .number = 154,
    .paint = zissoidezweikreisezeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(50)}, {2, dividedBy(50)}, {3, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(150, 200), s.design(300, 200), s.design(250, 175)});
        },
    .step = byRadio({regler1pendeln, swingX(3), swingX(1)}),
});

}  // namespace
}  // namespace demos
