// A crank pushes a slider along a straight guide; the points of the connecting rod draw Bérard's curves.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// The connecting rod.
struct Rod {
  Vec2 pin;
  Vec2 slider;

  /// The point that lies `share` of the way from the slider to the pin and `aside` pixels beside the rod.
  Vec2 at(double share, double aside = 0) const {
    return lerp(slider, pin, share) + perpendicular(normalized(pin - slider)) * aside;
  }
};

/// The linkage in pixels of the figure as drawn, which is `scale` times its true size.
struct Linkage {
  Circle crank;
  Line guide;
  double rod;
  double penShare;
  double barHalf;

  /// The crank turns clockwise. Of the two places of the slider, that towards C is taken.
  std::optional<Rod> rodAt(double angle) const {
    const Vec2 pin = crank.at(-angle);
    const Vec2 nearest = foot(pin, guide);
    const double alongSquared = square(rod) - lengthSquared(pin - nearest);
    if (alongSquared <= 0 || guide.a == guide.b) return std::nullopt;
    return Rod{pin, nearest - guide.direction() * std::sqrt(alongSquared)};
  }
};

/// The linkage of the points A, B, C and D.
Linkage linkageOf(const Scene& s, std::span<const Vec2> points, double scale) {
  const Vec2 a = points[0];
  return {{a, distance(a, points[1])},
          {points[2], points[3]},
          scale * s.regler2,
          1.0 * s.regler3 / std::max(s.regler2, 1),
          scale * s.regler4};
}

/// Where the cross-bars sit, evenly spaced from the pin to the slider.
std::vector<double> crossBarShares(const Scene& s) {
  const bool querstaebe = s.cb1an;

  std::vector<double> shares;
  for (int i = 0; querstaebe && i < s.regler6; ++i) shares.push_back(1 - 1.0 * i / std::max(s.regler6 - 1, 1));
  return shares;
}

/// The points A to D, the crank's circle, and the joints, the pen and the ends of the cross-bars over a whole turn.
std::vector<Vec2> sweptPlaces(const Scene& s, std::span<const Vec2> points, const Linkage& linkage) {
  constexpr int kSamplesPerTurn = 72;
  std::vector<Vec2> places(points.begin(), points.end());
  const Vec2 corner{linkage.crank.radius, linkage.crank.radius};
  places.insert(places.end(), {linkage.crank.center - corner, linkage.crank.center + corner});
  for (int i = 0; i < kSamplesPerTurn; ++i) {
    const std::optional<Rod> rod = linkage.rodAt(kFullTurn * i / kSamplesPerTurn);
    if (!rod) continue;
    places.insert(places.end(), {rod->slider, rod->at(linkage.penShare)});
    for (const double share : crossBarShares(s)) {
      places.insert(places.end(), {rod->at(share, -linkage.barHalf), rod->at(share, linkage.barHalf)});
    }
  }
  return places;
}

/// The path of a point that is fixed to the rod, with gaps where the rod does not reach the guide.
void drawPath(TZeichenkontext& k, const Linkage& linkage, double share, double aside) {
  const auto point = [&](double angle) {
    const std::optional<Rod> rod = linkage.rodAt(angle);
    return rod ? rod->at(share, aside) : Vec2{NAN, NAN};
  };
  k.curve(point, 0, kFullTurn, 120);
}

void querstabspur(TZeichenkontext& k, const Linkage& linkage, double share) {
  k.pen(tint(kMagenta, 0.7), kThin);
  for (const double aside : {-linkage.barHalf, linkage.barHalf}) drawPath(k, linkage, share, aside);
}

void querstabzeichnen(TZeichenkontext& k, const Linkage& linkage, const Rod& rod, double share) {
  const bool staebeAlsLeisten = k.cb2an;

  const PointPair ends{rod.at(share, -linkage.barHalf), rod.at(share, linkage.barHalf)};
  drawRods(k.pen(kInk, kThin), staebeAlsLeisten, {ends});
  for (const Vec2 dot : {ends[0], rod.at(share), ends[1]}) k.point(dot);
}

/// The linkage as the user placed it is drawn smaller about the origin where a whole turn would leave the picture.
void berardkurvenzeichnen(TZeichenkontext& k) {
  const bool staebeAlsLeisten = k.cb2an;

  const auto reach = [&k](std::span<const Vec2> placed) {
    return placed.size() < 4 ? std::vector<Vec2>{} : sweptPlaces(k, placed, linkageOf(k, placed, 1));
  };
  const Shrinking shrinking(k, reach, kBarRoom);
  const Linkage linkage = linkageOf(k, k.firstPoints<4>(), shrinking.scale);
  const auto [a, b, c, d] = k.firstPoints<4>();
  const double angle = toRadians(k.regler1);
  const Vec2 pin = linkage.crank.at(-angle);

  k.pen(kGray, kThin).kreisrealversetzt(linkage.crank);
  if (staebeAlsLeisten) k.stabzeichnen(tint(kTeal), c, d);
  k.geraderealversetzt(c, d);
  for (const double share : crossBarShares(k)) querstabspur(k, linkage, share);
  drawPath(k.pen(kRed, kThick), linkage, linkage.penShare, 0);

  drawRods(k.pen(kBlue), staebeAlsLeisten, {{a, pin}});
  if (const std::optional<Rod> rod = linkage.rodAt(angle)) {
    drawRods(k, staebeAlsLeisten, {rodReaching(rod->slider, pin, linkage.penShare)});
    for (const double share : crossBarShares(k)) querstabzeichnen(k, linkage, *rod, share);
    k.point(rod->slider, "F");
    k.point(rod->at(linkage.penShare), "G");
    k.tabellenpunkt(3, 2, "F", shrinking.trueOf(rod->slider));
    k.tabellenpunkt(3, 3, "G", shrinking.trueOf(rod->at(linkage.penShare)));
  } else if (c != d) {
    k.note("Der Stab ist zu kurz.", kRed);
  }
  k.point(pin, "E");
  showHandles(k, shrinking, {Input::XY, Input::XY, Input::XY, Input::XY});
  k.tabellenpunkt(3, 1, "E", shrinking.trueOf(pin));
}

/// A point of the design square. Beyond the scale of a common window the figure stops growing, since the rod's length
/// is set in pixels and would no longer reach the guide.
Vec2 startPlace(const Scene& s, double x, double y) {
  constexpr double kLargestScale = 1.8;
  constexpr double kMiddle = 200;  // of the 400 × 400 square
  const double scale = std::min(s.massstab, kLargestScale);
  return s.origin((x - kMiddle) * scale, (y - kMiddle) * scale);
}

const Registration registration({
    .number = 15,
    .paint = berardkurvenzeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(kUnit)}, {3, dividedBy(kUnit)}, {4, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          // The bars shrink with the picture.
          const double f = s.fitting();
          s.placeSlider(2, std::round(290 * f));
          s.placeSlider(3, std::round(430 * f));
          s.placeSlider(4, std::round(70 * f));
          s.setPoints(
              {startPlace(s, 170, 200), startPlace(s, 140, 200), startPlace(s, 280, 60), startPlace(s, 280, 300)});
        },
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
