#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace topics::explanations {

/// The map of Europe "s8": a conic projection whose apex lies far north; (10° E, 63.34° N) is the middle of the top
/// edge.
inline constexpr ui::Size kEuropeMapSize{660, 640};

/// Where a place lies on the map picture, in the picture's pixels.
ui::Vec2 europeMapPoint(double longitude, double latitude);

/// A line of the list "ymath" (a place) or "math2" (a country): name, longitude, latitude, number of persons and,
/// for a place, their names.
struct Birthplace {
  std::string name;
  double longitude = 0, latitude = 0;
  int persons = 0;
  std::vector<std::string> names;
};

/// None for a line without the four fields.
std::optional<Birthplace> parseBirthplace(const std::string& line);

/// The radius of a place's circle, and of a country's, by the number of persons.
int placeRadius(int persons, bool byCount);
int countryRadius(int persons);

/// The lists "ymath" and "math2" from the hand-made list of birthplaces (place, country, longitude, latitude,
/// names): each country at the mean position of its places, with their persons added up.
platform::Lines placeList(const platform::Lines& birthplaces);
platform::Lines countryList(const platform::Lines& birthplaces);

}  // namespace topics::explanations
