#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace topics::analysis {

/// The generating curve of a solid of revolution: up to 33 points, each a radius and a height in pixels of the curve
/// editor, and the colour of the body ($BBGGRR).
struct RevolutionProfile {
  static constexpr int kPoints = 33;
  /// The most a radius or height may be; the editor shows about half of it.
  static constexpr int kLargest = 2000;

  int highest = kPoints - 1;  ///< N, the highest index in use: 1 to 32
  std::array<int, kPoints> radius{};
  std::array<int, kPoints> height{};
  int color = 0x00FFFF;

  friend bool operator==(const RevolutionProfile&, const RevolutionProfile&) = default;
};

/// Points 0 to N at the heights 0, 320 div N, … with radius 0: what "Punktzahl" and "Neu" start from.
RevolutionProfile emptyProfile(int highest, int color);

/// Reads the layout of a `.ren` file from `start` on: N, then N + 1 radii, N + 1 heights and the colour, one whole
/// number a line. Throws `platform::Error` naming the first line that does not fit, before anything is used.
RevolutionProfile parseProfile(const platform::Lines& lines, std::size_t start = 0);
platform::Lines profileLines(const RevolutionProfile& profile);

/// The names of the examples in the list "wrota", which stand before its first section.
std::vector<std::string> exampleNames(const platform::Lines& list);
/// The profile of the example, from the section "[name". Throws `platform::Error` if there is none.
RevolutionProfile exampleProfile(const platform::Lines& list, std::string_view name);

/// How much red, green and blue each band of the body adds: a channel of the colour divided by N + 1.
struct ColorSteps {
  int red = 0, green = 0, blue = 0;
};
ColorSteps colorSteps(int color, int highest);
/// `count` colours ($BBGGRR) that grow by the steps from the first, each channel taken as a byte.
std::vector<int> bandColors(const ColorSteps& steps, int count);

/// The solid that the integrals window hands over: 33 points at the heights 10·i, whose radii follow the larger of
/// |f| and |g| at a + i·(b - a)/32, scaled so that the largest is 160 pixels. `exact` holds them unrounded, and
/// a tenth more, as the model takes them, so that no ring shrinks to a point.
struct IntegralProfile {
  RevolutionProfile profile;
  std::array<double, RevolutionProfile::kPoints> exact{};
};
IntegralProfile integralProfile(std::string_view f, std::string_view g, double a, double b, int color);

}  // namespace topics::analysis
