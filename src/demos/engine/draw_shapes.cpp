// The paint context's pen, lines, curves and closed shapes.

#include <algorithm>
#include <limits>

#include "base/pictures.h"
#include "demos/engine/paint_context.h"
#include "platform/ui/bitmap.h"

namespace demos {
namespace {

/// Turns a curve into a polyline by halving the steps that are too long to look smooth.
class CurveSampler {
 public:
  CurveSampler(const std::function<Vec2(double)>& at, const Box& visible) : at_(at), visible_(visible) {}

  std::vector<Vec2> sample(double first, double last, int samples) {
    Sample previous{first, at_(first)};
    points_.push_back(previous.point);
    for (int i = 1; i <= samples; ++i) {
      const double t = first + (last - first) * i / samples;
      const Sample next{t, at_(t)};
      connect(previous, next, 0);
      previous = next;
    }
    return std::move(points_);
  }

 private:
  struct Sample {
    double t;
    Vec2 point;
  };

  static constexpr double kLongestStep = 6;
  static constexpr int kDeepest = 14;
  /// Bounds the work for curves that are rough everywhere.
  static constexpr int kMostHalvings = 12'000;
  static constexpr Vec2 kGap{std::numeric_limits<double>::quiet_NaN(), 0};

  void connect(const Sample& from, const Sample& to, int depth) {
    if (needsHalving(from.point, to.point) && halvings_ < kMostHalvings) {
      if (depth < kDeepest) {
        ++halvings_;
        const double t = (from.t + to.t) / 2;
        const Sample middle{t, at_(t)};
        connect(from, middle, depth + 1);
        connect(middle, to, depth + 1);
        return;
      }
      points_.push_back(kGap);  // a step that no halving shortens is a jump
    }
    points_.push_back(to.point);
  }

  bool needsHalving(Vec2 a, Vec2 b) const {
    if (!isFinite(a) || !isFinite(b)) return isFinite(a) || isFinite(b);
    const bool beyondOneEdge = std::max(a.x, b.x) < visible_.left || std::min(a.x, b.x) > visible_.right ||
                               std::max(a.y, b.y) < visible_.top || std::min(a.y, b.y) > visible_.bottom;
    return !beyondOneEdge && lengthSquared(b - a) > square(kLongestStep);
  }

