// A crank pushes a slider along a straight guide; the points of the connecting rod draw Bérard's curves.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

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

Circle crankOf(const Scene& s) { return {s.punktmenge[1], s.pixelabstand(1, 2)}; }

/// The crank turns clockwise. Of the two places of the slider, that towards C is taken.
std::optional<Rod> rodAt(const Scene& s, double angle) {
  const Vec2 pin = crankOf(s).at(-angle);
  const Line guide{s.punktmenge[3], s.punktmenge[4]};
  const Vec2 nearest = foot(pin, guide);
  const double alongSquared = square(s.regler2) - lengthSquared(pin - nearest);
  if (alongSquared <= 0 || guide.a == guide.b) return std::nullopt;
  return Rod{pin, nearest - guide.direction() * std::sqrt(alongSquared)};
}

double penShare(const Scene& s) { return 1.0 * s.regler3 / std::max(s.regler2, 1); }

/// Where the cross-bars sit, evenly spaced from the pin to the slider.
std::vector<double> crossBarShares(const Scene& s) {
  const bool querstaebe = s.cb1an;

  std::vector<double> shares;
  for (int i = 0; querstaebe && i < s.regler6; ++i) shares.push_back(1 - 1.0 * i / std::max(s.regler6 - 1, 1));
  return shares;
}

/// The path of a point that is fixed to the rod, with gaps where the rod does not reach the guide.
void drawPath(TZeichenkontext& k, double share, double aside) {
  const auto point = [&](double angle) {
    const std::optional<Rod> rod = rodAt(k, angle);
    return rod ? rod->at(share, aside) : Vec2{NAN, NAN};
  };
  k.curve(point, 0, kFullTurn, 120);
}

void querstabspur(TZeichenkontext& k, double share) {
  k.pen(tint(kMagenta, 0.7), kThin);
  for (const int aside : {-k.regler4, k.regler4}) drawPath(k, share, aside);
}

void querstabzeichnen(TZeichenkontext& k, const Rod& rod, double share) {
  const bool staebeAlsLeisten = k.cb2an;

  const PointPair ends{rod.at(share, -k.regler4), rod.at(share, k.regler4)};
  drawRods(k.pen(kInk, kThin), staebeAlsLeisten, {ends});
  for (const Vec2 dot : {ends[0], rod.at(share), ends[1]}) k.point(dot);
}

void berardkurvenzeichnen(TZeichenkontext& k) {
  const bool staebeAlsLeisten = k.cb2an;

  const auto [a, b, c, d] = k.firstPoints<4>();
  const double angle = toRadians(k.regler1);
  const Vec2 pin = crankOf(k).at(-angle);

  k.pen(kGray, kThin).kreisrealversetzt(crankOf(k));
  if (staebeAlsLeisten) k.stabzeichnen(tint(kTeal), c, d);
  k.geraderealversetzt(c, d);
  for (const double share : crossBarShares(k)) querstabspur(k, share);
  drawPath(k.pen(kRed, kThick), penShare(k), 0);

  drawRods(k.pen(kBlue), staebeAlsLeisten, {{a, pin}});
  if (const std::optional<Rod> rod = rodAt(k, angle)) {
    drawRods(k, staebeAlsLeisten, {rodReaching(rod->slider, pin, penShare(k))});
    for (const double share : crossBarShares(k)) querstabzeichnen(k, *rod, share);
    k.point(rod->slider, "F");
    k.point(rod->at(penShare(k)), "G");
    k.tabellenpunkt(3, 2, "F", rod->slider);
    k.tabellenpunkt(3, 3, "G", rod->at(penShare(k)));
  } else if (c != d) {
    k.note("Der Stab ist zu kurz.", kRed);
  }
  k.point(pin, "E");
  k.punktezeichnen();
  k.pointTable();
  k.tabellenpunkt(3, 1, "E", pin);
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
