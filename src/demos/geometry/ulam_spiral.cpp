// The natural numbers along a spiral: the primes among them gather on diagonals.

#include "demos/engine/demo.h"
#include "numbers/word/prime_sieve.h"

namespace demos {
namespace {

/// Pixels of the spiral's extent to one position of its slider.
constexpr int kExtentStep = 5;

struct Spiral {
  std::vector<Vec2> guide;
  std::vector<Vec2> places;  ///< Of the numbers, from the inside.
  int firstNumber;
  double dotRadius;
};

/// Up, right, down and left, on legs that grow by one cell after every second turn.
Spiral squareSpiral(Vec2 center, int size, int extent) {
  Spiral spiral{.guide = {center}, .places = {center}, .firstNumber = 1, .dotRadius = 1.0 * size};
  const int laps = std::max((extent / size + 1) / 2, 1);
  Vec2 pace{0, -2 * size};
  for (int leg = 0; leg < 4 * laps; ++leg) {
    for (int cell = 0; cell <= leg / 2; ++cell) spiral.places.push_back(spiral.places.back() + pace);
    spiral.guide.push_back(spiral.places.back());
    pace = perpendicular(pace);
  }
  return spiral;
}

/// An Archimedean spiral. It ends early where it has left a picture of the radius `visible`.
Spiral curvedSpiral(Vec2 center, int size, int extent, double visible) {
  constexpr double kLargestDot = 8;
  constexpr double kPace = 0.3;
  constexpr double kGuideStep = 0.1;
  const auto at = [&](double angle) { return center + heading(angle) * (size * angle / 2); };
  const double cells = 1.0 * extent / size;
  const double count = (cells + 2) * (cells + 3) - 1;

  Spiral spiral{.guide = {}, .places = {}, .firstNumber = 2, .dotRadius = std::min<double>(size, kLargestDot)};
  double angle = kPace;
  for (; std::ssize(spiral.places) < count && size * angle / 2 < visible; angle += kPace / std::sqrt(angle)) {
    spiral.places.push_back(at(angle));
  }
  for (int i = 0; i * kGuideStep <= angle; ++i) spiral.guide.push_back(at(i * kGuideStep));
  return spiral;
}

void ulamspiralmalen(TZeichenkontext& k, const Spiral& spiral, bool oddOnly) {
  const std::uint64_t first = oddOnly ? 3 : spiral.firstNumber;
  const std::uint64_t stride = oddOnly ? 2 : 1;
  k.pen(tint(kSilver, 0.7), kThin).polyline(spiral.guide);
  // The spiral may reach beyond the picture; only the primes that it holds whole are marked.
  const Box room = k.bounds().inflated(-spiral.dotRadius);
  k.noPen().fill(kBlue);
  for (const std::uint64_t prime : numbers::PrimeSieve(first, first + stride * spiral.places.size() - 1)) {
    const Vec2 place = spiral.places[(prime - first) / stride];
    if (room.contains(place)) k.kreisreal(place, spiral.dotRadius);
  }
}

void ulamspiralezeichnen(TZeichenkontext& k) {
  const bool nurUngeradeZahlen = k.cb1an;

  const Vec2 center{k.malbreite / 2, k.malhoehe / 2};
  const int size = std::max(k.regler1, 1);
  const int extent = kExtentStep * k.regler2;
  const double visible = length(center) + size;
  ulamspiralmalen(k, k.r2an ? curvedSpiral(center, size, extent, visible) : squareSpiral(center, size, extent),
                  nurUngeradeZahlen);
}

const Registration registration({
    .number = 243,
    .paint = ulamspiralezeichnen,
    .centred = false,
    .labels = {{2, times(kExtentStep)}},
    .start = [](Scene& s) { s.placeSlider(2, (s.mitte - 20) / kExtentStep); },
});

}  // namespace
}  // namespace demos
