#include "topics/constructions/space/space_objects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number_text.h"

namespace topics::constructions {

const std::array<ObjectKind, kSpaceKindCount> kObjectKinds = {{
    {"Punkt", Family::Punkt, 3},
    {"Gerade (2 Punkte)", Family::Gerade, 6},
    {"Gerade (Punkt-Richtung)", Family::Gerade, 6},
    {"Ebene (3 Punkte)", Family::Ebene, 9},
    {"Ebene (1 Punkt,2 Richtungen)", Family::Ebene, 9},
    {"Ebene (Koordinatenform)", Family::Ebene, 4},
    {"Ebene (Normalenform)", Family::Ebene, 6},
    {"Dreieck (3 Punkte)", Family::Dreieck, 9},
    {"Kugel (Punkt+Radius)", Family::Kugel, 4},
    {"Kugel, Spat (4 Punkte)", Family::Kugel, 12},
    {"3seitige Pyramide (4 Punkte)", Family::Pyramide, 12},
}};

std::string_view familyWord(Family family) {
  static constexpr std::array<std::string_view, 6> kWords = {"Punkt ",   "Gerade ", "Ebene ",
                                                             "Dreieck ", "Kugel ",  "Pyramide "};
  return kWords[static_cast<std::size_t>(family)];
}

std::optional<int> kindOfTag(std::string_view line) {
  for (int kind = 0; kind < kSpaceKindCount; ++kind) {
    if (line == "#" + std::to_string(kind)) return kind;
  }
  return std::nullopt;
}

std::string storeNumber(double x) { return std::isfinite(x) ? base::zahlzutextp(x, 1, 10) : "0"; }

std::string SpaceObject::name() const {
  return std::string(familyWord(kObjectKinds[static_cast<std::size_t>(kind)].family)) + std::to_string(number);
}

base::Vec3 SpaceObject::point(int index) const {
  const auto at = [&](std::size_t k) { return k < values.size() ? values[k] : 0.0; };
  const auto first = static_cast<std::size_t>(3 * index);
  return {at(first), at(first + 1), at(first + 2)};
}

std::string SpaceStore::add(int kind, const std::vector<double>& values) {
  const ObjectKind& info = kObjectKinds[static_cast<std::size_t>(kind)];
  int& counter = counters_[static_cast<std::size_t>(info.family)];
  ++counter;
  lines_.push_back("#" + std::to_string(kind));
  lines_.push_back(std::to_string(counter));
  for (int k = 0; k < info.values; ++k) {
    lines_.push_back(storeNumber(k < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k)] : 0));
  }
  SpaceObject object{.kind = kind, .number = counter, .values = {}};
  return object.name();
}

std::vector<SpaceObject> SpaceStore::objects() const {
  std::vector<SpaceObject> result;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const std::optional<int> kind = kindOfTag(lines_[line]);
    if (!kind) continue;
    SpaceObject object{.kind = *kind, .number = 0, .values = {}};
    // A block cut short by the end of the store or by the next tag keeps the values it has.
    std::size_t next = line + 1;
    const auto valueLine = [&]() -> std::string_view {
      if (next >= lines_.size() || kindOfTag(lines_[next])) return {};
      return lines_[next++];
    };
    object.number = static_cast<int>(std::clamp(base::textzuzahl(valueLine()), -1e9, 1e9));
    for (int k = 0; k < kObjectKinds[static_cast<std::size_t>(*kind)].values; ++k) {
      const double value = base::textzuzahl(valueLine());
      object.values.push_back(std::isfinite(value) ? value : 0);
    }
    result.push_back(std::move(object));
    line = next - 1;
  }
  return result;
}

std::vector<std::string> SpaceStore::names() const {
  std::vector<std::string> result;
  for (const SpaceObject& object : objects()) result.push_back(object.name());
  return result;
}

std::vector<std::string> SpaceStore::replace(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  counters_ = {};
  for (const SpaceObject& object : objects()) {
    counters_[static_cast<std::size_t>(kObjectKinds[static_cast<std::size_t>(object.kind)].family)] = object.number;
  }
  return names();
}

std::vector<std::string> SpaceStore::remove(int index) {
  int block = -1;
  std::size_t start = lines_.size();
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    if (kindOfTag(lines_[line]) && ++block == index) {
      start = line;
      break;
    }
  }
  if (start < lines_.size()) {
    std::size_t end = start + 1;
    while (end < lines_.size() && !kindOfTag(lines_[end])) ++end;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(start),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
  }
  std::array<int, 6> numbers{};
  for (std::size_t line = 0; line + 1 < lines_.size(); ++line) {
    const std::optional<int> kind = kindOfTag(lines_[line]);
    if (!kind) continue;
    const int number = ++numbers[static_cast<std::size_t>(kObjectKinds[static_cast<std::size_t>(*kind)].family)];
    if (!kindOfTag(lines_[line + 1])) lines_[line + 1] = std::to_string(number);
  }
  return names();
}

