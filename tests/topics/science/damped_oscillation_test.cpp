#include "topics/science/physics/damped_oscillation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

TEST(DampedOscillation, TheStepsFollowTheExactSolution) {
  // m x'' + k x' + D x = 0 with D = 5, k = 0.5, m = 10: x = e^(−δt)(x₀ cos ωt + (v₀ + δx₀)/ω sin ωt),
  // δ = k / 2m, ω = √(D/m − δ²).
  const double D = 5, k = 0.5, m = 10, x0 = 2, v0 = 5, delta = k / (2 * m), omega = std::sqrt(D / m - delta * delta);
  const std::vector<OscillatorState> states = dampedOscillation(x0, v0, D, k, m, 0.0001, 90000);
  ASSERT_EQ(states.size(), 90001u);
  EXPECT_EQ(states.front().t, 0);
  EXPECT_EQ(states.front().x, x0);  // each row holds the state at its own time
  const OscillatorState& end = states.back();
  EXPECT_NEAR(end.t, 9, 1e-9);
  const double exact =
      std::exp(-delta * end.t) * (x0 * std::cos(omega * end.t) + (v0 + delta * x0) / omega * std::sin(omega * end.t));
  EXPECT_NEAR(end.x, exact, 2e-3);
}

TEST(DampedOscillation, AtRestNothingMoves) {
  for (const OscillatorState& s : dampedOscillation(0, 0, 5, 0.5, 10, 0.1, 50)) {
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.v, 0);
  }
}

class DampedOscillationPage : public testing::Test {
 protected:
  DampedOscillationPage() {
    const support::Override<int> preselection(base::seitenwahl, Tphy2::kOscillation);
    driver.open<Tphy2>();
  }
  ui::Driver driver;
};

// A field that holds no number or a value that its quantity cannot take, and values that make the steps run beyond
// the doubles, are named, and the table of the last calculation goes.
TEST_F(DampedOscillationPage, AnEntryThatIsNoNumberIsNamedAndLeavesNoTable) {
  driver.click("Berechnung");
  ASSERT_FALSE(driver.items("Wertetabelle").empty());
  const struct {
    std::string_view field, text, message;
  } cases[] = {
      {"Federkonstante in N/cm", "abc", "„abc“ ist für Federkonstante keine Zahl."},
      {"Auslenkung in cm", "1/0", "„1/0“ ist für Auslenkung keine Zahl."},
      {"Masse des Körpers in g", "1e308", "Masse: erlaubt sind Werte über 0 bis 10^6."},
      // The mass divides the forces; without a spring or a span of time there is no oscillation.
      {"Masse des Körpers in g", "0", "Masse: erlaubt sind Werte über 0 bis 10^6."},
      {"Masse des Körpers in g", "-1", "Masse: erlaubt sind Werte über 0 bis 10^6."},
      {"Federkonstante in N/cm", "0", "Federkonstante: erlaubt sind Werte über 0 bis 10^6."},
      {"Federkonstante in N/cm", "-5", "Federkonstante: erlaubt sind Werte über 0 bis 10^6."},
      {"Berechnungszeit in s", "0", "Berechnungszeit: erlaubt sind Werte über 0 bis 10^6."},
      {"Dämpfung in 1/s", "10000", "Mit diesen Werten wächst die Schwingung"},
  };
  for (const auto& [field, text, message] : cases) {
    SCOPED_TRACE(text);
    const std::string before = driver.text(std::string(field));
    driver.set(std::string(field), std::string(text));
    driver.click("Berechnung");
    EXPECT_THAT(driver.message(), testing::StartsWith(std::string(message)));
    driver.click("OK");
    EXPECT_THAT(driver.items("Wertetabelle"), testing::IsEmpty());
    driver.set(std::string(field), before);
  }
  // An empty spring constant takes the value named for it, and shows it.
  driver.set("Federkonstante in N/cm", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Federkonstante in N/cm"), "0.5");
  EXPECT_FALSE(driver.items("Wertetabelle").empty());
  // The computation covers at least a second, and a shorter span typed says that a second was used.
  driver.set("Berechnungszeit in s", "0.5");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Berechnungszeit in s"), "1");
  EXPECT_THAT(driver.info("Berechnungszeit in s").control->hint(), testing::HasSubstr("Verwendet wird 1 statt „0.5“"));
}

}  // namespace
}  // namespace topics::science
