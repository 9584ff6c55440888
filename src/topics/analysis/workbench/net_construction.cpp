#include "topics/analysis/workbench/net_construction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"

namespace topics::analysis {
namespace {

constexpr double kPi = std::numbers::pi;

ui::Vec2 turned(ui::Vec2 v, double angle) {
  const double r = std::hypot(v.x, v.y), a = std::atan2(v.y, v.x) + angle;
  return {r * std::cos(a), r * std::sin(a)};
}

double decimal(const std::string& text) {
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    throw platform::Error("Die Koordinate " + base::quoted(text) + " ist keine Zahl.");
  }
}

}  // namespace

int NetConstruction::firstOf(int tile) const {
  int first = 1;
  for (int i = 0; i < tile - 1; ++i) first += counts[i];
  return first;
}

int NetConstruction::tileOf(int point) const {
  int sum = 0;
  for (int i = 0; i < tileCount(); ++i) {
    sum += counts[i];
    if (sum >= point) return i + 1;
  }
  return 0;
}

bool NetConstruction::dropped(int point) const {
  const std::string prefix = std::to_string(point) + "\t";
  return std::any_of(coincidences.begin(), coincidences.end(),
                     [&](const std::string& line) { return line.starts_with(prefix); });
}

std::vector<ui::Vec2> tileCorners(TileKind kind, int n, double startAngle, double f, double v, ui::Vec2 a) {
  const double x0 = a.x, y0 = a.y;
  const auto polar = [&](double length, double angle, double ySign) {
    return ui::Vec2{x0 - length * f * std::cos(angle), y0 + ySign * length * f * std::sin(angle)};
  };
  switch (kind) {
    case TileKind::Regular: {
      std::vector<ui::Vec2> corners;
      const double delta = 2 * kPi / n, R = f / (2 * std::sin(kPi / n));
      for (int k = 1; k <= n; ++k) {
        corners.push_back(
            {x0 + R * std::cos((k - 1) * delta + startAngle), y0 - R * std::sin((k - 1) * delta + startAngle)});
      }
      return corners;
    }
    case TileKind::Isosceles: return {a, {x0 - f, y0}, {x0 - f / 2, y0 - f * std::sqrt(v * v - 0.25)}};
    case TileKind::Rhombus: {
      const double alpha = v * kPi / 180;
      return {a, polar(1, alpha, -1), {x0 - f * std::cos(alpha) - f, y0 - f * std::sin(alpha)}, {x0 - f, y0}};
    }
    case TileKind::Rectangle: return {a, {x0 - f, y0}, {x0 - f, y0 - 1}, {x0, y0 - 1}};
    case TileKind::Kite24:
      return {a,
              polar(0.837186, 0.5649353774008665, -1),
              {x0 - 1.4142135623730951 * f, y0},
              polar(1.08239, 0.8588857587296422, 1)};
    case TileKind::Kite60:
      return {a,
              polar(0.80499198, 0.5387074148742921, -1),
              {x0 - 2.76393202250021 * f / 2, y0},
              polar(1.23916011, 0.9792779625851634, 1)};
    case TileKind::Trapezoid: return {a, {x0 - 2 * f, y0}, {x0 - 1.5 * f, y0 + 2 * f}, {x0 - 0.5 * f, y0 + 2 * f}};
    case TileKind::Pentagon24: {
      const double u = 2.003848720668597, p = 0.5934653559719874, w = 0.866104787778816, q = 0.8425091624448605,
                   e = 1.09155231418;
      const ui::Vec2 b = polar(p, u, -1);
      return {a, b, {b.x - q * f * std::cos(w), b.y - q * f * std::sin(w)}, {b.x - e * f, b.y}, {x0 - p * f, y0}};
    }
    case TileKind::Pentagon60: {
      const double u = 2.0618730343310174, p = 0.5828995347449825, w = 0.98215341506177, q = 1.0199882470228459;
      const ui::Vec2 b = polar(p, u, -1);
      return {a,
              b,
              {b.x - q * f * std::cos(w), b.y - q * f * std::sin(w)},
              {x0 - p * f + p * f * std::cos(u), b.y},
              {x0 - p * f, y0}};
    }
  }
  return {};
}

bool addTile(NetConstruction& net, const std::vector<ui::Vec2>& corners) {
  if (net.tileCount() + 1 > NetConstruction::kMaxTiles ||
      net.pointCount() + static_cast<int>(corners.size()) > NetConstruction::kMaxPoints) {
    return false;
  }
  for (const ui::Vec2& corner : corners) {
    net.points.push_back(corner);
    net.fixed.push_back(false);
  }
  net.counts.push_back(static_cast<int>(corners.size()));
  return true;
}