namespace {

/// A coordinate or size as the fields take it, or as a construction of such values gives it; beyond that the
/// angles and distances of the listing lose every digit.
constexpr double kLargestStoredValue = 1e12;

bool isNumberLine(const std::string& line) {
  if (line.empty() || line.size() > 40) return false;
  char* end = nullptr;
  const double value = std::strtod(line.c_str(), &end);
  return end == line.c_str() + line.size() && std::abs(value) <= kLargestStoredValue;
}

}  // namespace

std::string damageOf(const std::vector<std::string>& lines) {
  if (std::ranges::all_of(lines, &std::string::empty)) return "Sie ist leer.";
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (lines[line].empty()) continue;
    const std::optional<int> kind = kindOfTag(lines[line]);
    if (!kind) return "Zeile " + std::to_string(line + 1) + " beginnt kein geometrisches Objekt.";
    const auto count = static_cast<std::size_t>(1 + kObjectKinds[static_cast<std::size_t>(*kind)].values);
    for (std::size_t k = 1; k <= count; ++k) {
      if (line + k >= lines.size()) return "Das letzte Objekt ist unvollständig.";
      if (!isNumberLine(lines[line + k])) {
        return "Zeile " + std::to_string(line + k + 1) + " enthält keine Zahl bis 10^12.";
      }
    }
    line += count;
  }
  return {};
}

std::vector<std::string> exampleSection(const std::vector<std::string>& list, int k) {
  const std::string head = "[a" + std::to_string(k) + "]";
  auto line = std::find(list.begin(), list.end(), head);
  if (line == list.end()) return {};
  std::vector<std::string> section;
  for (++line; line != list.end() && !line->starts_with('['); ++line) section.push_back(*line);
  return section;
}

namespace {

double det3(const base::Vec3& a, const base::Vec3& b, const base::Vec3& c) { return dot(a, cross(b, c)); }

}  // namespace

std::optional<Sphere> sphereThrough(const base::Vec3& a, const base::Vec3& b, const base::Vec3& c,
                                    const base::Vec3& d) {
  // The centre M solves 2·(P − A)·M = |P|² − |A|² for P = B, C, D.
  const base::Vec3 u = b - a, v = c - a, w = d - a;
  const double volume = det3(u, v, w);
  const double size = std::max({norm(u), norm(v), norm(w)});
  if (!(size > 0) || std::abs(volume) <= 1e-10 * size * size * size) return std::nullopt;
  const double su = 0.5 * (dot(b, b) - dot(a, a)), sv = 0.5 * (dot(c, c) - dot(a, a)),
               sw = 0.5 * (dot(d, d) - dot(a, a));
  // Cramer's rule on the rows u, v, w.
  const base::Vec3 centre = (su * cross(v, w) + sv * cross(w, u) + sw * cross(u, v)) / volume;
  const Sphere sphere{centre, norm(a - centre)};
  if (!std::isfinite(sphere.radius)) return std::nullopt;
  return sphere;
}

std::optional<std::array<base::Vec3, 3>> planePoints(const base::Vec3& q, const base::Vec3& n) {
  const double a = n.x, b = n.y, c = n.z;
  if (!(norm(n) > 0)) return std::nullopt;
  const double e = dot(n, q);
  base::Vec3 p2{0, q.y + 1, q.z + 1};
  if (a == 0 && c == 0) p2.y = q.y;
  if (a != 0) {
    p2.x = (e - b * p2.y - c * p2.z) / a;
  } else {
    p2.x = q.x + 1;
    if (c != 0) p2.z = (e - b * p2.y) / c;
  }
  base::Vec3 p3{q.x - 1, 0, q.z - 2};
  if (b == 0 && c == 0) p3.x = q.x;
  if (b != 0) {
    p3.y = (e - a * p3.x - c * p3.z) / b;
  } else {
    p3.y = q.y + 1;
    if (c != 0) p3.z = (e - a * p3.x) / c;
  }
  const base::Vec3 span = cross(p2 - q, p3 - q);
  if (norm(span) <= 1e-9 * std::max(1.0, norm(p2 - q) * norm(p3 - q)) || !std::isfinite(norm(span))) {
    // The rule above gives points on one line for some normals (a + 2b + 2c = 0, or b = 0 and a = c): take two
    // directions square to the normal instead.
    const base::Vec3 axis = std::abs(a) <= std::abs(b) && std::abs(a) <= std::abs(c) ? base::Vec3{1, 0, 0}
                            : std::abs(b) <= std::abs(c)                             ? base::Vec3{0, 1, 0}
                                                                                     : base::Vec3{0, 0, 1};
    const base::Vec3 u = normalized(cross(n, axis));
    const base::Vec3 w = normalized(cross(n, u));
    p2 = q + u;
    p3 = q + w;
  }
  return std::array<base::Vec3, 3>{q, p2, p3};
}

std::optional<std::array<base::Vec3, 3>> planePoints(double a, double b, double c, double d) {
  const double e = -d;
  base::Vec3 q{};
  if (e != 0) {
    if (a != 0) {
      q = {e / a, 0, 0};
    } else if (b != 0) {
      q = {0, e / b, 0};
    } else if (c != 0) {
      q = {0, 0, e / c};
    } else {
      return std::nullopt;
    }
  }
  return planePoints(q, {a, b, c});
}

}  // namespace topics::constructions
