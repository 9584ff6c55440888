// Two wheels joined by an open or a crossed belt, and the Lissajous figure that two points on them produce.

#include <cmath>
#include <numeric>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/functions/rope.h"

namespace demos {
namespace {

constexpr int kLissajousProgram = 239;
constexpr int kLissajousRadius = 120;

/// Wheel A drives wheel B. Their angles turn clockwise on the screen.
struct Drive {
  Circle a;
  Circle b;
  int sense;         ///< 1 for an open belt, −1 for a crossed one.
  double scale = 1;  ///< Of the drawn radii against those that the sliders give.

  double angleOfB(double angleOfA) const { return sense * a.radius / b.radius * angleOfA; }
};

/// The least whole number of turns that a wheel makes while the other makes a whole number too.
int turnsOf(const Circle& wheel, const Circle& other, double scale) {
  const int otherRadius = ui::toPixel(other.radius / scale);
  return otherRadius / std::gcd(ui::toPixel(wheel.radius / scale), otherRadius);
}

/// Where the centres of the Lissajous wheels lie at full size, from the origin, and half the side of the frame.
constexpr Vec2 kLissajousA{-225, -205};
constexpr Vec2 kLissajousB{245, 205};
constexpr double kLissajousFrame = 133;

/// The Lissajous figure is drawn at the scale `fitting` gives, or smaller where its wheels and frame would reach past
/// an edge, as they do above and below in a low picture. Wheel B may grow to the end of its slider.
double lissajousScale(const Scene& s) {
  std::vector<Vec2> reach;
  addCircle(reach, {s.origin() + kLissajousA, kLissajousRadius});
  addCircle(reach, {s.origin() + kLissajousB, 1.0 * std::max(kLissajousRadius, s.slider(1).max)});
  const Vec2 frame{kLissajousB.x, kLissajousA.y};
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, 1}}) reach.push_back(s.origin() + frame + kLissajousFrame * corner);
  return std::min(s.fitting(), s.shrinkingFor(s.origin(), reach));
}

Drive driveOf(const Scene& s) {
  const double scale = s.programmnummer == kLissajousProgram ? lissajousScale(s) : 1;
  const auto wheel = [&](int point, int radius) { return Circle{s.punktmenge[point], std::max(radius, 1) * scale}; };
  if (s.programmnummer == kLissajousProgram) {
    return {wheel(1, kLissajousRadius), wheel(2, s.regler1), s.r2an ? 1 : -1, scale};
  }
  return {wheel(1, s.regler1), wheel(2, s.regler2), s.r2an ? -1 : 1};
}

/// The belt in its running direction, from where it reaches wheel A. It is missing if the wheels have no tangents.
std::optional<Rope> beltOf(const Drive& drive) {
  const double radii = drive.a.radius - drive.sense * drive.b.radius;
  const double span = distance(drive.a.center, drive.b.center);
  if (span <= std::abs(radii)) return std::nullopt;
  const double slant = std::asin(radii / span);
  const double axis = bearing(drive.a.center, drive.b.center);
  const Vec2 start = drive.a.at(axis - kPi / 2 + slant);

  Rope belt(start);
  belt.around(drive.a.center, -kPi - 2 * slant);
  belt.straightTo(drive.b.center + heading(axis + kPi / 2 - slant) * drive.sense * drive.b.radius);
  belt.around(drive.b.center, 2 * slant - drive.sense * kPi);
  return belt.straightTo(start);
}

void drawWheel(TZeichenkontext& k, const Circle& wheel, double rimWidth, double angle, Color color) {
  constexpr int kSpokes = 8;
  const Circle rim{wheel.center, wheel.radius - rimWidth / 2};
  const double spokeWidth = std::min(0.15 * wheel.radius, 18.0);
  k.noPen().fill(color);
  for (const Vec2 end : regularPolygon(rim, kSpokes, -angle)) {
    const Vec2 across = perpendicular(normalized(end - rim.center)) * spokeWidth / 2;
    k.polygon({rim.center - across, rim.center + across, end + across * 0.6, end - across * 0.6});
  }
  k.kreisrealversetzt(rim.center, 1.4 * spokeWidth);
  k.pen(color, rimWidth).noFill().kreisrealversetzt(rim);
}

void drawDrive(TZeichenkontext& k, const Drive& drive) {
  const double rimWidth = 20 * drive.scale;
  const double angle = k.simulationszeit;
  drawWheel(k, drive.a, rimWidth, angle, tint(kBlue, 0.3));
  drawWheel(k, drive.b, std::min(drive.b.radius / 6, rimWidth), drive.angleOfB(angle), tint(kGreen, 0.35));

  const std::optional<Rope> belt = beltOf(drive);
  if (!belt) return;
  belt->draw(k.pen(kNavy));
  // At the angle 0 one dot stands at the left of wheel A.
  const double spacing = belt->length() / std::max(k.regler3, 1);
  const double toLeft = turningAngle(drive.a.at(kPi), drive.a.center, belt->at(0));
  belt->drawDots(k.fill(kNavy), wrap((toLeft + angle) * drive.a.radius, spacing), spacing);
}

