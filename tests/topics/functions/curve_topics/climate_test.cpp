#include "topics/functions/curve_topics/climate.h"

#include <gmock/gmock.h>

#include "base/resources.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

const std::vector<std::string> kList = {"Vorspann; nie gelistet",
                                        "1,2,3,4,5,6,7,8,9,10,11,12,",
                                        "1,1,1,1,1,1,1,1,1,1,1,1,",
                                        "[0] Deutschland",
                                        "Berlin; Näherung",
                                        "1,2,5,10,14,18,20,19,15,10,5,2,",
                                        "43,35,40,32,55,60,55,60,45,35,42,45,",
                                        "[2] Asien",
                                        "Berlin-Ost; erfunden",
                                        "-40,-30,-20,-10,0,10,20,10,0,-10,-20,-30,",
                                        "240,1,x,1,1,1,1,1,1,1,1,",
                                        "Abgeschnitten; ohne Werte"};

TEST(Climate, ReadsRecordsRegionsAndValuesAndStopsAtTheEnd) {
  const std::vector<ClimateStation> stations = climateStations(kList);
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].tab, -1);
  EXPECT_EQ(stations[1].name, "Berlin");
  EXPECT_EQ(stations[1].tab, 1);
  EXPECT_EQ(stations[2].tab, 3);
  // "x" reads as 0, and the twelfth value without its comma is missing, so 0 too.
  EXPECT_EQ(stations[2].precipitation[2], 0);
  EXPECT_EQ(stations[2].precipitation[11], 0);
  EXPECT_EQ(stations[2].precipitation[0], 240);
}

TEST(Climate, TabsListStationsOfARegionAndTheWorldNotThoseBeforeTheFirstRegion) {
  const std::vector<ClimateStation> stations = climateStations(kList);
  EXPECT_THAT(stationNames(stations, 0), ElementsAre("Berlin", "Berlin-Ost"));
  EXPECT_THAT(stationNames(stations, 1), ElementsAre("Berlin"));
  EXPECT_THAT(stationNames(stations, 4), ElementsAre());
}

TEST(Climate, FindsAStationByItsExactNameOnly) {
  const std::vector<ClimateStation> stations = climateStations(kList);
  ASSERT_NE(findStation(stations, "Berlin-Ost"), nullptr);
  EXPECT_EQ(findStation(stations, "Berlin-Ost")->tab, 3);
  EXPECT_EQ(findStation(stations, "Berlin")->tab, 1);
  EXPECT_EQ(findStation(stations, "Berl"), nullptr);
}

TEST(Climate, ScalesFollowTheWettestMonthAndTheTemperatureSpan) {
  EXPECT_EQ(precipitationFactor(99), 1);
  EXPECT_EQ(precipitationFactor(100), 2);
  EXPECT_EQ(precipitationFactor(240), 3);
  const std::vector<ClimateStation> stations = climateStations(kList);
  EXPECT_EQ(temperatureFactor(stations[1].temperature), 1);  // 0 to 20
  EXPECT_EQ(temperatureFactor(stations[2].temperature), 2);  // -40 to 20
  EXPECT_EQ(temperatureFactor({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 49}), 1);
}

TEST(Climate, TheListOfTheLibraryHasStationsInEverySixRegions) {
  const std::vector<ClimateStation> stations = climateStations(base::textlisteladen("zklima"));
  for (int tab = 1; tab <= 6; ++tab) EXPECT_GE(stationNames(stations, tab).size(), 4u) << tab;
  // Berlin has its warmest month in July and a yearly mean of about 10 °C.
  const ClimateStation* berlin = findStation(stations, "Berlin");
  ASSERT_NE(berlin, nullptr);
  int sum = 0;
  for (const int t : berlin->temperature) sum += t;
  EXPECT_NEAR(sum / 12.0, 10, 1.5);
}

}  // namespace
}  // namespace topics::functions
