#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/taylor_list.h"

namespace topics::collections {
namespace {

TEST(TaylorList, SkipsTheEndMarkAndLinesOutsideASection) {
  const std::vector<TaylorSection> sections =
      taylorSections({"vorab", "[SIN(X)]", "1*X", "1*X-1/6*X^3", "[#]", "99", "[COS(X)]", "1"});
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].function, "SIN(X)");
  EXPECT_THAT(sections[0].polynomials, testing::ElementsAre("1*X", "1*X-1/6*X^3"));
  EXPECT_EQ(sections[1].function, "COS(X)");
  EXPECT_THAT(sections[1].polynomials, testing::ElementsAre("1"));
}

// Near 0 each polynomial of the list differs from its function by less than the next power of x: at x = 0.1 the
// polynomial of degree n is off by at most about 0.1^(n+1).
TEST(TaylorList, EachPolynomialApproximatesItsFunctionToItsOrder) {
  const std::vector<TaylorSection> sections = taylorSections(base::textlisteladen("taylor"));
  ASSERT_GE(sections.size(), 10u);
  constexpr double x = 0.1;
  for (const TaylorSection& section : sections) {
    const double exact = terms::termwert(section.function, x);
    double previous = INFINITY;
    for (const std::string& polynomial : section.polynomials) {
      const double error = std::abs(terms::termwert(polynomial, x) - exact);
      EXPECT_LE(error, previous * 1.0001 + 1e-15) << section.function << ": " << polynomial;
      previous = error;
    }
    EXPECT_LT(previous, 1e-5) << section.function;
  }
}

TEST(TaylorPage, StartsWithTheSineAndDrawsTheChosenOrder) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kTaylor);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_THAT(driver.dump(0), testing::HasSubstr("list \"Funktion\" = SIN(X)"));
  EXPECT_EQ(driver.text("Ordnung"), "3");
  EXPECT_THAT(driver.items("Funktion"), testing::Not(testing::Contains("#")));
  driver.select("Funktion", driver.items("Funktion").size() - 1);
  EXPECT_EQ(driver.text("Ordnung"), "0");
  EXPECT_FALSE(driver.has("Taylorpolynome"));
  driver.click("Terme anzeigen");
  driver.select("Taylorpolynome", 1);
  EXPECT_EQ(driver.text("Ordnung"), "2");
  EXPECT_TRUE(driver.has("Vergrößern"));
}

}  // namespace
}  // namespace topics::collections
