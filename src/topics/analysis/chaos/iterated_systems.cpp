#include "topics/analysis/chaos/iterated_systems.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/drawing.h"
#include "platform/ui/bitmap.h"
#include "topics/analysis/chaos/term_pictures.h"

namespace topics::analysis {
namespace {

constexpr double kEuler = 0.01;
/// The oblique view of positions 3 and 7 moves a point by this much of its Y along both axes.
constexpr double kOblique = 0.1767766952966;

double sgn(double v) { return v >= 0 ? 1 : -1; }

/// The function of the Gumowski–Mira map.
double gumowskiMira(double v, double a) { return a * v - 2 * (1 - a) * v * v / (1 + v * v); }

double square(double v) { return v * v; }
double cube(double v) { return v * v * v; }

}  // namespace

namespace {

/// The places of the flows drawn in (X, Z).
constexpr std::array kFlows{0, 1, 2, 4, 5, 6, 8, 9, 10, 19, 30, 36, 40, 41, 42};
/// The places of the maps that start at (a, b).
constexpr std::array kStartsAtParameters{14, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28};

bool isOneOf(int position, const auto& places) {
  return std::find(places.begin(), places.end(), position) != places.end();
}

}  // namespace

SystemKind systemKind(int position) {
  if (isOneOf(position, kFlows)) return SystemKind::Flow;
  if (position == 3 || position == 7) return SystemKind::ObliqueFlow;
  if (position == 15) return SystemKind::Orbits;
  return position >= 11 && position <= 43 ? SystemKind::Map : SystemKind::None;
}

void flowStep(int position, SystemState& s) {
  const double X = s.x, Y = s.y, Z = s.z, a = s.a, b = s.b, c = s.c;
  double dx = 0, dy = 0, dz = 0;
  switch (position) {
    case 0:
    case 3: dx = -Y - Z, dy = X + a * Y, dz = b * X + (X - c) * Z; break;
    case 1: dx = a * X + Y, dy = -X - Z, dz = b * Y + (Y - c) * Z; break;
    case 2: dx = -Y - Z, dy = b * X + (X - c) * Y, dz = X + a * Z; break;
    case 4:
    case 7: dx = a * (Y - X), dy = (b - Z) * X - Y, dz = X * Y - c * Z; break;
    case 5: dx = (b - Z) * Y - X, dy = a * (X - Y), dz = X * Y - c * Z; break;
    case 6: dx = a * (Z - X), dy = X * Z - c * Y, dz = (b - Y) * X - Z; break;
    case 8: {
      const double r = std::sqrt(X * X + Y * Y);
      dx = -(a + 1) * X + (a - b) * Y + (1 - a) * r + Y * Z;
      dy = (b - a) * X - (a + 1) * Y + (b + a) * r - (X + r) * Z;
      dz = Y / 2 - c * Z;
      break;
    }
    case 9: {
      const double r = std::sqrt(X * X + Y * Y);
      dx = (b - a) * Y - (a + 1) * X + (b + a) * r - (Y + r) * Z;
      dy = -(a + 1) * Y + (a - b) * X + (1 - a) * r + X * Z;
      dz = X / 2 - c * Z;
      break;
    }
    case 10: {
      const double r = std::sqrt(X * X + Z * Z);
      dx = -(a + 1) * X + (a - b) * Z + (1 - a) * r + Z * Y;
      dy = Z / 2 - c * Y;
      dz = (b - a) * X - (a + 1) * Z + (b + a) * r - X * Y - r * Y;
      break;
    }
    case 19: dx = c * std::cos(Y) + X * X * Z + a - b * X - X, dy = 1, dz = b * X - X * X * Z; break;
    case 30: dx = a * (std::abs(X + 1) - std::abs(X - 1) + Y - X), dy = b * (X - Y + Z), dz = -c * Y; break;
    case 36: dx = Y, dy = Z, dz = -Z - (b - a + a * X * X) * Y - b * X; break;
    case 40: dx = Z, dy = 1, dz = b * std::cos(c * Y) + a * (X * X + 1) * Z - cube(X); break;
    case 41: dx = Z, dy = 1, dz = b * std::cos(Y) - a * Z - cube(X); break;
    case 42: dx = b * std::cos(c * Y) - a * (Z * Z - 1) * X - Z, dy = 1, dz = X; break;
    default: break;
  }
  s.x += kEuler * dx;
  s.y += kEuler * dy;
  s.z += kEuler * dz;
}

void mapStep(int position, SystemState& s) {
  const double X = s.x, Y = s.y, a = s.a, b = s.b, c = s.c;
  const std::array<double, 25>& k = s.code;
  double x = 0, y = Y;
  switch (position) {
    case 11: x = 1 + Y - a * X * X, y = b * X; break;
    case 12:
    case 21: x = X == 0 ? Y : Y - sgn(X) * std::sqrt(std::abs(b * X - c)), y = a - X; break;
    case 13: x = Y * (1 + std::sin(a * X)) - b * std::sqrt(std::abs(X)), y = c - X; break;
    case 14: x = Y - std::sin(X), y = a - X; break;
    case 15:
      x = X * std::cos(c) + (X * X - Y) * std::sin(c);
      y = X * std::sin(c) - (X * X - Y) * std::cos(c);
      break;
    case 16: x = 1 - Y + std::abs(X), y = X; break;
    case 17: x = a * X + (1 - a) * (1 - b * Y * Y), y = X; break;
    case 18: x = X + a * (X - X * X + Y), y = Y + a * (Y - Y * Y + X); break;
    case 20: x = gumowskiMira(X, a) + b * Y, y = gumowskiMira(x, a) - X; break;
    case 22: x = std::sin(a * Y) - std::cos(b * X), y = std::sin(c * X) - std::cos(-0.33 * Y); break;
    case 23: x = Y - std::sin(X) - std::cos(X), y = a - X; break;
    case 24: x = Y - sgn(X) * std::sqrt(std::abs(b * X - c)), y = a - X; break;
    case 25: x = Y - sgn(X) * std::sqrt(std::abs(b * c - X)), y = a - X; break;
    case 26: x = Y - sgn(X) * std::cos(b * X - c), y = a - X; break;
    case 27: x = Y - b * std::sin(c * X), y = a - X; break;
    case 28: {
      const double u = b * X - c, v = c * X - b;
      x = u * v != 0 ? Y - sgn(X) * std::cos(square(std::log(std::abs(u)))) * std::atan(square(std::log(std::abs(v))))
                     : X;
      y = a - X;
      break;
    }
    case 29: x = 1 + Y - a * std::abs(X), y = b * X; break;
    case 31: x = a * X + (1 - a) * (1 - b * std::abs(Y)), y = X; break;
    case 32: x = std::sin(a * Y) - std::cos(b * X), y = std::sin(c * X) - std::cos(-0.33 * X); break;
    case 33:
      x = std::sin(b * Y) + square(std::sin(b * X)) + cube(std::sin(b * X));
      y = std::sin(a * X) + square(std::sin(a * Y)) + cube(std::sin(b * Y));
      break;
    case 34:
      x = std::sin(b * Y) + square(std::sin(b * X)) + cube(std::sin(b * X));
      y = std::sin(a * X) + square(std::sin(a * Y)) + std::sin(b * Y) * square(std::sin(a * Y));
      break;
    case 35:
      x = std::sin(b * Y) + square(std::sin(b * X)) + cube(std::sin(b * X));
      y = std::sin(a * X) + square(std::sin(b * Y)) + cube(std::sin(b * Y));
      break;
    case 37:
      x = k[0] + k[1] * X + k[2] * X * X + k[3] * X * Y + k[4] * Y + k[5] * Y * Y;
      y = k[6] + k[7] * X + k[8] * X * X + k[9] * X * Y + k[10] * Y + k[11] * Y * Y;
      break;
    case 38:
      x = k[0] + k[1] * X + k[2] * X * X + k[3] * cube(X) + k[4] * X * X * Y + k[5] * X * Y + k[6] * X * Y * Y +
          k[7] * Y + k[8] * Y * Y + k[9] * cube(Y);
      y = k[10] + k[11] * X + k[12] * X * X + k[13] * cube(X) + k[14] * X * X * Y + k[15] * X * Y + k[16] * X * Y * Y +
          k[17] * Y + k[18] * Y * Y + k[19] * cube(Y);
      break;
    case 39: {
      const double t = c - 9 / (1 + X * X + Y * Y);
      x = a + b * (X * std::cos(t) - Y * std::sin(t));
      y = b * (X * std::sin(t) + Y * std::cos(t));
      break;
    }
    case 43: x = std::sin(a * Y) - std::cos(b * X), y = std::sin(c * Y) - std::cos(X); break;
    default: break;
  }
  s.x = x;
  s.y = y;
}

std::array<double, 25> codeCoefficients(std::string_view code) {
  std::array<double, 25> k{};
  for (std::size_t i = 0; i < code.size() && i < k.size(); ++i) {
    k[i] = (static_cast<unsigned char>(code[i]) - 32) * 0.1 - 4.5;
  }
  return k;
}

void startOrbit(int position, SystemState& s) {
  s.x = s.y = s.z = 1;
  if (position == 13 || position == 40 || position == 41) {
    s.x = 1, s.y = 0, s.z = 0;
  } else if (isOneOf(position, kStartsAtParameters)) {
    s.x = s.a, s.y = s.b;
  } else if (position == 15 || position == 37 || position == 38) {
    s.x = 0, s.y = 0;
  }
}

namespace {

/// The grid, its labels and the axes, as far as they lie in the view.
void drawGridAndAxes(ui::Canvas& canvas, const View& view, const PlotMapping& map, ui::Size size, bool black) {
  const ui::Color ink = black ? ui::kWhite : ui::kBlack;
  canvas.font.color = ink;
  if (view.xmax - view.xmin <= 400) drawTickLines(canvas, map, size, tickStep(map.ppx), tickStep(map.ppy), true);
  canvas.pen = {ink, 1};
  canvas.brush = ui::Brush::clear();
  if (view.xmax * view.xmin <= 0) {
    base::pfeilzeichnen(canvas, map.x0, size.height - 10, map.x0, 10);
    canvas.textOut(map.x0 - 16, 12, "y");
  }
  if (view.ymax * view.ymin < 0) {
    base::pfeilzeichnen(canvas, 10, map.y0, size.width - 10, map.y0);
    canvas.textOut(size.width - 20, map.y0 + 6, "x");
  }
}

/// The pixel of a point of the plane, or nothing where the orbit has run beyond what a pixel can be.
std::optional<ui::Point> pixelOf(double column, double row) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  if (!(std::abs(column) < kLimit && std::abs(row) < kLimit)) return std::nullopt;
  return ui::Point{static_cast<int>(column), static_cast<int>(row)};
}

/// Where the state is drawn: (X, Y) for a map, (X, Z) for a flow, or obliquely.
std::optional<ui::Point> pixelOf(const SystemState& s, SystemKind kind, const PlotMapping& map) {
  switch (kind) {
    case SystemKind::ObliqueFlow:
      return pixelOf((s.x + kOblique * s.y) * map.ppx + map.x0, -(s.z + kOblique * s.y) * map.ppy + map.y0);
    case SystemKind::Flow: return pixelOf(map.column(s.x), map.row(s.z));
    default: return pixelOf(map.column(s.x), map.row(s.y));
  }
}

/// Draws an orbit step by step: the points of a map, the path of a flow.
class OrbitPainter {
 public:
  OrbitPainter(ui::Canvas& canvas, SystemKind kind, const PlotMapping& map)
      : canvas_(canvas), kind_(kind), map_(map), previous_(pixelOf(map.column(1), map.row(1))) {}

