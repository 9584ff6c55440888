#include "topics/collections/mixed/conformal_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"

namespace topics::collections {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

/// Samples of a parameter from lo to hi in steps, the last one exactly at hi.
template <typename Point>
std::vector<Complex> segment(double lo, double hi, double step, Point point) {
  std::vector<Complex> samples;
  for (double t = lo;; t += step) {
    const bool last = t > hi;
    samples.push_back(point(last ? hi : t));
    if (last) break;
  }
  return samples;
}

/// Samples of an angle from `from` on, up to the first one beyond `to`.
template <typename Point>
std::vector<Complex> arc(double from, double to, double step, Point point) {
  std::vector<Complex> samples;
  double phi = from;
  do {
    samples.push_back(point(phi));
    phi += step;
  } while (phi <= to + step);
  return samples;
}

struct Sampler {
  double dx;
  std::vector<std::vector<Complex>> curves;

  void vertical(double x, double lo, double hi) {
    curves.push_back(segment(lo, hi, 0.06 * dx, [=](double t) { return Complex(x, t); }));
  }
  void horizontal(double y, double lo, double hi) {
    curves.push_back(segment(lo, hi, 0.06 * dx, [=](double t) { return Complex(t, y); }));
  }
  void ray(double angle, double length, Complex from) {
    curves.push_back(segment(0, length, 0.06 * dx, [=](double t) { return from + t * std::polar(1.0, angle); }));
  }
  void circle(Complex centre, double r) {
    curves.push_back(arc(0, 2 * kPi, 0.04 * dx, [=](double phi) {
      return Complex(centre.real() + r * std::cos(phi), centre.imag() - r * std::sin(phi));
    }));
  }

  void circles(double half, int rays) {
    for (int k = 1; k <= 10; ++k) {
      curves.push_back(arc(-half, half, 0.05 * dx, [=](double phi) { return std::polar(k / 10.0, phi); }));
    }
    for (int k = -rays; k <= rays; ++k) ray(10 * k * kDegree, 1, 0);
  }
  void square() {
    for (int k = 0; k <= 20; ++k) vertical(-1 + k / 10.0, -1, 1);
    for (int k = 0; k <= 20; ++k) horizontal(-1 + k / 10.0, -1, 1);
  }
  void house() {
    vertical(-0.5, -0.5, 0.5);
    vertical(0.5, -0.5, 0.5);
    horizontal(-0.5, -0.5, 0.5);
    horizontal(0.5, -0.5, 0.5);
    horizontal(0.4, -0.4, -0.1);
    horizontal(0.1, -0.4, -0.1);
    vertical(-0.4, 0.1, 0.4);
    vertical(-0.1, 0.1, 0.4);
    curves.push_back(segment(-0.5, 0, 0.06 * dx, [](double t) { return Complex(0.5 + t, 0.5 - t); }));
    curves.push_back(segment(-0.5, 0, 0.06 * dx, [](double t) { return Complex(-0.5 - t, 0.5 - t); }));
    horizontal(-0.1, 0.1, 0.4);
    vertical(0.1, -0.5, -0.1);
    vertical(0.4, -0.5, -0.1);
  }
  void face() {
    circle(0, 1);
    circle(0, 0.2);
    circle({-0.4, 0.4}, 0.2);
    circle({0.4, 0.4}, 0.2);
    horizontal(-0.4, -0.4, 0.4);
    horizontal(-0.6, -0.4, 0.4);
    vertical(-0.4, -0.6, -0.4);
    vertical(0.4, -0.6, -0.4);
  }
  void stack() {
    for (int k = 1; k <= 17; ++k) horizontal(0.1 * (9 - k), -0.05 * k, 0.05 * k);
  }
};

}  // namespace

PlaneGeometry::PlaneGeometry(int width, int height)
    : cx(width / 2), cy(height / 2), s(std::max((std::min(cx, cy) - 40) / 10, 1)), u(10 * s) {}

Complex sourceNumber(const ConformalPoint& point, const PlaneGeometry& plane) {
  return {point.px / plane.u, -point.py / plane.u};
}

void moveConformalPoint(ConformalPoint& point, ConformalMotion motion, int width, int height) {
  const int halfWidth = width / 2, halfHeight = height / 2;
  int& d = point.step;
  if (motion != ConformalMotion::Radial) point.directionSet = false;
  switch (motion) {
    case ConformalMotion::Horizontal: {
      const double x = point.px + d;
      if (x >= halfWidth || x <= -halfWidth) d = -d;
      point.px = x;
      break;
    }
    case ConformalMotion::Vertical: {
      const double y = point.py + d;
      if (y >= halfHeight || y <= -halfHeight) d = -d;
      point.py = y;
      break;
    }
    case ConformalMotion::Circular: {
      const double r = std::hypot(point.px, point.py), theta = std::atan2(point.py, point.px) - 0.03;
      point.px = r * std::cos(theta);
      point.py = r * std::sin(theta);
      break;
    }
    case ConformalMotion::Radial:
      if (!point.directionSet) {
        point.direction = point.px == 0 && point.py == 0 ? 0 : std::atan2(point.py, point.px);
        point.directionSet = true;
      }
      // Along the direction itself, so that a run up the vertical axis moves as fast as any other.
      point.px += d * std::cos(point.direction);
      point.py += d * std::sin(point.direction);
      if (point.py >= halfHeight || point.py <= -halfHeight || point.px >= halfWidth || point.px <= -halfWidth) d = -d;
      break;
  }
}

