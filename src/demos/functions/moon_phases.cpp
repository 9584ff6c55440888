// The Moon circles the Earth in sunlight from above; a ring shows how it looks from the Earth at each place.

#include "astro/moon_disc.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

using astro::kMoonPhases;
using astro::kNightShade;
using astro::MoonDisc;

constexpr int kSize = 700;
constexpr Vec2 kEarth{kSize / 2, kSize / 2 + 10};
constexpr Circle kOrbit{kEarth, 170};
constexpr Circle kPhaseRing{kEarth, 275};
constexpr double kMoonRadius = 24;
constexpr Color kSky{4, 6, 16};

void drawNightSide(TZeichenkontext& k, Vec2 center, double radius) {
  k.noPen().fill(kNightShade.withAlpha(190)).sector({center, radius + 0.7}, kPi, kPi);
}

/// Seen from above the North Pole.
void drawEarth(TZeichenkontext& k) {
  constexpr double kRadius = 48;
  constexpr Vec2 kEurasia[] = {{-14, -19}, {-2, -15}, {10, -17}, {17, -8},  {19, 5},   {14, 18}, {24, 25},  {35, 13},
                               {42, 2},    {36, -9},  {38, -21}, {26, -27}, {20, -39}, {4, -44}, {-9, -41}, {-4, -30}};
  constexpr Vec2 kAmerica[] = {{-15, -3}, {-11, 12}, {-1, 19},  {-8, 27}, {-21, 33},
                               {-33, 31}, {-31, 20}, {-39, 10}, {-28, -6}};
  k.noPen().fill(ui::Brush::radialGradient(kEarth, kRadius, tint(kBlue, 0.7), kBlue)).kreisreal(kEarth, kRadius);
  k.fill(tint(kGreen, 0.8));
  for (const std::span<const Vec2> land : {std::span<const Vec2>(kEurasia), {kAmerica}}) {
    std::vector<Vec2> coast;
    for (const Vec2 point : land) coast.push_back(kEarth + point);
    k.polygon(coast);
  }
  k.fill(ui::Brush::radialGradient(kEarth, 17, kWhite, kWhite.withAlpha(0))).kreisreal(kEarth, 17);
  drawNightSide(k, kEarth, kRadius);
}

void mondphasenzeichnen(TZeichenkontext& k) {
  k.leinwand().fillRect(k.bounds().inflated(1), kSky);
  k.fit(kSize, kSize);
  k.pen(kYellow);
  for (int ray = -6; ray <= 6; ++ray) k.arrow({kEarth.x + 50 * ray, 10}, {kEarth.x + 50 * ray, 42});
  k.pen(kGray, kThin).kreisrealversetzt(kOrbit);
  drawEarth(k);
  for (int phase = 0; phase < kMoonPhases; ++phase) {
    MoonDisc{kPhaseRing.at(kPi / 2 + kFullTurn * phase / kMoonPhases), kMoonRadius}.drawPhase(k.leinwand(), phase);
  }
  const Vec2 moon = kOrbit.at(kPi / 2 + toRadians(k.regler1 / 2.0));
  MoonDisc{moon, kMoonRadius}.drawLit(k.leinwand());
  drawNightSide(k, moon, kMoonRadius);
}

const Registration registration({
    .number = 237,
    .paint = mondphasenzeichnen,
    .centred = false,
    .labels = {{1, dividedBy(2, 1, "°")}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
