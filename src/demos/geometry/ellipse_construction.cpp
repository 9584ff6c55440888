// An ellipse is the set of points whose distances from a focus and from a line have a fixed ratio below 1.

#include "demos/geometry/ellipse_construction.h"

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Ellipse {
  Vec2 center;
  double a;  ///< Negative if the directrix lies on the left.
  double b;

  /// For angles within ±90° the point lies on the half that faces the directrix; y grows with the angle.
  Vec2 at(double angle) const { return center + Vec2{a * std::cos(angle), b * std::sin(angle)}; }
  /// The angle of the row y, or of the nearest row that meets the ellipse.
  double angleOfRow(double y) const { return std::asin(limited((y - center.y) / b, -1, 1)); }
  /// The point opposite on the far half.
  Vec2 across(Vec2 point) const { return {2 * center.x - point.x, point.y}; }
};

Ellipse fromDirectrix(Vec2 focus, double directrixX, double eccentricity) {
  const double shrink = 1 - square(eccentricity);
  const double a = eccentricity * (directrixX - focus.x) / shrink;
  return {{focus.x - eccentricity * a, focus.y}, a, std::abs(a) * std::sqrt(shrink)};
}

void drawCurve(TZeichenkontext& k, const Ellipse& ellipse, double row) {
  const double last = k.cb1an ? kPi / 2 : ellipse.angleOfRow(row);
  k.pen(kRed, k.cb2an ? kThick : kNormal);
  k.curve([&](double angle) { return ellipse.at(angle); }, -kPi / 2, last);
  if (k.cb3an) k.curve([&](double angle) { return ellipse.across(ellipse.at(angle)); }, -kPi / 2, last);
}

void drawRowPoints(TZeichenkontext& k, const Ellipse& ellipse, Vec2 focus, double row) {
  if (std::abs(row - focus.y) > ellipse.b) return;
  const Vec2 p = ellipse.at(ellipse.angleOfRow(row));
  k.pen(kMaroon).linieintversetzt(focus, p);
  k.pen(kMaroon, kThin).kreisrealversetzt(focus, distance(focus, p));
  if (k.cb3an) {
    k.pen(kTeal).linieintversetzt(focus, ellipse.across(p));
    k.point(ellipse.across(p), "Q");
  }
  k.point(p, "P");
}

}  // namespace

void ellipsenkonstruktionzeichnen(TZeichenkontext& k) {
  const auto [focus, directrix, handle] = k.firstPoints<3>();
  const Ellipse ellipse = fromDirectrix(focus, directrix.x, k.regler1 / 100.0);
  k.pen(kBlue).geraderealversetzt(directrix, directrix + Vec2{0, 1});
  k.pen(kGreen).geraderealversetzt(handle, handle + Vec2{1, 0});
  if (ellipse.b > 0) {
    drawCurve(k, ellipse, handle.y);
    drawRowPoints(k, ellipse, focus, handle.y);
    k.point(ellipse.center, "M");
    k.point(ellipse.across(focus), "F");
    if (k.cb4an) {
      k.note("Halbachse a = " + zahlzutext2(std::abs(ellipse.a) / kUnit));
      k.note("Exzentrizität e = " + zahlzutext2(distance(focus, ellipse.center) / kUnit));
    }
  }
  k.punktezeichnen();
}

}  // namespace demos
