#include <gmock/gmock.h>

#include <algorithm>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/earth/globe.h"
#include "astro/earth/places.h"
#include "astro/earth/routes.h"
#include "astro/earth/solar_eclipse.h"
#include "astro/earth/world_map.h"
#include "astro/positional/sky_coordinates.h"
#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace astro {
namespace {

constexpr double kSecond = 1 / kSecondsPerDay;

GeoPoint positionOf(std::string_view name) {
  const PlaceList places = PlaceList::delivered();
  return places[places.indexOf(name)].position;
}

TDateTime at(int year, int month, int day, int hour, int minute, int second) {
  return CalendarToDateTime(year, month, day) + ((hour * 60 + minute) * 60 + second) * kSecond;
}

TEST(Places, BothDeliveredListsAreSortedAndParallel) {
  const PlaceList places = PlaceList::delivered();
  EXPECT_EQ(places.lines(), base::loadTextResource("plavine", "mort"));
  EXPECT_EQ(places.names(), base::loadTextResource("plavine", "mort1"));
  EXPECT_EQ(places[places.indexOf("Delhi, Indien")].zone, 5.5);
  EXPECT_NEAR(positionOf("Havanna, Kuba").latitude, 23.13, 0.05);
  EXPECT_NEAR(positionOf("London, GB").longitude, -0.12, 0.05);
  EXPECT_EQ(places.indexOf("DELHI, indien"), places.indexOf("Delhi, Indien"));
  EXPECT_EQ(places.indexOf(std::string(2'000'000, 'a')), -1);
  EXPECT_TRUE(
      std::ranges::all_of(places.lines(), [](const std::string& line) { return placeLineFault(line).empty(); }));
}

TEST(Places, KeepTheirLowerCaseNamesInStepWhenInsertedAndRemoved) {
  PlaceList places({{"Ulm, D", {48.4, 10}, 1}});
  ASSERT_EQ(places.insert({"Aalen, D", {48.8, 10.1}, 1}), 0);
  EXPECT_EQ(places.insert({"ULM, d", {0, 0}, 0}), std::nullopt);
  places.remove(0);
  EXPECT_EQ(places.indexOf("ulm, d"), 0);
  EXPECT_EQ(places.indexOf("aalen, d"), -1);
  EXPECT_THROW(typedPlace(std::string(kLongestPlaceName + 1, 'x'), "0", "0", "0"), platform::Error);
}

TEST(Places, EveryTypedNameReadsBackFromTheLibrary) {
  const platform::TemporaryFolder folder;
  const support::Override<std::string> userFolder(base::nutzerordner, folder.path());
  const ui::Driver driver;  // takes any message
  const std::vector<std::string> pieces = {"a",    "Z", " ", ",", "\t", "\r",           "\n", std::string(1, '\0'),
                                           "\x1b", "ß", "€", "α", "𝔸",  "\xEF\xBB\xBF", "Ã¤"};
  platform::Random random(31);
  PlaceList places;
  for (int trial = 0; trial < 200; ++trial) {
    std::string name;
    const int length = random.below(6) == 0 ? 300 : random.below(30);
    for (int i = 0; i < length; ++i) name += pieces[random.below(static_cast<int>(pieces.size()))];
    try {
      const Place place = typedPlace(name, "-33.87", "151.2", "10");
      if (place.name.empty()) continue;
      PlaceList changed = places;
      if (!changed.insert(place)) continue;
      changed.save();
      places = std::move(changed);
    } catch (const platform::Error&) {
      continue;  // refused with a message, as a name of more than 255 characters is
    }
    ASSERT_EQ(PlaceList::load().lines(), places.lines()) << name;
  }
  EXPECT_GT(places.count(), 100);
}

TEST(Places, TypedAnglesAreDecimalOrSexagesimal) {
  const std::pair<const char*, double> cases[] = {{"50,83", 50.83},    {"50.83", 50.83}, {"50°50'00", 50 + 5 / 6.0},
                                                  {"-0°30'0\"", -0.5}, {"12:30", 12.5},  {"90", 90}};
  for (const auto& [text, degrees] : cases) {
    EXPECT_NEAR(typedPlace("A", text, "0", "0").position.latitude, degrees, 1e-9) << text;
  }
  for (const char* text : {"", "abc", "91", "50°61'", "1 2 3 4", "1e308", "1;2", "1 2", "1\t2"}) {
    EXPECT_THROW(typedPlace("A", text, "0", "0"), platform::Error) << text;
  }
  EXPECT_EQ(typedPlace("A", "0", "0", "5:30").zone, 5.5);
  EXPECT_EQ(placeLine(typedPlace("A", "50°50'", "-1,5", "5,5")), "A\t50.833333\t-1.5\t5.5");
}

TEST(Routes, TakeTheShorterWayRound) {
  EXPECT_NEAR(kMeanEarthRadiusKm * greatCircleArc(positionOf("Berlin, D"), positionOf("Tokio, Japan")), 8918, 10);
  EXPECT_EQ(greatCircleArc({50.1, 8.7}, {50.1, 8.7}), 0);
  EXPECT_FALSE(rhumbLine({50.1, 8.7}, {50.1, 8.7}));

  const RhumbLine alongParallel = rhumbLine({60, 170}, {60, -170}).value();
  EXPECT_NEAR(RadToDeg(alongParallel.arc), 10, 1e-9);
  EXPECT_NEAR(RadToDeg(alongParallel.course), 90, 1e-9);
  EXPECT_NEAR(RadToDeg(rhumbLine({-0.5, 179.5}, {0.5, -179.5})->course), 45, 0.01);
  EXPECT_NEAR(RadToDeg(rhumbLine({90, 0}, {30, 77})->arc), 60, 1e-9);
}

bool looksLikeLand(ui::Color color) { return color.green() > color.blue(); }

// Half of these views have a continent around the point opposite the viewer.
TEST(Globe, ShowsLandAndSeaFromEverySide) {
  const std::pair<GeoPoint, bool> samples[] = {{{23, 10}, true},    {{-25, 134}, true}, {{-10, -55}, true},
                                               {{55, 90}, true},    {{42, -100}, true}, {{0, -140}, false},
                                               {{-30, -15}, false}, {{-25, 80}, false}, {{30, 170}, false}};
  for (double latitude = -90; latitude <= 90; latitude += 30) {
    for (double longitude = 0; longitude < 360; longitude += 30) {
      ui::Bitmap picture(300, 300);
      const Globe globe = Globe::filling(picture.canvas(), 0, {latitude, longitude}, longitude > 180);
      globe.drawEarth(picture.canvas(), coarseCoastlines());
      for (const auto& [point, isLand] : samples) {
        if (RadToDeg(greatCircleArc(point, {latitude, longitude})) > 70) continue;
        EXPECT_EQ(looksLikeLand(picture.canvas().pixel(ui::toPoint(*globe.project(point)))), isLand)
            << point.latitude << ' ' << point.longitude << " seen from " << latitude << ' ' << longitude;
      }
    }
  }
}

TEST(Globe, HasNorthAtTheTopAndEastToTheRight) {
  const ui::Vec2 pixel = Globe({0, 0}, 100, {}).project({30, 90 - 1e-6}).value();
  EXPECT_NEAR(pixel.x, 86.6, 0.1);
  EXPECT_NEAR(pixel.y, -50, 0.1);
  EXPECT_FALSE(Globe({0, 0}, 100, {}).project({0, 100}));
}

TEST(WorldMap, MarksPlacesWhereTheProjectionPutsThem) {
  // Two pixels a degree across; 60° lies at tan 60°, ln tan 75° or 60/160 of the scale.
  const std::pair<WorldMap, ui::Point> cases[] = {
      {{.projection = Projection::Cylindrical, .turn = 50}, {550, 210 - 154}},
      {{.projection = Projection::Mercator, .turn = 100}, {30, 210 - 117}},
      {{.projection = Projection::Rectangular, .southUp = true}, {190, 210 + 150}}};
  for (const auto& [map, pixel] : cases) {
    ui::Bitmap picture(740, 420);
    drawWorldMap(picture.canvas(), map, std::array{GeoPoint{60, 90}});
    EXPECT_EQ(picture.canvas().pixel(pixel), ui::kYellow) << pixel.x;
  }
}

TEST(SolarEclipse, CentralLinePassesThePointOfGreatestEclipse) {
  const CentralPoint published[] = {{at(1999, 8, 11, 11, 3, 5), {45.08, 24.30}, 2.38},
                                    {at(2017, 8, 21, 18, 25, 32), {36.97, -87.67}, 2.67},
                                    {at(2012, 5, 20, 23, 52, 47), {49.09, 176.28}, 5.77}};
  for (const CentralPoint& expected : published) {
    const CentralPoint point = std::ranges::min(
        CentralLineTable(expected.time), {}, [&](const CentralPoint& p) { return std::abs(p.time - expected.time); });
    EXPECT_LT(kMeanEarthRadiusKm * greatCircleArc(point.position, expected.position), 25);
    EXPECT_NEAR(point.duration, expected.duration, 0.1);
  }
  EXPECT_THAT(CentralLineTable(at(2022, 10, 25, 11, 0, 0)), testing::IsEmpty());  // partial
}

TEST(SolarEclipse, LocalCircumstancesOf1999) {
  const TDateTime newMoon = centralEclipses(1999, 2000).at(1).date;
  const LocalEclipse stuttgart = LocalContacts(newMoon, positionOf("Stuttgart, D"));
  EXPECT_EQ(stuttgart.phase, LocalEclipse::kTotal);
  EXPECT_NEAR(stuttgart.contacts[0], at(1999, 8, 11, 9, 13, 9), 15 * kSecond);
  EXPECT_NEAR(stuttgart.contacts[1], at(1999, 8, 11, 10, 32, 55), 15 * kSecond);
  EXPECT_NEAR(stuttgart.contacts[2], at(1999, 8, 11, 10, 35, 12), 15 * kSecond);

  const LocalEclipse berlin = LocalContacts(newMoon, positionOf("Berlin, D"));
  EXPECT_EQ(berlin.phase, LocalEclipse::kPartial);
  EXPECT_NEAR(berlin.magnitude, 0.89, 0.01);
  EXPECT_NEAR(berlin.obscuration, 0.87, 0.01);
  EXPECT_EQ(LocalContacts(newMoon, positionOf("Sydney, Australien")).phase, LocalEclipse::kNotSeen);
  EXPECT_EQ(LocalContacts(newMoon, positionOf("Vancouver, Kanada")).phase, LocalEclipse::kNotSeen);
}

TEST(SolarEclipse, IsSeenAtSunriseAndSunset) {
  // On 20 March 2015 Nuuk saw the end of the eclipse; on 21 June 2020 night fell in Darwin during it.
  EXPECT_EQ(LocalContacts(at(2015, 3, 20, 9, 46, 0), positionOf("Nuuk, Grönland")).phase, LocalEclipse::kPartial);
  EXPECT_EQ(LocalContacts(at(2020, 6, 21, 6, 41, 0), positionOf("Darwin, Australien")).phase, LocalEclipse::kPartial);
}

TEST(SkyCoordinates, MatchWorkedExamplesAndComeBack) {
  using enum SkySystem;
  constexpr LocalFrame kWashington{3, 38.921389};
  const struct {
    SkySystem from, to;
    SkyPoint given, expected;
  } cases[] = {{Equatorial, Ecliptic, {116.328942, 28.026183}, {113.21563, 6.68417}},
               {Equatorial, Galactic, {267.248917, -14.718944}, {12.9593, 6.0463}},
               {HourAngle, Horizontal, {64.352133, -6.719892}, {68.0337, 15.1249}},
               {Equatorial, HourAngle, {60, 10}, {345, 10}},
               {Horizontal, HourAngle, {0, 60}, {0, 8.921389}}};
  for (const auto& [from, to, given, expected] : cases) {
    const SkyPoint result = TransformCoordinates(given, from, to, kWashington);
    EXPECT_NEAR(result.longitude, expected.longitude, 0.01);
    EXPECT_NEAR(result.latitude, expected.latitude, 0.01);
    EXPECT_NEAR(TransformCoordinates(result, to, from, kWashington).longitude, given.longitude, 1e-6);
  }
  EXPECT_NEAR(TransformCoordinates({0, 90}, Ecliptic, Equatorial, kWashington).longitude, 270, 1e-6);
}

TEST(TwoAltitudes, FindTheObserverFromStarsMoreThanARightAngleApart) {
  constexpr LocalFrame kObserver{11.5, 52.5};
  const auto sight = [&](SkyPoint star) {
    return Sighting{star, TransformCoordinates(star, SkySystem::Equatorial, SkySystem::Horizontal, kObserver).latitude};
  };
  const Sighting capella = sight({79.17, 46.0}), wega = sight({279.23, 38.78});
  EXPECT_THAT(twoAltitudeFix(capella, wega),
              testing::Contains(testing::FieldsAre(testing::DoubleNear(11.5, 1e-6), testing::DoubleNear(52.5, 1e-6))));
  EXPECT_THAT(twoAltitudeFix({capella.star, 80}, {wega.star, 80}), testing::IsEmpty());
  EXPECT_THAT(twoAltitudeFix(capella, capella), testing::IsEmpty());
  EXPECT_THAT(twoAltitudeFix(capella, {wega.star, -5}), testing::IsEmpty());
}

}  // namespace
}  // namespace astro
