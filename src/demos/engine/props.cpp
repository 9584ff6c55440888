#include "demos/engine/props.h"

#include "demos/engine/demo.h"

namespace demos::props {

void drawLamp(TZeichenkontext& k, Vec2 center) {
  const auto saved = k.leinwand().save();
  k.noPen().fill(ui::Brush::radialGradient(k.shifted(center), kLampGlow, kYellow, kYellow.withAlpha(0)));
  k.kreisrealversetzt(center, kLampGlow);
  k.pen(kInk, kThin).fill(kSilver).rectangle(center + Vec2{-4, 8}, center + Vec2{4, 17});
  k.linieintversetzt(center + Vec2{-4, 13}, center + Vec2{4, 13});
  k.fill(tint(kYellow, 0.6)).kreisrealversetzt(center, 10);
}

void drawStar(TZeichenkontext& k, Vec2 center, double radius) {
  constexpr double kNotch = 0.45;
  std::vector<Vec2> corners = regularPolygon({center, radius}, 10, kPi / 2);
  for (std::size_t i = 1; i < corners.size(); i += 2) corners[i] = lerp(center, corners[i], kNotch);
  const auto saved = k.leinwand().save();
  k.pen(kBrown, kThin).fill(kYellow).polygon(corners);
}

void drawGround(TZeichenkontext& k, double top) {
  const Vec2 corner{k.malbreite + 1, k.skalierenreal(300)};
  k.noPen().fill(tint(kYellow)).rectangle({-1, top}, corner);
  k.fill({tint(kBrown, 0.5), ui::BrushStyle::ForwardDiagonal}).rectangle({-1, top}, corner);
  k.pen(kBlue, kThick).linieint({0, top}, {k.malbreite, top});
}

ui::Brush paper(TZeichenkontext& k) { return ui::Brush::tiled(k.picture("wb")); }

void layPaper(TZeichenkontext& k) { k.leinwand().fillRect({-1, -1, k.malbreite + 1, k.malhoehe + 1}, paper(k)); }

}  // namespace demos::props