  void setColor(ui::Color color) { canvas_.pen = {color, 1}; }
  /// False when the orbit has left what pixels can show.
  bool draw(const SystemState& s) {
    const std::optional<ui::Point> pixel = pixelOf(s, kind_, map_);
    if (!pixel) return false;
    if (kind_ == SystemKind::Map || kind_ == SystemKind::Orbits) {
      canvas_.setPixel(pixel->x, pixel->y, canvas_.pen.color);
    } else {
      if (previous_) canvas_.line(previous_->x, previous_->y, pixel->x, pixel->y);
      previous_ = pixel;
    }
    return true;
  }

 private:
  ui::Canvas& canvas_;
  SystemKind kind_;
  const PlotMapping& map_;
  std::optional<ui::Point> previous_;
};

void advance(int position, SystemKind kind, SystemState& s) {
  if (kind == SystemKind::Flow || kind == SystemKind::ObliqueFlow) {
    flowStep(position, s);
  } else if (kind != SystemKind::None) {
    mapStep(position, s);
  }
}

/// The steps of one orbit of Hénon's area-preserving map: trunc(a), or 0 (only one orbit).
long long orbitLength(double a) {
  return std::isfinite(a) && std::abs(a) < 1e18 ? std::llabs(std::llround(std::trunc(a))) : 0;
}

}  // namespace