std::vector<std::vector<Complex>> sampledFigure(ConformalFigure figure, double dx) {
  Sampler sampler{dx, {}};
  switch (figure) {
    case ConformalFigure::HalfCircle: sampler.circles(kPi / 2, 9); break;
    case ConformalFigure::Circle: sampler.circles(kPi, 18); break;
    case ConformalFigure::Square: sampler.square(); break;
    case ConformalFigure::House: sampler.house(); break;
    case ConformalFigure::Face: sampler.face(); break;
    case ConformalFigure::Stack: sampler.stack(); break;
  }
  return std::move(sampler.curves);
}

std::vector<std::vector<Complex>> sampledRays(double dx, Complex zP) {
  Sampler sampler{dx, {}};
  for (int k = -12; k <= 12; ++k) sampler.ray(-15 * k * kDegree, 0.6, zP);
  return std::move(sampler.curves);
}

std::vector<std::vector<ui::Vec2>> imagePolylines(const std::function<std::optional<Complex>(Complex)>& map,
                                                  const std::vector<std::vector<Complex>>& curves,
                                                  const PlaneGeometry& plane, double zoom) {
  std::vector<std::vector<ui::Vec2>> lines;
  ui::Vec2 previous(0, 0);
  for (const std::vector<Complex>& curve : curves) {
    bool down = false;
    for (const Complex z : curve) {
      const std::optional<Complex> w = map(z);
      if (!w) continue;
      const ui::Vec2 p(plane.cx + plane.u * w->real() / zoom, plane.cy - plane.u * w->imag() / zoom);
      if (std::abs(p.x - previous.x) > 100 / zoom || std::abs(p.y - previous.y) > 100 / zoom) down = false;
      previous = p;
      if (std::abs(p.x) >= 1000 || std::abs(p.y) >= 1000) {
        down = false;
        continue;
      }
      if (!down) lines.emplace_back();
      lines.back().emplace_back(std::nearbyint(p.x), std::nearbyint(p.y));
      down = true;
    }
  }
  return lines;
}

void drawSourceFigure(ui::Canvas& canvas, ConformalFigure figure, const PlaneGeometry& plane) {
  const double cx = plane.cx, cy = plane.cy, s = plane.s;
  const auto at = [&](double x, double y) { return ui::Vec2(cx + x, cy + y); };
  const auto circle = [&](double x, double y, double r) {
    canvas.ellipse(cx + x - r, cy + y - r, cx + x + r + 1, cy + y + r + 1);
  };
  const auto rays = [&](int n) {
    for (int k = -n; k <= n; ++k) {
      canvas.line(at(0, 0), {std::nearbyint(cx + 10 * s * std::cos(10 * k * kDegree)),
                             std::nearbyint(cy - 10 * s * std::sin(10 * k * kDegree))});
    }
  };
  switch (figure) {
    case ConformalFigure::Circle:
      for (int k = 1; k <= 10; ++k) circle(0, 0, k * s);
      rays(18);
      break;
    case ConformalFigure::HalfCircle:
      for (int k = 1; k <= 10; ++k) {
        const double r = k * s;
        canvas.arc({cx - r, cy - r, cx + r + 1, cy + r + 1}, at(0, 50), at(0, -50));
      }
      rays(9);
      break;
    case ConformalFigure::Square:
      for (int k = 0; k <= 20; ++k) {
        canvas.line(at(-10 * s + k * s, -10 * s), at(-10 * s + k * s, 10 * s));
        canvas.line(at(-10 * s, -10 * s + k * s), at(10 * s, -10 * s + k * s));
      }
      break;
    case ConformalFigure::House:
      canvas.polyline({at(5 * s, -5 * s), at(-5 * s, -5 * s), at(-5 * s, 5 * s), at(5 * s, 5 * s), at(5 * s, -5 * s),
                       at(0, -10 * s), at(-5 * s, -5 * s)});
      canvas.polyline({at(s, 5 * s), at(s, s), at(4 * s, s), at(4 * s, 5 * s)});
      canvas.rectangle(cx - 4 * s, cy - s, cx - s + 1, cy - 4 * s + 1);
      break;
    case ConformalFigure::Face:
      circle(0, 0, 10 * s);
      circle(0, 0, 2 * s);
      circle(-4 * s, -4 * s, 2 * s);
      circle(4 * s, -4 * s, 2 * s);
      canvas.rectangle(cx - 4 * s, cy + 4 * s, cx + 4 * s + 1, cy + 6 * s + 1);
      break;
    case ConformalFigure::Stack:
      for (int k = 1; k <= 17; ++k) {
        const double half = (k * plane.s) / 2;
        canvas.line(at(-half, -(9 - k) * s), at(half, -(9 - k) * s));
      }
      break;
  }
}

void drawComplexAxes(ui::Canvas& canvas, const PlaneGeometry& plane, double zoom) {
  const double cx = plane.cx, cy = plane.cy, e = plane.u / zoom;
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.brush = ui::Brush::clear();
  base::pfeilzeichnen(canvas, 10, cy, 2 * cx - 10, cy);
  base::pfeilzeichnen(canvas, cx, 2 * cy - 10, cx, 10);
  canvas.textOut(cx - 20, 20, "Im");
  canvas.textOut(2 * cx - 30, cy + 10, "Re");
  const double left = std::nearbyint(cx - e), right = std::nearbyint(cx + e), up = std::nearbyint(cy - e),
               down = std::nearbyint(cy + e);
  canvas.line(left, cy - 4, left, cy + 4);
  canvas.line(right, cy - 4, right, cy + 4);
  canvas.line(cx - 4, up, cx + 4, up);
  canvas.line(cx - 4, down, cx + 4, down);
  canvas.textOut(left - 10, cy + 5, "-1");
  canvas.textOut(right, cy + 5, "1");
  canvas.textOut(cx - 12, up - 8, "i");
  canvas.textOut(cx - 20, down - 8, "-i");
}

}  // namespace topics::collections
