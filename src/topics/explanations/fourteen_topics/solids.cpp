#include "topics/explanations/fourteen_topics/solids.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/text.h"

namespace topics::explanations {
namespace {

using base::Vec3;
constexpr double kPi = std::numbers::pi;
constexpr int kCuboid = 0, kPrism = 1, kSquarePyramid = 2, kTetrahedron = 3, kPentagonalPyramid = 4, kDoublePyramid = 5;
constexpr int kCylinder = 6, kCone = 7, kDoubleCone = 8;
const double kSqrt3 = std::sqrt(3.0);
/// The area of the regular pentagon of side s is √P / 4 s², P = 25 + 10 √5.
const double kP = 25 + 10 * std::sqrt(5.0);

/// k corners on the unit circle at height z, the first at `start` degrees.
std::vector<Vec3> ring(int k, double z, double start) {
  std::vector<Vec3> points;
  for (int i = 0; i < k; ++i) {
    const double angle = (start + 360.0 * i / k) * kPi / 180;
    points.push_back({std::cos(angle), std::sin(angle), z});
  }
  return points;
}

void addRing(SolidModel& model, int k, double z, double start) {
  const int first = static_cast<int>(model.points.size());
  for (const Vec3& p : ring(k, z, start)) model.points.push_back(p);
  for (int i = 0; i < k; ++i) model.edges.push_back({first + i, first + (i + 1) % k});
}

SolidModel prism(int k, double start) {
  SolidModel model;
  addRing(model, k, 0, start);
  addRing(model, k, 1, start);
  for (int i = 0; i < k; ++i) model.edges.push_back({i, k + i});
  return model;
}

SolidModel pyramid(int k, double start) {
  SolidModel model;
  addRing(model, k, 0, start);
  model.points.push_back({0, 0, 1});
  for (int i = 0; i < k; ++i) model.edges.push_back({i, k});
  return model;
}

/// Two square pyramids with their apexes meeting at half height.
SolidModel doublePyramid() {
  SolidModel model;
  addRing(model, 4, 0, 45);
  addRing(model, 4, 1, 45);
  model.points.push_back({0, 0, 0.5});
  for (int i = 0; i < 8; ++i) model.edges.push_back({i, 8});
  return model;
}

SolidModel polyhedron(int index) {
  switch (index) {
    case kCuboid: return prism(4, 45);
    case kPrism: return prism(5, 90);
    case kSquarePyramid: return pyramid(4, 45);
    case kTetrahedron: return pyramid(3, 90);
    case kPentagonalPyramid: return pyramid(5, 90);
    default: return doublePyramid();
  }
}

/// The side of the regular polygon inscribed in the circle of radius r.
double pentagonSide(double r) { return r / (std::sqrt(50 + 10 * std::sqrt(5.0)) / 10); }

}  // namespace

const std::vector<std::string_view>& solidNames() {
  static const std::vector<std::string_view> names = {"Quader",
                                                      "fünfseitiges Prisma",
                                                      "quadratische Pyramide",
                                                      "Tetraeder",
                                                      "fünfseitige Pyramide",
                                                      "Doppelpyramide",
                                                      "Zylinder",
                                                      "Kegel",
                                                      "Doppelkegel",
                                                      "Kugel, Ellipsoid",
                                                      "Halbkugel, Halbellipsoid"};
  return names;
}

std::vector<std::string> vkoerperList() {
  std::vector<std::string> lines;
  const auto coordinate = [](double v) { return base::zahlzutextp(std::abs(v) < 5e-7 ? 0 : v, 1, 6); };
  for (int index = 0; index < kPolyhedra; ++index) {
    const SolidModel model = polyhedron(index);
    lines.push_back("[" + std::string(solidNames()[index]));
    lines.push_back(std::to_string(model.points.size()));
    for (const Vec3& p : model.points) lines.push_back(coordinate(p.x) + " " + coordinate(p.y) + " " + coordinate(p.z));
    lines.push_back(std::to_string(model.edges.size()));
    for (const auto& [a, b] : model.edges) lines.push_back(std::to_string(a + 1) + "-" + std::to_string(b + 1));
  }
  return lines;
}

std::optional<SolidModel> polyhedronModel(const std::vector<std::string>& list, std::string_view name) {
  const std::string head = "[" + std::string(name);
  std::size_t at = 0;
  while (at < list.size() && list[at] != head) ++at;
  const auto count = [&](std::size_t line, int limit) -> std::optional<int> {
    if (line >= list.size()) return std::nullopt;
    const std::optional<double> n = base::feldzahlgeprueft(list[line]);
    if (!n || *n < 1 || *n > limit || *n != std::floor(*n)) return std::nullopt;
    return static_cast<int>(*n);
  };
  const std::optional<int> points = count(at + 1, 149);
  if (!points) return std::nullopt;
  SolidModel model;
  std::size_t line = at + 2;
  for (int i = 0; i < *points; ++i, ++line) {
    if (line >= list.size()) return std::nullopt;
    const std::vector<std::string> parts = platform::split(list[line], ' ');
    if (parts.size() != 3) return std::nullopt;
    Vec3 p;
    for (const auto& [part, value] : {std::pair{0, &p.x}, std::pair{1, &p.y}, std::pair{2, &p.z}}) {
      const std::optional<double> v = base::feldzahlgeprueft(parts[part]);
      if (!v) return std::nullopt;
      *value = *v;
    }
    model.points.push_back(p);
  }
  const std::optional<int> edges = count(line++, 1000);
  if (!edges) return std::nullopt;
  for (int i = 0; i < *edges; ++i, ++line) {
    if (line >= list.size()) return std::nullopt;
    const std::vector<std::string> ends = platform::split(list[line], '-');
    if (ends.size() != 2) return std::nullopt;
    const std::optional<double> a = base::feldzahlgeprueft(ends[0]), b = base::feldzahlgeprueft(ends[1]);
    if (!a || !b || *a < 1 || *b < 1 || *a > *points || *b > *points) return std::nullopt;
    model.edges.push_back({static_cast<int>(*a) - 1, static_cast<int>(*b) - 1});
  }
  return model;
}

SolidModel roundModel(int index, int n) {
  SolidModel model;
  switch (index) {
    case kCylinder: model = prism(n, 0); break;
    case kCone: model = pyramid(n, 0); break;
    case kDoubleCone:
      addRing(model, n, 0, 0);
      addRing(model, n, 1, 0);
      for (int i = 0; i < n; ++i) model.edges.push_back({(i + n / 2) % n, n + i});
      break;
    case kSphere:
      addRing(model, n, 0.5, 0);
      model.points.push_back({0, 0, 1});
      model.points.push_back({0, 0, 0});
      break;
    default: addRing(model, n, 0, 0); model.points.push_back({0, 0, 1});
  }
  return model;
}

double baseScale(int index, double r, bool equalArea) {
  if (!equalArea || index >= kPolyhedra) return r;
  switch (index) {
    case kCuboid:
    case kSquarePyramid:
    case kDoublePyramid: return std::sqrt(kPi * r * r) / std::sqrt(2.0);
    case kTetrahedron: return std::sqrt(4 * kPi / (3 * kSqrt3) * r * r);
    default: return std::sqrt(8 * kPi / 5 * r * r / std::sqrt(10 + 2 * std::sqrt(5.0)));
  }
}

SolidMeasures volumenoberflaeche(int index, double r, double h, bool equalArea) {
  // The sides of the bases inscribed in the circle of the scaled radius.
  const double rb = baseScale(index, r, equalArea);
  const double a = std::sqrt(2.0) * rb, t = kSqrt3 * rb, s = pentagonSide(rb);
  switch (index) {
    case kCuboid: return {a * a * h, 2 * a * a + 4 * a * h};
    case kPrism: return {std::sqrt(kP) / 4 * s * s * h, std::sqrt(kP) * 2 / 4 * s * s + 5 * s * h};
    case kSquarePyramid: return {a * a * h / 3, 2 * a * std::sqrt(h * h + a * a / 4) + a * a};
    case kTetrahedron:
      return {t * t * h * kSqrt3 / 12, std::sqrt(t * t + 12 * h * h) * t / 4 * kSqrt3 + t * t / 4 * kSqrt3};
    case kPentagonalPyramid:
      return {std::sqrt(kP) * s * s * h / 12,
              std::pow(125.0, 0.25) * s / 4 * std::sqrt((2 + std::sqrt(5.0)) * s * s + 4 * std::sqrt(5.0) * h * h) +
                  std::sqrt(kP / 16) * s * s};
    case kDoublePyramid: return {a * a * h / 3, 2 * (2 * a * std::sqrt(h * h / 4 + a * a / 4) + a * a)};
    case kCylinder: return {kPi * r * r * h, 2 * kPi * r * r + 2 * kPi * r * h};
    case kCone: return {kPi * r * r * h / 3, kPi * r * (std::sqrt(r * r + h * h) + r)};
    case kDoubleCone: return {kPi * r * r * h / 3, 2 * kPi * r * (std::sqrt(r * r + h * h / 4) + r)};
    case kSphere: {
      // the ellipsoid of revolution with semi-axes r, r and h/2, its surface by the approximation of Knud Thomsen
      // with p = 2 in closed form
      const double q = 1 / kSqrt3;
      return {4 * kPi / 3 * r * r * h / 2,
              kPi * ((1 + q) * std::sqrt(std::pow(r, 4) + r * r * h * h / 2) + (1 - q) * (r * r + r * h))};
    }
    default: {
      const double q = 1 / kSqrt3;
      // half of the ellipsoid with semi-axes r, r and h, and its base disc
      return {4 * kPi / 3 * r * r * h / 2,
              kPi / 2 * ((1 + q) * std::sqrt(std::pow(r, 4) + 2 * r * r * h * h) + (1 - q) * (r * r + 2 * r * h)) +
                  kPi * r * r};
    }
  }
}

const std::vector<Projection>& projections() {
  static const std::vector<Projection> all = {
      {"Dimetrie", kPi, 1, 330 * kPi / 180, 0.5},
      {"Isometrie", 210 * kPi / 180, 1, 330 * kPi / 180, 1},
      {"Kabinettperspektive", kPi, 1, 4.2481313993541985, 0.5},
      {"Kavalierperspektive", kPi, 1, 225 * kPi / 180, 0.5},
      {"Militärperspektive", 225 * kPi / 180, 1, 315 * kPi / 180, 1},
      {"Trimetrie", 185 * kPi / 180, 0.9, 342 * kPi / 180, 0.5},
  };
  return all;
}

}  // namespace topics::explanations
