#include "topics/explanations/explanation/birthplaces.h"

#include <cmath>
#include <map>
#include <numbers>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::explanations {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

std::vector<std::string> fields(const std::string& line) { return platform::split(line, '\t'); }

std::vector<std::string> names(const std::string& list) {
  std::vector<std::string> result;
  for (std::string name : platform::split(list, ',')) {
    name = platform::trim(name);
    if (!name.empty()) result.push_back(name);
  }
  return result;
}

/// Two decimals with a point, as the page's table keeps its numbers.
std::string degrees(double x) { return base::fixedDecimalsp(x, 2); }

}  // namespace

ui::Vec2 europeMapPoint(double longitude, double latitude) {
  const double a = (10 - longitude) / 1.25 * kDegree;
  const double r = (63.34 - latitude) * 600 / 27.88 + 690;
  return {330 - r * std::sin(a), r * std::cos(a) - 690};
}

std::optional<Birthplace> parseBirthplace(const std::string& line) {
  const std::vector<std::string> f = fields(line);
  if (f.size() < 4) return std::nullopt;
  const auto longitude = base::feldzahlgeprueft(f[1]), latitude = base::feldzahlgeprueft(f[2]),
             persons = base::feldzahlgeprueft(f[3]);
  if (!longitude || !latitude || !persons) return std::nullopt;
  Birthplace place{platform::trim(f[0]), *longitude, *latitude, static_cast<int>(std::lround(*persons)), {}};
  if (f.size() > 4) place.names = names(f[4]);
  return place;
}

int placeRadius(int persons, bool byCount) { return byCount ? (persons + 1) / 2 : 1; }

int countryRadius(int persons) { return persons < 41 ? (persons + 2) / 2 : (persons - 38) / 5 + 21; }

platform::Lines placeList(const platform::Lines& birthplaces) {
  platform::Lines lines;
  for (const std::string& line : birthplaces) {
    const std::vector<std::string> f = fields(line);
    if (f.size() < 5) continue;
    lines.push_back(fmt::format("{}\t{}\t{}\t{}\t{}", f[0], f[2], f[3], names(f[4]).size(), f[4]));
  }
  return lines;
}

platform::Lines countryList(const platform::Lines& birthplaces) {
  struct Sum {
    double longitude = 0, latitude = 0;
    int places = 0, persons = 0;
  };
  std::map<std::string, Sum> countries;
  for (const std::string& line : birthplaces) {
    const std::vector<std::string> f = fields(line);
    if (f.size() < 5) continue;
    Sum& sum = countries[f[1]];
    sum.longitude += std::stod(f[2]);
    sum.latitude += std::stod(f[3]);
    ++sum.places;
    sum.persons += static_cast<int>(names(f[4]).size());
  }
  platform::Lines lines;
  for (const auto& [country, sum] : countries) {
    lines.push_back(fmt::format("{}\t{}\t{}\t{}", country, degrees(sum.longitude / sum.places),
                                degrees(sum.latitude / sum.places), sum.persons));
  }
  return lines;
}

}  // namespace topics::explanations
