#include "topics/collections/coding/planet_loops.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "astro/planets/planet_data.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/error.h"

namespace topics::collections {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kLargestScale = 200;
constexpr double kZoomStep = 1.1;
constexpr int kBarPixels = 50;
constexpr int kOrbitPoints = 181;

double number(const platform::Lines& list, std::size_t line, std::string_view name) {
  double value = 0;
  const std::string_view text = line < list.size() ? std::string_view(list[line]) : std::string_view();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw platform::Error("Die Bahndaten von " + std::string(name) + " sind beschädigt.");
  }
  return value;
}

}  // namespace

double OrbitElements::radius(double longitude) const {
  return parameter() / (1 + eccentricity * std::cos((longitude - perihelion) * kDegree));
}

OrbitElements orbitOf(const platform::Lines& list, std::string_view name) {
  const auto found = std::find(list.begin(), list.end(), name);
  if (found == list.end()) throw platform::Error("Die Bahndaten von " + std::string(name) + " fehlen.");
  const auto line = static_cast<std::size_t>(found - list.begin());
  OrbitElements elements{number(list, line + 1, name), number(list, line + 2, name), number(list, line + 3, name)};
  if (elements.axis <= 0 || elements.eccentricity < 0 || elements.eccentricity >= 1) {
    throw platform::Error("Die Bahndaten von " + std::string(name) + " beschreiben keine Ellipse.");
  }
  return elements;
}

ui::Point OrbitView::at(double longitude, double distance) const {
  const double r = scale * distance;
  return {platform::roundClamped(sunX + r * std::cos(longitude * kDegree)),
          platform::roundClamped(sunY - r * std::sin(longitude * kDegree))};
}

std::vector<ui::Point> OrbitView::orbit(const OrbitElements& elements) const {
  std::vector<ui::Point> points;
  for (int k = 0; k < kOrbitPoints; ++k) {
    const double longitude = 2.0 * k + elements.perihelion;
    points.push_back(at(longitude, elements.radius(longitude)));
  }
  return points;
}

ui::Point OrbitView::position(std::string_view name, const OrbitElements& elements, double jd) const {
  const double longitude = astro::planetenlaenge(name, jd);
  return at(longitude, elements.radius(longitude));
}

double zoomedScale(double scale, int steps) {
  if (steps == 0) return kDefaultScale;
  return std::min(steps > 0 ? scale * kZoomStep : scale / kZoomStep, kLargestScale);
}

ScaleBar scaleBar(double scale) {
  const double units = kBarPixels / scale;
  const int rounded = platform::roundClamped(units);
  if (rounded < 4) return {base::zahlzutext2(units), kBarPixels};
  return {base::zahlzutext2(rounded), platform::roundClamped(rounded * scale)};
}

ui::Point apparentPosition(ui::Point earth, ui::Point planet, ui::Point earthView) {
  return {earthView.x + planet.x - earth.x, earthView.y + planet.y - earth.y};
}

bool sightLineEnd(ui::Point earth, ui::Point planet, double sunX, double sunY, double radius, ui::Point& end) {
  if (earth == planet) return false;
  const auto inside = [&](double x, double y) { return std::hypot(x - sunX, y - sunY) < radius; };
  double x = planet.x;
  double y = planet.y;
  for (double t = 0.5; inside(x, y);) {
    t += 0.05;
    x = planet.x + (planet.x - earth.x) * t;
    y = planet.y + (planet.y - earth.y) * t;
  }
  end = {platform::roundClamped(x), platform::roundClamped(y)};
  return true;
}

void PlanetTrail::add(ui::Point point) {
  if (tick_ == 0) {
    if (static_cast<int>(points_.size()) == kCapacity) points_.erase(points_.begin());
    points_.push_back(point);
  }
  tick_ = (tick_ + 1) % 3;
}

}  // namespace topics::collections
