// The star polygon {n/k}: n points on a circle, each joined to the k-th after it.

#include <algorithm>
#include <numeric>

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The closed path that starts at the corner `first`.
std::vector<Vec2> component(const std::vector<Vec2>& corners, std::size_t first, std::size_t step) {
  std::vector<Vec2> path;
  std::size_t corner = first;
  do {
    path.push_back(corners[corner]);
    corner = (corner + step) % corners.size();
  } while (corner != first);
  return path;
}

void noteSizes(TZeichenkontext& k, int n, int step) {
  const double radius = k.regler3 / kUnit;
  k.note("Radius " + zahlzutext2(radius));
  if (2 * step != n) k.note("Seite " + zahlzutext2(2 * radius * std::sin(kPi * step / n)), kBlue);
}

/// The radius of the slider, shrunk where the circle with `margin` around it would leave the picture; the note
/// still gives the radius that the slider set.
double drawnRadius(const TZeichenkontext& k, double margin) {
  const Box picture = k.bounds();
  const Vec2 centre = k.origin();
  const double room =
      std::min({centre.x - picture.left, picture.right - centre.x, centre.y - picture.top, picture.bottom - centre.y}) -
      margin;
  return std::clamp(1.0 * k.regler3, 0.0, std::max(room, 1.0));
}

void polygrammezeichnen(TZeichenkontext& k) {
  const bool vieleckAusblenden = k.cb1an;
  const bool eckenNummerieren = k.cb2an;
  const bool alleTeilsterne = k.cb3an;
  const bool radiusUndSeite = k.cb4an;

  constexpr double kNumberGap = 20;
  const int n = std::max(k.regler1, 1);
  const int step = k.regler2 % n;
  const Circle circle{k.origin(), drawnRadius(k, eckenNummerieren ? kNumberGap + 8 : 6)};
  const std::vector<Vec2> corners = regularPolygon(circle, n);

  if (!vieleckAusblenden) k.pen(kSilver).polygon(corners);
  const int components = alleTeilsterne ? std::gcd(n, step) : 1;
  for (int first = 0; first < components; ++first) {
    const Color color = seriesColor(first);
    const std::vector<Vec2> star = component(corners, first, step);
    k.noPen().fill(glaze(color, 0.1)).polygon(star);
    // Single sides are drawn several times faster than an outline that crosses itself.
    for (std::size_t i = 0; i < star.size(); ++i) k.pen(color).linieintversetzt(star[i], star[(i + 1) % star.size()]);
  }
  for (const Vec2 corner : corners) k.point(corner);
  if (eckenNummerieren) {
    const std::vector<Vec2> places = regularPolygon({circle.center, circle.radius + kNumberGap}, n);
    for (int i = 0; i < n; ++i) k.textschreiben(places[i], std::to_string(i + 1), Anchor::Center);
  }
  if (radiusUndSeite) noteSizes(k, n, step);
}

const Registration registration({
    .number = 83,
    .paint = polygrammezeichnen,
    .labels = {{3, dividedBy(kUnit)}},
    .start = [](Scene& s) { s.placeSlider(3, std::round(s.fitting() * 300)); },
});

}  // namespace
}  // namespace demos
