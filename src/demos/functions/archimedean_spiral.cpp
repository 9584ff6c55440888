// A point moves outwards at constant speed on a ray that turns at constant speed.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// Of the spiral r = a·t from the centre to the angle t.
double arcLength(double a, double t) { return a / 2 * (std::asinh(t) + t * std::hypot(1, t)); }

void archimedischespiralezeichnen(TZeichenkontext& k) {
  const bool ganzeSpirale = k.cb1an;
  const bool dickeKurve = k.cb2an;
  const bool gleichung = k.cb3an;
  const bool konstruktion = k.cb4an;

  if (k.regler1 <= 0) return k.complain("keine Kurve für Geschwindigkeit 0");
  const double pixelsPerRadian = 1 / toRadians(k.regler1 / 100.0);
  const auto spiral = [&](double t) { return k.origin() + heading(t) * pixelsPerRadian * t; };
  const double offset = k.punktmenge[1].y - k.mitte;
  const double radius = std::abs(offset);
  const double toEdge = offset >= 0 ? k.malhoehe - k.mitte : k.mitte;
  const double lastAngle = (ganzeSpirale ? 2 * toEdge : radius) / pixelsPerRadian;

  if (konstruktion) k.pen(kRed).fill(glaze(kRed, 0.06)).kreisrealversetzt(k.origin(), radius);
  if (radius > 0) {
    k.pen(kBlue, dickeKurve ? kThick : kThin).curve(spiral, 0, lastAngle);
    if (konstruktion) {
      const Vec2 p = spiral(radius / pixelsPerRadian);
      k.pen(kInk).linieintversetzt(k.origin(), p);
      k.point(p, "P");
    }
  }
  if (konstruktion) k.punktezeichnen();
  if (gleichung) {
    const double a = pixelsPerRadian / kUnit;
    k.note("r = " + zahlzutext(a, 1, 5) + " t", kBlue);
    k.note("Bogenlänge = " + zahlzutext(arcLength(a, lastAngle), 1, 3));
  }
}

const Registration registration({
    .number = 190,
    .paint = archimedischespiralezeichnen,
    .labels = {{1, dividedBy(100)}},
    .start = [](Scene& s) { s.setPoints({s.design(200, 160)}); },
    .drag = vertical({1}),
    .step = byRadio({swingY(1, 20), regler1pendeln}),
});

}  // namespace
}  // namespace demos
