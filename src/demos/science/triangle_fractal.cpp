// Two fractals that grow by putting a new triangle on every edge of their outline: upwards, or outwards as a flower.

#include "base/standard_colors.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kMostLevels = 10;

void chooseLevelColor(TZeichenkontext& k, int level) {
  const Color color = base::standardfarben[std::abs(level + k.regler2) % base::standardfarben.size()];
  if (k.regler2 == 0) {
    k.pen(kInk, kThin).fill(tint(kOlive, 0.35));
  } else {
    k.noPen().fill(ui::mix(color, kSilver, 0.3));
  }
}

/// Draws a triangle on each edge and returns the new outline. `apexOf` gets the number of the edge.
std::vector<Vec2> growLevel(TZeichenkontext& k, const std::vector<Vec2>& outline, int level,
                            const std::function<Vec2(std::size_t)>& apexOf) {
  chooseLevelColor(k, level);
  std::vector<Vec2> grown{outline.front()};
  for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge) {
    const Vec2 apex = apexOf(edge);
    k.polygon({outline[edge], apex, outline[edge + 1]});
    grown.insert(grown.end(), {apex, outline[edge + 1]});
  }
  return grown;
}

/// Each level's apexes lie halfway between those before and the top.
void drawTriangles(TZeichenkontext& k, int levels) {
  const double half = std::min(k.malbreite, k.malhoehe) / 2 - 30;
  const Vec2 center = k.bounds().center();
  std::vector<Vec2> outline{center + Vec2{-half, half}, center + Vec2{half, half}};
  double row = center.y;
  for (int level = 1; level <= levels; ++level) {
    outline = growLevel(k, outline, level, [&](std::size_t edge) {
      return Vec2{midpoint(outline[edge], outline[edge + 1]).x, row};
    });
    row = (row + center.y - half) / 2;
  }
}

/// Each level's apexes lie halfway between those before and the rim.
void drawFlower(TZeichenkontext& k, int levels) {
  constexpr std::array kPetal{0.0, 1.0, 0.5, 1.0};  // from the centre out, with a notch
  const double rim = std::min(k.malbreite, k.malhoehe) / 2 - 20;
  const int petals = std::max(k.regler3, 1);
  Circle reach{k.bounds().center(), 0.75 * rim};

  std::vector<Vec2> outline;
  for (int i = 0; i <= 4 * petals; ++i) {
    outline.push_back(lerp(reach.center, reach.at(kFullTurn * i / (4 * petals)), kPetal[i % 4]));
  }
  chooseLevelColor(k, 1);
  k.polygon(outline);
  for (int level = 2; level <= levels; ++level) {
    reach.radius = (reach.radius + rim) / 2;
    const double edgeAngle = kFullTurn / (outline.size() - 1);
    outline = growLevel(k, outline, level, [&](std::size_t edge) { return reach.at((edge + 0.5) * edgeAngle); });
  }
}

void dreiecksfraktalzeichnen(TZeichenkontext& k) {
  const bool blumenfraktal = k.cb1an;

  (blumenfraktal ? drawFlower : drawTriangles)(k, std::clamp(k.regler1, 1, kMostLevels));
}

const Registration registration({
    .number = 219,
    .paint = dreiecksfraktalzeichnen,
    .centred = false,
    .grid = Grid::Corner,
});

}  // namespace
}  // namespace demos
