#include "astro/sky/catalogue.h"

#include <algorithm>
#include <span>

#include "base/number_text.h"
#include "base/resources.h"
#include "platform/text.h"

namespace astro {
namespace {

using base::textzuzahl;
using Record = std::span<const std::string>;

/// What `parse` makes of each complete record of a list.
template <class Parse>
auto readRecords(std::string_view list, std::size_t linesPerRecord, Parse parse) {
  const platform::Lines lines = base::textlisteladen(list);
  std::vector<decltype(parse(Record{}))> records;
  for (std::size_t first = 0; first + linesPerRecord <= lines.size(); first += linesPerRecord) {
    records.push_back(parse(Record(lines).subspan(first, linesPerRecord)));
  }
  return records;
}

Vec3 directionFromRadians(std::string_view ra, std::string_view dec) {
  return directionOf(RadToDeg(textzuzahl(ra)), RadToDeg(textzuzahl(dec)));
}

std::string properName(std::string_view text) {
  return !text.empty() && text[0] >= 'A' && text[0] <= 'Z' ? std::string(text) : "";
}

std::vector<Star> readStars() {
  std::vector<Star> stars = readRecords("zstar0", 4, [](Record line) {
    return Star{directionFromRadians(line[0], line[1]), textzuzahl(line[2]), base::textzuganz(line[3]), {}, {}};
  });
  const platform::Lines designations = base::textlisteladen("star3");
  for (std::size_t i = 0; i < std::min(stars.size(), designations.size()); ++i) {
    stars[i].designation = designations[i];
    const std::size_t comma = designations[i].find(',');
    if (comma != std::string::npos) stars[i].name = properName(designations[i].substr(comma + 1));
  }
  return stars;
}

/// Continues the path along the great circle to `end`.
void extend(SkyPath& path, const Vec3& end) {
  constexpr double kLongestStep = DegToRad(4);
  const Vec3 start = path.empty() ? end : path.back();
  const int steps = 1 + static_cast<int>(norm(end - start) / kLongestStep);
  for (int step = 1; step <= steps; ++step) {
    const Vec3 onChord = start + (1.0 * step / steps) * (end - start);
    path.push_back((1 / norm(onChord)) * onChord);
  }
}

/// The paths of the list; with `densely`, their points lie at most a few degrees apart.
std::vector<SkyPath> readPaths(std::string_view list, bool densely = true) {
  const auto points = readRecords(list, 2, [](Record line) {
    return std::pair{textzuzahl(line[0]), textzuzahl(line[1])};
  });
  std::vector<SkyPath> paths(1);
  for (const auto& [ra, dec] : points) {
    if (ra == 0 && dec == 0) {
      paths.emplace_back();
    } else {
      const Vec3 point = directionOf(RadToDeg(ra), RadToDeg(dec));
      if (densely) {
        extend(paths.back(), point);
      } else {
        paths.back().push_back(point);
      }
    }
  }
  return paths;
}

std::string constellationLine(std::string_view designation) {
  for (const Constellation& constellation : constellations()) {
    if (designation.starts_with(constellation.names[2])) return "\nSternbild: " + constellation.names[1];
  }
  return {};
}

}  // namespace

std::string_view Star::greekLetter() const {
  static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
      {" Alpha", "α"}, {" Beta", "β"},    {" Gamma", "γ"},   {" Delta", "δ"}, {" Epsilon", "ε"}, {" Zeta", "ζ"},
      {" Eta", "η"},   {" Theta", "θ"},   {" Iota", "ι"},    {" Kappa", "κ"}, {" Lambda", "λ"},  {" My", "μ"},
      {" Ny", "ν"},    {" Xi", "ξ"},      {" Omikron", "ο"}, {" Pi", "π"},    {" Rho", "ρ"},     {" Sigma", "σ"},
      {" Tau", "τ"},   {" Ypsilon", "υ"}, {" Phi", "φ"},     {" Chi", "χ"},   {" Psi", "ψ"},     {" Omega", "ω"}};
  const std::string_view withoutName = std::string_view(designation).substr(0, designation.find(','));
  for (const auto& [word, letter] : kLetters) {
    if (platform::contains(withoutName, word)) return letter;
  }
  return {};
}

const std::vector<Star>& stars() {
  static const std::vector<Star> all = readStars();
  return all;
}

