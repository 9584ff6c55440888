#include "topics/functions/curves/line_family.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/vector3.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using std::numbers::pi;

constexpr double kBeta = 75 * pi / 180;
/// One unit of the user's coordinates in logical units of the 400 × 400 picture.
constexpr double kUnit = 20;
constexpr double kInset = 10;
constexpr int kMostLines = 1000;
constexpr int kMostSamples = 4000;

using base::Vec3;

double distance2(Vec3 a, Vec3 b) { return base::dot(a - b, a - b); }

class View {
 public:
  View(int alphaDegrees, double scale) : alpha_(alphaDegrees * pi / 180), s_(scale), o_(std::round(200 * scale)) {}

  ui::Vec2 project(Vec3 p) const {
    const double a = alpha_ - 3 * pi / 4, b = alpha_ - pi / 4;
    return {std::round((200 + p.x * std::cos(a) + p.y * std::cos(b)) * s_),
            std::round((200 - (p.x * std::sin(a) + p.y * std::sin(b)) * std::cos(kBeta)) * s_ +
                       (200 - p.z * std::sin(kBeta)) * s_ - o_)};
  }
  /// Corner i of a square of this radius about the middle, turned by α and seen at the angle β.
  ui::Vec2 corner(double radius, int i) const {
    const double angle = alpha_ + i * pi / 2;
    return {(200 + radius * std::cos(angle)) * s_, (200 - radius * std::sin(angle) * std::cos(kBeta)) * s_};
  }
  double alpha() const { return alpha_; }
  double s() const { return s_; }
  double o() const { return o_; }

 private:
  double alpha_, s_, o_;
};

ui::Vec2 middle(ui::Vec2 a, ui::Vec2 b) { return (a + b) * 0.5; }

/// Whether the point is seen, or hidden behind the planes of the picture.
bool visible(Vec3 p, const View& view, Planes planes) {
  const double e = planes == Planes::FirstQuadrant ? 200 : 0;
  const Vec3 eye{-1000 * std::cos(view.alpha() + 3 * pi / 4), 1000 * std::sin(view.alpha() + 3 * pi / 4), e};
  const auto behindXZ = [&] {
    if (eye.y == 0) return false;
    const double lambda = -p.y / eye.y;
    return distance2(eye, {p.x + lambda * eye.x, 0, p.z}) < distance2(eye, p);
  };
  const auto behindYZ = [&] {
    if (eye.x == 0) return false;
    const double lambda = -p.x / eye.x;
    return distance2(eye, {0, p.y + lambda * eye.y, p.z}) < distance2(eye, p);
  };
  const auto behindXY = [&] {
    if (e == 0) return false;
    const double lambda = -p.z / e;
    return distance2(eye, p + lambda * eye) < distance2(eye, p);
  };
  switch (planes) {
    case Planes::XZ: return !behindXZ();
    case Planes::YZ: return !behindYZ();
    case Planes::XY: return !behindXY();
    case Planes::FirstQuadrant: return !behindXZ() && !behindYZ() && !behindXY();
    default: return true;
  }
}

