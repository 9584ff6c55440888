// The spiral of right triangles whose hypotenuses have the lengths √2, √3, √4 …

#include "demos/engine/demo.h"
#include "demos/functions/formula_notes.h"

namespace demos {
namespace {

/// The outer corners in units; the k-th lies √k from the origin.
std::vector<Vec2> spiralCorners(int count) {
  std::vector<Vec2> corners{{1, 0}};
  while (std::ssize(corners) < count) corners.push_back(corners.back() + perpendicular(normalized(corners.back())));
  return corners;
}

void irrationalezahlenzeichnen(TZeichenkontext& k) {
  const bool ohneHypotenusen = k.cb1an;

  const int n = std::max(k.regler1, 2);
  const Vec2 centre = k.origin();
  std::vector<Vec2> corners = spiralCorners(n);
  for (Vec2& corner : corners) corner = k.fromUnits(corner);

  if (!ohneHypotenusen) {
    for (int i = 1; i < n; ++i) {
      k.noPen().fill(glaze(i % 2 == 0 ? kYellow : kOrange, 0.22)).polygon({centre, corners[i - 1], corners[i]});
      k.pen(kGray, kThin).linieintversetzt(centre, corners[i]);
    }
  }
  k.pen(kInk).linieintversetzt(centre, corners.front());
  k.pen(kRed, kThick).polyline(corners);

  const Circle compass{centre, distance(centre, corners.back())};
  k.pen(kBlue).arc(compass, compass.at(0), corners.back());
  k.pen(kBlue, kThick).linieintversetzt(centre, compass.at(0));
  for (const Vec2 corner : corners) k.point(corner);
  k.point(centre, {}, kGreen);
  k.point(compass.at(0), "√" + std::to_string(n), kGreen);
  k.note("Wurzel aus " + std::to_string(n) + " = " + base::fixedDecimals(std::sqrt(n), 8) + " …", kBlue);
}

/// 50 pixels to the unit, or fewer where the picture cannot hold the compass circle of the largest root that the
/// slider allows: so the spiral does not change its scale as it grows.
void chooseUnit(Scene& s) {
  const double largest = std::sqrt(std::max(s.slider(1).max, 2));
  s.zoomfaktor = std::max(std::floor(kUnit * s.shrinkingFor(s.origin(), largest * kUnit)), 1.0);
}

const Registration registration({.number = 99, .paint = irrationalezahlenzeichnen, .start = chooseUnit});

}  // namespace
}  // namespace demos
