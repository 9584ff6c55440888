#include "topics/collections/coding/sunspots.h"

#include <string>

#include "platform/checked.h"
#include "platform/text.h"

namespace topics::collections {

std::optional<SunspotMonth> parseSunspotLine(std::string_view line) {
  const std::vector<std::string> fields = platform::split(line, '\t');
  if (fields.size() < 4 || fields[0].size() < 6) return std::nullopt;
  const std::optional<int> year = platform::parseInt(fields[0].substr(0, 4));
  const std::optional<int> month = platform::parseInt(fields[0].substr(4, 2));
  const std::optional<long double> number = platform::parseReal(fields[2]);
  const std::optional<long double> mean = platform::parseReal(fields[3]);
  if (!year || !month || !number || !mean) return std::nullopt;
  return SunspotMonth{*year, *month, static_cast<double>(*number), static_cast<double>(*mean)};
}

std::vector<SunspotMonth> sunspotMonths(const std::vector<std::string>& lines) {
  std::vector<SunspotMonth> months;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (const auto month = parseSunspotLine(*line)) months.push_back(*month);
  }
  return months;
}

int sunspotY(double value, int h) { return platform::roundClamped((h - 40) - value * (h - 60) / 370); }

}  // namespace topics::collections