bool drawIteratedSystem(ui::Bitmap& picture, const View& view, const IteratedSystem& system, const Palette& palette,
                        const PictureProgress& progress) {
  const ui::Size size = picture.size();
  const PlotMapping map(view, size);
  ui::Canvas& canvas = picture.canvas();
  canvas.clear(system.black ? ui::kBlack : ui::kWhite);
  if (system.grid) drawGridAndAxes(canvas, view, map, size, system.black);

  const int p = system.position;
  const SystemKind kind = systemKind(p);
  SystemState s{.a = system.a, .b = system.b, .c = system.c};
  if (p == 37 || p == 38) s.code = codeCoefficients(system.code);
  startOrbit(p, s);
  const int limit = system.steps < 10 ? 10000 : system.steps;
  const long long orbit = kind == SystemKind::Orbits ? orbitLength(system.a) : 0;
  double u = 0, v = 0;
  OrbitPainter painter(canvas, kind, map);
  for (long long counter = 0; counter <= limit; ++counter) {
    advance(p, kind, s);
    if (counter % 10000 == 0) painter.setColor(palette[counter % 256]);
    // An orbit beyond the pixels ends the picture; the paint box keeps what it showed last.
    if (kind != SystemKind::None && !painter.draw(s)) return false;
    if (orbit > 0 && counter % orbit == 0) {
      u += system.b, v += system.b;
      s.x = u, s.y = v;
    }
    if ((counter + 1) % 10000 == 0) {
      if ((p == 15 || p == 41) && !progress.show()) return false;
      if (!progress.step()) return false;
    }
  }
  progress.show();
  return true;
}

std::optional<double> lyapunovExponent(int position, SystemState s, int steps) {
  // A second orbit a tiny distance away, pulled back to that distance after every step.
  constexpr double d0 = 1e-8;
  constexpr int kSettle = 1000;
  if (steps <= kSettle) return std::nullopt;
  SystemState t = s;
  t.x += d0;
  double sum = 0, minX = 1e300, maxX = -1e300;
  for (int i = 0; i < steps; ++i) {
    mapStep(position, s);
    mapStep(position, t);
    if (!(std::abs(s.x) < 1e6 && std::abs(s.y) < 1e6)) return std::nullopt;
    const double dx = t.x - s.x, dy = t.y - s.y, d = std::hypot(dx, dy);
    if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
    if (i >= kSettle) {
      sum += std::log(d / d0);
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
    }
    t.x = s.x + dx * d0 / d;
    t.y = s.y + dy * d0 / d;
  }
  if (maxX - minX < 1e-3) return std::nullopt;
  return sum / (steps - kSettle);
}

std::optional<double> codeLyapunovExponent(int position, std::string_view code, int steps) {
  SystemState s;
  s.code = codeCoefficients(code);
  startOrbit(position, s);
  return lyapunovExponent(position, s, steps);
}

}  // namespace topics::analysis
