// The end of a taut string that is unwound from a circle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// Where the string leaves the circle. The unwinding starts at the top.
Vec2 contact(const Scene& s, double angle) { return s.origin() + heading(kPi / 2 + angle) * s.regler2; }
Vec2 stringEnd(const Scene& s, double angle) { return contact(s, angle) + heading(angle) * s.regler2 * angle; }

void kreisevolventezeichnen(TZeichenkontext& k) {
  const double unwound = toRadians(k.regler1);
  const std::array points{k.origin(), contact(k, unwound), stringEnd(k, unwound)};

  k.pen(kBlue).fill(glaze(kBlue)).kreisrealversetzt(k.origin(), k.regler2);
  k.pen(kRed, kThick).curve([&](double angle) { return stringEnd(k, angle); }, 0, unwound);
  k.pen(kGreen, kThick).linieintversetzt(points[1], points[2]);
  for (int i = 1; i <= std::ssize(points); ++i) {
    k.point(points[i - 1], pointName(i));
    k.tabellenpunkt(0, i, pointName(i), points[i - 1]);
  }
}

void rewindOutsidePicture(Scene& s, int, int) {
  const Vec2 end = stringEnd(s, toRadians(s.regler1));
  if (lengthSquared(end - s.origin()) > square(s.malbreite) / 2) s.placeSlider(1, 0);
}

const Registration registration({
    .number = 131,
    .paint = kreisevolventezeichnen,
    .labels = {{1, inDegrees()}},
    .step = cycleSlider(1),
    .onSlider = rewindOutsidePicture,
});

}  // namespace
}  // namespace demos
