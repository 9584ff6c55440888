#include "topics/science/lattices/structures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_prefix.h"
#include "platform/checked.h"
#include "platform/text.h"

namespace topics::science {
namespace {

/// The points of a line of three reals separated by blanks.
std::optional<base::Vec3> pointOf(const std::string& line) {
  const std::vector<std::string> fields = platform::splitWords(line);
  if (fields.size() < 3) return std::nullopt;
  std::array<double, 3> v{};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> x = base::leadingNumber(fields[k]);
    if (!x || std::abs(*x) > 1e6) return std::nullopt;
    v[k] = *x;
  }
  return base::Vec3{v[0], v[1], v[2]};
}

std::optional<int> countOf(const std::string& line, int most) {
  const std::optional<double> n = base::leadingNumber(line);
  if (!n || *n < 0 || *n > most) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace

StructureSection readSection(const std::vector<std::string>& molek1, StructureMode mode) {
  StructureSection section;
  const std::string head = "{" + std::to_string(5 + static_cast<int>(mode));
  const auto start = std::find(molek1.begin(), molek1.end(), head);
  if (start == molek1.end()) return section;
  auto line = start + 1;
  if (line != molek1.end()) ++line;  // a line that only names the section
  for (; line != molek1.end() && !line->starts_with('['); ++line) section.names.push_back(*line);
  const auto settings = std::find(start, molek1.end(), "[0");
  if (settings == molek1.end() || settings + 1 == molek1.end()) return section;
  section.flagLine = *(settings + 1);
  const auto next = [&](auto& at) { return ++at != molek1.end() ? *at : std::string("["); };
  for (auto at = settings + 1; at != molek1.end();) {
    const std::string command = next(at);
    if (command.starts_with('[')) break;
    if (command == "#1") {
      section.listHeight = countOf(next(at), 2000);
    } else if (command == "#3") {
      section.optionsHeight = countOf(next(at), 500);
      section.firstOption = next(at);
    } else if (command == "#C1") {
      section.firstOptionChecked = true;
    } else if (command == "#6") {
      section.secondOption = next(at);
    }
  }
  return section;
}

std::string structureTitle(std::string_view name, StructureMode mode) {
  return mode == StructureMode::Lattices ? std::string(name) + "es Gitter" : std::string(name);
}

Points latticeCell(const std::vector<std::string>& mgitter, int entry, double scale) {
  Points cell;
  const std::string key = "[" + std::to_string(5000 + entry) + "]";
  const auto at = std::find(mgitter.begin(), mgitter.end(), key);
  if (at == mgitter.end() || at + 1 == mgitter.end()) return cell;
  const std::optional<int> m = countOf(*(at + 1), 24);
  if (!m || mgitter.end() - (at + 2) < *m) return cell;
  for (int k = 0; k < *m; ++k) {
    const std::optional<base::Vec3> p = pointOf(*(at + 2 + k));
    if (!p) return {};
    cell.push_back(*p * (scale / 75));
  }
  return cell;
}

Points withNeighbours(const Points& cell) {
  if (cell.size() < 4) return cell;
  const base::Vec3 u = cell[3] - cell[1], v = cell[3] - cell[2];
  Points points = cell;
  for (const base::Vec3& shift : {u, -1.0 * u, v, -1.0 * v}) {
    for (const base::Vec3& p : cell) points.push_back(p + shift);
  }
  return points;
}

std::vector<std::vector<int>> cellEdges(int entry) {
  if (entry == 13) {
    // The hexagonal prism: the lower hexagon 0 to 5 round its centre 6, the upper one 7 to 12 round 13.
    return {{0, 1, 2, 3, 4, 5, 0, 6, 3, 10},
            {1, 6, 4, 11},
            {2, 6, 5, 12, 7, 8, 9, 10, 11, 12, 13, 9},
            {8, 13, 11},
            {7, 13, 10},
            {2, 9},
            {1, 8},
            {7, 0}};
  }
  std::vector<std::vector<int>> edges = {{0, 1, 3, 2, 0}, {4, 5, 7, 6, 4, 0}, {1, 5}, {3, 7}, {2, 6}};
  const auto add = [&](std::initializer_list<std::vector<int>> more) { edges.insert(edges.end(), more); };
  switch (entry) {
    case 1:
    case 4:
    case 6: add({{0, 8, 7}, {4, 8, 3}, {1, 8, 6}, {5, 8, 2}}); break;
    case 2:
    case 7:
      add({{0, 9, 3, 12, 7, 8, 4, 11, 1, 9, 2, 10, 6, 8, 5, 11, 0, 13, 6}, {2, 13, 4}, {1, 12, 5}, {3, 10, 7}});
      break;
    case 8:
    case 10: add({{0, 9, 3}, {1, 9, 2}, {7, 8, 4}, {6, 8, 5}}); break;
    default: break;
  }
  return edges;
}

std::optional<Molecule> readMolecule(const std::vector<std::string>& molekul, std::string_view name) {
  const std::string key = "[" + std::string(name) + "]";
  const auto at = std::find(molekul.begin(), molekul.end(), key);
  if (at == molekul.end() || at + 1 == molekul.end()) return std::nullopt;
  const std::optional<int> count = countOf(*(at + 1), 51);
  if (!count || molekul.end() - (at + 2) < *count + 1) return std::nullopt;
  Molecule molecule;
  for (int k = 0; k < *count; ++k) {
    const std::string& line = *(at + 2 + k);
    const std::optional<base::Vec3> p = pointOf(line);
    const std::vector<std::string> fields = platform::splitWords(line);
    const std::optional<int> kind = fields.size() == 4 ? countOf(fields[3], 1450) : std::nullopt;
    if (!p || !kind || *kind < 1441) return std::nullopt;
    molecule.atoms.push_back(*p * (kMoleculeScale100 / 100.0));
    molecule.kinds.push_back(*kind);
  }
  molecule.formula = *(at + 2 + *count);
  return molecule;
}

void turn(Points& points, double a, double b, double c) {
  const double ra = a * std::numbers::pi / 180, rb = b * std::numbers::pi / 180, rc = c * std::numbers::pi / 180;
  for (base::Vec3& p : points) {
    const double x1 = std::cos(ra) * p.x - std::sin(ra) * p.y, y1 = std::sin(ra) * p.x + std::cos(ra) * p.y;
    const double y2 = std::cos(rb) * y1 - std::sin(rb) * p.z, z1 = std::sin(rb) * y1 + std::cos(rb) * p.z;
    const double x2 = std::cos(rc) * x1 - std::sin(rc) * z1, z2 = std::sin(rc) * x1 + std::cos(rc) * z1;
    p = {x2, y2, z2};
  }
}

std::vector<int> backToFront(const Points& points, int count) {
  std::vector<int> order(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(points.size()))));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
    return points[static_cast<std::size_t>(i)].z > points[static_cast<std::size_t>(j)].z;
  });
  return order;
}

}  // namespace topics::science
