#include "topics/simulations/mixed_topics/slide_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

constexpr double kLength = 900;

TEST(SlideRule, ScalesPutOneAndTenAtTheEndsAndFoldAtPi) {
  const SlideRuleScale scale{980};
  EXPECT_DOUBLE_EQ(scale.position(1, 0, false), 40);
  EXPECT_DOUBLE_EQ(scale.position(10, 0, false), 940);
  EXPECT_NEAR(scale.position(2, 100, false), 140 + 900 * std::log10(2.0), 1e-9);
  // The folded scale starts at π: its 1 stands over π of D, and 4 wraps round to 4/10·π.
  EXPECT_NEAR(scale.position(1, 0, true), scale.position(std::numbers::pi, 0, false), 1e-9);
  EXPECT_NEAR(scale.position(4, 0, true), scale.position(0.4 * std::numbers::pi, 0, false), 1e-9);
}

TEST(SlideRule, ProductsAreReadWhereTheHairLineStands) {
  struct Case {
    double a, b;
    bool onD;
    double pointer, digits;
  };
  const Case cases[] = {
      {2, 3, true, 6, 6},                          // tongue's 1 over 2
      {4, 5, true, 2, 2},                          // tongue's 10 over 4: 20 read as 2
      {2, 8, false, 1.6 * std::numbers::pi, 1.6},  // 16 runs off D and is read on DF
      {-0.002, 300, true, 6, 6},                   // signs and powers of ten do not matter
      {2e200, 3e200, true, 6, 6},                  // a product beyond the doubles still has its digits
  };
  for (const Case& c : cases) {
    const SlideRuleReading r = *slideRuleProduct(c.a, c.b, kLength);
    EXPECT_EQ(r.onD, c.onD) << c.a << " " << c.b;
    EXPECT_NEAR(r.pointerValue, c.pointer, 1e-9);
    EXPECT_NEAR(r.digits, c.digits, 1e-9);
    // The hair line at 40 + cursor + 20 stands over the pointer's value on D.
    EXPECT_NEAR(r.cursor + 20, kLength * std::log10(r.pointerValue), 1e-9);
  }
  EXPECT_NEAR(slideRuleProduct(4, 5, kLength)->tongue, kLength * (std::log10(4.0) - 1), 1e-9);
  EXPECT_FALSE(slideRuleProduct(0, 5, kLength));
}

TEST(SlideRulePage, TheDemonstrationMovesTongueAndCursor) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kSlideRule);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.set("a =", "2");
  driver.set("b =", "3");
  driver.click("a · b");
  std::string result = driver.text("Ergebnis");
  EXPECT_NE(result.find("6"), std::string::npos) << result;
  EXPECT_TRUE(driver.info("a · b").enabled);
  const struct {
    std::string_view text, message;
  } refused[] = {
      {"abc", "„abc“ ist für a keine Zahl."},
      {"1/0", "„1/0“ ist für a keine Zahl."},
      {"", "Bitte geben Sie bei a eine Zahl ein."},
  };
  for (const auto& [text, message] : refused) {
    support::expectRefusal(driver, {"a =", std::string(text), std::string(message)}, [&] { driver.click("a · b"); });
    EXPECT_FALSE(driver.has(std::string("Ergebnis"))) << "no reading of the last product stays";
    EXPECT_TRUE(driver.info("a · b").enabled);
  }
  driver.set("a =", "0");
  driver.click("a · b");
  EXPECT_NE(driver.text("Ergebnis").find("ungleich 0"), std::string::npos);
}

}  // namespace
}  // namespace topics::simulations
