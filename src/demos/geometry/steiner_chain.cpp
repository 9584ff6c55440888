// A Steiner chain as the image of a ring of equal circles under inversion. The ring can be turned, so the chain closes
// wherever it starts.

#include <span>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

struct Ring {
  std::array<Circle, 2> bounds;
  std::vector<Circle> links;
};

Ring concentricRing(const Circle& outer, int count, double turn) {
  const double sine = std::sin(kPi / count);
  const double radius = outer.radius * sine / (1 + sine);
  Ring ring{{outer, {outer.center, outer.radius - 2 * radius}}, {}};
  for (int i = 0; i < count; ++i) {
    ring.links.push_back({outer.center + ui::polar(outer.radius - radius, kFullTurn * i / count + turn), radius});
  }
  return ring;
}

void drawChain(TZeichenkontext& k, const Ring& ring, const Circle& mirror) {
  constexpr int kRows = 5;
  int count = 0;
  for (const Circle& link : ring.links) {
    const auto image = invertedCircle(link, mirror);
    if (!image) continue;
    // The image of a disc that holds the centre of inversion is the outside of a circle.
    const bool insideOut = distance(link.center, mirror.center) < link.radius;
    k.pen(kBlue).fill(glaze(seriesColor(count), insideOut ? 0 : 0.25)).kreisrealversetzt(*image);
    if (count < 2 * kRows) {
      k.tabellenpunkt(3 + count / kRows * 3, count % kRows + 1, "M" + std::to_string(count + 1), image->center);
    }
    ++count;
  }
  for (const Circle& bound : ring.bounds) {
    if (const auto image = invertedCircle(bound, mirror)) k.pen(kNavy, kThick).noFill().kreisrealversetzt(*image);
  }
}

void steinerkettezeichnen(TZeichenkontext& k) {
  const bool konzentrischerRing = k.cb1an;
  const bool inversionskreis = k.cb2an;

  const auto [a, b] = k.firstPoints<2>();
  const Ring ring = concentricRing({a, 1.0 * k.regler2}, std::max(k.regler1, 3), k.simulationszeit);
  const Circle mirror{b, 1.0 * k.regler3};
  if (konzentrischerRing) {
    k.pen(kSilver, kThin);
    for (const Circle& circle : ring.links) k.kreisrealversetzt(circle);
    for (const Circle& circle : ring.bounds) k.kreisrealversetzt(circle);
  }
  if (inversionskreis) k.pen(kGreen).kreisrealversetzt(mirror);
  drawChain(k, ring, mirror);
  k.punktezeichnen();
  k.pointTable();
}

/// The largest radius of the ring and of the mirror, as the catalogue gives them.
constexpr int kLargestRing = 500;
constexpr int kLargestMirror = 700;
constexpr int kRadiusStep = 5;

/// Whether the mirror, the circles of the ring and all their images stand whole in the picture. An image grows as the
/// square of the mirror's radius, and without bound as a circle nears B.
bool fitsThePicture(const Scene& s, double ringRadius, double mirrorRadius) {
  const Ring ring = concentricRing({s.punktmenge[1], ringRadius}, std::max(s.regler1, 3), s.simulationszeit);
  const Circle mirror{s.punktmenge[2], mirrorRadius};
  std::vector<Vec2> reach;
  addCircle(reach, mirror);
  for (const auto& circles : {std::span<const Circle>(ring.bounds), std::span<const Circle>(ring.links)}) {
    for (const Circle& circle : circles) {
      const auto image = invertedCircle(circle, mirror);
      if (!image) return false;
      addCircle(reach, circle);
      addCircle(reach, *image);
    }
  }
  return std::ranges::all_of(reach, [&](Vec2 place) { return s.roomAround(place) > 0; });
}

/// The radius of the ring and that of the mirror stop where the figure still fits the picture, each with the other as
/// it stands.
void limitRadius(Scene& s, int slider) {
  const bool ring = slider == 2;
  const int least = s.slider(slider).min;
  int radius = ring ? kLargestRing : kLargestMirror;
  while (radius > least && !(ring ? fitsThePicture(s, radius, s.regler3) : fitsThePicture(s, s.regler2, radius)))
    radius -= kRadiusStep;
  Slider& bar = s.slider(slider);
  bar.max = std::max(radius, bar.position);
}

void limitTheOtherRadius(Scene& s, int slider, int) {
  if (slider == 2 || slider == 3) limitRadius(s, 5 - slider);
}

/// How far the figure reaches to the left and to the right: the mirror about B, the image of the outer circle and the
/// concentric ring about A.
std::pair<double, double> spanOf(Vec2 a, double ring, const Circle& mirror) {
  const auto outer = invertedCircle({a, ring}, mirror);
  const double right = outer ? outer->center.x + outer->radius : mirror.center.x + mirror.radius;
  return {std::min(mirror.center.x - mirror.radius, a.x - ring), std::max(right, a.x + ring)};
}

/// The ring and the mirror are so large that the image of the outer circle about A, whose centre lies at ρ²·d/(d² − R²)
/// from B, is as large as the mirror. The figure stands in the middle of the picture, drawn smaller where the picture
/// is too narrow for it.
void start(Scene& s) {
  const Vec2 a = s.design(300, 200);
  const Vec2 b = s.design(50, 200);
  const Box picture = s.bounds();
  const auto [left, right] = spanOf(a, s.skalierenreal(180), {b, s.skalierenreal(150)});
  // Where the figure is drawn smaller, it leaves a tenth of the width free, so that the radii can still grow.
  constexpr double kGrowth = 0.9;
  const double room = picture.right - picture.left - 2 * kFigureMargin;
  const double factor = right - left > room ? kGrowth * room / (right - left) : 1.0;
  s.placeSlider(2, std::round(factor * s.skalierenreal(180)));
  s.placeSlider(3, std::round(factor * s.skalierenreal(150)));
  const Vec2 ring{std::round(b.x + factor * (a.x - b.x)), b.y};
  const auto [from, to] = spanOf(ring, s.regler2, {b, 1.0 * s.regler3});
  const Vec2 shift{std::round((picture.left + picture.right - from - to) / 2), 0};
  s.setPoints({ring + shift, b + shift});
  limitRadius(s, 2);
  limitRadius(s, 3);
}

const Registration registration({
    .number = 19,
    .paint = steinerkettezeichnen,
    .start = start,
    .step = advanceTime(1.0 / 350),
    .onSlider = limitTheOtherRadius,
});

}  // namespace
}  // namespace demos
