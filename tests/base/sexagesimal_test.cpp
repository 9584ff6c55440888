#include "base/sexagesimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "base/globals.h"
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

}  // namespace
}  // namespace base
