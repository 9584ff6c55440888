// While the Earth goes round the Sun, a near star seems to move on a larger ellipse than a far one.
// Places are points of the design square.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

constexpr Vec2 kSun{205, 305};
/// The orbit is seen from the side.
constexpr Vec2 kOrbitRadii{170, 25};

struct Star {
  Vec2 place;
  /// How far the line of sight runs on to the celestial sphere, as a share of its length up to the star.
  double beyond;
  Vec2 angleLabel;

  Vec2 seenFrom(Vec2 observer) const { return place + (place - observer) * beyond; }
};

constexpr std::array kStars{Star{{145, 170}, 100.0 / 195, {143, 186}}, Star{{245, 100}, 30.0 / 265, {246, 128}}};

Vec2 earthAt(double degrees) {
  const Vec2 direction = heading(toRadians(180 + degrees));
  return kSun + Vec2{direction.x * kOrbitRadii.x, direction.y * kOrbitRadii.y};
}

void parallaxezeichnen(TZeichenkontext& k) {
  const bool hilfslinien = k.cb1an;

  const auto at = [&](Vec2 design) { return design * k.massstab; };
  const auto drawEllipse = [&](Vec2 center, Vec2 radii) { k.ellipse(at(center), at(radii).x, at(radii).y); };
  const Vec2 earth = earthAt(k.regler1);

  props::layPaper(k);
  k.pen(kGray).linieintversetzt(at(kSun), at(earthAt(180)));
  k.pen(kInk).font(kNavy);
  drawEllipse(kSun, kOrbitRadii);
  for (const Star& star : kStars) {
    if (hilfslinien) {
      k.dashed(tint(kMaroon, 0.7));
      drawEllipse(star.seenFrom(kSun), kOrbitRadii * star.beyond);
      for (const Vec2 end : {earthAt(0), earthAt(180)}) k.linieintversetzt(at(end), at(star.seenFrom(end)));
      k.linieintversetzt(at(kSun), at(star.place));
      k.textschreiben(at(star.angleLabel), "p", Anchor::Top);
    }
    k.pen(kInk).linieintversetzt(at(earth), at(star.seenFrom(earth)));
    k.point(at(star.seenFrom(earth)), {}, kRed);
    props::drawStar(k, at(star.place), 12);
  }
  k.ball(at(kSun), 17, kYellow);
  k.ball(at(earth), 11, kBlue);

  k.textschreiben(at({285, 307}), "1 AE");
  k.textschreiben(at(kSun) + Vec2{22, -20}, "Sonne");
  k.textschreiben(at(earth) + Vec2{0, 14}, "Erde", Anchor::Top);
  k.textschreiben(at({280, 65}), "Projektion an der");
  k.textschreiben(at({280, 65}) + Vec2{0, 17}, "scheinbaren Himmelskugel");
}

const Registration registration({
    .number = 222,
    .paint = parallaxezeichnen,
    .labels = {{1, inDegrees()}},
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
