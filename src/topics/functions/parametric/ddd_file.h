#pragma once

#include <string>
#include <vector>

namespace topics::functions {

/// The settings of the parametric-surfaces window as its files and examples hold them, 23 lines: the three formulas,
/// p, q, r, the three "von" and three "bis" texts, the subdivisions of u, v, t, the three angles, the projection, the
/// scale, the animation interval, the colouring and the colour pair.
struct SurfaceSettings {
  std::string x, y, z, p = "0", q = "0", r = "0";
  std::string uFrom = "-pi", vFrom = "-pi", tFrom = "-pi", uTo = "pi", vTo = "pi", tTo = "pi";
  int uCount = 20, vCount = 20, tCount = 30;
  int angleX = 0, angleY = 0, angleZ = 0;
  int projection = 1;
  double scale = 50;
  int interval = 1;
  int coloring = 0;
  int colorPair = 0;
};

inline constexpr std::size_t kSettingsLines = 23;

/// Checks every line before it returns; throws a `platform::Error` naming the first line that is missing or out of
/// range. Numbers may have a decimal comma.
SurfaceSettings settingsOf(const std::vector<std::string>& lines);
/// The scale is written with 12 decimals and the decimal separator of the settings.
std::vector<std::string> linesOf(const SurfaceSettings& settings);

/// The examples of the text list "flaeche3": the names before the first line that begins with "[", each ending in its
/// number in brackets, then one block of 24 lines for each number, a "[" line and the 23 lines of a file.
struct SurfaceExamples {
  std::vector<std::string> names;
  std::vector<std::string> lines;

  /// The example named so; throws a `platform::Error` for a name without a number or a block that is missing or bad.
  SurfaceSettings example(const std::string& name) const;
};
SurfaceExamples examplesOf(std::vector<std::string> lines);

}  // namespace topics::functions
