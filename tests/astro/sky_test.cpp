// The expected places are PyEphem's, for Berlin on 10 January 2025 at 20 h UT unless a test says otherwise.

#include <gmock/gmock.h>

#include "astro/planets/minor_planets.h"
#include "astro/planets/orbit_determination.h"
#include "astro/sky/panorama.h"
#include "astro/sky/planisphere.h"
#include "astro/sky/sphere_map.h"
#include "astro/windows/sheets/sheet_texts.h"
#include "platform/ui/bitmap.h"

namespace astro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

const Place kBerlin{"Berlin, D", {52.52, 13.405}, 1};

TDateTime at(const CalendarDate& date, double hours) { return midnightDate(dayNumber(date)) + hours / 24; }
const TDateTime kEvening = at({2025, 1, 10}, 21);
const double kEveningJD = DateTimeToJD(kEvening - 1.0 / 24);

DrawnObjects drawingOf(const auto& map, ui::Size size) {
  ui::Bitmap picture(size);
  return map.draw(picture.canvas());
}

std::string starAt(const DrawnObjects& drawn, ui::Vec2 pixel) {
  const auto star = drawn.stars.objectAt(ui::toPoint(pixel));
  return star ? (*star)->name : "-";
}

TEST(Sky, TheCatalogueIsComplete) {
  EXPECT_EQ(stars().size(), 1743);
  EXPECT_EQ(constellations().size(), 89);
  const Star& sirius = stars().front();
  EXPECT_EQ(sirius.greekLetter(), "α");
  EXPECT_THAT(sterninfotext(sirius), StartsWith("CMa Alpha,Sirius\nSternbild: Großer Hund\nM = 1.5 mag\nm = -1.44 mag\n"
                                                "r = 8.6 ly\nSKL = A1V\nalpha = 6h45'"));
  EXPECT_EQ(Star{.designation = "Ori Zeta,Alnitak"}.greekLetter(), "ζ");
  EXPECT_GT(milkyWayBrightness(directionOf(271, -29)), 0.5);  // the great star cloud of Sagittarius
  EXPECT_EQ(milkyWayBrightness(directionOf(193, 27)), 0);     // the galactic pole
}

TEST(Sky, BodiesStandWhereAnEphemerisPutsThem) {
  constexpr std::pair<SkyBody, SkyPoint> kPlaces[] = {
      {kMercury, {273.38, -23.60}}, {kVenus, {339.57, -9.26}}, {kMars, {120.97, 24.68}},    {kJupiter, {70.51, 21.65}},
      {kSaturn, {346.94, -7.72}},   {kUranus, {50.75, 18.30}}, {kNeptune, {357.86, -2.32}}, {kSun, {292.16, -21.87}},
      {kMoon, {68.41, 26.77}},      {kPluto, {304.03, -23.13}}};
  for (const auto& [body, expected] : kPlaces) {
    const SkyPoint place = positionOf(body, kEveningJD);
    EXPECT_NEAR(place.longitude, expected.longitude, 0.6) << nameOf(body);
    EXPECT_NEAR(place.latitude, expected.latitude, 0.3) << nameOf(body);
  }
  EXPECT_NEAR(moonElongation(kEveningJD), 136, 1);  // three days before full moon
}

TEST(Sky, ThePanoramaHasEastOnTheLeftAndAllowsForSummerTime) {
  const auto pixel = [](double azimuth, double altitude) { return ui::Vec2{450 + 5 * azimuth, 570 - 8 * altitude}; };
  Panorama view{.place = kBerlin, .clockTime = kEvening};
  const DrawnObjects drawn = drawingOf(view, {900, 600});
  EXPECT_EQ(starAt(drawn, pixel(-36.90, 13.48)), "Sirius");
  EXPECT_EQ(starAt(drawn, pixel(-33.61, 40.44)), "Beteigeuze");
  EXPECT_EQ(starAt(drawn, pixel(-16.80, 27.98)), "Rigel");
  EXPECT_EQ(drawn.bodies.objectAt(ui::toPoint(pixel(-79.94, 38.97))), kMars);

  view.azimuth = 180;
  EXPECT_EQ(starAt(drawingOf(view, {900, 600}), pixel(135.45 - 180, 23.25)), "Deneb");

  view.clockTime += 180 * 0.99726957 + 1.0 / 24;  // the same sidereal time in July
  EXPECT_EQ(starAt(drawingOf(view, {900, 600}), pixel(135.45 - 180, 23.25)), "Deneb");
}

