#include "topics/constructions/space/space_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/drawing.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kSilverAxis{192, 192, 192};
constexpr ui::Color kGrey{128, 128, 128};
constexpr ui::Color kLightBlue{128, 128, 255};
constexpr ui::Color kPale{240, 240, 240};
constexpr ui::Color kGreen{0, 128, 0};
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSpread = 1e6;

ui::Vec2 bounded(ui::Vec2 p) {
  const auto limit = [](double v) { return std::isfinite(v) ? std::clamp(v, -kSpread, kSpread) : 0.0; };
  return {std::round(limit(p.x)), std::round(limit(p.y))};
}

class SpacePainter {
 public:
  SpacePainter(ui::Canvas& canvas, const SpaceViewState& state)
      : canvas_(canvas),
        state_(state),
        project_(state, {std::nearbyint(canvas.width() / 2.0), std::nearbyint(canvas.height() / 2.0)}) {}

  void frame() {
    const std::array<base::Vec3, 3> units = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const double d = state_.zoom;
    canvas_.pen = {kSilverAxis, 1};
    for (const base::Vec3& e : units) segment(d * e, -d * e);
    canvas_.pen = {ui::kBlack, 1};
    canvas_.brush = ui::kBlack;
    const base::Vec3 origin{};
    if (state_.axes) {
      const std::array<const char*, 3> letters = {"x", "y", "z"};
      for (std::size_t k = 0; k < 3; ++k) {
        const ui::Vec2 tip = project_(d * units[k]);
        base::pfeilzeichnen(canvas_, project_(origin), tip);
        axisLetter(project_(origin), tip, {6, 3}, letters[k]);
      }
    }
    if (state_.vectors) {
      const std::array<const char*, 3> letters = {"i", "j", "k"};
      const std::array<ui::Vec2, 3> offsets = {{{3, 3}, {4, 4}, {-1, 7}}};
      for (std::size_t k = 0; k < 3; ++k) {
        const ui::Vec2 tip = project_((5 / d) * units[k]);
        base::pfeilzeichnen(canvas_, project_(origin), tip);
        axisLetter(project_(origin), tip, offsets[k], letters[k]);
      }
    }
    if (state_.cubeShown) {
      canvas_.pen = {kGrey, 1, ui::PenStyle::Dot};
      const double k = state_.cube;
      const std::array<std::pair<base::Vec3, base::Vec3>, 9> edges = {{{{1, 0, 0}, {1, 1, 0}},
                                                                       {{1, 1, 0}, {0, 1, 0}},
                                                                       {{1, 0, 0}, {1, 0, 1}},
                                                                       {{0, 0, 1}, {1, 0, 1}},
                                                                       {{1, 0, 1}, {1, 1, 1}},
                                                                       {{1, 1, 1}, {0, 1, 1}},
                                                                       {{0, 1, 1}, {0, 0, 1}},
                                                                       {{0, 1, 1}, {0, 1, 0}},
                                                                       {{1, 1, 1}, {1, 1, 0}}}};
      for (const auto& [p, q] : edges) segment(k * p, k * q);
    }
  }

  void object(const SpaceObject& o) {
    switch (o.kind) {
      case 0:
        helpLines({o.point(0)});
        dot(o.point(0), std::to_string(o.number));
        break;
      case 1: line(o, o.point(0), o.point(1)); break;
      case 2: line(o, o.point(0), o.point(0) + o.point(1)); break;
      case 3: plane({o.point(0), o.point(1), o.point(2)}); break;
      case 4: plane({o.point(0), o.point(0) + o.point(1), o.point(0) + o.point(2)}); break;
      case 5:
        if (const auto points = planePoints(o.values[0], o.values[1], o.values[2], o.values[3])) plane(*points);
        break;
      case 6:
        if (const auto points = planePoints(o.point(0), o.point(1))) plane(*points);
        break;
      case 7: triangle(o); break;
      case 8: sphere({o.point(0), o.values[3]}, {o.point(0)}); break;
      case 9:
        if (const auto s = sphereThrough(o.point(0), o.point(1), o.point(2), o.point(3))) {
          sphere(*s, {o.point(0), o.point(1), o.point(2), o.point(3)});
        } else {
          helpLines({o.point(0), o.point(1), o.point(2), o.point(3)});
        }
        break;
      case 10: pyramid(o); break;
      default: break;
    }
  }

 private:
  void segment(const base::Vec3& p, const base::Vec3& q) { canvas_.line(bounded(project_(p)), bounded(project_(q))); }

  void label(ui::Vec2 at, const std::string& text) {
    const auto kept = canvas_.save();
    canvas_.brush = ui::Brush::clear();
    canvas_.textOut(bounded(at), text);
  }

