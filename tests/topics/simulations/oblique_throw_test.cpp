#include "topics/simulations/mixed_topics/oblique_throw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/grid.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(ObliqueThrow, RangeHeightAndRiseTimeFollowTheParabola) {
  struct Case {
    int v;
    double angle, h, g;
    double range, height, rise, apex;
  };
  // From w = v² sin 2α / g (1 + sqrt(1 + 2gh / (v² sin² α))), H = h + v² sin² α / 2g, t = v sin α / g.
  const std::vector<Case> cases = {
      {50, 45, 0, 9.81, 254.8420, 63.7105, 3.6040, 127.4210},
      {20, 30, 0, 9.81, 35.3119, 5.0968, 1.0194, 17.6559},
      {10, 45, 100, 9.81, 37.4286, 102.5484, 0.7208, 5.0968},
      {10, 60, 0, 1.62, 53.4574, 23.1481, 5.3456, 26.7287},
  };
  for (const Case& c : cases) {
    TWurf wurf;
    ASSERT_TRUE(wurf.berechnen(10, c.v, c.angle, c.h, c.g));
    EXPECT_NEAR(wurf.wurfweite, c.range, 1e-3) << c.v << " " << c.angle;
    EXPECT_NEAR(wurf.wurfhoehe, c.height, 1e-3);
    EXPECT_NEAR(wurf.steigzeit, c.rise, 1e-3);
    EXPECT_NEAR(wurf.scheitelweite, c.apex, 1e-3);
  }
}

TEST(ObliqueThrow, HeightsStartAtTheStartHeightAndComeBackToZeroAtTheRange) {
  TWurf wurf;
  ASSERT_TRUE(wurf.berechnen(300, 50, 45, 0, 9.81));
  ASSERT_EQ(wurf.hoehen.size(), 300u);
  EXPECT_DOUBLE_EQ(wurf.hoehen[0], 0);
  EXPECT_GT(wurf.hoehen[254], 0);
  EXPECT_LT(wurf.hoehen[255], 0);
  // A throw from a pit that never reaches the ground has no range.
  ASSERT_TRUE(wurf.berechnen(5, 10, 45, -100, 9.81));
  EXPECT_EQ(wurf.wurfweite, 0);
  // A flat throw is taken as barely rising and still lands.
  ASSERT_TRUE(wurf.berechnen(5, 10, 0, 20, 9.81));
  EXPECT_NEAR(wurf.wurfweite, 10 * std::sqrt(2 * 20 / 9.81), 1e-2);
}

TEST(ObliqueThrow, WithoutSpeedNothingChanges) {
  TWurf wurf;
  ASSERT_TRUE(wurf.berechnen(3, 50, 45, 0, 9.81));
  EXPECT_FALSE(wurf.berechnen(3, 0, 45, 0, 9.81));
  EXPECT_NEAR(wurf.wurfweite, 254.842, 1e-3);
}

TEST(Grid, LabelsMultiplesOfItsStepAndNeverTheZero) {
  ui::Bitmap::logTexts(true);
  TGrid grid;
  grid.setbeschriftung(50);
  grid.rasterzeichnen(601, 601);
  const std::vector<std::string> texts = grid.bild.drawnTexts();
  ui::Bitmap::logTexts(false);
  const auto has = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
  EXPECT_EQ(has("0"), 0);
  EXPECT_EQ(has("300"), 2);   // on both axes
  EXPECT_EQ(has("-300"), 1);  // below the x axis
  EXPECT_EQ(has("-50"), 1);
  EXPECT_EQ(has("-350"), 0);
  EXPECT_EQ(has("600"), 1);  // only on the x axis
  // The middle is the x axis, drawn black; the grid lines are light grey.
  EXPECT_EQ(grid.bild.pixel(300, 300), ui::kBlack);
  EXPECT_EQ(grid.bild.pixel(205, 290), (ui::Color{240, 240, 240}));
}

TEST(ObliqueThrowPage, ShowsTheExampleAtOnceAndNoThrowWithoutSpeed) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kObliqueThrow);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.tick();
  std::string range = driver.text("Wurfweite");
  std::replace(range.begin(), range.end(), ',', '.');
  EXPECT_EQ(range, "254.84 m");
  EXPECT_GT(driver.items("Wertetabelle").size(), 100u);
  driver.set("v0 in m/s", "0");
  EXPECT_EQ(driver.text("Hinweis"), "Ohne Startgeschwindigkeit (v0 = 0) gibt es keinen Wurf.");
  EXPECT_EQ(driver.text("Wurfweite"), "");  // no figures of the last throw stay
  EXPECT_TRUE(driver.items("Wertetabelle").empty());
  driver.set("v0 in m/s", "10");
  EXPECT_EQ(driver.text("Hinweis"), "");
  EXPECT_FALSE(driver.items("Wertetabelle").empty());
  // From 200 m below the ground at 10 m/s the body rises 10² · sin² 45° / (2 · 9.81) = 2.5 m: it never reaches it.
  driver.set("h0 in m", "-200");
  EXPECT_EQ(driver.text("Hinweis"), "Der Körper erreicht die Höhe 0 nicht.");
  EXPECT_EQ(driver.text("Wurfweite"), "–");
}

}  // namespace
}  // namespace topics::simulations
