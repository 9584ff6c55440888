// The primes among the numbers a + bi, and the walk that turns right at each of them.

#include <cstdint>

#include "base/arithmetic.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The real and the imaginary part.
using Gaussian = ui::Point;

/// Nobody has proved that every walk closes, and some need hundreds of thousands of legs.
constexpr std::size_t kMostLegs = 10'000;

std::int64_t norm(Gaussian z) { return std::int64_t{z.x} * z.x + std::int64_t{z.y} * z.y; }

/// Whether the norm is small enough for the prime test.
bool inRange(Gaussian z) { return norm(z) <= UINT32_MAX; }

bool istgaussprim(Gaussian z) {
  if (z.x != 0 && z.y != 0) return inRange(z) && base::istprim(static_cast<std::uint32_t>(norm(z)));
  const int size = std::abs(z.x + z.y);
  return size % 4 == 3 && base::istprim(size);
}

struct Walk {
  std::vector<Gaussian> corners;
  bool cutShort = false;
};

/// East, south, west and north, each time to the next prime. There is no walk from a number that is not prime.
Walk walkFrom(Gaussian start) {
  constexpr Gaussian kDirections[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  if (!istgaussprim(start)) return {};
  std::vector<Gaussian> corners{start};
  Gaussian z = start;
  do {
    for (const Gaussian direction : kDirections) {
      do {
        z += direction;
        if (!inRange(z) || corners.size() > kMostLegs) return {std::move(corners), true};
      } while (!istgaussprim(z));
      corners.push_back(z);
    }
  } while (z != start);
  return {std::move(corners)};
}

/// Pixels to the unit of the lattice.
int cellSize(const Scene& s) { return std::max(36 - s.regler1, 1); }

Vec2 gaussgitterpunkt(const Scene& s, Gaussian z) { return s.origin() + Vec2{z.x, -z.y} * cellSize(s); }

std::string zykluseintrag(Gaussian z) { return std::to_string(z.x) + base::zahlmitvorzeichenp(z.y, 1, 0) + "*i"; }

void drawWalk(TZeichenkontext& k, const Walk& walk) {
  const bool zyklusAuflisten = k.cb4an;

  k.pen(kBlue, cellSize(k) < 5 ? kThin : 2);
  for (std::size_t i = 0; i < walk.corners.size(); ++i) {
    if (i > 0) k.linieintversetzt(gaussgitterpunkt(k, walk.corners[i - 1]), gaussgitterpunkt(k, walk.corners[i]));
    if (zyklusAuflisten) k.result(zykluseintrag(walk.corners[i]));
  }
  if (walk.cutShort) k.note("Zyklus nach " + std::to_string(walk.corners.size() - 1) + " Strecken abgebrochen", kRed);
}

void drawPrimes(TZeichenkontext& k) {
  const int cell = cellSize(k);
  const int columns = std::max(k.ursprungx, k.malbreite - k.ursprungx) / cell + 1;
  const int rows = std::max(k.mitte, k.malhoehe - k.mitte) / cell + 1;
  const double radius = limited(0.3 * cell, 1, 4);
  // The dots that the edge would cut are left out: they are a few pixels wide, and the lattice runs on beyond.
  const Box whole = k.bounds().inflated(-radius);
  k.noPen().fill(tint(kOrange, 0.8));
  for (int a = -columns; a <= columns; ++a) {
    for (int b = -rows; b <= rows; ++b) {
      const Vec2 at = gaussgitterpunkt(k, {a, b});
      if (whole.contains(at) && istgaussprim({a, b})) k.kreisrealversetzt(at, radius);
    }
  }
}

void gaussscheprimzahlenzeichnen(TZeichenkontext& k) {
  const bool primzahlen = k.cb1an;
  const bool zyklusZeichnen = k.cb2an;
  const bool achsen = k.cb3an;

  constexpr Vec2 kTickStep{10, 10};
  const Walk& walk = k.state<Walk>();
  k.result("Zyklus");
  if (achsen) {
    const Vec2 step = cellSize(k) < 4 ? 5 * kTickStep : kTickStep;
    k.axes({.origin = k.origin(), .spacing = step * cellSize(k), .step = step, .xName = "Re", .yName = "Im"});
  }
  if (zyklusZeichnen) drawWalk(k, walk);
  if (primzahlen) drawPrimes(k);
  if (zyklusZeichnen && !walk.corners.empty()) k.point(gaussgitterpunkt(k, walk.corners.front()), {}, kBlue);
}

void startWalkAt(Scene& s, Vec2 place) {
  s.state<Walk>() = walkFrom(toPoint(Vec2{place.x - s.mitte, s.mitte - place.y} / cellSize(s)));
}

const Registration registration({
    .number = 10,
    .paint = gaussscheprimzahlenzeichnen,
    .start =
        [](Scene& s) {
          s.state<Walk>() = walkFrom({12, 7});
        },
    .click = startWalkAt,
});

}  // namespace
}  // namespace demos