/// The parameters at which the line a + t(b - a) enters and leaves the rectangle; nothing if it misses it.
std::optional<std::pair<double, double>> clipped(ui::Vec2 a, ui::Vec2 b, double left, double top, double right,
                                                 double bottom) {
  double t0 = -1e9, t1 = 1e9;
  const ui::Vec2 d = b - a;
  for (const auto& [p, q] : {std::pair{-d.x, a.x - left}, {d.x, right - a.x}, {-d.y, a.y - top}, {d.y, bottom - a.y}}) {
    if (p == 0) {
      if (q < 0) return std::nullopt;
      continue;
    }
    const double r = q / p;
    if (p < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  if (t0 > t1) return std::nullopt;
  return std::pair{t0, t1};
}

double valueOf(const std::string& term) {
  const terms::TermValue v = terms::Term(term).evaluate(0);
  return v.usable() && std::isfinite(v.value) ? v.value : 0;
}

}  // namespace

LineFamilyPicture lineFamilyPicture(const LineFamily& family, ui::Size size) {
  LineFamilyPicture picture;
  if (size.width <= 0 || size.height <= 0) return picture;
  const View view(family.alpha, size.width / 400.0);
  const double s = view.s(), o = view.o();
  const double h = std::round(std::sin(kBeta) * 150 * s);

  // Axes
  std::array<ui::Vec2, 4> c;
  for (int i = 0; i < 4; ++i) c[i] = view.corner(270, i);
  const ui::Vec2 xHead = middle(c[2], c[3]), yHead = middle(c[0], c[3]);
  picture.axes.push_back({middle(c[0], c[1]), xHead, "x", xHead + ui::Vec2{2, 2}});
  picture.axes.push_back({middle(c[1], c[2]), yHead, "y", yHead + ui::Vec2{2, 2}});
  picture.axes.push_back({{o, o + h}, {o, o - h - 20}, "z", {std::round(194 * s), o - h - 20}});

  // Planes
  std::array<ui::Vec2, 4> q;
  for (int i = 0; i < 4; ++i) q[i] = view.corner(250, i);
  const ui::Vec2 origin{o, o}, xPlus = middle(q[2], q[3]), yPlus = middle(q[0], q[3]), up{0, -h};
  const bool quadrant = family.planes == Planes::FirstQuadrant;
  if (family.planes == Planes::YZ || quadrant) picture.planes.push_back({origin, yPlus, yPlus + up, origin + up});
  if (family.planes == Planes::XY || quadrant) picture.planes.push_back({origin, xPlus, xPlus + yPlus - origin, yPlus});
  if (family.planes == Planes::XZ || quadrant) picture.planes.push_back({origin, xPlus, xPlus + up, origin + up});

  // The planes are drawn on a bitmap of the picture's size, whose colours tell where a line passes over them.
  ui::Bitmap canvasCopy(size.width, size.height);
  ui::Canvas& probe = canvasCopy.canvas();
  probe.pen = {ui::kBlack};
  probe.brush = ui::Brush(kPlaneColor);
  for (const auto& plane : picture.planes) probe.polygon(plane);

  const double step = family.step > 0 ? family.step : 0.1;
  if ((family.to - family.from) / step >= kMostLines) {
    throw platform::Error("Das wären mehr als 1000 Geraden. Bitte wählen Sie eine größere Schrittweite.");
  }
  const ui::Color hidden = family.greyHidden ? kHiddenColor : kPlaneColor;
  // P grows by repeated addition, so the last line follows the rounding.
  for (double p = family.from; p <= family.to; p += step) {
    terms::termspeicher.P = p;
    const Vec3 support{kUnit * valueOf(family.support[0]), kUnit * valueOf(family.support[1]),
                       kUnit * valueOf(family.support[2])};
    const Vec3 direction{kUnit * valueOf(family.direction[0]), kUnit * valueOf(family.direction[1]),
                         kUnit * valueOf(family.direction[2])};
    if (direction.x == 0 && direction.y == 0 && direction.z == 0) continue;
    const ui::Vec2 a = view.project(support), b = view.project(support + direction);
    std::optional<std::pair<double, double>> range;
    if (a == b) {
      // Seen end on: a point.
      range = std::pair{0.0, 0.0};
    } else {
      range = clipped(a, b, kInset, kInset, size.width - kInset, size.height - kInset);
    }
    if (!range) continue;
    ++picture.lines;
    const auto at = [&](double t) { return view.project(support + t * direction); };
    const auto add = [&](double t0, double t1, ui::Color color) {
      picture.pieces.push_back({at(t0), at(t1), color});
      probe.pen = {color};
      probe.line(at(t0), at(t1));
    };
    if (family.planes == Planes::None) {
      add(range->first, range->second, ui::kBlue);
      continue;
    }
    const double dt = std::max(0.02, (range->second - range->first) / kMostSamples);
    bool seen = true;
    double changedAt = range->first;
    for (double t = range->first + dt / 2; t <= range->second; t += dt) {
      const ui::Vec2 pixel = at(t);
      const ui::Color under = probe.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      bool now = seen;
      if (under == ui::kBlue || under == kHiddenColor) {
        now = seen;
      } else if (under == kPlaneColor) {
        now = visible(support + t * direction, view, family.planes);
      } else {
        now = true;
      }
      if (now != seen) {
        add(changedAt, t, seen ? ui::kBlue : hidden);
        changedAt = t;
        seen = now;
      }
    }
    add(changedAt, range->second, seen ? ui::kBlue : hidden);
  }
  return picture;
}

}  // namespace topics::functions
