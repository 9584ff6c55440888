#include "topics/explanations/explanation/birthplaces.h"

#include <gmock/gmock.h>

namespace topics::explanations {
namespace {

using testing::ElementsAre;

TEST(Birthplaces, CirclesGrowWithTheNumberOfPersons) {
  EXPECT_EQ(countryRadius(40), 21);
  EXPECT_EQ(countryRadius(41), 21);
  EXPECT_EQ(countryRadius(46), 22);
  EXPECT_EQ(countryRadius(1), 1);
  EXPECT_EQ(placeRadius(3, true), 2);
  EXPECT_EQ(placeRadius(3, false), 1);
}

TEST(Birthplaces, TheProjectionPutsTheTenthMeridianUprightInTheMiddle) {
  const ui::Vec2 top = europeMapPoint(10, 63.34);
  EXPECT_NEAR(top.x, 330, 1e-9);
  EXPECT_NEAR(top.y, 0, 1e-9);
  // 27.88° further south lie 600 pixels lower; east lies to the right, and parallels bend upwards at the sides.
  EXPECT_NEAR(europeMapPoint(10, 35.46).y, 600, 1e-9);
  EXPECT_GT(europeMapPoint(20, 50).x, europeMapPoint(10, 50).x);
  EXPECT_LT(europeMapPoint(30, 50).y, europeMapPoint(10, 50).y);
}

TEST(Birthplaces, CountriesSumUpTheirPlaces) {
  const platform::Lines hand = {"Basel\tSchweiz\t7.59\t47.56\tLeonhard Euler, Jakob Bernoulli",
                                "Utzenstorf\tSchweiz\t7.55\t47.12\tJakob Steiner", "kaputt"};
  EXPECT_THAT(placeList(hand), ElementsAre("Basel\t7.59\t47.56\t2\tLeonhard Euler, Jakob Bernoulli",
                                           "Utzenstorf\t7.55\t47.12\t1\tJakob Steiner"));
  EXPECT_THAT(countryList(hand), ElementsAre("Schweiz\t7.57\t47.34\t3"));
  const auto basel = parseBirthplace(placeList(hand)[0]);
  ASSERT_TRUE(basel);
  EXPECT_EQ(basel->persons, 2);
  EXPECT_THAT(basel->names, ElementsAre("Leonhard Euler", "Jakob Bernoulli"));
  EXPECT_FALSE(parseBirthplace("Basel\tOst\t47"));
  EXPECT_FALSE(parseBirthplace(""));
}

}  // namespace
}  // namespace topics::explanations