const std::vector<Star>& planisphereStars() {
  static const std::vector<Star> all = readRecords("zstar5", 4, [](Record line) {
    return Star{.direction = directionFromRadians(line[0], line[1]),
                .magnitude = textzuzahl(line[2]),
                .designation = {},
                .name = properName(line[3])};
  });
  return all;
}

namespace {

enum StarTableField {
  kKey,
  kRa,
  kDec,
  kDecMotion,
  kRaMotion,
  kAbsoluteMagnitude,
  kMagnitude,
  kDistance,
  kSpectrum,
  kLinesPerStar
};
constexpr double kUnknown = -10000;

}  // namespace

const std::vector<StarRecord>& starRecords() {
  static const std::vector<StarRecord> all = readRecords("star6", kLinesPerStar, [](Record line) {
    const auto known = [](std::string_view text) {
      const double value = textzuzahl(text);
      return value == kUnknown ? std::nullopt : std::optional(value);
    };
    return StarRecord{.designation = line[kKey],
                      .rightAscension = textzuzahl(line[kRa]),
                      .declination = textzuzahl(line[kDec]),
                      .motionInRightAscension = known(line[kRaMotion]).value_or(0),
                      .motionInDeclination = known(line[kDecMotion]).value_or(0),
                      .magnitude = textzuzahl(line[kMagnitude]),
                      .absoluteMagnitude = known(line[kAbsoluteMagnitude])};
  });
  return all;
}

std::string sterninfotext(const Star& star) {
  const auto records =
      readRecords("star6", kLinesPerStar, [](Record line) { return platform::Lines(line.begin(), line.end()); });
  const auto found = std::ranges::find(records, star.designation, [](const auto& record) { return record[kKey]; });
  if (found == records.end()) return star.designation;

  const platform::Lines& record = *found;
  const auto measured = [&](const std::string& symbol, int field, const char* unit) {
    const double value = textzuzahl(record[field]);
    return value == kUnknown ? "" : "\n" + symbol + " = " + base::zahlzutext2(value) + unit;
  };
  return star.designation + constellationLine(star.designation) + measured("M", kAbsoluteMagnitude, " mag") +
         measured("m", kMagnitude, " mag") + measured("r", kDistance, " ly") + "\nSKL = " + record[kSpectrum] +
         "\nalpha = " + base::stundentext(textzuzahl(record[kRa])) +
         "\ndelta = " + base::gradtext(textzuzahl(record[kDec]));
}

const std::vector<SkyPath>& constellationFigures() {
  static const std::vector<SkyPath> all = readPaths("star1");
  return all;
}

const std::vector<SkyPath>& constellationFigureCorners() {
  static const std::vector<SkyPath> all = readPaths("star1", false);
  return all;
}

const std::vector<SkyPath>& constellationBoundaries() {
  static const std::vector<SkyPath> all = readPaths("star2");
  return all;
}

const std::vector<Constellation>& constellations() {
  static const std::vector<Constellation> all = readRecords("star5", 5, [](Record line) {
    return Constellation{{line[0], line[1], line[2]}, directionFromRadians(line[3], line[4])};
  });
  return all;
}

const std::vector<DeepSkyObject>& deepSkyObjects() {
  static const std::vector<DeepSkyObject> all = readRecords("star4", 5, [](Record line) {
    return DeepSkyObject{line[0], base::textzuganz(line[1]), textzuzahl(line[2]),
                         directionOf(textzuzahl(line[3]), textzuzahl(line[4]))};
  });
  return all;
}

double milkyWayBrightness(const Vec3& direction) {
  constexpr double kBrightestLevel = 40;
  static const platform::Lines picture = base::textlisteladen("milchstr");
  const auto level = [](int column, int row) -> double {
    const bool inside = row >= 0 && row < std::ssize(picture) && picture[row].size() == 360;
    return inside ? picture[row][column % 360] - '0' : 0;
  };
  const double x = 359.5 + RadToDeg(std::atan2(direction.y, direction.x));
  const double y = 89.5 - RadToDeg(std::asin(std::clamp(direction.z, -1.0, 1.0)));
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const auto along = [&](int line) { return std::lerp(level(column, line), level(column + 1, line), x - column); };
  return std::lerp(along(row), along(row + 1), y - row) / kBrightestLevel;
}

}  // namespace astro