void deleteTile(NetConstruction& net, int tile) {
  const int first = net.firstOf(tile), count = net.counts[tile - 1], last = first + count - 1;
  net.points.erase(net.points.begin() + first - 1, net.points.begin() + last);
  net.fixed.erase(net.fixed.begin() + first - 1, net.fixed.begin() + last);
  net.counts.erase(net.counts.begin() + tile - 1);
  std::vector<std::string> kept;
  for (const std::string& line : net.coincidences) {
    const std::size_t tab = line.find('\t');
    const int k = base::textzuganz(line.substr(0, tab));
    if (k >= first && k <= last) continue;
    kept.push_back(k > last ? std::to_string(k - count) + line.substr(tab) : line);
  }
  net.coincidences = std::move(kept);
}

std::vector<std::string> constructionLines(const NetConstruction& net) {
  std::vector<std::string> lines{std::to_string(net.tileCount())};
  for (const int count : net.counts) lines.push_back(std::to_string(count));
  lines.push_back(std::to_string(net.pointCount()));
  for (int i = 0; i < net.pointCount(); ++i) {
    lines.push_back(base::zahlzutextp(net.points[i].x, 1, 10));
    lines.push_back(base::zahlzutextp(net.points[i].y, 1, 10));
    lines.push_back(net.fixed[i] ? "1" : "0");
  }
  lines.insert(lines.end(), net.coincidences.begin(), net.coincidences.end());
  return lines;
}

NetConstruction readConstruction(const std::vector<std::string>& lines, std::size_t begin, std::size_t end) {
  const platform::Error damaged("Die Konstruktion ist fehlerhaft: Die Anzahlen passen nicht zu den Zeilen.");
  std::size_t at = begin;
  const auto next = [&]() -> const std::string& {
    if (at >= end) throw damaged;
    return lines[at++];
  };
  NetConstruction net;
  const int tiles = base::textzuganz(next());
  if (tiles < 0 || tiles > NetConstruction::kMaxTiles) throw damaged;
  int sum = 0;
  for (int i = 0; i < tiles; ++i) {
    const int count = base::textzuganz(next());
    if (count < 1 || count > NetConstruction::kMaxPoints) throw damaged;
    net.counts.push_back(count);
    sum += count;
  }
  const int points = base::textzuganz(next());
  if (points != sum || points > NetConstruction::kMaxPoints) throw damaged;
  for (int i = 0; i < points; ++i) {
    const double x = decimal(next());
    const double y = decimal(next());
    if (!std::isfinite(x) || !std::isfinite(y)) throw damaged;
    net.points.push_back({x, y});
    net.fixed.push_back(next() == "1");
  }
  for (; at < end; ++at) {
    const std::string& line = lines[at];
    const std::size_t tab = line.find('\t');
    if (line.empty()) continue;
    const int p = base::textzuganz(line.substr(0, tab)),
              q = tab == line.npos ? 0 : base::textzuganz(line.substr(tab + 1));
    if (p < 1 || p > points || q < 1 || q > points) throw damaged;
    net.coincidences.push_back(line);
  }
  return net;
}

void TileDrag::follow(NetConstruction& net, ui::Vec2 mouse, double turn) const {
  if (fixedCount == 0) {
    const ui::Vec2 shift{mouse.x - saved[selected - first].x, mouse.y - saved[selected - first].y};
    for (int i = first; i <= last; ++i)
      net.points[i - 1] = {saved[i - first].x + shift.x, saved[i - first].y + shift.y};
    return;
  }
  const ui::Vec2 centre = saved[pivot - first];
  for (int i = first; i <= last; ++i) {
    const ui::Vec2 v = turned({saved[i - first].x - centre.x, saved[i - first].y - centre.y}, turn);
    net.points[i - 1] = {centre.x + v.x, centre.y + v.y};
  }
}

void TileDrag::snap(NetConstruction& net, int q) const {
  net.coincidences.push_back(std::to_string(selected) + "\t" + std::to_string(q));
  const ui::Vec2 target = net.points[q - 1];
  if (fixedCount == 0) {
    follow(net, target, 0);
  } else {
    const ui::Vec2 centre = saved[pivot - first];
    follow(net, {}, std::atan2(target.y - centre.y, target.x - centre.x) - startAngle);
  }
  net.fixed[selected - 1] = true;
}

}  // namespace topics::analysis
