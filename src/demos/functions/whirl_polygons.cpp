// Each polygon has its corners on the sides of the one before, which they divide in a fixed ratio.

#include "demos/engine/demo.h"

namespace demos {
namespace {

void placeCorners(Scene& s) {
  const Circle circle{s.origin(), std::min(s.malbreite, s.malhoehe) / 2.0 - 30};
  std::vector<Vec2> corners;
  for (int i = 0; i < s.regler2; ++i) corners.push_back(circle.at(kPi / 2 - kFullTurn * i / s.regler2));
  s.setPoints(corners);
}

Color colorOf(const Scene& s, int polygon) {
  const bool rotePolygone = s.cb2an;
  const bool buntePolygone = s.cb3an;

  if (polygon == 0) return kBlue;
  if (buntePolygone) return seriesColor(polygon);
  return rotePolygone ? kRed : kInk;
}

void wirbelkurvenzeichnen(TZeichenkontext& k) {
  const bool eckpunkte = k.cb1an;

  std::vector<Vec2> corners(k.points().begin(), k.points().end());
  for (int polygon = 0; polygon < k.regler1; ++polygon) {
    k.pen(colorOf(k, polygon), polygon == 0 ? kNormal : kThin).polygon(corners);
    const std::vector<Vec2> old = corners;
    for (std::size_t i = 0; i < old.size(); ++i)
      corners[i] = lerp(old[i], old[(i + 1) % old.size()], k.regler3 / 100.0);
  }
  if (eckpunkte) k.punktezeichnen();
}

const Registration registration({
    .number = 27,
    .paint = wirbelkurvenzeichnen,
    .grid = Grid::Corner,
    .labels = {{3, dividedBy(100)}},
    .start = placeCorners,
    .step = regler1pendeln,
    .onSlider =
        [](Scene& s, int slider, int) {
          if (slider == 2) placeCorners(s);
        },
});

}  // namespace
}  // namespace demos
