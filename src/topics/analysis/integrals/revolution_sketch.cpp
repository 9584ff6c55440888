#include "topics/analysis/integrals/revolution_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "platform/format.h"
#include "terms/term.h"
#include "terms/term_part.h"

namespace topics::analysis {
namespace {

constexpr double kStripAngle = 6;  // degrees
constexpr int kStepPixels = 12;
/// An ellipse of the sketch is this many times higher than wide.
constexpr double kFlattening = 5;

/// A point of the profile: its step position from a, and the two radii in pixels.
struct ProfilePoint {
  double t;
  double r1, r2;

  double outer() const { return std::max(r1, r2); }
  double inner() const { return std::min(r1, r2); }
};

/// The screen geometry of a sketch in a box of w × h pixels.
struct SketchFrame {
  int width, height;
  int axisRow;  // yc
  int left;     // x₀
  double step;  // dx

  double column(double t) const { return left + std::nearbyint(kStepPixels * t); }
};

/// The profile at a, a + dx, … and at b, its radii already scaled so that the largest fills the height.
std::vector<ProfilePoint> profileOf(const SketchRequest& request, const SketchFrame& frame, double b) {
  const terms::Term r1(request.radii.r1), r2(request.radii.r2);
  std::vector<ProfilePoint> points;
  const double a = request.a, dx = frame.step;
  constexpr int kMostSteps = 100000;
  for (int i = 0; i < kMostSteps; ++i) {
    const double x = a + i * dx;
    const bool last = x >= b - 1e-9 * dx;
    const double at = last ? b : x;
    points.push_back({last ? (b - a) / dx : i, std::abs(r1.evaluate(at).value), std::abs(r2.evaluate(at).value)});
    if (last) break;
  }
  double largest = 0;
  for (const ProfilePoint& p : points) largest = std::max({largest, p.r1, p.r2});
  if (largest == 0) largest = 1;
  const double scale = (frame.height - 60) / largest / 2 * request.stretch;
  for (ProfilePoint& p : points) {
    p.r1 *= scale;
    p.r2 *= scale;
  }
  return points;
}

ui::Vec2 rimPoint(const SketchFrame& frame, double column, double radius, double degrees, int side) {
  const double phi = degrees * std::numbers::pi / 180;
  return {column + std::nearbyint(radius * std::cos(phi) / kFlattening),
          frame.axisRow + side * std::nearbyint(radius * std::sin(phi))};
}

/// The quadrilateral between two circles at the angles φ and φ + 6°, below the axis (side 1) or above it (side -1).
void drawQuad(ui::Canvas& canvas, const SketchFrame& frame, double column0, double radius0, double column1,
              double radius1, double phi) {
  for (const int side : {1, -1}) {
    canvas.polygon(
        {rimPoint(frame, column0, radius0, phi, side), rimPoint(frame, column0, radius0, phi + kStripAngle, side),
         rimPoint(frame, column1, radius1, phi + kStripAngle, side), rimPoint(frame, column1, radius1, phi, side)});
  }
}

/// One angular strip of the outer or the inner surface along the whole profile.
void drawStrip(ui::Canvas& canvas, const SketchFrame& frame, const std::vector<ProfilePoint>& profile, bool outer,
               double phi) {
  for (std::size_t n = 1; n < profile.size(); ++n) {
    const ProfilePoint &from = profile[n - 1], &to = profile[n];
    drawQuad(canvas, frame, frame.column(from.t), outer ? from.outer() : from.inner(), frame.column(to.t),
             outer ? to.outer() : to.inner(), phi);
  }
}

void drawAxes(ui::Canvas& canvas, const SketchFrame& frame, double a) {
  canvas.pen = {ui::kGray, 1};
  base::pfeilzeichnen(canvas, 10, frame.axisRow, frame.width - 40, frame.axisRow);
  const double yAxis = frame.left - kStepPixels * a / frame.step;
  if (yAxis > 0 && yAxis < frame.width - 20) {
    base::pfeilzeichnen(canvas, std::trunc(yAxis), frame.height - 10, std::trunc(yAxis), 20);
  }
}

}  // namespace

std::vector<std::string> sketchSolidCaptions() {
  return {"vollständiger Körper", "Körper f(x)", "Körper g(x)", "äußere Hülle", "innere Hülle", "Differenzkörper"};
}

RadiusTerms radiusTerms(SketchSolid solid, std::string_view f, std::string_view g) {
  switch (solid) {
    case SketchSolid::Complete: return {std::string(f), std::string(g)};
    case SketchSolid::OfF: return {std::string(f), "0"};
    case SketchSolid::OfG: return {"0", std::string(g)};
    case SketchSolid::OuterHull: return {fmt::format("ABS{}>ABS{}", terms::asPart(f), terms::asPart(g)), "0"};
    case SketchSolid::InnerHull: return {fmt::format("ABS{}<ABS{}", terms::asPart(f), terms::asPart(g)), "0"};
    case SketchSolid::Difference: return {terms::asPart(f) + "-" + terms::asPart(g), "0"};
  }
  return {};
}

void drawRevolutionSketch(ui::Canvas& canvas, const SketchRequest& request) {
  const int w = canvas.width(), h = canvas.height();
  if (w < 2 * kStepPixels || h < 70) return;
  SketchFrame frame{w, h, (h - 10) / 2, 3 * w / 20, 20 * (request.b - request.a) / w};
  double b = request.b;
  if (!(frame.step > 0) || !std::isfinite(frame.step)) {
    frame.step = 1;
    b = request.a + 1;
  }
  const std::vector<ProfilePoint> profile = profileOf(request, frame, b);
  const auto saved = canvas.save();
  drawAxes(canvas, frame, request.a);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = request.filled ? ui::Brush(request.color) : ui::Brush::clear();
  for (double phi = 0; phi <= 84; phi += kStripAngle) drawStrip(canvas, frame, profile, true, phi);
  if (request.innerSurface) {
    for (double phi = 0; phi <= 180; phi += kStripAngle) drawStrip(canvas, frame, profile, false, phi);
  }
  for (double phi = 90; phi <= 180; phi += kStripAngle) drawStrip(canvas, frame, profile, true, phi);
  if (request.endFace) {
    const ProfilePoint& end = profile.back();
    const double column = frame.column(end.t);
    for (double phi = 0; phi <= 174; phi += kStripAngle) drawQuad(canvas, frame, column, end.r1, column, end.r2, phi);
  }
}

}  // namespace topics::analysis
