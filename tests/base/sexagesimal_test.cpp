#include "base/sexagesimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/random.h"

namespace base {
namespace {

TEST(Sexagesimal, WritesOneSignBeforeTheDegrees) {
  dezimalkomma = true;
  EXPECT_EQ(degreesAndMinutesText(-6.2617), "-6° 15,7'");
  EXPECT_EQ(degreesAndMinutesText(-1.3717), "-1° 22,3'");
  EXPECT_EQ(degreesAndMinutesText(-0.5), "-0° 30,0'");
  EXPECT_EQ(degreesAndMinutesText(-0.0001), "0° 0,0'");  // rounds to 0, which has no sign
  EXPECT_EQ(degreesAndMinutesText(23.99999), "24° 0,0'");
  dezimalkomma = false;
  EXPECT_EQ(degreesAndMinutesText(-23.44), "-23° 26.4'");
}

// Random angles, most of them negative and many of them above -1°: the text has one sign exactly where the rounded
// angle is negative, and reads back as the angle to the twentieth of a minute.
TEST(Sexagesimal, RandomAnglesReadBackFromTheirText) {
  dezimalkomma = true;
  const std::regex form("(-?)(\\d+)° (\\d+),(\\d)'");
  platform::Random random(2718);
  for (int i = 0; i < 20'000; ++i) {
    const double degrees = i % 2 == 0 ? random.real(-1, 0.2) : random.real(-90, 90);
    const std::string text = degreesAndMinutesText(degrees);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, form)) << degrees << " as " << text;
    const double minutes = std::stoi(parts[3]) + std::stoi(parts[4]) / 10.0;
    EXPECT_LT(minutes, 60) << text;
    const double magnitude = std::stoi(parts[2]) + minutes / 60;
    const double read = parts[1].length() > 0 ? -magnitude : magnitude;
    EXPECT_NEAR(read, degrees, 0.05 / 60 + 1e-12) << degrees << " as " << text;
    EXPECT_EQ(parts[1].length() > 0, std::round(degrees * 600) < 0) << degrees << " as " << text;
  }
  dezimalkomma = false;
}

/// Angles from -1 to 0, where a sign is easily lost or doubled, and just around whole degrees, where rounding can
/// write 60 minutes or seconds.
double trickyAngle(platform::Random& random, int i) {
  if (i % 2 == 0) return random.real(-1, 0.01);
  const double whole = random.between(-90, 90);
  return whole + random.real(-1e-3, 1e-3) * (i % 3 == 0 ? 1e-3 : 1);
}

// Degrees or hours, minutes and seconds: one sign, before the whole ones, exactly where the angle rounded to the second
// is negative; minutes and seconds below 60; the text reads back as the angle to half a second.
TEST(Sexagesimal, DegreesAndHoursWithSecondsReadBackFromTheirText) {
  const struct {
    std::string (*text)(double);
    const char* form;
  } formatters[] = {{gradtext, "(-?)(\\d+)°(\\d+)'(\\d+)\""}, {stundentext, "(-?)(\\d+)h(\\d+)'(\\d+)\""}};
  platform::Random random(1414);
  for (const auto& [text, form] : formatters) {
    const std::regex pattern(form);
    for (int i = 0; i < 20'000; ++i) {
      const double value = trickyAngle(random, i);
      const std::string shown = text(value);
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(shown, parts, pattern)) << value << " as " << shown;
      const int minutes = std::stoi(parts[3]), seconds = std::stoi(parts[4]);
      EXPECT_LT(minutes, 60) << shown;
      EXPECT_LT(seconds, 60) << shown;
      const double magnitude = std::stoi(parts[2]) + minutes / 60.0 + seconds / 3600.0;
      EXPECT_NEAR(parts[1].length() > 0 ? -magnitude : magnitude, value, 0.5 / 3600 + 1e-9) << value << " as " << shown;
      EXPECT_EQ(parts[1].length() > 0, std::round(value * 3600) < 0) << value << " as " << shown;
    }
  }
  EXPECT_EQ(gradtext(-0.5), "-0°30'0\"");
  EXPECT_EQ(stundentext(2.9999), "3h0'0\"");
  EXPECT_EQ(gradtext(-0.0001), "0°0'0\"");
}

}  // namespace
}  // namespace base
