#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::collections {

/// One month of the sunspot series.
struct SunspotMonth {
  int year = 0;
  int month = 0;
  double number = 0;  ///< the monthly mean of the sunspot number
  double mean = -1;   ///< the smoothed mean; negative where there is none
};

/// A line "YYYYMM<tab>decimal year<tab>number<tab>smoothed mean"; nothing for a line that is not one.
std::optional<SunspotMonth> parseSunspotLine(std::string_view line);

/// The months of the lines, newest first.
std::vector<SunspotMonth> sunspotMonths(const std::vector<std::string>& lines);

/// The height of a sunspot number on a chart of height `h`: 0 on the axis 40 pixels above the bottom, 370 at the top.
int sunspotY(double value, int h);

}  // namespace topics::collections
