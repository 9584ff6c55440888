// The cycloids of a regular polygon and of an ellipse, which roll on level ground from the left edge.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

double groundLevel(const Scene& s) { return s.skalierenreal(260); }

constexpr double kTimeStep = 1.0 / 40;
constexpr double kMargin = 10;
/// How far the axle reaches beyond the shape's own axle length: 10 pixels, and the rod's rounded end beyond that.
constexpr double kAxleBeyond = 10;
constexpr double kRodEnd = 20;

/// How far the shape reaches to either side of its centre, with the axle through it when that is shown.
double sideReach(const Scene& s, double reach, double axle) {
  const bool achse = s.cb2an;
  return achse ? std::max(reach, axle + kAxleBeyond + kRodEnd) : reach;
}

/// 1, or less where the picture cannot hold the shape at its full size: it reaches `radius` from its centre, its
/// centre rises up to that high above the ground, its pen reaches `reach`, and its axle `sideways` to either side.
/// The whole run is then drawn smaller, while the sliders keep their measures.
template <typename Shape>
double fitted(const Scene& s) {
  const Shape full(s, 1);
  const double high = (groundLevel(s) - kMargin) / (full.radius + full.reach);
  const double wide = (s.malbreite - 3 * kMargin) / (2 * full.sideways);  // and a step's room
  return std::clamp(std::min(high, wide), 0.0, 1.0);
}

/// Tips over one corner after the other. The time is the angle through which it has turned.
struct RollingPolygon {
  explicit RollingPolygon(const Scene& s) : RollingPolygon(s, fitted<RollingPolygon>(s)) {}
  RollingPolygon(const Scene& s, double scale)
      : corners(std::max(s.regler2, 3)),
        inradius(scale * std::max(s.regler1, 1)),
        penDistance(scale * (s.regler3 - std::max(s.regler1, 1))),
        ground(groundLevel(s)),
        sideways(sideReach(s, reach, inradius)) {}

  int corners;
  double inradius;
  double penDistance;
  double ground;
  double centralAngle = kFullTurn / corners;
  double radius = inradius / std::cos(centralAngle / 2);
  double side = 2 * inradius * std::tan(centralAngle / 2);
  double reach = std::max(radius, std::abs(penDistance));  ///< Of the shape and the pen from the centre.
  double sideways;

  Vec2 center(double t) const {
    const double sidesDone = std::floor(t / centralAngle);
    const Vec2 pivot{(sidesDone + 0.5) * side, ground};
    return pivot + rotated(Vec2{-side / 2, -inradius}, t - sidesDone * centralAngle);
  }
  double cornerAngle(double t) const { return (centralAngle - kPi) / 2 - t; }
  /// On a mirror axis through a corner.
  Vec2 pen(double t) const {
    return center(t) + penDistance * heading(corners % 2 == 0 ? cornerAngle(t) : -kPi / 2 - t);
  }
};

/// The length of the curve (a cos u, b sin u) from u = 0 to t: an elliptic integral of the second kind.
double ellipsenbogenlaenge(double a, double b, double t) {
  if (a <= b) return b * std::ellint_2(std::sqrt(1 - square(a / b)), t);
  const double eccentricity = std::sqrt(1 - square(b / a));
  return a * (std::ellint_2(eccentricity, t + kPi / 2) - std::comp_ellint_2(eccentricity));
}

/// The time is the parameter of the point that touches the ground.
struct RollingEllipse {
  explicit RollingEllipse(const Scene& s) : RollingEllipse(s, fitted<RollingEllipse>(s)) {}
  RollingEllipse(const Scene& s, double scale)
      : a(scale * std::max(s.regler1, 1)),
        b(scale * std::max(s.regler2, 1)),
        penDistance(scale * s.regler3),
        ground(groundLevel(s)),
        sideways(sideReach(s, reach, a)) {}

  double a;
  double b;
  double penDistance;
  double ground;
  double radius = std::max(a, b);
  double reach = std::max(radius, std::abs(penDistance));  ///< Of the shape and the pen from the centre.
  double sideways;

  /// The direction of the axis a, which turns the normal at the point of contact downwards.
  double angle(double t) const { return -std::atan2(a * std::sin(t), b * std::cos(t)) - kPi / 2; }
  /// Where a point lies that is given along the ellipse's own axes.
  Vec2 place(Vec2 own, double t) const {
    const Vec2 fromContact = rotated(own - Vec2{a * std::cos(t), b * std::sin(t)}, angle(t));
    return {ellipsenbogenlaenge(a, b, t) + fromContact.x, ground - fromContact.y};
  }
  Vec2 center(double t) const { return place({}, t); }
  Vec2 pen(double t) const { return place({penDistance, 0}, t); }
  Vec2 focus(double t) const {
    const double offset = std::sqrt(std::abs(a * a - b * b));
    return place(a >= b ? Vec2{offset, 0} : Vec2{0, offset}, t);
  }
};

struct Trace {
  double startTime = 0;
};

template <typename Shape>
void drawTrace(TZeichenkontext& k, const Shape& shape, double width) {
  const bool spur = k.cb1an;

  constexpr double kSamplesPerRadian = 40;
  const double start = k.state<Trace>().startTime;
  const double end = k.simulationszeit;
  if (!spur || end <= start) return;
  const int samples = 1 + ui::toPixel((end - start) * kSamplesPerRadian);
  k.pen(kBlue, width).curve([&](double t) { return shape.pen(t); }, start, end, samples);
}

