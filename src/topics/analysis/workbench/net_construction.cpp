#include "topics/analysis/workbench/net_construction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::analysis {
namespace {

constexpr double kPi = std::numbers::pi;

ui::Vec2 turned(ui::Vec2 v, double angle) {
  const double r = std::hypot(v.x, v.y), a = std::atan2(v.y, v.x) + angle;
  return {r * std::cos(a), r * std::sin(a)};
}

/// Beyond this a point lies so far outside the picture that no tile can be dragged back.
constexpr double kFarthestCoordinate = 1e6;

/// The lines of a construction in order; a line that is not what it must be is refused with its number.
class ConstructionLines {
 public:
  ConstructionLines(const std::vector<std::string>& lines, std::size_t begin, std::size_t end)
      : lines_(lines), begin_(begin), at_(begin), end_(end) {}

  bool done() const { return at_ >= end_; }
  const std::string& next() {
    if (done()) throw platform::Error("Die Konstruktion ist fehlerhaft: Sie endet vor ihrem letzten Punkt.");
    return lines_[at_++];
  }
  /// A whole number from `low` to `high`, alone in its line.
  int whole(int low, int high, std::string_view what) {
    const std::optional<int> value = platform::parseInt(platform::trim(next()));
    if (value && *value >= low && *value <= high) return *value;
    if (low == high) refuse(fmt::format("ist als {} nicht {}", what, low));
    refuse(fmt::format("ist als {} keine ganze Zahl von {} bis {}", what, low, high));
  }
  double coordinate() {
    const base::FieldReading reading = base::readStoredNumber(
        next(), {.takes = ui::Takes::Number, .min = -kFarthestCoordinate, .max = kFarthestCoordinate}, "");
    if (!reading.taken()) refuse(fmt::format("ist keine Koordinate: {}", reading.refusal));
    return reading.value;
  }
  bool flag() {
    const std::string& line = next();
    if (line != "0" && line != "1") refuse("ist weder 0 noch 1");
    return line == "1";
  }
  [[noreturn]] void refuse(std::string_view why) const {
    throw platform::Error(fmt::format("Die Konstruktion ist fehlerhaft: Zeile {} {}.", at_ - begin_, why));
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t begin_, at_, end_;
};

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
  ConstructionLines in(lines, begin, end);
  NetConstruction net;
  const int tiles = in.whole(0, NetConstruction::kMaxTiles, "Zahl der Teile");
  int sum = 0;
  for (int i = 0; i < tiles; ++i) {
    net.counts.push_back(in.whole(1, NetConstruction::kMaxPoints, "Zahl der Ecken"));
    sum += net.counts.back();
    if (sum > NetConstruction::kMaxPoints)
      in.refuse(fmt::format("gibt mehr als {} Ecken", NetConstruction::kMaxPoints));
  }
  const int points = in.whole(sum, sum, "Summe der Ecken");
  for (int i = 0; i < points; ++i) {
    const double x = in.coordinate(), y = in.coordinate();
    net.points.push_back({x, y});
    net.fixed.push_back(in.flag());
  }
  // Then the pairs of points that snap together, "p\tq".
  while (!in.done()) {
    const std::string& line = in.next();
    if (line.empty()) continue;
    const platform::Lines pair = platform::split(line, '\t');
    const auto isPoint = [points](const std::string& text) {
      const std::optional<int> p = platform::parseInt(text);
      return p && *p >= 1 && *p <= points;
    };
    if (pair.size() != 2 || !isPoint(pair[0]) || !isPoint(pair[1])) {
      in.refuse(fmt::format("nennt nicht zwei der Punkte 1 bis {}", points));
    }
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
