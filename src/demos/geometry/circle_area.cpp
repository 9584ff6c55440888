// The sectors of a circle, laid side by side, come ever closer to a rectangle of half the circumference by the radius.

#include "demos/engine/demo.h"

namespace demos {
namespace {

void kreisflaecheninhaltzeichnen(TZeichenkontext& k) {
  const int count = 2 * std::max(k.regler1, 1);
  const double angle = kFullTurn / count;
  const double radius = limited(k.malhoehe / 4.0 - 30, 10, k.malbreite / 5.0);
  const Circle disc{{k.malbreite / 2.0, k.malhoehe / 4.0 + 10}, radius};

  // In the row, the tips lie alternately below and above, and half a chord apart.
  const double halfChord = radius * std::sin(angle / 2);
  const double rise = radius * std::cos(angle / 2);
  const Vec2 rowCenter{disc.center.x, 0.75 * k.malhoehe - 50};
  k.pen(kGray, kThin);
  for (int i = 0; i < count; ++i) {
    const double up = i % 2 == 0 ? 1 : -1;
    const Vec2 tip = rowCenter + Vec2{(i - (count - 1) / 2.0) * halfChord, up * rise / 2};
    k.fill(up > 0 ? tint(kYellow, 0.7) : tint(kBlue, 0.5)).sector(disc, (i + 1) * angle, angle);
    k.sector({tip, radius}, (up * kPi - angle) / 2, angle);
  }

  const double halfRow = (count + 1) * halfChord / 2;
  k.font(kInk, 16).textschreiben(rowCenter + Vec2{0, radius - rise / 2 + 14}, "b ≈ u/2", Anchor::Top);
  k.textschreiben(rowCenter - Vec2{halfRow + 14, 0}, "a ≈ r", Anchor::Right);
  k.textschreiben(disc.at(kPi) - Vec2{40, 0}, "A = π r²", Anchor::Right);
}

const Registration registration({
    .number = 200,
    .paint = kreisflaecheninhaltzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, times(2)}},
});

}  // namespace
}  // namespace demos
