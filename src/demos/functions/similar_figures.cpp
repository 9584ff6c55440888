// A polygon, its image with parallel sides in a given ratio, and their centre of similarity.

#include <span>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// The handle A'.
constexpr int kFirstImage = kPointX;
constexpr int kTableRows = 5;

ui::Brush brushOf(const Scene& s, Color color) {
  const bool flaechenFuellen = s.cb2an;

  return flaechenFuellen ? glaze(color, 0.35) : ui::Brush(color, ui::BrushStyle::BackwardDiagonal);
}

/// The image of the figure whose first corner goes to `firstImage`.
std::vector<Vec2> imageOf(std::span<const Vec2> figure, Vec2 firstImage, double ratio) {
  std::vector<Vec2> image;
  for (const Vec2 corner : figure) image.push_back(firstImage + (corner - figure[0]) * ratio);
  return image;
}

/// The figure and its image, for a figure that is drawn smaller where the image at the ratio of the slider would
/// leave the picture. The centre of similarity is left out: it runs off to infinity as the ratio nears 1.
std::vector<Vec2> figureAndImage(std::span<const Vec2> placed, double ratio) {
  const std::span<const Vec2> figure = placed.first(placed.size() - 1);
  std::vector<Vec2> places = imageOf(figure, placed.back(), ratio);
  places.insert(places.end(), figure.begin(), figure.end());
  return places;
}

void aehnlichefigurenzeichnen(TZeichenkontext& k) {
  const bool zentrumZ = k.cb1an;

  const double ratio = k.regler1 / 50.0;
  const Shrinking shrinking(k, [ratio](std::span<const Vec2> placed) { return figureAndImage(placed, ratio); },
                            kFigureMargin, {kFirstImage});
  axesAtScale(k, shrinking);
  const std::span<const Vec2> figure = k.points();
  const std::vector<Vec2> image = imageOf(figure, k.punktmenge[kFirstImage], ratio);

  k.pen(tint(kBlue, 0.6), kThin);
  for (int i = 0; zentrumZ && i < k.punktanzahl; ++i) k.geraderealversetzt(figure[i], image[i]);
  k.pen(kInk).fill(brushOf(k, kBlue)).polygon(image);
  k.fill(brushOf(k, kOrange)).polygon(figure);

  if (ratio != 1) {  // a translation has no centre
    const Vec2 center = lerp(figure[0], image[0], 1 / (1 - ratio));
    if (zentrumZ) k.point(center, "Z");
    k.tabellenpunkt(6, 1, "Z", shrinking.trueOf(center));
  }
  for (int i = k.punktanzahl; i >= 1; --i) k.point(image[i - 1], pointName(i) + '\'', i == 1 ? kRed : kYellow);
  k.punktezeichnen();
  for (int i = 1; i <= std::min(k.punktanzahl, kTableRows); ++i) {
    k.tabellenpunkt(0, i, pointName(i), shrinking.trueOf(figure[i - 1]));
    k.tabellenpunkt(3, i, pointName(i) + '\'', shrinking.trueOf(image[i - 1]));
  }
}

const Registration registration({
    .number = 251,
    .paint = aehnlichefigurenzeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(50)}},
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(-100 * f, 50 * f), s.origin(-120 * f, -80 * f), s.origin(-20 * f, -20 * f)});
          s.punktmenge[kFirstImage] = s.origin(80 * f, 80 * f);
        },
    .handles = {kFirstImage},
    .points = {3, 8},
});

}  // namespace
}  // namespace demos
