#include "topics/simulations/mixed_topics/decay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/globals.h"
#include "platform/clock.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(Decay, ReadsTimesWithTheirUnits) {
  EXPECT_DOUBLE_EQ(*stundenwert("433 a"), 433 * 8760.0);
  EXPECT_DOUBLE_EQ(*stundenwert("25 min"), 25 / 60.0);
  EXPECT_DOUBLE_EQ(*stundenwert("55.6 s"), 55.6 / 3600);
  EXPECT_DOUBLE_EQ(*stundenwert("3.05 min"), 3.05 / 60);
  EXPECT_DOUBLE_EQ(*stundenwert("3,82 d"), 3.82 * 24);
  EXPECT_DOUBLE_EQ(*stundenwert("1,5 a"), 1.5 * 8760);
  EXPECT_FALSE(stundenwert("60"));  // without a unit it is no time
  EXPECT_FALSE(stundenwert("x a"));
  EXPECT_FALSE(stundenwert("1e999 a"));
  EXPECT_FALSE(stundenwert("1e308 a"));  // no double holds its hours, but it is a time
  EXPECT_DOUBLE_EQ(readDuration("1e308 a")->number, 1e308);
  EXPECT_TRUE(std::isinf(readDuration("1e999 a")->number));
  EXPECT_FALSE(readDuration("inf a"));
  EXPECT_FALSE(readDuration("nan s"));
  EXPECT_FALSE(stundenwert("2 h 30 min"));  // not 2 h
  EXPECT_FALSE(stundenwert("1 a 2 d"));
  EXPECT_FALSE(stundenwert("5 ms"));
}

TEST(Decay, HalfLivesHalveTheNuclei) {
  const auto years = [](double number) { return Duration{number, 8760}; };
  EXPECT_NEAR(*decayedPercent(years(30), years(60)), 75, 1e-12);
  // Carbon-14 after 1000 years: 100 (1 - 2^(-1000/5760)).
  EXPECT_NEAR(*decayedPercent(years(5760), years(1000)), 11.33793, 5e-6);
  // A day of a half-life of 12 h is two half-lives.
  EXPECT_NEAR(*decayedPercent({12, 1}, {1, 24}), 75, 1e-12);
  EXPECT_EQ(*decayedPercent(years(5), years(0)), 0);
  EXPECT_FALSE(decayedPercent(years(0), years(5)));
  EXPECT_FALSE(decayedPercent(years(5), years(-1)));
  // Times beyond the doubles in hours: after 60 years of a half-life of 10^308 years a share of about
  // 60 ln 2 / 10^308 has gone, and after 10^308 years of one of 30 years everything.
  EXPECT_NEAR(*decayedPercent(years(1e308), years(60)), 0, 1e-300);
  EXPECT_EQ(*decayedPercent(years(30), years(1e308)), 100);
  EXPECT_EQ(*decayedPercent({1e-300, 1.0 / 3600}, years(1e300)), 100);
}

TEST(Decay, RadonTwoTwentyTwoHasItsOwnHalfLife) {
  const auto radon = std::find_if(std::begin(kNuclides), std::end(kNuclides),
                                  [](const Nuclide& n) { return std::string(n.name) == "Radon-222"; });
  ASSERT_NE(radon, std::end(kNuclides));
  EXPECT_NEAR(*stundenwert(halfLifeText(*radon)), 3.82 * 24, 1e-9);  // 3.8235 days; 55.6 s belongs to radon-220
}