void drawBeltDrive(TZeichenkontext& k, const Drive& drive) {
  drawDrive(k, drive);
  k.punktezeichnen();
  k.note("Radien " + std::to_string(k.regler1) + " : " + std::to_string(k.regler2));
  k.note("Umdrehungszahl " + std::to_string(turnsOf(drive.a, drive.b, 1)) + " : " +
         std::to_string(turnsOf(drive.b, drive.a, 1)));
}

void drawLissajous(TZeichenkontext& k, const Drive& drive) {
  constexpr int kMostTurns = 8;
  const double halfScreen = kLissajousFrame * drive.scale;
  const Circle orbit{drive.b.center, drive.a.radius};
  const auto p = [&](double t) { return drive.a.at(-t); };
  const auto q = [&](double t) { return orbit.at(-toRadians(k.regler2) - drive.angleOfB(t)); };
  const auto figure = [&](double t) { return Vec2{q(t).x, p(t).y}; };
  const double period = kFullTurn * std::min(turnsOf(drive.a, drive.b, drive.scale), kMostTurns);
  const double now = k.simulationszeit;

  k.pen(kGray, kThin).kreisrealversetzt(orbit);
  drawDrive(k, drive);
  k.pen(tint(kBlue, 0.45), 4).noFill();
  k.leinwand().roundRect(Box::around(k.shifted({drive.b.center.x, drive.a.center.y}), halfScreen, halfScreen), 10);
  k.pen(tint(kMaroon, 0.35), kThin).curve(figure, 0, period);
  k.pen(kMaroon, kThick).curve(figure, 0, std::min(now, period));
  k.dashed(kBlue).polyline({p(now), figure(now), q(now)});
  k.pen(kInk).linieintversetzt(drive.a.center, p(now));
  k.linieintversetzt(drive.b.center, q(now));
  k.point(drive.a.center, "A");
  k.point(drive.b.center, "B");
  k.point(p(now), "P");
  k.point(q(now), "Q");
  k.point(figure(now), "S");
}

void riemengetriebezeichnen(TZeichenkontext& k) {
  (k.programmnummer == kLissajousProgram ? drawLissajous : drawBeltDrive)(k, driveOf(k));
}

bool wheelsFit(const Scene& s) {
  constexpr double kLeastGap = 10;
  return std::abs(s.punktmenge[2].x - s.punktmenge[1].x) - kLeastGap >= s.regler1 + s.regler2;
}

bool wheelsInPicture(const Scene& s) {
  return s.roomAround(s.punktmenge[1]) >= s.regler1 && s.roomAround(s.punktmenge[2]) >= s.regler2;
}

void keepWheelsApart(Scene& s, const Drag& drag) {
  const bool achsenGleichHoch = s.cb1an;

  if (achsenGleichHoch) s.punktmenge[1].y = s.punktmenge[2].y = s.mitte;
  if (!wheelsFit(s)) s.punktmenge[drag.point].x = drag.from.x;
}

/// A radius grows only as far as the wheels keep apart and the picture holds them.
void refuseLargeWheel(Scene& s, int slider, int previous) {
  if (slider > 2 || s.slider(slider).position <= previous) return;
  const auto fit = [&] { return wheelsFit(s) && wheelsInPicture(s); };
  for (int radius = s.slider(slider).position; radius > previous && !fit(); --radius) s.placeSlider(slider, radius - 1);
}

const Registration beltDrive({
    .number = 238,
    .paint = riemengetriebezeichnen,
    .start =
        [](Scene& s) {
          // The radii of the catalogue, 150 and 90, shrink with the picture.
          const double f = s.fitting();
          s.setPoints({s.origin(-140 * f), s.origin(220 * f)});
          s.placeSlider(1, std::round(150 * f));
          s.placeSlider(2, std::round(90 * f));
        },
    .drag = keepWheelsApart,
    .step = advanceTime(0.008),
    .onSlider = refuseLargeWheel,
});

const Registration lissajous({
    .number = kLissajousProgram,
    .paint = riemengetriebezeichnen,
    .grid = Grid::Corner,
    .labels = {{2, inDegrees()}},
    .start =
        [](Scene& s) {
          // So far apart that the open belt passes the frame of the figure.
          const double f = lissajousScale(s);
          s.punktmenge[1] = s.origin() + f * kLissajousA;
          s.punktmenge[2] = s.origin() + f * kLissajousB;
        },
    .step = ifChecked(1, regler2kreisen, advanceTime(0.0125)),
});

}  // namespace
}  // namespace demos
