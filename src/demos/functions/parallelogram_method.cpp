// Two families of rays through the division points of a frame meet on an ellipse or on a parabola.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kRayWidth = 0.95;
constexpr Color kRightRays = glaze(kTeal, 0.5);
constexpr Color kLeftRays = glaze(kOrange, 0.5);

/// Coordinates in which the frame reaches to 1 on the right and upwards.
struct Frame {
  Vec2 zero;
  Vec2 corner;

  Vec2 at(double x, double y) const { return zero + Vec2{x * (corner.x - zero.x), y * (corner.y - zero.y)}; }
};

int divisions(const Scene& s) { return std::max(s.regler1, 1); }

void drawTick(TZeichenkontext& k, Vec2 at) {
  constexpr Vec2 kHalf{2.5, 2.5};
  k.pen(kMaroon, kThin).fill(tint(kTeal, 0.4)).rectangle(at - kHalf, at + kHalf);
}

// The ellipse. It is as wide as its frame and half as high.

Frame ellipseFrame(const Scene& s) {
  constexpr double kMargin = 20;
  const Vec2 center = s.bounds().center();
  const Vec2 shape{std::max(s.regler2, 1), 2 * std::max(s.regler3, 1)};
  const double scale = std::min((center.x - kMargin) / shape.x, (center.y - kMargin) / shape.y);
  return {center, center + Vec2{shape.x, -shape.y} * scale};
}

/// The rays that meet on the right half (`side` 1) or on the left one (−1).
void drawEllipseRays(TZeichenkontext& k, const Frame& frame, int side) {
  const int rays = 2 * divisions(k);
  for (int i = 1; i <= rays; ++i) {
    const double t = 1.0 * i / rays;
    const double x = side * (1 - 2 * t);
    k.polyline({frame.at(x, 1), frame.at(side, 0), frame.at(x, -1)});
    k.polyline({frame.at(side, t / 2), frame.at(-side, 0), frame.at(side, -t / 2)});
  }
}

void drawEllipseTicks(TZeichenkontext& k, const Frame& frame) {
  const int n = divisions(k);
  for (const int side : {1, -1}) {
    for (int i = -2 * n; i <= 2 * n; ++i) drawTick(k, frame.at(side, 0.5 * i / n));
    for (int i = 1 - n; i < n; ++i) drawTick(k, frame.at(1.0 * i / n, side));
  }
}

/// The rays for the share t meet at ((1 − t²) / (1 + t²), t / (1 + t²)).
void drawEllipsePoints(TZeichenkontext& k, const Frame& frame) {
  const int rays = 2 * divisions(k);
  for (int i = -rays; i <= rays; ++i) {
    const double t = 1.0 * i / rays;
    const Vec2 crossing = Vec2{1 - t * t, t} / (1 + t * t);
    for (const int side : {1, -1}) k.point(frame.at(side * crossing.x, crossing.y));
  }
}

void drawEllipseMethod(TZeichenkontext& k) {
  const bool ellipseAnzeigen = k.cb1an;
  const bool strahlenRechts = k.cb2an;
  const bool strahlenLinks = k.cb3an;

  const Frame frame = ellipseFrame(k);
  if (strahlenRechts) drawEllipseRays(k.pen(kRightRays, kRayWidth), frame, 1);
  if (strahlenLinks) drawEllipseRays(k.pen(kLeftRays, kRayWidth), frame, -1);
  k.pen(kRed).rectangle(frame.at(-1, -1), frame.at(1, 1));
  k.linieint(frame.at(-1, 0), frame.at(1, 0));
  const Vec2 semiAxes = frame.at(1, -0.5) - frame.zero;
  if (ellipseAnzeigen) k.pen(kBlue, kThick).ellipse(frame.zero, semiAxes.x, semiAxes.y);
  drawEllipseTicks(k, frame);
  drawEllipsePoints(k, frame);
}

// The parabola. It runs from its vertex through the upper corners of its frame.

void drawParabolaRays(TZeichenkontext& k, const Frame& frame, int side) {
  const int n = divisions(k);
  for (int i = 1; i <= n; ++i) {
    const double t = 1.0 * i / n;
    k.linieint(frame.at(side * t, 1), frame.at(side * t, 0));
    k.linieint(frame.zero, frame.at(side, t));
  }
}

void parabelparallelogrammzeichnen(TZeichenkontext& k) {
  const bool parabelAnzeigen = k.cb1an;
  const bool strahlenRechts = k.cb2an;
  const bool strahlenLinks = k.cb3an;

  const Frame frame{{k.malbreite / 2, k.malhoehe - 60}, k.punktmenge[1]};
  const Vec2 vertex = frame.zero;
  k.pen(kSilver).polyline({frame.at(-1, 0), frame.at(-1, 1), frame.at(1, 1), frame.at(1, 0)});
  if (strahlenRechts) drawParabolaRays(k.pen(kRightRays, kRayWidth), frame, 1);
  if (strahlenLinks) drawParabolaRays(k.pen(kLeftRays, kRayWidth), frame, -1);
  k.pen(kInk).pfeil({20, vertex.y}, {k.malbreite - 20, vertex.y});
  k.pfeil(vertex + Vec2{0, 20}, {vertex.x, 20});

  const Vec2 unit{frame.corner.x - vertex.x, vertex.y - frame.corner.y};
  if (parabelAnzeigen && unit.x != 0) k.pen(kBlue, kThick).graph(square, vertex, unit);

  const int n = divisions(k);
  for (int i = 1; i <= n; ++i) {
    const double t = 1.0 * i / n;
    for (const int side : {1, -1}) {
      drawTick(k, frame.at(side * t, 0));
      drawTick(k, frame.at(side, t));
      k.point(frame.at(side * t, t * t));
    }
  }
  k.point(vertex);
  k.punktezeichnen();
}

void parallelogrammmethodezeichnen(TZeichenkontext& k) {
  if (k.r2an) return parabelparallelogrammzeichnen(k);
  drawEllipseMethod(k);
}

void prepareChosenCurve(Scene& s) {
  s.slider(2).visible = s.slider(3).visible = !s.r2an;
  s.check(1).caption = s.r2an ? "Parabel anzeigen" : "Ellipse anzeigen";
  s.punktmenge[1] = {s.malbreite / 8 * 7, s.malhoehe / 4};
  s.punktanzahl = s.r2an ? 1 : 0;
}

const Registration registration({
    .number = 103,
    .paint = parallelogrammmethodezeichnen,
    .centred = false,
    .labels = {{2, dividedBy(50)}, {3, dividedBy(50)}},
    .variants = {{"Parabel-Parallelogrammmethode", selectRadio(2)}},
    .start = prepareChosenCurve,
    .step = regler1pendeln,
    .onRadio = prepareChosenCurve,
});

}  // namespace
}  // namespace demos
