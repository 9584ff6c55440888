// The seeds of a sunflower, each turned against the one before by the golden ratio or by a fraction close to it.

#include <numbers>

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr Color kGold = ui::mix(kYellow, kOrange, 0.35);
/// Seeds are drawn a little smaller than their places, so that the spirals between them show.
constexpr double kKernelShare = 0.8;
/// Turns from seed to seed.
constexpr std::array kTurns{std::numbers::phi, 144.0 / 233, 89.0 / 144, 55.0 / 89, 34.0 / 55, 21.0 / 34, 13.0 / 21};

/// Equal seeds fill the disc evenly if their distance grows with the root of their number (Vogel's model).
Circle sonnenblumenkern(int index, double turns, bool growing) {
  const double reach = growing ? 5.0 * index / 22 : 5 * std::sqrt(index);
  return {ui::polar(reach, kFullTurn * turns * index), growing ? index / 100 : 5.0};
}

void fibonaccisonnenblumezeichnen(TZeichenkontext& k) {
  const bool wachsendeKerne = k.cb1an;

  constexpr double kLeastRadius = 180;
  const double turns = kTurns[k.regler1 >= 0 && k.regler1 < std::ssize(kTurns) ? k.regler1 : 0];
  const Circle outermost = sonnenblumenkern(std::max(k.regler2, 0), turns, wachsendeKerne);
  const double room = std::max(length(outermost.center) + outermost.radius + 12, kLeastRadius);
  const double zoom = std::min(k.malbreite, k.malhoehe) / (2 * room);

  k.noPen();
  for (int index = 0; index <= k.regler2; ++index) {
    const Circle seed = sonnenblumenkern(index, turns, wachsendeKerne);
    k.fill(ui::mix(kBrown, kGold, 1.2 * index / (k.regler2 + 1)));
    k.kreisreal(k.bounds().center() + seed.center * zoom, kKernelShare * seed.radius * zoom);
  }
}

const Registration registration({
    .number = 23,
    .paint = fibonaccisonnenblumezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, named({"Phi", "144/233", "89/144", "55/89", "34/55", "21/34", "13/21"})}},
});

}  // namespace
}  // namespace demos