TEST(Sky, TheStarMapShowsOrionUprightAndPrecessesWegaToThePole) {
  SphereMap map{.center = {88.79, 7.41}, .zoom = 1, .jd = kEveningJD};
  const DrawnObjects drawn = drawingOf(map, {600, 600});
  EXPECT_EQ(starAt(drawn, {300, 300}), "Beteigeuze");
  EXPECT_EQ(starAt(drawn, {405, 460}), "Rigel");  // 10° to the west and 15.6° to the south

  map.equinox = 13700;
  const Star& wega = *std::ranges::find(stars(), "Wega", &Star::name);
  EXPECT_GT(CartesianToPolar(map.precession() * wega.direction).latitude, 83);
}

TEST(Sky, ThePlanisphereHasTheSouthBelowAndTheEastOnTheLeft) {
  // Four pixels to the degree put the pole at (600, 232). The sidereal time at 15° east is 65.6°.
  const auto pixel = [](double ra, double dec) {
    return ui::Vec2{600, 232} + 4 * (90 - dec) * ui::Vec2{SinDeg(65.6 - ra), CosDeg(65.6 - ra)};
  };
  const DrawnObjects drawn = drawingOf(Planisphere{.clockTime = kEvening}, {1200, 776});
  EXPECT_EQ(starAt(drawn, pixel(101.28, -16.72)), "Sirius");
  EXPECT_EQ(starAt(drawn, pixel(310.36, 45.28)), "Deneb");
  EXPECT_EQ(drawn.bodies.objectAt(ui::toPoint(pixel(120.97, 24.68))), kMars);
}

TEST(DataSheets, TheSunHasItsTrueRightAscensionAndEquationOfTime) {
  EXPECT_THAT(sunSheetText(at({2025, 5, 5}, 11), kBerlin), Contains("Rektaszension\t2h49min"));
  EXPECT_THAT(sunSheetText(at({2024, 11, 3}, 12), kBerlin), Contains(StartsWith("Zeitgleichung\t16.")));
  EXPECT_THAT(sunSheetText(kEvening, kBerlin), Contains(StartsWith("Sonnenaufgang\t08:13")));
  EXPECT_THAT(sunSheetText(kEvening, {"Nordpol", {89, 0}, 0}), Contains("Sonnenaufgang\t-"));
}

TEST(DataSheets, TheMoonIsThatOfTheDisplayedDay) {
  const platform::Lines lines = moonSheetText(kEvening, kBerlin);
  EXPECT_THAT(lines, testing::IsSupersetOf({"Lokale Zeit\t21:00:00 ; 10.01.2025", "Vollmond\t13.01.2025"}));
  EXPECT_THAT(lines, Contains(StartsWith("Aufgangszeit\tUT 11:2")));
  EXPECT_THAT(planetDescription("Mars").back(), HasSubstr("687 Tage"));
  EXPECT_TRUE(planetDescription("Vulkan").empty());
}

TEST(MinorPlanets, VestaAtItsOppositionOf1986) {
  const MinorPlanetPlace vesta = placeOf(minorPlanets()[3], midnightJD(dayNumber({1986, 10, 3})));
  EXPECT_NEAR(vesta.ra, 13.3035, 0.02);
  EXPECT_NEAR(vesta.dec, -7.3782, 0.02);
  EXPECT_NEAR(vesta.distance, 1.4474, 0.001);
  EXPECT_NEAR(vesta.radius, 2.4350, 0.001);
}

TEST(MinorPlanets, ThreeComputedObservationsReturnTheElements) {
  const Triple<Observation> vesta{
      {{2446643.5, 18.2862622, -1.7599387}, {2446683.5, 17.9318022, -4.7673916}, {2446723.5, 9.4658692, -8.6363268}}};
  const auto orbit = determineOrbit(vesta, 1950, 1950);
  ASSERT_TRUE(orbit && orbit->converged);
  const OrbitalElements& found = orbit->elements;
  EXPECT_NEAR(found.q / (1 - found.e), 2.361467, 0.001);
  EXPECT_NEAR(found.e, 0.0892348, 0.0005);
  EXPECT_NEAR(found.inclination, 7.14303, 0.005);
  EXPECT_NEAR(found.node, 103.43455, 0.02);
  EXPECT_NEAR(found.argumentOfPerihelion, 150.62157, 0.2);

  EXPECT_FALSE(determineOrbit({vesta[0], vesta[0], vesta[2]}, 1950, 1950));
}

}  // namespace
}  // namespace astro
