// The texts of angles and times that the astronomy windows write, tried with values where a sign or a carry goes wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "astro/earth/solar_eclipse.h"
#include "astro/planets/planet_table.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/eclipse_texts.h"
#include "platform/random.h"

namespace astro {
namespace {

/// Mostly from -1 to 0, and just around whole degrees.
double trickyAngle(platform::Random& random, int i) {
  if (i % 2 == 0) return random.real(-1, 0.01);
  return random.between(-179, 179) + random.real(-0.02, 0.02);
}

/// Reads "-6°15"-like parts: one sign exactly where the angle rounded (or cut) to the minute is negative, minutes below
/// 60, and the angle back to half a minute (or to the minute cut off).
void expectDegreesAndMinutes(const std::smatch& parts, double degrees, const std::string& shown, bool cut = false) {
  const int minutes = std::stoi(parts[3]);
  EXPECT_LT(minutes, 60) << shown;
  const double magnitude = std::stoi(parts[2]) + minutes / 60.0;
  const double read = parts[1].length() > 0 ? -magnitude : magnitude;
  if (cut) {
    EXPECT_LT(std::abs(degrees - read), 1.0 / 60) << degrees << ": " << shown;
    EXPECT_LE(std::abs(read), std::abs(degrees)) << degrees << ": " << shown;
  } else {
    EXPECT_NEAR(read, degrees, 0.5 / 60 + 1e-9) << degrees << ": " << shown;
  }
  EXPECT_EQ(parts[1].length() > 0, (cut ? std::trunc(degrees * 60) : std::round(degrees * 60)) < 0)
      << degrees << ": " << shown;
}

TEST(AngleTexts, AzimuthAndAltitudeCarryOneSign) {
  const std::regex form("(-?)(\\d+)°(\\d+)'");
  platform::Random random(31);
  for (int i = 0; i < 20'000; ++i) {
    const double degrees = trickyAngle(random, i);
    const std::string shown = winkeltext(degrees);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(shown, parts, form)) << degrees << ": " << shown;
    expectDegreesAndMinutes(parts, degrees, shown);
  }
}

// The central line of an eclipse crosses the meridian of Greenwich and the equator, where places lie between -1° and
// 0°.
TEST(AngleTexts, TheCentralLineWritesPlacesWithOneSign) {
  const std::string row = CentralLineRow({.position = {.latitude = -0.25, .longitude = -0.5}});
  EXPECT_EQ(row.substr(row.find('\t')), "\t-0°15\t-0°30\t    0");
  const std::regex form("[^\t]*\t(-?\\d+°\\d\\d)\t(-?\\d+°\\d\\d)\t.*");
  const std::regex angle("(-?)(\\d+)°(\\d+)'");
  platform::Random random(32);
  for (int i = 0; i < 5'000; ++i) {
    const GeoPoint place{.latitude = trickyAngle(random, i + 1) / 2, .longitude = trickyAngle(random, i)};
    const std::string shown = CentralLineRow({.position = place});
    std::smatch columns;
    ASSERT_TRUE(std::regex_match(shown, columns, form)) << shown;
    for (const auto& [column, degrees] : {std::pair{1, place.latitude}, std::pair{2, place.longitude}}) {
      const std::string text = std::string(columns[column]) + "'";
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(text, parts, angle)) << shown;
      expectDegreesAndMinutes(parts, degrees, shown, true);
    }
  }
}

// A zone that rounds to no minutes is UT itself, whatever the sign of what is left.
TEST(AngleTexts, ZonesHaveASignOnlyWhereTheyDifferFromUniversalTime) {
  const struct {
    double hours;
    const char* text;
  } cases[] = {{0, "UT+0 h"},       {-0.001, "UT+0 h"},  {-0.5, "UT−0:30 h"}, {1, "UT+1 h"},
               {5.75, "UT+5:45 h"}, {-3.5, "UT−3:30 h"}, {-9.9999, "UT−10 h"}};
  for (const auto& [hours, text] : cases) EXPECT_EQ(zoneText(hours), text) << hours;
}

}  // namespace
}  // namespace astro
