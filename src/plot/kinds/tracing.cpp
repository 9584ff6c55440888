#include "plot/kinds/tracing.h"

#include <algorithm>
#include <limits>

#include "plot/mapping.h"

namespace plot {
namespace {

constexpr double kMostSteps = 50'000;  // more could not be told apart, so the step is widened instead
constexpr int kBisections = 20;
constexpr double kFlatness = 0.04;  // pixels that a point may lie off the line without being a corner of it
constexpr ui::Vec2 kGap{std::numeric_limits<double>::quiet_NaN(), 0};

struct Probe : Sample {
  double parameter = 0;

  bool joinable() const { return status == terms::kValid && isFinite(at); }
};

bool offSameSide(ui::Vec2 a, ui::Vec2 b) {
  return std::max(a.x, b.x) < 0 || std::max(a.y, b.y) < 0 || std::min(a.x, b.x) > zeichenbereich.breite ||
         std::min(a.y, b.y) > zeichenbereich.hoehe;
}

class Tracer {
 public:
  Tracer(const Curve& curve, double longestJump) : curve_(curve), longestJump_(longestJump) {}

  void advanceTo(double parameter) {
    const Probe next = probe(parameter);
    if (previous_ && separated(*previous_, next)) bridge(*previous_, next);
    if (next.joinable()) trace_.line.push_back(next.at);
    if (next.status == terms::kStep) trace_.loose.push_back(next.at);
    previous_ = next;
  }

  Trace finish() { return std::move(trace_); }

 private:
  Probe probe(double parameter) const { return {curve_(parameter), parameter}; }

  bool separated(const Probe& a, const Probe& b) const {
    if (!a.joinable() || !b.joinable()) return a.joinable() || b.joinable();
    return lengthSquared(b.at - a.at) > longestJump_ * longestJump_ && !offSameSide(a.at, b.at);
  }

  /// Narrows down the place at which the line breaks. If the break survives that, both sides are led up to it.
  void bridge(Probe before, Probe after) {
    for (int i = 0; i < kBisections; ++i) {
      const Probe middle = probe((before.parameter + after.parameter) / 2);
      (breakComesFirst(before, middle, after) ? after : before) = middle;
      if (before.joinable() && after.joinable() && distance(before.at, after.at) <= longestJump_) return;
    }
    if (before.joinable()) trace_.line.push_back(before.at);
    trace_.line.push_back(kGap);
    if (after.joinable()) trace_.line.push_back(after.at);
  }

  static bool breakComesFirst(const Probe& before, const Probe& middle, const Probe& after) {
    if (!before.joinable() || !middle.joinable() || !after.joinable()) return before.joinable() != middle.joinable();
    return distance(before.at, middle.at) > distance(middle.at, after.at);
  }

  const Curve& curve_;
  double longestJump_;
  std::optional<Probe> previous_;
  Trace trace_;
};

/// Leaves out the points that hardly change the line, which is most of them: it draws faster and makes smaller files.
std::vector<ui::Vec2> simplified(const std::vector<ui::Vec2>& line) {
  constexpr std::size_t kLongestRun = 24;
  const auto straight = [&line](std::size_t first, std::size_t last) {
    const ui::Vec2 chord = line[last] - line[first];
    const double square = lengthSquared(chord);
    return std::all_of(&line[first + 1], &line[last], [&](ui::Vec2 point) {
      const double aside = cross(chord, point - line[first]), along = dot(chord, point - line[first]);
      return aside * aside < kFlatness * kFlatness * square && along >= 0 && along <= square;
    });
  };
  std::vector<ui::Vec2> corners;
  for (std::size_t first = 0, last = 1; first < line.size(); first = last++) {
    corners.push_back(line[first]);
    while (last + 1 < line.size() && last - first < kLongestRun && straight(first, last + 1)) ++last;
  }
  return corners;
}

void drawPoints(ui::Canvas& canvas, const std::vector<ui::Vec2>& points, ui::Color color) {
  const double side = std::floor(canvas.pen.width);
  for (const ui::Vec2 point : points) {
    const ui::Vec2 corner = ui::toPoint(point - ui::Vec2{side - 1, side - 1} / 2);
    canvas.fillRect({corner, corner + ui::Vec2{side, side}}, color);
  }
}

}  // namespace

terms::TermStatus worse(terms::TermStatus a, terms::TermStatus b) {
  return a == terms::kValid || (a == terms::kStep && b != terms::kValid) ? b : a;
}

Trace traceCurve(const Curve& curve, const Sampling& sampling) {
  const double span = sampling.to - sampling.from;
  if (!(sampling.step > 0 && span >= 0 && std::isfinite(span))) return {};
  const double step = std::max(sampling.step, span / kMostSteps);
  Tracer tracer(curve, sampling.longestJump);
  for (int i = 0; i <= span / step + 1e-9; ++i) tracer.advanceTo(sampling.from + i * step);
  return tracer.finish();
}

void drawTrace(ui::Canvas& canvas, const Trace& trace, bool pointMode, std::optional<ui::Color> looseColor) {
  if (pointMode) {
    drawPoints(canvas, trace.line, canvas.pen.color);
  } else {
    canvas.polyline(simplified(trace.line));
  }
  drawPoints(canvas, trace.loose, looseColor.value_or(canvas.pen.color));
}

double usualJumpLimit() { return std::max(zeichenbereich.hoehe / 2.0 - 10, 10.0); }

}  // namespace plot
