#include "demos/functions/hyperbolic_lines.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace demos {
namespace {

/// Remembers the centres of the lines in a grid whose cells are as wide as the tolerance, so each holds one at most.
class KnownLines {
 public:
  explicit KnownLines(double tolerance) : tolerance_(tolerance) {}

  /// False if such a line is known already.
  bool insert(const HyperbolicLine& line) {
    const Vec2 center = centerOf(line) / tolerance_;
    const ui::Point cell = toPoint(center);
    for (const int dx : {0, -1, 1}) {
      for (const int dy : {0, -1, 1}) {
        const auto known = centers_.find(key(cell + ui::Point{dx, dy}));
        if (known == centers_.end()) continue;
        const Vec2 offset = known->second - center;
        if (std::abs(offset.x) < 1 && std::abs(offset.y) < 1) return false;
      }
    }
    return centers_.emplace(key(cell), center).second;
  }

 private:
  /// A diameter counts as a very large circle, on the same side for both of its normals.
  static Vec2 centerOf(const HyperbolicLine& line) {
    constexpr double kLeastBend = 1e-3;
    constexpr Vec2 kSide{1, kPi};
    const bool straight = std::abs(line.bend) < kLeastBend;
    return line.normal / (straight ? std::copysign(kLeastBend, dot(line.normal, kSide)) : line.bend);
  }

  static std::int64_t key(ui::Point cell) { return std::int64_t{cell.x} * 1'000'000'007 + cell.y; }

  double tolerance_;
  std::unordered_map<std::int64_t, Vec2> centers_;
};

}  // namespace

HyperbolicLine HyperbolicLine::through(Vec2 a, Vec2 b) {
  const Vec2 normal = perpendicular(a * (1 + lengthSquared(b)) - b * (1 + lengthSquared(a)));
  const double bend = 2 * cross(a, b);
  const double size = std::sqrt(lengthSquared(normal) - square(bend));
  return {normal / size, bend / size};
}

HyperbolicLine kreisinvertieren(const HyperbolicLine& mirror, const HyperbolicLine& line) {
  const double twice = 2 * (dot(mirror.normal, line.normal) - mirror.bend * line.bend);
  return {line.normal - mirror.normal * twice, line.bend - mirror.bend * twice};
}

std::vector<HyperbolicLine> inversionPattern(std::span<const Vec2> polygon, int generations, double tolerance) {
  std::vector<HyperbolicLine> lines;
  KnownLines known(tolerance);
  const auto add = [&](const HyperbolicLine& line) {
    if (lines.size() < kMostHyperbolicLines && isFinite(line.normal) && known.insert(line)) lines.push_back(line);
  };
  for (std::size_t i = 0; i < polygon.size(); ++i)
    add(HyperbolicLine::through(polygon[i], polygon[(i + 1) % polygon.size()]));

  std::size_t paired = 0;  // the lines before this one have been mirrored in one another
  for (int generation = 0; generation < generations; ++generation) {
    const std::size_t count = lines.size();
    for (std::size_t a = 0; a < count && lines.size() < kMostHyperbolicLines; ++a) {
      for (std::size_t b = a < paired ? paired : 0; b < count; ++b) add(kreisinvertieren(lines[a], lines[b]));
    }
    paired = count;
  }
  return lines;
}

}  // namespace demos