TEST(DecayPage, CalculatesAndRunsTheSimulation) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kDecay);
  ui::Driver driver;
  driver.open<Tpformx11>();
  std::string share = driver.text("Zerfall");
  std::replace(share.begin(), share.end(), ',', '.');
  EXPECT_EQ(share, "75.00000 % Zerfall");
  // A half-life must be above 0 and a time at least 0; a time without its unit is no time: each is named, and the
  // share of the last calculation goes.
  const support::Refusal refused[] = {
      {"HWZ", "0 a", "Halbwertszeit: erlaubt sind Zeiten über 0, mit einer der Einheiten a, d, h, min oder s."},
      {"HWZ", "-5 a", "Halbwertszeit: erlaubt sind Zeiten über 0, mit einer der Einheiten a, d, h, min oder s."},
      {"Zeit", "-1 s", "Zeit: erlaubt sind Zeiten ab 0, mit einer der Einheiten a, d, h, min oder s."},
      {"HWZ", "1e999 a", "„1e999 a“ ist für Halbwertszeit zu groß."},
      {"Zeit", "60", "„60“ ist für Zeit keine Zeit mit einer der Einheiten a, d, h, min oder s."},
  };
  for (const support::Refusal& refusal : refused) {
    driver.set("HWZ", "30 a");
    driver.set("Zeit", "60 a");
    support::expectRefusal(driver, refusal, [&] { driver.click("Berechnung"); });
    EXPECT_EQ(driver.text("Zerfall"), "");
  }
  driver.set("Zeit", "0 s");
  driver.click("Berechnung");
  EXPECT_THAT(driver.text("Zerfall"), testing::MatchesRegex("0[.,]00000 % Zerfall"));
  // A half-life of 10^308 years is one, and leaves all but a vanishing share.
  driver.set("HWZ", "1e308 a");
  driver.set("Zeit", "60 a");
  driver.click("Berechnung");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_THAT(driver.text("Zerfall"), testing::MatchesRegex("0[.,]00000 % Zerfall"));
  driver.start("Simulation");
  driver.tick(5);
  driver.key("Escape");
  driver.tick();
  EXPECT_TRUE(driver.has(std::string("Simulation")));
  EXPECT_EQ(driver.windowCount(), 1);
}

TEST(Decay, TheSampleTurnsTheShareOfItsPointsThatHasDecayed) {
  std::vector<ui::Point> points;
  for (int x = 0; x < 40; ++x) points.push_back({x, x % 7});
  platform::Random random(11);
  DecaySample sample(points, random);
  std::vector<ui::Point> turned;
  for (const double share : {0.0, 0.3, 0.3, 0.25, 0.5, 0.999, 1.0, 1.5}) {
    for (const ui::Point& p : sample.turnTo(share)) turned.push_back(p);
    EXPECT_EQ(sample.turned(), static_cast<int>(turned.size()));
  }
  EXPECT_EQ(sample.turned(), 40);
  // Every point once.
  const auto before = [](ui::Point a, ui::Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  std::sort(turned.begin(), turned.end(), before);
  EXPECT_EQ(turned, points);
}

// After t seconds a share 2^(-t/T) of the nuclei is left, and the disc shows that share in blue: half after one
// half-life, and none once the label says that all have decayed.
TEST(DecayPage, TheDiscKeepsTheShareOfNucleiLeft) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kDecay);
  ui::Driver driver;
  driver.open<Tpformx11>();
  const ui::ControlInfo picture = driver.info("Zerfallsbild");
  const int r = 31;  // the radius for the 15000 nuclei of the start
  // The screenshot has the menu bar above the client area: the disc is looked for in the columns of its square, above
  // the curve.
  const int cx = picture.position.x + std::max(picture.size.width, 300) - 130;
  const auto blue = [&] {
    const ui::Bitmap shot = driver.screenshot();
    int count = 0;
    for (int y = 0; y < picture.position.y + 300; ++y) {
      for (int x = cx - r; x <= cx + r; ++x) count += shot.pixel(x, y) == ui::Color{0, 0, 255};
    }
    return count;
  };
  const int nuclei = blue();
  ASSERT_GT(nuclei, 2900);  // π·31² ≈ 3019
  driver.start("Simulation");
  const std::int64_t start = platform::ticks();
  ASSERT_TRUE(driver.waitUntil([&] { return platform::ticks() - start >= 5000; }));
  EXPECT_NEAR(blue(), nuclei / 2.0, 0.02 * nuclei);
  ASSERT_TRUE(driver.waitUntil([&] { return platform::ticks() - start >= 60000; }));
  EXPECT_LE(blue(), 1);
  driver.click("Abbruch");
  driver.finish();
}

}  // namespace
}  // namespace topics::simulations
