#include "topics/simulations/mixed_topics/perihelion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(Perihelion, GeneralRelativityGivesThePublishedValues) {
  // Mercury 42.98" per century, Venus 8.6", Earth 3.84" (published values of the relativistic part).
  EXPECT_NEAR(*perihelionPrecession(0.387098, 0.205630), 42.98, 0.05);
  EXPECT_NEAR(*perihelionPrecession(0.387, 0.206), 43.02, 0.01);
  EXPECT_NEAR(*perihelionPrecession(0.723332, 0.006772), 8.62, 0.05);
  EXPECT_NEAR(*perihelionPrecession(1.000001, 0.016709), 3.84, 0.01);
  EXPECT_FALSE(perihelionPrecession(0, 0.2));
  EXPECT_FALSE(perihelionPrecession(-1, 0.2));
  EXPECT_FALSE(perihelionPrecession(1, 1));
}

TEST(Perihelion, OrbitHasItsPerihelionAndAphelionAtTheRightDistances) {
  const ui::Vec2 sun{0, 0};
  const ui::Vec2 perihelion = orbitPoint(0.387, 0.206, 0, 0, sun, 400);
  const ui::Vec2 aphelion = orbitPoint(0.387, 0.206, 180, 0, sun, 400);
  EXPECT_NEAR(perihelion.x, 400 * 0.387 * (1 - 0.206), 1e-9);
  EXPECT_NEAR(aphelion.x, -400 * 0.387 * (1 + 0.206), 1e-9);
  // Turning the perihelion by 90° puts it above the sun (y points down).
  const ui::Vec2 turned = orbitPoint(1, 0.5, 0, 90, sun, 100);
  EXPECT_NEAR(turned.x, 0, 1e-9);
  EXPECT_NEAR(turned.y, -50, 1e-9);
}

TEST(PerihelionPage, ComputesRefusesAndRuns) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kPerihelion);
  ui::Driver driver;
  driver.open<Tpformx11>();
  std::string value = driver.text("Ergebnis");
  std::replace(value.begin(), value.end(), ',', '.');
  EXPECT_EQ(value, "43.02 \" in 100 Jahren");
  const struct {
    std::string_view text, message;
  } refused[] = {
      {"0", "Große Halbachse: erlaubt sind Werte über 0 bis 10^6."},
      {"abc", "„abc“ ist für Große Halbachse keine Zahl."},
      {"", "Bitte geben Sie bei Große Halbachse eine Zahl ein."},
  };
  for (const auto& [text, message] : refused) {
    support::expectRefusal(driver, {"Große Halbachse", std::string(text), std::string(message)},
                           [&] { driver.click("Berechnung"); });
    EXPECT_EQ(driver.text("Ergebnis"), "-");
  }
  // An orbit with e = 1 is a parabola and has no perihelion that turns; e < 0 is no orbit.
  driver.set("Große Halbachse", "1");
  for (const std::string e : {"1", "-0,1"}) {
    support::expectRefusal(driver, {"Exzentrizität", e, "Exzentrizität: erlaubt sind Werte von 0 bis 0.99."},
                           [&] { driver.click("Berechnung"); });
    EXPECT_EQ(driver.text("Ergebnis"), "-");
  }
  driver.set("Exzentrizität", "0,207");
  for (int n = 0; n < 30; ++n) driver.click("Vergrößern");
  driver.start("Simulation");
  driver.tick(3);
  driver.key("Escape");
  driver.tick();
  EXPECT_TRUE(driver.has(std::string("Simulation")));
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
