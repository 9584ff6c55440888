#include "topics/simulations/nine_topics/clock.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {
namespace {

TEST(MathematiciansClock, DividesTheDayIntoTheChosenUnits) {
  const ClockSystem decimal{10, 100}, ordinary{24, 60}, long_{150, 100};
  EXPECT_EQ(clockText(clockTime(12 * 3600, decimal), decimal), "05:00:00");
  EXPECT_EQ(clockText(clockTime(6 * 3600, decimal), decimal), "02:50:00");
  EXPECT_EQ(clockText(clockTime(13 * 3600 + 5 * 60 + 9, ordinary), ordinary), "13:05:09");
  EXPECT_EQ(clockText(clockTime(86399.99, long_), long_), "149:99:99");
  EXPECT_EQ(clockText(clockTime(0, long_), long_), "000:00:00");
}

TEST(MathematiciansClock, SummerTimeRunsFromTheLastSundayOfMarchToTheLastOfOctober) {
  EXPECT_FALSE(sommerzeitaktiv(2024, 3, 30));
  EXPECT_TRUE(sommerzeitaktiv(2024, 3, 31));  // the last Sunday of March 2024
  EXPECT_TRUE(sommerzeitaktiv(2024, 10, 26));
  EXPECT_FALSE(sommerzeitaktiv(2024, 10, 27));  // the last Sunday of October 2024
  EXPECT_TRUE(sommerzeitaktiv(2023, 3, 26));
  EXPECT_FALSE(sommerzeitaktiv(2023, 3, 25));
  EXPECT_FALSE(sommerzeitaktiv(2023, 10, 29));
  EXPECT_TRUE(sommerzeitaktiv(2000, 7, 1));
  EXPECT_FALSE(sommerzeitaktiv(2000, 12, 1));
  EXPECT_FALSE(sommerzeitaktiv(1979, 7, 1));
}

TEST(MathematiciansClock, SiderealTimeAtTheEpoch) {
  // Greenwich mean sidereal time at 12 h UT on 1 January 2000 is 18.697374558 hours.
  EXPECT_NEAR(sternzeitanteil(2451544.5, 12, 0) * 24, 18.697374558, 1e-8);
  // Fifteen degrees east add one hour.
  EXPECT_NEAR(sternzeitanteil(2451544.5, 12, 15) * 24, 19.697374558, 1e-8);
  EXPECT_NEAR(sternzeitanteil(2451544.5, 12, 90) * 24, 18.697374558 + 6 - 24, 1e-8);
}

TEST(ClockPage, ShowsBothClocksAndTheirTimeSystems) {
  const support::Override<int> preselection(base::seitenwahl, TFphy::kClock);
  ui::Driver driver;
  driver.open<TFphy>();
  const std::string texts = driver.text("Uhren");
  EXPECT_NE(texts.find("MWZ"), std::string::npos);
  driver.set("Sternzeit", "1");
  driver.tick();
  EXPECT_NE(driver.text("Uhren").find("MSZ"), std::string::npos);
  EXPECT_TRUE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace topics::simulations
