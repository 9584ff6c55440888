#include "topics/recreation/recreations/planimeter.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;

double degrees(double d) { return d * kPi / 180; }

}  // namespace

ui::Vec2 Planimeter::joint() const { return {pole.x + length * std::cos(alpha), pole.y - length * std::sin(alpha)}; }

ui::Vec2 Planimeter::tracer() const {
  const ui::Vec2 a = joint();
  return {a.x + length * std::cos(gamma), a.y - length * std::sin(gamma)};
}

bool Planimeter::reaches(ui::Vec2 q) const { return std::hypot(q.x - pole.x, pole.y - q.y) <= 2 * length; }

void Planimeter::moveTracerTo(ui::Vec2 q) {
  const double u = q.x - pole.x, v = pole.y - q.y;
  const double phi = std::atan2(v, u), c = std::hypot(u, v) / (2 * length);
  const double beta = std::abs(c) <= 1 ? std::acos(c) : (c > 1 ? 0 : kPi);
  const double before = alpha;
  alpha = phi + beta;
  gamma = phi - beta;
  double delta = before - alpha;
  if (delta < -kPi) delta += 2 * kPi;
  if (delta > kPi) delta -= 2 * kPi;
  wheel += static_cast<long double>(std::cos(2 * beta) * (length * length / 4) * delta);
}

void Planimeter::reset() {
  alpha0 = alpha;
  wheel = 0;
}

double Planimeter::areaUnits() const { return static_cast<double>(std::abs(wheel * 4 / 100)); }

std::vector<ui::Vec2> coastOutline(const platform::Lines& coasts, int section) {
  std::vector<ui::Vec2> points;
  const std::string head = "[" + std::to_string(section);
  bool inside = false;
  for (const std::string& line : coasts) {
    if (!inside) {
      inside = line == head;
      continue;
    }
    if (line.starts_with("[")) break;
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    const std::optional<double> x = base::feldzahlgeprueft(line.substr(0, comma));
    const std::optional<double> y = base::feldzahlgeprueft(line.substr(comma + 1, 10));
    if (x && y && std::isfinite(*x) && std::isfinite(*y)) points.emplace_back(*x, *y);
  }
  return points;
}

std::vector<ui::Vec2> demonstrationPath(int figure, int width, int height, const platform::Lines& coasts) {
  const double cx = width / 2, c3 = height / 3, c4 = height / 4;
  std::vector<ui::Vec2> path;
  switch (figure) {
    case 1:
      path.emplace_back(cx, c3);
      for (int t = 1; t <= 200; ++t) path.emplace_back(cx, c3 + t);
      for (int t = 1; t <= 200; ++t) path.emplace_back(cx + t, c3 + 200);
      for (int y = 200; y >= 0; --y) path.emplace_back(cx + 200, c3 + y);
      for (int x = 200; x >= 0; --x) path.emplace_back(cx + x, c3);
      break;
    case 2:
      path.emplace_back(cx, c3 + 100);
      for (int i = 359; i >= -360; --i) {
        path.emplace_back(cx + 100 + 100 * std::cos(degrees(i / 2.0)), c3 + 100 - 100 * std::sin(degrees(i / 2.0)));
      }
      break;
    case 3:
      path.emplace_back(cx, c3 + 100);
      for (int i = 359; i >= 1; --i) {
        path.emplace_back(cx + 100 + 100 * std::cos(degrees(i / 2.0)), c3 + 100 + 100 * std::sin(degrees(i / 2.0)));
      }
      for (int t = 1; t <= 200; ++t) path.emplace_back(cx + 200 - t, c3 + 100);
      break;
    case 4:
      for (int i = 0; i <= 360; ++i) {
        const double theta = degrees(i) + kPi;
        path.emplace_back(cx + 201 - 100 * std::cos(theta) * (1 + std::cos(theta)),
                          c4 + 131 - 100 * std::sin(theta) * (1 + std::cos(theta)));
      }
      break;
    case 5:
      for (int i = 0; i <= 1440; i += 2) {
        const double t = degrees(i / 4.0);
        path.emplace_back(cx + 145 + 145 * std::pow(std::cos(t), 3), c4 + 145 - 145 * std::pow(std::sin(t), 3));
      }
      break;
    case 6:
    case 7: {
      const std::vector<ui::Vec2> outline = coastOutline(coasts, figure - 5);
      const std::size_t n = outline.size();
      if (n == 0) break;
      const auto at = [&](ui::Vec2 p) { return ui::Vec2(cx + p.x, c4 + p.y); };
      path.push_back(at(outline[0]));
      for (std::size_t k = 1; k + 1 < n; ++k) {
        path.push_back(at(outline[k]));
        path.push_back(at((outline[k] + outline[k + 1]) * 0.5));
      }
      if (n > 1) path.push_back(at(outline[n - 1]));
      break;
    }
    default: break;
  }
  return path;
}

}  // namespace topics::recreation