  /// The letter of an axis or a unit vector beside its tip, moved inside the picture where the tip comes close to an
  /// edge, so that it is never cut off.
  void axisLetter(ui::Vec2 from, ui::Vec2 tip, ui::Vec2 offset, const std::string& text) {
    const ui::Size size{canvas_.textWidth(text), canvas_.textHeight(text)};
    label(letterPlace({bounded(from), bounded(tip)}, offset, size, canvas_.size()), text);
  }

  void dot(const base::Vec3& p, const std::string& text = {}) {
    const ui::Vec2 at = bounded(project_(p));
    canvas_.brush = ui::kRed;
    canvas_.pen = {ui::kBlack, 1};
    canvas_.ellipse(at.x - 4, at.y - 4, at.x + 5, at.y + 5);
    if (!text.empty()) label(at + ui::Vec2{5, 5}, text);
  }

  void helpLines(std::initializer_list<base::Vec3> points) {
    if (!state_.helpLines) return;
    canvas_.pen = {kGrey, 1, ui::PenStyle::Dot};
    for (const base::Vec3& p : points) {
      segment({p.x, 0, 0}, {p.x, p.y, 0});
      segment({p.x, p.y, 0}, p);
    }
  }

  void extended(ui::Vec2 a, ui::Vec2 b) {
    const ui::Box box{0, 0, static_cast<double>(canvas_.width()), static_cast<double>(canvas_.height())};
    a = bounded(a);
    b = bounded(b);
    if (a.x == b.x && a.y == b.y) return;
    if (a.x == b.x) {
      canvas_.line({a.x, 0}, {a.x, box.bottom});
      return;
    }
    if (const auto piece = clippedLine(a, b, box)) canvas_.line(piece->first, piece->second);
  }

  void line(const SpaceObject& o, const base::Vec3& p1, const base::Vec3& p2) {
    helpLines({p1, p2});
    canvas_.pen = {ui::kBlue, 1};
    extended(project_(p1), project_(p2));
    // Line n names its points with the letters A and B for n = 1, C and D for n = 2 and so on.
    const auto letter = [](int code) { return std::string(1, static_cast<char>(std::clamp(code, 33, 126))); };
    dot(p1, letter(63 + 2 * o.number));
    dot(p2, letter(64 + 2 * o.number));
  }

  void plane(const std::array<base::Vec3, 3>& p) {
    helpLines({p[0], p[1], p[2]});
    const ui::Vec2 a = project_(p[0]), b = project_(p[1]), c = project_(p[2]);
    const ui::Vec2 d = project_(p[1] - p[0] + p[2]);
    canvas_.pen = {kSilverAxis, 1};
    extended(a, b);
    extended(a, c);
    extended(b, c);
    canvas_.pen = {ui::kRed, 1};
    canvas_.brush = ui::Brush(kPale, ui::BrushStyle::DiagonalCross);
    canvas_.polygon({bounded(a), bounded(b), bounded(d), bounded(c)});
    for (const base::Vec3& corner : p) dot(corner);
  }

  void triangle(const SpaceObject& o) {
    helpLines({o.point(0), o.point(1), o.point(2)});
    canvas_.pen = {ui::kRed, 1};
    canvas_.brush = ui::Brush(kGreen, ui::BrushStyle::BackwardDiagonal);
    canvas_.polygon({bounded(project_(o.point(0))), bounded(project_(o.point(1))), bounded(project_(o.point(2)))});
    for (int k = 0; k < 3; ++k) dot(o.point(k));
  }

  void pyramid(const SpaceObject& o) {
    helpLines({o.point(0), o.point(1), o.point(2), o.point(3)});
    canvas_.pen = {ui::kRed, 1};
    canvas_.brush = ui::Brush(kGreen, ui::BrushStyle::BackwardDiagonal);
    canvas_.polygon({bounded(project_(o.point(0))), bounded(project_(o.point(1))), bounded(project_(o.point(2)))});
    for (int k = 0; k < 3; ++k) segment(o.point(3), o.point(k));
    for (int k = 0; k < 4; ++k) dot(o.point(k));
  }

  void sphere(const Sphere& s, std::initializer_list<base::Vec3> defining) {
    helpLines(defining);
    dot(s.centre);
    const auto at = [&](double phi, double theta) {
      return bounded(project_(s.centre + s.radius * base::Vec3{std::cos(theta) * std::cos(phi),
                                                               std::cos(theta) * std::sin(phi), std::sin(theta)}));
    };
    std::vector<ui::Vec2> points;
    canvas_.pen = {kGrey, 1};
    for (int m = 0; m <= 12; ++m) {
      points.clear();
      for (int k = 0; k <= 62; ++k) points.push_back(at(m * 30 * kDegree, -std::numbers::pi / 2 + 0.05 * k));
      canvas_.polyline(points);
    }
    canvas_.pen = {kLightBlue, 1};
    for (int theta = -80; theta <= 80; theta += 20) {
      points.clear();
      for (int k = 0; 0.02 * k <= 2 * std::numbers::pi + 0.02; ++k) points.push_back(at(0.02 * k, theta * kDegree));
      canvas_.polyline(points);
    }
  }

