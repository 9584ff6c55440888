// Light passes two slits and forms bright and dark fringes on a screen. Lengths are units of the design square.

#include <algorithm>

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

constexpr double kAxis = 200;
constexpr double kScreen = 275;
constexpr double kHalfScreen = 190;
constexpr int kHighestOrder = 40;

struct Slits {
  double wall;
  double halfGap;
  double wavelength;

  /// The row where the two ways differ by `order` wavelengths, if it lies on the screen.
  std::optional<double> fringe(double order) const {
    const double angle = order * wavelength / halfGap;
    const double offset = (kScreen - wall) * std::tan(angle);
    return std::abs(angle) <= 1 && std::abs(offset) < kHalfScreen ? std::optional(kAxis + offset) : std::nullopt;
  }
};

void drawWall(TZeichenkontext& k, const Slits& slits) {
  constexpr double kHalfSlit = 3;
  const auto drawPiece = [&](double from, double to) {
    k.linieintversetzt(k.design(slits.wall, kAxis + from), k.design(slits.wall, kAxis + to));
  };
  k.pen(kNavy, 4);
  drawPiece(-kHalfScreen, -slits.halfGap - kHalfSlit);
  drawPiece(kHalfSlit - slits.halfGap, slits.halfGap - kHalfSlit);
  drawPiece(slits.halfGap + kHalfSlit, kHalfScreen);
}

/// The brightness between two dark fringes; it fades with the order.
void drawIntensity(TZeichenkontext& k, double from, double to, int order) {
  constexpr int kSamples = 40;
  const double peak = 70 * std::exp(-std::abs(order));
  std::vector<Vec2> hump;
  for (int i = 0; i <= kSamples; ++i) {
    const double share = 1.0 * i / kSamples;
    hump.push_back(Vec2{315 + peak * square(std::sin(kPi * share)), std::lerp(from, to, share)} * k.massstab);
  }
  k.noPen().fill(tint(kYellow, 0.6)).polygon(hump);
  k.pen(kInk).polyline(hump);
}

void doppelspaltzeichnen(TZeichenkontext& k) {
  const Slits slits{k.regler1 + 15.0, std::max(1.0 * k.regler2, 1.0), std::max(k.regler3, 1) / 10.0};
  // The lamp stands at the left edge, where a small picture would cut its glow.
  const Vec2 lamp{std::max(k.skalierenreal(20), props::kLampGlow + 1), k.skalierenreal(kAxis)};
  const Vec2 upper = k.design(slits.wall, kAxis - slits.halfGap);
  const Vec2 lower = k.design(slits.wall, kAxis + slits.halfGap);
  const auto drawFringe = [&](double row) { k.linieintversetzt(k.design(280, row), k.design(310, row)); };

  k.pen(kRed, kThin).fill(kWhite).rectangle(k.design(kScreen, 5), k.design(390, 395));
  k.textschreiben(k.design(386, 9), "Bildschirm", Anchor::TopRight);
  for (int order = -kHighestOrder; order <= kHighestOrder; ++order) {
    const auto darkBefore = slits.fringe(order - 0.5);
    const auto dark = slits.fringe(order + 0.5);
    if (darkBefore && dark) drawIntensity(k, *darkBefore, *dark, order);
    k.dotted();
    if (dark) drawFringe(*dark);
    if (const auto bright = slits.fringe(order)) {
      k.pen(kSilver, kThin).polyline({upper, k.design(280, *bright), lower});
      k.pen(kBlue, kThick);
      drawFringe(*bright);
    }
  }
  k.pen(kRed).polyline({upper, lamp, lower});
  drawWall(k, slits);
  props::drawLamp(k, lamp);
}

const Registration registration({.number = 208, .paint = doppelspaltzeichnen, .grid = Grid::Corner});

}  // namespace
}  // namespace demos
