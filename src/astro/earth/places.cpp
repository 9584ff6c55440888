#include "astro/earth/places.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

constexpr char kPlacesFile[] = "mort.c00";
constexpr char kNamesFile[] = "mort1.c00";
constexpr std::size_t kFields = 4;
constexpr double kLowestZone = -12, kHighestZone = 14;

std::string storedNumber(double value) { return base::zahlzutextp(value, 1, 6); }

/// A latitude, longitude or zone as the fields of angles and hours take it.
double typedValue(std::string_view text, base::Sexagesimal unit, double low, double high, std::string_view name) {
  const base::FieldReading reading = base::readSexagesimalText(text, unit, low, high, name);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

constexpr platform::FileLimits kPlaceFileLimits{
    .bytes = 16 << 20, .lines = kMostPlaces, .fewestLines = 1, .lineLength = kLongestPlaceLine};

std::string checkPlaceLine(std::size_t, const std::string& line) { return line.empty() ? "" : placeLineFault(line); }

PlaceList listOf(const platform::Lines& lines) {
  std::vector<Place> places;
  for (const std::string& line : lines) {
    if (!line.empty()) places.push_back(parsePlace(line));
  }
  return PlaceList(std::move(places));
}

}  // namespace

std::string_view countryOf(const Place& place) {
  const std::size_t comma = place.name.rfind(", ");
  return comma == std::string::npos ? std::string_view() : std::string_view(place.name).substr(comma + 2);
}

bool keepsEuropeanSummerTime(std::string_view country) {
  // The countries of the library that change their clocks by the European rule.
  static constexpr std::string_view kCountries[] = {"Albanien",     "Andorra",
                                                    "Belgien",      "Bosnien und Herzegowina",
                                                    "Bulgarien",    "D",
                                                    "Dänemark",     "Estland",
                                                    "Färöer",       "Finnland",
                                                    "Frankreich",   "GB",
                                                    "Gibraltar",    "Griechenland",
                                                    "Irland",       "Isle of Man",
                                                    "Italien",      "Jersey",
                                                    "Kosovo",       "Kroatien",
                                                    "Lettland",     "Liechtenstein",
                                                    "Litauen",      "Luxemburg",
                                                    "Malta",        "Moldau",
                                                    "Monaco",       "Montenegro",
                                                    "Niederlande",  "Nordmazedonien",
                                                    "Norwegen",     "Österreich",
                                                    "Polen",        "Portugal",
                                                    "Rumänien",     "San Marino",
                                                    "Schweden",     "Schweiz",
                                                    "Serbien",      "Slowakei",
                                                    "Slowenien",    "Spanien",
                                                    "Spitzbergen",  "Tschechien",
                                                    "Ukraine",      "Ungarn",
                                                    "Vatikanstadt", "Zypern"};
  return std::ranges::find(kCountries, country) != std::end(kCountries);
}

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
  // A name is one field of one line, whatever a paste brought along.
  std::string trimmed = platform::trim(platform::asOneLine(platform::replaceAll(name, "\t", " ")));
  if (platform::characterCount(trimmed) > kLongestPlaceName) {
    throw platform::ConversionError(fmt::format("Der Name darf höchstens {} Zeichen lang sein.", kLongestPlaceName));
  }
  using enum base::Sexagesimal;
  return {std::move(trimmed),
          {typedValue(latitude, Degrees, -90, 90, "geografische Breite"),
           typedValue(longitude, Degrees, -180, 180, "geografische Länge")},
          typedValue(zone, Hours, kLowestZone, kHighestZone, "Zeitzone")};
}

PlaceList::PlaceList(std::vector<Place> places) : places_(std::move(places)) {
  std::ranges::stable_sort(places_, platform::germanLess, &Place::name);
  for (const Place& place : places_) keys_.push_back(platform::toLower(place.name));
}

std::string placeLineFault(std::string_view line) {
  if (line.size() > kLongestPlaceLine) return fmt::format("länger als {} Zeichen", kLongestPlaceLine);
  const platform::Lines fields = platform::split(line, '\t');
  if (fields.size() != kFields || platform::trim(fields[0]).empty()) {
    return "Name, Breite, Länge und Zeitzone, durch Tabulatoren getrennt, erwartet";
  }
  const auto inRange = [](const std::string& field, double low, double high) {
    const auto value = platform::parseReal(field);
    return value && *value >= low && *value <= high;
  };
  if (!inRange(fields[1], -90, 90)) return fmt::format("die Breite „{}“ liegt nicht zwischen -90 und 90", fields[1]);
  if (!inRange(fields[2], -180, 180)) return fmt::format("die Länge „{}“ liegt nicht zwischen -180 und 180", fields[2]);
  if (!inRange(fields[3], kLowestZone, kHighestZone)) {
    return fmt::format("die Zeitzone „{}“ liegt nicht zwischen {} und {}", fields[3],
                       base::zahlzutext(kLowestZone, 1, 2), base::zahlzutext(kHighestZone, 1, 2));
  }
  return {};
}

PlaceList PlaceList::load() {
  const auto lines = base::loadUserList(base::nutzerordner + kPlacesFile, kPlaceFileLimits,
                                        "Es gilt die mitgelieferte Ortsliste.", checkPlaceLine);
  return lines ? listOf(*lines) : delivered();
}

bool PlaceList::changedOnDisk() { return base::changedSinceRead(base::nutzerordner + kPlacesFile); }

PlaceList PlaceList::delivered() { return listOf(base::loadTextResource("plavine", "mort")); }

void PlaceList::save() const {
  // An empty file is one cut short, so a library without places is one empty line.
  const auto orEmptyLine = [](std::vector<std::string> lines) {
    return lines.empty() ? std::vector<std::string>{""} : lines;
  };
  base::saveUserList(base::nutzerordner + kPlacesFile, orEmptyLine(lines()), kPlaceFileLimits, checkPlaceLine);
  base::saveUserList(base::nutzerordner + kNamesFile, orEmptyLine(names()), kPlaceFileLimits);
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
  if (name.size() > kLongestPlaceLine) return -1;
  const auto found = std::ranges::find(keys_, platform::toLower(name));
  return found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin());
}

std::optional<int> PlaceList::insert(const Place& place) {
  if (indexOf(place.name) >= 0) return std::nullopt;
  const auto at = std::ranges::upper_bound(places_, place.name, platform::germanLess, &Place::name);
  keys_.insert(keys_.begin() + (at - places_.begin()), platform::toLower(place.name));
  places_.insert(at, place);
  return indexOf(place.name);
}

void PlaceList::remove(int index) {
  if (index < 0 || index >= count()) return;
  places_.erase(places_.begin() + index);
  keys_.erase(keys_.begin() + index);
}

Place observer() { return {base::beobachtungsort, {base::geobreite, base::geolaenge}, base::zeitzone}; }

void setObserver(const Place& place) {
  base::beobachtungsort = place.name;
  base::geobreite = place.position.latitude;
  base::geolaenge = place.position.longitude;
  base::zeitzone = place.zone;
}

}  // namespace astro
