#include "topics/simulations/playful/golden_section.h"

#include <cmath>
#include <numbers>

namespace topics::simulations {
namespace {

constexpr double kDegrees36 = std::numbers::pi / 5;
constexpr double kDegrees72 = 2 * std::numbers::pi / 5;
/// The base angle of the golden trapezoid, whose cosine is about 0.191.
constexpr double kTrapezoidAngle = 1.3786355761503208;

ui::Point at(double x, double y) { return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))}; }

void addSections(OverlayFigure& figure, const ui::Rect& r, const GoldenOverlays& wanted) {
  const double pw = r.width(), ph = r.height();
  if (wanted.top) {
    const double y = r.bottom - kGoldenSection * ph;
    figure.sections.push_back({at(r.left - 20, y), at(r.right + 20, y)});
  }
  if (wanted.bottom) {
    const double y = r.top + kGoldenSection * ph;
    figure.sections.push_back({at(r.left - 20, y), at(r.right + 20, y)});
  }
  if (wanted.left) {
    const double x = r.right - kGoldenSection * pw;
    figure.sections.push_back({at(x, r.top - 20), at(x, r.bottom + 20)});
  }
  if (wanted.right) {
    const double x = r.left + kGoldenSection * pw;
    figure.sections.push_back({at(x, r.top - 20), at(x, r.bottom + 20)});
  }
}

/// A triangle with its base on one edge, and the two lines from the base's ends that cut off golden gnomons.
void addTriangles(OverlayFigure& figure, const ui::Rect& r) {
  const double pw = r.width(), ph = r.height(), s = std::sin(kDegrees36), c = std::cos(kDegrees36);
  const double x0 = r.left, y0 = r.top, x1 = r.right, y1 = r.bottom;
  if (pw < ph) {
    const double d = std::tan(kDegrees72) * pw / 2;
    const double mx = (r.left + r.right) / 2;
    for (const double sign : {1.0, -1.0}) {
      const double base = sign > 0 ? y1 : y0;
      figure.triangles.push_back({at(x0, base), at(mx, base - sign * d), at(x1, base), at(x0, base)});
      figure.triangles.push_back({at(x0, base), at(x0 + c * pw, base - sign * s * pw)});
      figure.triangles.push_back({at(x1, base), at(x1 - c * pw, base - sign * s * pw)});
    }
  } else {
    const double d = std::tan(kDegrees72) * ph / 2;
    const double my = (r.top + r.bottom) / 2;
    for (const double sign : {1.0, -1.0}) {
      const double base = sign > 0 ? x0 : x1;
      figure.triangles.push_back({at(base, y0), at(base + sign * d, my), at(base, y1), at(base, y0)});
      figure.triangles.push_back({at(base, y0), at(base + sign * s * ph, y0 + c * ph)});
      figure.triangles.push_back({at(base, y1), at(base + sign * s * ph, y1 - c * ph)});
    }
  }
}

void addTrapezoids(OverlayFigure& figure, const ui::Rect& r) {
  const double x0 = r.left, y0 = r.top, x1 = r.right, y1 = r.bottom;
  const double ca = std::cos(kTrapezoidAngle), sa = std::sin(kTrapezoidAngle);
  if (r.width() <= r.height()) {
    const double l = r.width();
    for (const double sign : {1.0, -1.0}) {
      const double base = sign > 0 ? y1 : y0;
      figure.trapezoids.push_back(
          {at(x0, base), at(x0 + l * ca, base - sign * l * sa), at(x1 - l * ca, base - sign * l * sa), at(x1, base)});
    }
  } else {
    const double l = r.height();
    for (const double sign : {1.0, -1.0}) {
      const double base = sign > 0 ? x0 : x1;
      figure.trapezoids.push_back(
          {at(base, y0), at(base + sign * l * sa, y0 + l * ca), at(base + sign * l * sa, y1 - l * ca), at(base, y1)});
    }
  }
}

}  // namespace

OverlayFigure goldenOverlays(const ui::Rect& picture, const GoldenOverlays& wanted) {
  OverlayFigure figure;
  addSections(figure, picture, wanted);
  if (wanted.triangles) addTriangles(figure, picture);
  if (wanted.trapezoids) addTrapezoids(figure, picture);
  return figure;
}

}  // namespace topics::simulations
