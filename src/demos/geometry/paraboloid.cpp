// The volume of a paraboloid of revolution, enclosed between two stacks of cylinders.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// Cubic design units to one unit of volume.
constexpr double kVolumeUnit = 2000;
/// The half height of the base's rim on the screen, in pixels.
constexpr double kRimDepth = 18;

struct Paraboloid {
  Vec2 base;  ///< Its centre.
  double radius;
  double height;

  /// `share` is the part of the height, from 0 at the base to 1 at the apex.
  double radiusAt(double share) const { return radius * std::sqrt(std::max(1 - share, 0.0)); }
  Vec2 axisAt(double share) const { return base - Vec2{0, height * share}; }
};

void drawCylinder(TZeichenkontext& k, const Paraboloid& solid, double from, double to) {
  const double radius = solid.radiusAt(from);
  const double depth = kRimDepth * radius / solid.radius;
  const Vec2 bottom = solid.axisAt(from);
  const Vec2 top = solid.axisAt(to);
  const Vec2 arm{radius, 0};
  const Color color = tint(kYellow, 0.2 + 0.6 * to);

  constexpr int kRimPoints = 48;
  std::vector<Vec2> mantle{top - arm, top + arm};
  for (int i = 0; i <= kRimPoints; ++i) {
    const auto [sine, cosine] = sinuscosinus(kPi * i / kRimPoints);
    mantle.push_back(bottom + Vec2{radius * cosine, depth * sine});
  }
  k.pen(kBrown, kThin).fill(ui::mix(color, kOrange, 0.2)).polygon(mantle);
  k.fill(color).ellipse(top, radius, depth);
}

void noteVolumes(TZeichenkontext& k, const Paraboloid& solid, int count) {
  const double unit = kVolumeUnit * std::pow(k.massstab, 3);
  double upper = 0;
  double lower = 0;
  for (int i = 0; i < count; ++i) {
    upper += kPi * square(solid.radiusAt(1.0 * i / count)) * solid.height / count;
    lower += kPi * square(solid.radiusAt((i + 1.0) / count)) * solid.height / count;
  }
  const auto note = [&](const std::string& name, double volume, Color color) {
    k.note(name + " = " + zahlzutext2(volume / unit) + " RE", color);
  };
  note("Rotationskörpervolumen", kPi * square(solid.radius) * solid.height / 2, kBlue);
  note("Obersumme der Zylindervolumina", upper, kInk);
  note("Untersumme der Zylindervolumina", lower, kInk);
  note("Mittelwert der Zylindervolumina", (upper + lower) / 2, kInk);
}

void rotationsparaboloidzeichnen(TZeichenkontext& k) {
  const auto [a, b, c] = k.firstPoints<3>();
  const Paraboloid solid{midpoint(a, b), distance(a, b) / 2, std::max(a.y - c.y, 0.0)};
  const int count = std::max(k.regler1, 1);
  for (int i = 0; i < count; ++i) drawCylinder(k, solid, 1.0 * i / count, (i + 1.0) / count);
  k.pen(kBlue, kThick).curve([&](double x) { return solid.axisAt(1 - x * x) + Vec2{x * solid.radius, 0}; }, -1, 1);
  k.punktezeichnen();
  noteVolumes(k, solid, count);
}

void keepApexAboveBase(Scene& s, const Drag&) {
  s.punktmenge[3].y = limited(s.punktmenge[3].y, 10, s.punktmenge[1].y - 10);
}

const Registration registration({
    .number = 36,
    .paint = rotationsparaboloidzeichnen,
    .grid = Grid::Corner,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(40, 360), s.design(360, 360), s.design(200, 128)});
        },
    .drag = allOf({pinned({1, 2}), vertical({3}), keepApexAboveBase}),
});

}  // namespace
}  // namespace demos
