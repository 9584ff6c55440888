#include "topics/collections/coding/butterfly.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(Butterfly, AnEulerStepTakesAllIncrementsFromTheOldPoint) {
  const LorenzState next = lorenzschritt({1, 1, 1}, {5, 14, 1.7});
  EXPECT_DOUBLE_EQ(next.x, 1);
  EXPECT_DOUBLE_EQ(next.y, 1.12);   // 1 + 0.01 ((14 - 1) 1 - 1)
  EXPECT_DOUBLE_EQ(next.z, 0.993);  // 1 + 0.01 (1 - 1.7)
  // The classic system keeps its fixed points (±√(β(ρ-1)), ±√(β(ρ-1)), ρ-1) for σ = 10, ρ = 28, β = 8/3.
  const double r = std::sqrt(8.0 / 3 * 27);
  const LorenzState fixed = lorenzschritt({r, r, 27}, {10, 28, 8.0 / 3});
  EXPECT_NEAR(fixed.x, r, 1e-12);
  EXPECT_NEAR(fixed.y, r, 1e-12);
  EXPECT_NEAR(fixed.z, 27, 1e-12);
}

TEST(Butterfly, PathsStopWhereTheyLeaveTheRange) {
  EXPECT_EQ(lorenzPath({1, 1, 1}, {5, 14, 1.7}, 10000, 1e6).size(), 10000u);
  const std::vector<LorenzState> diverging = lorenzPath({1, 1, 1}, {-500, 14, 1.7}, 10000, 1e6);
  EXPECT_LT(diverging.size(), 100u);
  EXPECT_TRUE(lorenzPath({1, 1, 1}, {5, 14, 1.7}, 0, 1e6).empty());
}

TEST(Butterfly, TheAnimationStopsByItselfAfterTenThousandSteps) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 14);
  driver.open<Tfnform>();
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.set("Geschwindigkeit", 10);
  driver.click("Zurücksetzen");
  driver.tick(997);
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick(2);
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.has("Animation"));
  driver.set("a", "-500");  // diverges at once; the picture still draws
  driver.click("Zurücksetzen");
  EXPECT_TRUE(driver.messages().empty());
}

// A parameter that is no number draws no paths: "Zurücksetzen" names it, and the picture says it.
TEST(ButterflyPage, AParameterThatIsNoNumberIsNamedAndDrawsNoPaths) {
  const support::Override<int> preselection(base::seitenwahl, 14);
  ui::Driver driver;
  driver.open<Tfnform>();
  driver.click("Abbruch");  // stops the animation it opens with
  const support::Refusal cases[] = {
      {"c", "", "Bitte geben Sie bei c eine Zahl ein."},
      {"a", "abc", "„abc“ ist für a keine Zahl."},
      {"b", "1/0", "„1/0“ ist für b keine Zahl."},
      {"a", "1e308", "a: erlaubt sind Werte von -10^6 bis 10^6."},
  };
  for (const support::Refusal& refusal : cases) {
    const std::string before = driver.text(refusal.field);
    support::expectRefusal(driver, refusal, [&] { driver.click("Zurücksetzen"); });
    EXPECT_THAT(driver.items("Schmetterlingseffekt"), testing::Contains(refusal.message));
    EXPECT_THAT(driver.items("Schmetterlingseffekt"),
                testing::Not(testing::Contains(testing::EndsWith("Iterationen"))));
    support::expectRefusal(driver, refusal, [&] { driver.click("Animation"); });
    EXPECT_FALSE(driver.hasRunningTimer());
    driver.set(refusal.field, before);
  }
  driver.click("Zurücksetzen");
  EXPECT_THAT(driver.items("Schmetterlingseffekt"), testing::Contains("8 Iterationen"));
}

}  // namespace
}  // namespace topics::collections