  ui::Canvas& canvas_;
  const SpaceViewState& state_;
  SpaceProjection project_;
};

}  // namespace

SpaceProjection::SpaceProjection(const SpaceViewState& state, ui::Vec2 centre)
    : zoom_(state.zoom > 0 ? state.zoom : 5),
      centre_(centre),
      cg_(std::cos(state.gamma * kDegree)),
      sg_(std::sin(state.gamma * kDegree)),
      cb_(std::cos(state.beta * kDegree)),
      sb_(std::sin(state.beta * kDegree)),
      ca_(std::cos(state.alpha * kDegree)),
      sa_(std::sin(state.alpha * kDegree)) {}

ui::Vec2 SpaceProjection::operator()(const base::Vec3& p) const {
  const double x1 = cg_ * p.x - sg_ * p.y, y1 = sg_ * p.x + cg_ * p.y;
  const double x2 = cb_ * x1 - sb_ * p.z, z1 = sb_ * x1 + cb_ * p.z;
  const double y2 = ca_ * y1 - sa_ * z1, z2 = sa_ * y1 + ca_ * z1;
  return {250 / zoom_ * y2 - 125 / zoom_ * x2 + centre_.x, centre_.y - 250 / zoom_ * z2 + 125 / zoom_ * x2};
}

ui::Vec2 letterPlace(std::pair<ui::Vec2, ui::Vec2> arrow, ui::Vec2 offset, ui::Size text, ui::Size picture) {
  constexpr double kMargin = 2, kGap = 3;
  const auto [from, tip] = arrow;
  const double right = std::max(kMargin, picture.width - text.width - kMargin);
  const double bottom = std::max(kMargin, picture.height - text.height - kMargin);
  const ui::Vec2 at = tip + offset;
  if (at.x >= kMargin && at.x <= right && at.y >= kMargin && at.y <= bottom) return at;
  ui::Vec2 place{std::clamp(at.x, kMargin, right), std::clamp(at.y, kMargin, bottom)};
  // Moved in, the letter would lie on its own arrow: it goes beside the arrow, clear of where the arrow crosses its
  // columns or rows.
  const ui::Vec2 d = tip - from;
  if (std::abs(d.x) >= std::abs(d.y) && d.x != 0) {
    const auto lineY = [&](double x) { return from.y + d.y * (x - from.x) / d.x; };
    const double y1 = lineY(place.x), y2 = lineY(place.x + text.width);
    const double above = std::min(y1, y2) - kGap - text.height;
    place.y = std::clamp(above >= kMargin ? above : std::max(y1, y2) + kGap, kMargin, bottom);
  } else if (d.y != 0) {
    const auto lineX = [&](double y) { return from.x + d.x * (y - from.y) / d.y; };
    const double x1 = lineX(place.y), x2 = lineX(place.y + text.height);
    const double left = std::min(x1, x2) - kGap - text.width;
    place.x = std::clamp(left >= kMargin ? left : std::max(x1, x2) + kGap, kMargin, right);
  }
  return place;
}

std::optional<std::pair<ui::Vec2, ui::Vec2>> clippedLine(ui::Vec2 a, ui::Vec2 b, const ui::Box& box) {
  const ui::Vec2 d = b - a;
  double low = -1e300, high = 1e300;
  const auto limit = [&](double start, double step, double from, double to) {
    if (step == 0) return start >= from && start <= to;
    double t1 = (from - start) / step, t2 = (to - start) / step;
    if (t1 > t2) std::swap(t1, t2);
    low = std::max(low, t1);
    high = std::min(high, t2);
    return low <= high;
  };
  if (!limit(a.x, d.x, box.left, box.right) || !limit(a.y, d.y, box.top, box.bottom)) return std::nullopt;
  return std::pair{a + low * d, a + high * d};
}

void drawSpace(ui::Canvas& canvas, const SpaceViewState& state, const std::vector<SpaceObject>& objects,
               const std::vector<std::string>& names, const std::vector<bool>& ticked) {
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  canvas.brush = ui::kWhite;
  canvas.pen = {ui::kBlack, 1};
  canvas.rectangle(-1, -1, canvas.width() + 1, canvas.height() + 1);
  SpacePainter painter(canvas, state);
  painter.frame();
  for (const SpaceObject& object : objects) {
    const std::string name = object.name();
    const auto last = std::find(names.rbegin(), names.rend(), name);
    if (last == names.rend()) continue;
    const auto index = static_cast<std::size_t>(names.rend() - last - 1);
    if (index < ticked.size() && ticked[index]) painter.object(object);
  }
}

}  // namespace topics::constructions
