#include "topics/collections/coding/sunspots.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(Sunspots, TheSeriesRunsFrom1749MonthByMonthWithItsKnownMaxima) {
  const std::vector<SunspotMonth> months = sunspotMonths(base::textlisteladen("sfleck"));
  ASSERT_GT(months.size(), 3000U);
  EXPECT_EQ(months.back().year, 1749);  // newest first, so the oldest last
  EXPECT_EQ(months.back().month, 1);
  EXPECT_LT(months.front().mean, 0);  // the newest months have no smoothed mean yet
  // The highest smoothed maximum of the record is that of cycle 19, about 201 in March 1958.
  const auto highest = std::max_element(months.begin(), months.end(),
                                        [](const SunspotMonth& a, const SunspotMonth& b) { return a.mean < b.mean; });
  EXPECT_EQ(highest->year, 1958);
  EXPECT_NEAR(highest->mean, 201.3, 0.5);
  EXPECT_FALSE(parseSunspotLine("1749\t1749.0\tx\t-1"));
  EXPECT_EQ(sunspotY(0, 500), 460);
  EXPECT_EQ(sunspotY(370, 500), 20);
}

TEST(Sunspots, DraggingScrollsByYears) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 12);
  driver.open<Tfnform>();
  EXPECT_THAT(driver.info("Sonnenfleckendiagramm").items, testing::Contains("2000"));
  driver.drag("Sonnenfleckendiagramm", {300, 300}, {305, 300});
  EXPECT_EQ(driver.text("Jahre zurück"), "5");
  driver.set("Jahre zurück", 160);
  EXPECT_THAT(driver.info("Sonnenfleckendiagramm").items, testing::Contains("Dalton-Minimum"));
}

}  // namespace
}  // namespace topics::collections
