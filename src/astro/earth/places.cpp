#include "astro/earth/places.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

constexpr char kPlacesFile[] = "mort.c00";
constexpr char kNamesFile[] = "mort1.c00";
constexpr std::size_t kFields = 4;

std::string storedNumber(double value) { return base::zahlzutextp(value, 1, 6); }

/// "50°50'0"", "50 50" or "-0°30'".
std::optional<long double> parseSexagesimal(std::string text) {
  for (const std::string_view mark : {"°", "'", "\"", ":"}) text = platform::replaceAll(text, mark, " ");
  const platform::Lines parts = platform::splitWords(text);
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  long double sum = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto value = platform::parseReal(parts[i]);
    if (!value || (i > 0 && (*value < 0 || *value >= 60))) return std::nullopt;
    sum += std::abs(*value) / std::pow(60, i);
  }
  return parts[0].starts_with('-') ? -sum : sum;
}

double checkedNumber(std::optional<long double> value, std::string_view subject, int low, int high) {
  if (!value || *value < low || *value > high) {
    throw platform::ConversionError(fmt::format("{} muss eine Zahl von {} bis {} sein.", subject, low, high));
  }
  return static_cast<double>(*value);
}

PlaceList listOf(const platform::Lines& lines) {
  std::vector<Place> places;
  for (const std::string& line : lines) {
    if (!line.empty()) places.push_back(parsePlace(line));
  }
  return PlaceList(std::move(places));
}

}  // namespace

Place parsePlace(std::string_view line) {
  platform::Lines fields = platform::split(line, '\t');
  fields.resize(kFields);
  return {fields[0], {base::textzuzahl(fields[1]), base::textzuzahl(fields[2])}, base::textzuzahl(fields[3])};
}

bool isPlaceLine(std::string_view line) {
  const platform::Lines fields = platform::split(line, '\t');
  const auto isNumber = [](const std::string& field) { return platform::parseReal(field).has_value(); };
  return fields.size() == kFields && std::all_of(fields.begin() + 1, fields.end(), isNumber);
}

std::string placeLine(const Place& place) {
  return fmt::format("{}\t{}\t{}\t{}", place.name, storedNumber(place.position.latitude),
                     storedNumber(place.position.longitude), storedNumber(place.zone));
}

Place typedPlace(std::string_view name, std::string_view latitude, std::string_view longitude, std::string_view zone) {
  return {platform::trim(platform::replaceAll(name, "\t", " ")),
          {checkedNumber(parseSexagesimal(std::string(latitude)), "Die geografische Breite", -90, 90),
           checkedNumber(parseSexagesimal(std::string(longitude)), "Die geografische Länge", -180, 180)},
          checkedNumber(platform::parseReal(zone), "Die Zeitzone", -12, 14)};
}

PlaceList::PlaceList(std::vector<Place> places) : places_(std::move(places)) {
  std::ranges::stable_sort(places_, platform::germanLess, &Place::name);
}

PlaceList PlaceList::load() {
  const std::string path = base::nutzerordner + kPlacesFile;
  return platform::fileExists(path) ? listOf(base::stringsverpacktladen(path)) : delivered();
}

PlaceList PlaceList::delivered() { return listOf(base::loadTextResource("plavine", "mort")); }

void PlaceList::save() const {
  base::stringsverpacktspeichern(lines(), base::nutzerordner + kPlacesFile);
  base::stringsverpacktspeichern(names(), base::nutzerordner + kNamesFile);
}

std::vector<std::string> PlaceList::names() const {
  std::vector<std::string> names(places_.size());
  std::ranges::transform(places_, names.begin(), &Place::name);
  return names;
}

std::vector<std::string> PlaceList::lines() const {
  std::vector<std::string> lines(places_.size());
  std::ranges::transform(places_, lines.begin(), placeLine);
  return lines;
}

int PlaceList::indexOf(std::string_view name) const {
  const auto found = std::ranges::find_if(
      places_, [name](const Place& place) { return platform::equalsIgnoringCase(place.name, name); });
  return found == end() ? -1 : static_cast<int>(found - begin());
}

std::optional<int> PlaceList::insert(const Place& place) {
  if (indexOf(place.name) >= 0) return std::nullopt;
  places_.insert(std::ranges::upper_bound(places_, place.name, platform::germanLess, &Place::name), place);
  return indexOf(place.name);
}

void PlaceList::remove(int index) {
  if (index >= 0 && index < count()) places_.erase(places_.begin() + index);
}

Place observer() { return {base::beobachtungsort, {base::geobreite, base::geolaenge}, base::zeitzone}; }

void setObserver(const Place& place) {
  base::beobachtungsort = place.name;
  base::geobreite = place.position.latitude;
  base::geolaenge = place.position.longitude;
  base::zeitzone = place.zone;
}

}  // namespace astro
