// A colony of bacteria that divide and push each other aside, beside the curve of exponential growth.

#include "demos/engine/demo.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr std::size_t kLargestColony = 800;
constexpr double kRadius = 5;
/// The model curve is `kModelStart` · `kModelFactor`^generations.
constexpr double kModelStart = 1.47;
constexpr double kModelFactor = 1.95;

struct Bacterium {
  Vec2 place;
  int age = 0;
};

struct Culture {
  std::vector<Bacterium> kolonie;
  std::size_t sizeAtStart = 1;  ///< When the simulation was last started.
};

/// The counts are written in a column at the left, and the time axis with its label runs along the bottom.
constexpr double kCountsColumn = 170;
constexpr double kBelowTheDish = 70;

/// Where the colony grows: beside the counts and above the time axis, so that it never covers them. It piles up at
/// the edge.
Box dishOf(const Scene& s) {
  return Box{kCountsColumn, 0, 1.0 * s.malbreite, s.malhoehe - kBelowTheDish}.inflated(-kRadius - 1);
}

Vec2 randomDirection() { return heading(kFullTurn * platform::randomReal()); }

void plant(Scene& s) {
  const Box dish = dishOf(s);
  const Vec2 place{(dish.left + dish.right) / 2 + platform::randomBelow(10),
                   dish.top + (dish.bottom - dish.top) / 3 + platform::randomBelow(20)};
  s.state<Culture>() = {.kolonie = {{place}}};
  s.simulationsstart = platform::ticks();
}

void spread(std::vector<Bacterium>& colony) {
  constexpr double kTouching = 2 * kRadius + 0.5;
  for (auto pushed = colony.begin(); pushed != colony.end(); ++pushed) {
    for (auto other = pushed + 1; other != colony.end(); ++other) {
      const Vec2 away = pushed->place - other->place;
      if (lengthSquared(away) >= square(kTouching)) continue;
      pushed->place += (away == Vec2{} ? randomDirection() : normalized(away)) * kRadius;
    }
  }
}

void grow(Scene& s) {
  constexpr int kSpreadingPasses = 4;
  std::vector<Bacterium>& colony = s.state<Culture>().kolonie;
  for (std::size_t i = 0, parents = colony.size(); i < parents; ++i) {
    if (++colony[i].age <= 2 * s.regler1) continue;
    colony[i].age = 0;
    if (colony.size() == kLargestColony) continue;
    colony.push_back(
        {colony[i].place + randomDirection() * s.panelhoehe / 40, platform::randomSource().between(-2, 2)});
  }
  for (int pass = 0; pass < kSpreadingPasses; ++pass) spread(colony);
  const Box dish = dishOf(s);
  for (Bacterium& bacterium : colony) {
    bacterium.place = {limited(bacterium.place.x, dish.left, dish.right),
                       limited(bacterium.place.y, dish.top, dish.bottom)};
  }
}

void step(Scene& s) {
  s.simulationszeit += s.simulationsschritt / 2.0;
  if (s.simulationszeit > 2) {
    grow(s);
    resetTime(s);
  }
  if (s.state<Culture>().kolonie.size() >= kLargestColony) s.simulationlaeuft = false;
}

/// The axes span ten generations and a thousand bacteria.
void drawModel(TZeichenkontext& k, double count) {
  const Vec2 zero{20, k.malhoehe - 40};
  const auto at = [&](double generations) {
    const double bacteria = kModelStart * std::pow(kModelFactor, generations);
    return zero + Vec2{generations / 10 * (k.malbreite - 80), -bacteria / 1000 * (k.malhoehe - 60)};
  };
  k.pen(kInk, kThin).arrow(zero, {k.malbreite - 20, zero.y});
  k.arrow(zero, {zero.x, 20});
  k.font(kInk, 13).textschreiben({k.malbreite - 24, zero.y - 10}, "Zeit", Anchor::BottomRight);
  k.textschreiben({32, 20}, "Anzahl");
  k.pen(kMagenta, kThick).curve(at, 0, 9.7);
  k.ball(at(std::max(std::log(count / kModelStart) / std::log(kModelFactor), 0.0)), 8, kYellow);
}

void bakterienkulturzeichnen(TZeichenkontext& k) {
  const Culture& culture = k.state<Culture>();
  const double count = culture.kolonie.size();
  for (const Bacterium& bacterium : culture.kolonie) k.ball(bacterium.place, kRadius, kBlue);
  drawModel(k, count);

  const double seconds = k.simulationlaeuft ? k.secondsRunning() : 0;
  const std::string rate = seconds > 0 ? zahlzutext2(std::log(count / culture.sizeAtStart) / seconds) : "-";
  k.font(kNavy, 13).textschreiben({40, 120}, "Bakterien : " + std::to_string(culture.kolonie.size()));
  k.textschreiben({40, 146}, "Zeit : " + zahlzutext(seconds, 1, 1) + " s");
  k.textschreiben({40, 172}, "Rate : " + rate);
}

const Registration registration({
    .number = 212,
    .paint = bakterienkulturzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = plant,
    .step = step,
    .onSimulationStart = [](Scene& s) { s.state<Culture>().sizeAtStart = s.state<Culture>().kolonie.size(); },
    .onButton = plant,
});

}  // namespace
}  // namespace demos