  const std::function<Vec2(double)>& at_;
  Box visible_;
  std::vector<Vec2> points_;
  int halvings_ = 0;
};

}  // namespace

TZeichenkontext& TZeichenkontext::pen(Color color, double width, PenStyle style) {
  canvas_->pen = {color, width, style};
  return *this;
}

TZeichenkontext& TZeichenkontext::fill(const ui::Brush& brush) {
  canvas_->brush = brush;
  return *this;
}

std::span<const Vec2> TZeichenkontext::onScreen(std::span<const Vec2> points) {
  shiftedPoints_.resize(points.size());
  std::ranges::transform(points, shiftedPoints_.begin(), [this](Vec2 point) { return shifted(point); });
  return shiftedPoints_;
}

void TZeichenkontext::geradereal(Vec2 a, Vec2 b) {
  if (const auto ends = clipped({a, b}, Box(0, 0, malbreite, malhoehe).inflated(2))) linieint((*ends)[0], (*ends)[1]);
}

void TZeichenkontext::ray(Vec2 start, Vec2 through) {
  const auto ends = clipped({start, through}, bounds().inflated(2));
  if (ends && dot((*ends)[1] - start, through - start) > 0) linieintversetzt(start, (*ends)[1]);
}

void TZeichenkontext::pfeil(Vec2 from, Vec2 to) {
  constexpr double kLeg = 14;
  constexpr double kSpread = 0.264346095279206;
  if (from == to) return;
  const double leg = std::min(kLeg + std::max(canvas_->pen.width - kNormal, 0.0), distance(from, to));
  const Vec2 back = normalized(from - to) * leg;
  linieint(from, to + back * 0.8);  // a wide shaft must not blunt the tip

  const auto saved = canvas_->save();
  fill(canvas_->pen.color).pen(canvas_->pen.color, kThin);
  canvas_->polygon({to, to + rotated(back, kSpread), to + rotated(back, -kSpread)});
}

void TZeichenkontext::polyline(std::span<const Vec2> points) { canvas_->polyline(onScreen(points)); }

void TZeichenkontext::curve(const std::function<Vec2(double)>& at, double first, double last, int samples) {
  const std::vector<Vec2> points = CurveSampler(at, bounds().inflated(10)).sample(first, last, std::max(samples, 1));
  polyline(points);
  // A closed curve must be seen whole; an open one may run out of the picture, as a hyperbola does.
  const bool closed = points.size() > 2 && distance(points.front(), points.back()) < 1;
  if (closed) keepOutlineInView(shiftedPoints_);
}

void TZeichenkontext::graph(const std::function<double(double)>& f) { graph(f, origin(), {zoomfaktor, zoomfaktor}); }

// A graph runs across the whole picture, and out of it where the function grows.
void TZeichenkontext::graph(const std::function<double(double)>& f, Vec2 zero, Vec2 unit) {
  // Poles are kept finite, so that the graph still runs to the edge of the picture.
  constexpr double kFar = 1e6;
  const auto at = [&](double x) {
    return Vec2{x, std::clamp(zero.y - f((x - zero.x) / unit.x) * unit.y, -kFar, kFar)};
  };
  polyline(CurveSampler(at, bounds().inflated(10)).sample(bounds().left - 1, bounds().right + 1, malbreite / 2 + 1));
}

void TZeichenkontext::kreisreal(Vec2 center, double radius) {
  canvas_->circle(center, radius);
  keepArcInView(center, radius, 0, kFullTurn);
}

void TZeichenkontext::arc(const Circle& circle, double start, double sweep) {
  if (sweep == 0) return;
  canvas_->arc(shifted(circle.center), circle.radius, start, sweep);
  keepArcInView(shifted(circle.center), circle.radius, start, sweep);
}

void TZeichenkontext::arc(const Circle& circle, Vec2 from, Vec2 to) {
  arc(circle, bearing(circle.center, from), turningAngle(from, circle.center, to));
}

void TZeichenkontext::ellipse(Vec2 center, double a, double b, double angle) {
  if (angle == 0) {
    const Vec2 middle = shifted(center);
    canvas_->ellipse(middle, a, b);
    const std::array extremes{middle + Vec2{a, 0}, middle - Vec2{a, 0}, middle + Vec2{0, b}, middle - Vec2{0, b}};
    return keepOutlineInView(extremes);
  }
  constexpr int kCorners = 240;
  std::vector<Vec2> outline = regularPolygon({{}, 1}, kCorners);
  for (Vec2& corner : outline) corner = center + punktdrehen({corner.x * a, corner.y * b}, {}, angle);
  polygon(outline);
}

void TZeichenkontext::sector(const Circle& circle, double start, double sweep) {
  if (sweep == 0) return;
  canvas_->pie(shifted(circle.center), circle.radius, start, sweep);
  keepArcInView(shifted(circle.center), circle.radius, start, sweep);
}

void TZeichenkontext::polygon(std::span<const Vec2> corners) { canvas_->polygon(onScreen(corners)); }

void TZeichenkontext::rectangle(Vec2 corner, Vec2 opposite) {
  polygon({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
}

void TZeichenkontext::stabzeichnen(Color color, Vec2 from, Vec2 to) {
  constexpr double kOverhang = 20;
  constexpr double kHalfWidth = 10;
  const Vec2 along = heading(bearing(from, to));
  const Vec2 across = perpendicular(along) * kHalfWidth;
  const Vec2 tail = from - along * kOverhang;
  const Vec2 head = to + along * kOverhang;
  const auto saved = canvas_->save();
  const std::array outline{tail - across, tail + across, head + across, head - across};
  for (const Vec2 corner : outline) keepInView(corner);
  fill(color).polygon(outline);
}

void TZeichenkontext::ball(Vec2 center, double radius, Color color) {
  const auto saved = canvas_->save();
  const Vec2 highlight = shifted(center) - Vec2{radius, radius} * 0.35;
  fill(ui::Brush::radialGradient(highlight, radius * 1.3, tint(color, 0.25), color));
  pen(ui::mix(color, kInk, 0.4), kThin).kreisrealversetzt(center, radius);
}

void TZeichenkontext::angleMark(Vec2 from, Vec2 vertex, Vec2 to, Color color, std::string_view name, double radius) {
  if (from == vertex || to == vertex) return;
  const double start = bearing(vertex, from);
  const double sweep = turningAngle(from, vertex, to);
  const auto saved = canvas_->save();
  noPen().fill(glaze(color)).sector({vertex, radius}, start, sweep);
  pen(color, kThin).arc({vertex, radius}, start, sweep);

  font(color);
  const double halfText = canvas_->textWidth(name) / 2.0 + 2;
  const bool fitsInside = halfText < 0.6 * radius * std::min(sweep / 2, 0.6);
  const double reach = fitsInside ? 0.62 * radius : radius + halfText + 4;
  textschreiben(vertex + heading(start + sweep / 2) * reach, name, Anchor::Center);
}

void TZeichenkontext::innerAngleMark(Vec2 a, Vec2 vertex, Vec2 b, Color color, std::string_view name, double radius) {
  if (turningAngle(a, vertex, b) > kPi) std::swap(a, b);
  angleMark(a, vertex, b, color, name, radius);
}

void TZeichenkontext::zahnradzeichnen(int teeth, Vec2 center, double radius, double phase, double toothHeight) {
  const Circle tips{center, radius};
  const Circle roots{center, radius - toothHeight};
  for (const Vec2 side : {Vec2{radius, 0}, Vec2{0, radius}}) {
    for (const Vec2 tip : {center + side, center - side}) keepInView(screen(tip.x, tip.y));
  }
  const double slant = 2 / radius;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    const double down = phase + kFullTurn * tooth / teeth;
    const double up = down + kPi / teeth;
    outline.insert(outline.end(),
                   {tips.at(down - slant), roots.at(down + slant), roots.at(up - slant), tips.at(up + slant)});
  }
  canvas_->polygon(outline);
}

void TZeichenkontext::dreieckstrecken(int i, int j, int k) {
  polyline({punktmenge.at(i), punktmenge.at(j), punktmenge.at(k), punktmenge.at(i)});
}

void TZeichenkontext::drawSegment(Vec2 from, Vec2 to, Color color) {
  const auto saved = canvas_->save();
  pen(color).linieintversetzt(from, to);
}

void TZeichenkontext::streckeschwarz(int i, int j) { drawSegment(punktmenge.at(i), punktmenge.at(j), kInk); }
void TZeichenkontext::bildstrecke(int i, int j) { drawSegment(bildpunkte.at(i), bildpunkte.at(j), kBlue); }
void TZeichenkontext::bildstrecke2(int i, int j) { drawSegment(bildpunkte2.at(i), bildpunkte2.at(j), kBlue); }

void TZeichenkontext::drawOutline(const TPunktmenge& set, Color color) {
  if (punktanzahl < 2) return;
  if (punktanzahl == 2) return drawSegment(set[1], set[2], color);
  const auto saved = canvas_->save();
  pen(color).polygon(std::span(set).subspan(1, points().size()));
}

void TZeichenkontext::punktevieleck() { drawOutline(punktmenge, kInk); }
void TZeichenkontext::bildvieleck() { drawOutline(bildpunkte, kBlue); }
void TZeichenkontext::bildvieleck2() { drawOutline(bildpunkte2, kBlue); }

const ui::Bitmap& TZeichenkontext::picture(std::string_view name) {
  for (const auto& [loadedName, bitmap] : bilder_) {
    if (loadedName == name) return *bitmap;
  }
  return *bilder_.emplace_back(name, std::make_shared<const ui::Bitmap>(base::nivratgifladen(name))).second;
}

}  // namespace demos
