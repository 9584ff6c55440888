#include "topics/collections/mixed/quipu.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/ui/driver.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

using Knots = std::array<int, kQuipuPlaces>;

TEST(Quipu, EachDigitIsAKnotGroupOfItsPlace) {
  EXPECT_EQ(quipuKnots(14280), (Knots{0, 8, 2, 4, 1}));
  EXPECT_EQ(quipuKnots(7), (Knots{7, 0, 0, 0, 0}));
  EXPECT_EQ(quipuKnots(0), (Knots{}));
  EXPECT_EQ(quipuKnots(123456), (Knots{6, 5, 4, 3, 2}));  // the sixth place is not shown
  EXPECT_EQ(quipuKnots(-25), (Knots{}));                  // a negative number carries no knots
}

TEST(Quipu, TheSumCordCarriesTheLastFivePlaces) {
  const std::array<std::int64_t, 7> summands = {1998, 9998, 998, 98, 190, 998, 0};
  const QuipuSum sum = quipuSum(summands);
  EXPECT_EQ(sum.sum, 14280);
  EXPECT_EQ(sum.shown, 14280);
  EXPECT_EQ(sum.overflow, 0);
  const std::array<std::int64_t, 2> large = {99999, 23457};
  EXPECT_EQ(quipuSum(large).shown, 23456);
  EXPECT_EQ(quipuSum(large).overflow, 1);
}

TEST(QuipuPage, ShowsTheSumAndOverflowOfTheFields) {
  ui::Driver driver;
  driver.open<Tfsortier>();
  for (const char* field : {"1.Summand", "2.Summand", "3.Summand", "4.Summand", "5.Summand", "6.Summand"}) {
    driver.set(field, "0");
  }
  driver.set("1.Summand", "99999");
  driver.set("2.Summand", "23457");
  driver.set("7.Summand", "-1");  // subtracted, though it shows no knots
  // A summand that is no whole number leaves no sum and says why; an empty one counts 0.
  for (const char* text : {"zwölf", "1,5", "1e30"}) {
    driver.set("3.Summand", text);
    EXPECT_EQ(driver.text("Summenwert"), "-") << text;
    EXPECT_THAT(driver.items(ui::ControlKind::PaintBox), testing::Contains(testing::HasSubstr("3.Summand"))) << text;
  }
  driver.set("3.Summand", "");
  EXPECT_EQ(driver.text("Summenwert"), "23455");
  EXPECT_EQ(driver.text("Überlaufwert"), "1");
  EXPECT_FALSE(driver.has("Vergrößern"));
}

}  // namespace
}  // namespace topics::collections
