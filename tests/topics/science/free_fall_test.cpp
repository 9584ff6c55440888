#include "topics/science/physics/free_fall.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

TEST(FreeFall, TheSpeedApproachesTheTerminalSpeedAtAnySpan) {
  EXPECT_NEAR(*terminalSpeed(0.1), 31.32, 0.005);  // √(98.1 / 0.1)
  EXPECT_FALSE(terminalSpeed(0));
  // The least drag a double holds, 2^-1074: √98.1 · 2^537.
  EXPECT_NEAR(*terminalSpeed(0x1p-1074) / (std::sqrt(98.1) * 0x1p537), 1, 1e-12);
  // v(t) = v∞ tanh(g t / v∞) for a fall from rest.
  const double vInf = std::sqrt(98.1 / 0.1);
  const std::vector<FallState> ten = freeFall(0.1, 10, 994);
  EXPECT_NEAR(ten.back().t, 10, 1e-9);
  EXPECT_NEAR(ten.back().v, vInf * std::tanh(9.81 * 10 / vInf), 0.01);
  // A long span with strong drag stays at the terminal speed instead of running away.
  const std::vector<FallState> long_ = freeFall(3, 1000, 500);
  EXPECT_NEAR(long_.back().v, std::sqrt(98.1 / 3), 1e-6);
}

TEST(FreeFall, WithoutDragTheBodyFallsFreely) {
  const std::vector<FallState> fall = freeFall(0, 2, 2000);
  EXPECT_EQ(fall.front().v, 0);
  EXPECT_NEAR(fall.back().v, 9.81 * 2, 1e-9);
  EXPECT_NEAR(fall.back().s, 9.81 * 2 * 2 / 2, 0.02);
}

// A span that is no number or no time is named and leaves no table; an empty one and one beyond 10^5 s show the span
// used.
TEST(FreeFallPage, ASpanThatIsNoNumberIsNamedAndOneOutOfRangeShowsTheSpanUsed) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, Tphy2::kFreeFall);
    driver.open<Tphy2>();
  }
  driver.click("Berechnung");
  ASSERT_FALSE(driver.items("Wertetabelle").empty());
  for (const std::string text : {"abc", "1/0", "X^X"}) {
    support::expectRefusal(driver, {"Berechnungszeit in s", text, "„" + text + "“ ist für Berechnungszeit keine Zahl."},
                           [&] { driver.click("Berechnung"); });
    EXPECT_THAT(driver.items("Wertetabelle"), testing::IsEmpty());
  }
  // No span of no time, and no drag that speeds the body up or lies beyond the bodies of the list.
  const support::Refusal refused[] = {{"Berechnungszeit in s", "0", "Berechnungszeit: erlaubt sind Werte über 0."},
                                      {"Berechnungszeit in s", "-4", "Berechnungszeit: erlaubt sind Werte über 0."},
                                      {"Luftwiderstand", "-0,1", "Luftwiderstand: erlaubt sind Werte von 0 bis 3."},
                                      {"Luftwiderstand", "5", "Luftwiderstand: erlaubt sind Werte von 0 bis 3."}};
  driver.set("Berechnungszeit in s", "10");
  for (const support::Refusal& refusal : refused) {
    const std::string before = driver.text(refusal.field);
    driver.click("Berechnung");
    ASSERT_FALSE(driver.items("Wertetabelle").empty());
    support::expectRefusal(driver, refusal, [&] { driver.click("Berechnung"); });
    EXPECT_THAT(driver.items("Wertetabelle"), testing::IsEmpty());
    driver.set(refusal.field, before);
  }
  const struct { std::string_view text, used; } spans[] = {{"", "1"}, {"1e9", "100000"}};
  for (const auto& [text, used] : spans) {
    driver.set("Berechnungszeit in s", std::string(text));
    driver.click("Berechnung");
    EXPECT_EQ(driver.text("Berechnungszeit in s"), used);
    EXPECT_FALSE(driver.items("Wertetabelle").empty());
  }
}

}  // namespace
}  // namespace topics::science
