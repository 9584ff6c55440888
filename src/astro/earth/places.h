#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/earth/geo_point.h"

namespace astro {

/// An observation place. The name ends with the country: "Berlin, D", "Wien, Österreich".
struct Place {
  std::string name;
  GeoPoint position;
  double zone = 0;  ///< hours by which the place's standard time is ahead of universal time

  /// The name up to its first comma.
  std::string town() const { return name.substr(0, name.find(',')); }
  bool operator==(const Place&) const = default;
};

/// Bounds of a place list: a longer name cannot be typed, and a longer line or list is damaged or no place list.
inline constexpr int kLongestPlaceName = 255;
inline constexpr std::size_t kLongestPlaceLine = 1200;  ///< bytes
inline constexpr std::size_t kMostPlaces = 100'000;

/// The country at the end of the name, "D" for "Berlin, D"; empty for a name without one.
std::string_view countryOf(const Place& place);
/// Whether the country's clocks keep the European summer-time rule. Places elsewhere keep their standard time here,
/// whatever rule they have.
bool keepsEuropeanSummerTime(std::string_view country);

/// Reads name, latitude, longitude and zone, with tabs between them. A missing or unreadable number gives 0.
Place parsePlace(std::string_view line);
/// Whether the line has a name and exactly three numbers.
bool isPlaceLine(std::string_view line);
/// What is wrong with a place line in German ("die Breite „95“ liegt nicht zwischen -90 und 90"); empty if nothing:
/// a name, a latitude and a longitude on the Earth, and a time zone from -12 to 14 hours.
std::string placeLineFault(std::string_view line);
std::string placeLine(const Place& place);

/// The place that the user has typed. Angles are decimal numbers with comma or point, or degrees, minutes and
/// seconds. Throws `platform::Error` for anything else, for a place that is not on the Earth and for a name longer
/// than kLongestPlaceName.
Place typedPlace(std::string_view name, std::string_view latitude, std::string_view longitude, std::string_view zone);

/// The library of places, in German order of their names.
class PlaceList {
 public:
  explicit PlaceList(std::vector<Place> places = {});
  /// The user's "mort.c00", or the delivered list if there is none. A file that cannot be read, or a line of it that
  /// is no place, is reported, and gives the delivered list as well.
  static PlaceList load();
  static PlaceList delivered();
  /// Writes "mort.c00" and, line for line the same names, "mort1.c00".
  void save() const;
  /// Whether "mort.c00" has changed since it was read or written, as in another copy of the program.
  static bool changedOnDisk();

  int count() const { return static_cast<int>(places_.size()); }
  const Place& operator[](int index) const { return places_.at(index); }
  auto begin() const { return places_.begin(); }
  auto end() const { return places_.end(); }
  std::vector<std::string> names() const;
  std::vector<std::string> lines() const;
  /// The position of the place with this whole name, in any letter case, or -1.
  int indexOf(std::string_view name) const;

  /// Returns the new place's position; nothing if its name is taken.
  std::optional<int> insert(const Place& place);
  void remove(int index);

 private:
  std::vector<Place> places_;
  std::vector<std::string> keys_;  ///< the names in lower case, for indexOf()
};

/// The observer of all astronomy topics, as kept in the settings.
Place observer();
void setObserver(const Place& place);

}  // namespace astro
