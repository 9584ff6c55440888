// The lines through the ends of parallel radii of two circles meet in their two centres of similitude.

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// The centre of the dilation that maps the first circle onto the second. A negative radius of the second one gives
/// the inner centre.
std::optional<Vec2> centreOfSimilitude(const Circle& first, const Circle& second) {
  constexpr double kLeastDifference = 1e-6;
  const double difference = first.radius - second.radius;
  if (std::abs(difference) < kLeastDifference) return std::nullopt;
  return lerp(first.center, second.center, first.radius / difference);
}

/// The radius of the second circle that has the same or the opposite direction.
struct Partner {
  bool shown;
  const char* endName;
  const char* centreName;
  Color color;
  Vec2 end;
  std::optional<Vec2> centre;
};

void drawRods(TZeichenkontext& k, Vec2 p, std::span<const Partner> partners) {
  constexpr Color kRod = glaze(kYellow, 0.35);
  k.pen(kOlive, kThin).stabzeichnen(kRod, k.punktmenge[1], p);
  for (const Partner& partner : partners) {
    if (!partner.shown) continue;
    k.stabzeichnen(kRod, k.punktmenge[3], partner.end);
    k.stabzeichnen(kRod, p, partner.end);
  }
}

void aehnlichkeitszentrenzeichnen(TZeichenkontext& k) {
  const bool aeusseresZentrumI = k.cb1an;
  const bool inneresZentrumJ = k.cb2an;
  const bool staebeZeichnen = k.cb3an;

  const auto [a, b, c, d] = k.firstPoints<4>();
  const Circle first{a, distance(a, b)};
  const Circle second{c, distance(c, d)};
  const Circle reversed{c, -second.radius};
  const double angle = -toRadians(k.regler1);
  const Vec2 p = first.at(angle);
  const Partner partners[] = {
      {aeusseresZentrumI, "Q", "I", kBlue, second.at(angle), centreOfSimilitude(first, second)},
      {inneresZentrumJ, "R", "J", kPurple, reversed.at(angle), centreOfSimilitude(first, reversed)}};

  k.pen(kRed, kThick).fill(glaze(kRed, 0.08)).kreisrealversetzt(first);
  k.pen(kGreen, kThick).fill(glaze(kGreen, 0.08)).kreisrealversetzt(second);
  if (staebeZeichnen) drawRods(k, p, partners);
  k.pen(kGray, kThin).geraderealversetzt(a, c);
  k.pen(kInk).linieintversetzt(a, p);
  for (const Partner& partner : partners) {
    if (!partner.shown) continue;
    k.pen(kInk).linieintversetzt(c, partner.end);
    k.pen(partner.color).geraderealversetzt(p, partner.end);
  }

  k.point(p, "P");
  k.tabellenpunkt(3, 1, "P", p);
  int row = 1;
  for (const Partner& partner : partners) {
    if (partner.shown) k.point(partner.end, partner.endName);
    if (partner.shown && partner.centre) k.point(*partner.centre, partner.centreName);
    if (partner.centre) k.tabellenpunkt(6, row, partner.centreName, *partner.centre);
    k.tabellenpunkt(3, ++row, partner.endName, partner.end);
  }
  k.punktezeichnen();
  k.pointTable();
}

/// The two circles to start with, drawn smaller where they or their centres of similitude would reach past an edge
/// of the picture, as they do where it is narrow.
void placeCircles(Scene& s) {
  s.setPoints({s.design(90, 200), s.design(20, 130), s.design(290, 200), s.design(318, 228)});
  const auto [a, b, c, d] = s.firstPoints<4>();
  const Circle first{a, distance(a, b)};
  const Circle second{c, distance(c, d)};
  std::vector<Vec2> reach;
  addCircle(reach, first);
  addCircle(reach, second);
  for (const Circle& image : {second, Circle{c, -second.radius}}) {
    if (const auto centre = centreOfSimilitude(first, image)) reach.push_back(*centre);
  }
  fitStartFigure(s, reach);
}

const Registration registration({
    .number = 229,
    .paint = aehnlichkeitszentrenzeichnen,
    .labels = {{1, inDegrees()}},
    .start = placeCircles,
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