void drawAxle(TZeichenkontext& k, Vec2 center, double reach) {
  const bool achse = k.cb2an;

  const Vec2 half{reach + kAxleBeyond, 0};
  if (achse) k.pen(kGreen, kThin).stabzeichnen(glaze(kGreen, 0.25), center - half, center + half);
}

void polygonzykloidezeichnen(TZeichenkontext& k) {
  const bool dickeSpur = k.cb3an;
  const bool vieleck = k.cb4an;

  const RollingPolygon shape(k);
  const double t = k.simulationszeit;
  const Vec2 center = shape.center(t);

  props::drawGround(k, shape.ground);
  if (vieleck) {
    const std::vector<Vec2> corners = regularPolygon({center, shape.radius}, shape.corners, shape.cornerAngle(t));
    k.pen(kInk).fill(glaze(kYellow, 0.45)).polygon(corners);
    k.pen(tint(kOlive, 0.6), kThin);
    for (const Vec2 corner : corners) k.linieint(center, corner);
  }
  drawAxle(k, center, shape.inradius);
  drawTrace(k, shape, dickeSpur ? kThick : kNormal);
  if (!vieleck) return;
  k.pen(kInk).linieint(center, shape.pen(t));
  k.point(center, "M");
  k.point(shape.pen(t), "F");
}

void ellipsenzykloidezeichnen(TZeichenkontext& k) {
  const bool ellipseZeigen = k.cb3an;

  const RollingEllipse shape(k);
  const double t = k.simulationszeit;
  const Vec2 center = shape.center(t);

  props::drawGround(k, shape.ground);
  if (ellipseZeigen) k.pen(kInk).fill(glaze(kYellow, 0.45)).ellipse(center, shape.a, shape.b, shape.angle(t));
  drawTrace(k, shape, kThick);
  drawAxle(k, center, shape.a);
  if (!ellipseZeigen) return;
  k.pen(kInk).linieint(center, shape.pen(t));
  k.point(shape.pen(t));
  k.point(center, "M");
  k.point(shape.focus(t), "F");
}

void rewind(Scene& s) { s.simulationszeit = s.state<Trace>().startTime = 0; }

template <typename Shape>
void rewindIfGone(Scene& s) {
  const Shape shape(s);
  if (shape.center(s.simulationszeit).x - shape.radius > s.malbreite) rewind(s);
}

/// Rolls the shape from the left edge to where it first shows itself: at 0.8 of the picture's width, or further
/// left where it would reach past the right edge there, but not so far that it reaches past the left one.
template <typename Shape>
void rollToOpening(Scene& s) {
  constexpr double kOpeningPlace = 0.8;
  const Shape shape(s);
  const double opening =
      std::max(std::min(kOpeningPlace * s.malbreite, s.malbreite - shape.sideways - kMargin), shape.sideways + kMargin);
  s.simulationszeit = 0;
  while (shape.center(s.simulationszeit).x < opening) s.simulationszeit += kTimeStep;
}

template <typename Shape>
bool reachesPastAnEdge(const Scene& s) {
  const Shape shape(s);
  const double x = shape.center(s.simulationszeit).x;
  return x - shape.sideways < kMargin || x + shape.sideways > s.malbreite - kMargin;
}

/// Whether the shape itself, not its axle, reaches past an edge of the picture.
template <typename Shape>
bool rollingPastAnEdge(const Scene& s) {
  const Shape shape(s);
  const double x = shape.center(s.simulationszeit).x;
  return x - shape.reach < 0 || x + shape.reach > s.malbreite;
}

/// A shape that a slider has made larger, or given more sides to roll over, may now reach past an edge.
template <typename Shape>
void keepInPicture(Scene& s) {
  if (reachesPastAnEdge<Shape>(s)) rollToOpening<Shape>(s);
  s.state<Trace>().startTime = s.simulationszeit;
}

/// The axle, once ticked, may reach past an edge that the shape itself keeps clear of; the shape then rolls back,
/// and its trace with it. A shape that is rolling into or out of the picture rolls on.
template <typename Shape>
void keepAxleInPicture(Scene& s, int check) {
  constexpr int kAxle = 2;
  const bool achse = s.cb2an;
  if (check != kAxle || !achse || rollingPastAnEdge<Shape>(s) || !reachesPastAnEdge<Shape>(s)) return;
  rollToOpening<Shape>(s);
  double& startTime = s.state<Trace>().startTime;
  startTime = std::min(startTime, s.simulationszeit);
}

template <typename Shape>
Program rolling(int number, void (*paint)(TZeichenkontext&)) {
  return {
      .number = number,
      .paint = paint,
      .centred = false,
      .grid = Grid::Corner,
      .start = rollToOpening<Shape>,
      .step = inOrder({advanceTime(kTimeStep), rewindIfGone<Shape>}),
      .onSlider = [](Scene& s, int, int) { keepInPicture<Shape>(s); },
      .onCheck = keepAxleInPicture<Shape>,
      .onButton = rewind,
  };
}

const Registration polygon(rolling<RollingPolygon>(193, polygonzykloidezeichnen));
const Registration ellipse(rolling<RollingEllipse>(250, ellipsenzykloidezeichnen));

}  // namespace
}  // namespace demos
