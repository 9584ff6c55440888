// Solids with flat faces and no apex: the cuboid, the regular prisms, the Platonic solids and the parallelepiped.

#include <cmath>
#include <numbers>

#include "topics/collections/coding/solid_families.h"

namespace topics::collections {
namespace {

using V = SolidValues;
using Result = std::optional<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
const long double kSqrt2 = std::sqrt(2.0L);
const long double kSqrt3 = std::sqrt(3.0L);
const long double kSqrt5 = std::sqrt(5.0L);

/// The root of a discriminant that may be a hair below 0 where the two roots coincide.
Result rootOf(long double discriminant, long double scale) {
  if (discriminant < 0 && discriminant > -1e-6L * scale) discriminant = 0;
  if (!(discriminant >= 0)) return std::nullopt;
  return std::sqrt(discriminant);
}

SolidRule quotientRule(int target, int volume, int surface) {
  return rule(target, {volume, surface}, [=](V& v) { return isoperimetricQuotient(v, v[volume], v[surface]); });
}

/// With the edge k, V and O: the larger of the two other edges of the cuboid, the roots of
/// x² - (kO - 2V)/(2k²)·x + V/k = 0; -1 where there are none, so that the solid does not exist.
long double remainingEdge(long double k, long double volume, long double surface) {
  const long double b = k * surface - 2 * volume;
  const Result root = rootOf(b * b - 16 * k * k * k * volume, b * b);
  return root ? (*root + b) / (4 * k * k) : -1;
}

}  // namespace

std::optional<SolidValues> cuboidOf(const SolidValues& v) {
  const long double a = v[1], b = v[2], c = v[3];
  if (!(a > 0 && b > 0 && c > 0)) return std::nullopt;
  SolidValues s;
  const long double d = std::sqrt(a * a + b * b + c * c);
  const long double values[] = {a,     b, c,     a * b * c,        2 * (a * b + a * c + b * c), 2 * c * (a + b),
                                a * b, d, d / 2, std::hypot(a, b), arcsinDegrees(c / d)};
  for (int slot = 1; slot <= 11; ++slot) s.set(slot, values[slot - 1]);
  s.set(12, quotientOf(s[4], s[5]));
  return s;
}

std::vector<SolidRule> cuboidRules() {
  return {
      defined(4, {1, 2, 3}, cuboidOf),
      rule(3, {1, 2, 4}, [](V& v) { return v[4] / (v[1] * v[2]); }),
      rule(2, {1, 3, 4}, [](V& v) { return v[4] / (v[1] * v[3]); }),
      rule(1, {2, 3, 4}, [](V& v) { return v[4] / (v[2] * v[3]); }),
      defined(5, {1, 2, 3}, cuboidOf),
      rule(1, {2, 3, 5}, [](V& v) { return (v[5] / 2 - v[2] * v[3]) / (v[2] + v[3]); }),
      rule(2, {1, 3, 5}, [](V& v) { return (v[5] / 2 - v[1] * v[3]) / (v[1] + v[3]); }),
      rule(3, {1, 2, 5}, [](V& v) { return (v[5] / 2 - v[1] * v[2]) / (v[1] + v[2]); }),
      defined(6, {1, 2, 3}, cuboidOf),
      rule(3, {1, 2, 6}, [](V& v) { return v[6] / 2 / (v[1] + v[2]); }),
      rule(2, {1, 3, 6}, [](V& v) { return v[6] / (2 * v[3]) - v[1]; }),
      rule(1, {2, 3, 6}, [](V& v) { return v[6] / (2 * v[3]) - v[2]; }),
      rule(7, {1, 2}, [](V& v) { return v[1] * v[2]; }),
      rule(2, {1, 7}, [](V& v) { return v[7] / v[1]; }),
      rule(1, {2, 7}, [](V& v) { return v[7] / v[2]; }),
      // With one edge, V and M: the other base edge from V = abc and M = 2c(a + b).
      rule(2, {1, 4, 6}, [](V& v) { return positive(2 * v[1] * v[4] / (v[1] * v[6] - 2 * v[4])); }),
      rule(1, {2, 4, 6}, [](V& v) { return positive(2 * v[2] * v[4] / (v[2] * v[6] - 2 * v[4])); }),
      rule(7, {5, 6}, [](V& v) { return (v[5] - v[6]) / 2; }),
      rule(6, {5, 7}, [](V& v) { return v[5] - 2 * v[7]; }),
      rule(5, {6, 7}, [](V& v) { return 2 * v[7] + v[6]; }),
      rule(3, {4, 7}, [](V& v) { return v[4] / v[7]; }),
      // a + b and ab from the height: the larger base edge.
      rule(1, {3, 4, 6},
           [](V& v) -> Result {
             const Result root = rootOf(v[6] * v[6] - 16 * v[3] * v[4], v[6] * v[6]);
             if (!root) return std::nullopt;
             return (v[6] + *root) / (4 * v[3]);
           }),
      rule(2, {1, 3, 4}, [](V& v) { return v[4] / (v[1] * v[3]); }),
      rule(1, {3, 5, 6},
           [](V& v) -> Result {
             const Result root = rootOf(v[6] * v[6] + 8 * v[3] * v[3] * (v[6] - v[5]), v[6] * v[6]);
             if (!root) return std::nullopt;
             return (v[6] + *root) / (4 * v[3]);
           }),
      rule(2, {1, 3, 4}, [](V& v) { return v[4] / (v[1] * v[3]); }),
      rule(2, {3, 4, 5}, [](V& v) { return remainingEdge(v[3], v[4], v[5]); }),
      rule(3, {2, 4, 5}, [](V& v) { return remainingEdge(v[2], v[4], v[5]); }),
      rule(3, {1, 4, 5}, [](V& v) { return remainingEdge(v[1], v[4], v[5]); }),
      defined(8, {1, 2, 3}, cuboidOf),
      rule(9, {8}, [](V& v) { return v[8] / 2; }),
      rule(10, {1, 2}, [](V& v) { return std::hypot(v[1], v[2]); }),
      defined(11, {1, 2, 3}, cuboidOf),
      quotientRule(12, 4, 5),
  };
}

std::optional<SolidValues> prismOf(int number, int n, const SolidValues& v) {
  const long double a = v[1], h = v[2];
  if (!(a > 0 && h > 0) || n < 3) return std::nullopt;
  const long double t = kPi / n;
  const long double cot = 1 / std::tan(t);
  SolidValues s;
  s.set(1, a);
  s.set(2, h);
  s.set(3, n / 4.0L * a * a * h * cot);
  s.set(4, n / 2.0L * a * a * cot + n * a * h);
  s.set(5, n * a * h);
  s.set(6, n / 4.0L * a * a * cot);
  s.set(7, std::sqrt(std::pow(a / (2 * std::sin(t)), 2) + h * h / 4));
  s.set(8, quotientOf(s[3], s[4]));
  if (number == 2) s.set(9, std::sqrt(a * a * (3 + kSqrt5) + 2 * h * h) / kSqrt2);
  if (number == 3) {
    s.set(9, std::sqrt(3 * a * a + h * h));
    s.set(10, std::sqrt(4 * a * a + h * h));
  }
  if (number == 27) s.set(9, n);
  return s;
}

std::vector<SolidRule> prismRules(int number, int n) {
  const long double t = kPi / n;
  const long double cot = 1 / std::tan(t);
  const auto of = [number, n](const V& v) { return prismOf(number, n, v); };
  std::vector<SolidRule> rules{
      defined(3, {1, 2}, of),
      rule(2, {1, 3}, [=](V& v) { return 4 * v[3] / (n * v[1] * v[1] * cot); }),
      rule(1, {2, 3}, [=](V& v) { return std::sqrt(4 * v[3] / (n * v[2] * cot)); }),
      defined(4, {1, 2}, of),
      rule(2, {1, 4}, [=](V& v) { return (v[4] - n / 2.0L * v[1] * v[1] * cot) / (n * v[1]); }),
      rule(1, {2, 4}, [=](V& v) { return positiveQuadraticRoot(n / 2.0L * cot, n * v[2], -v[4]); }),
      defined(5, {1, 2}, of),
      rule(2, {5, 1}, [=](V& v) { return v[5] / (n * v[1]); }),
      rule(1, {5, 2}, [=](V& v) { return v[5] / (n * v[2]); }),
      rule(6, {1}, [=](V& v) { return n / 4.0L * v[1] * v[1] * cot; }),
      rule(1, {6}, [=](V& v) { return std::sqrt(4 * v[6] / (n * cot)); }),
      defined(7, {1, 2}, of),
      quotientRule(8, 3, 4),
      // From V and O: the volume of the prism with base side x and surface O, where its height is positive; the
      // search starts at the widest such base, so it finds the flatter of two prisms.
      searchRule(1, {3, 4},
                 [=](V& v) {
                   const long double widest = std::sqrt(2 * v[4] / (n * cot));
                   // x·O·cot/4 - n·x³·cot²/8 - V: the volume over the base side x.
                   const std::string c = termValue(cot);
                   const std::string volume = "X*" + termValue(v[4]) + "*" + c + "/4-" + std::to_string(n) + "*X^3*" +
                                              c + "^2/8-" + termValue(v[3]);
                   return chosen(v, 1, rootsFromAnchor(volume, widest, 0));
                 }),
      rule(1, {3, 5}, [=](V& v) { return 4 * v[3] * std::tan(t) / v[5]; }),
      rule(6, {4, 5}, [](V& v) { return (v[4] - v[5]) / 2; }),
  };
  if (number == 2 || number == 3) rules.push_back(defined(9, {1, 2}, of));
  if (number == 3) rules.push_back(defined(10, {1, 2}, of));
  return rules;
}

namespace {

/// A quantity of a Platonic solid: `factor` times the edge to the `power`.
struct EdgePower {
  int slot;
  long double factor;
  int power;
};

struct PlatonicSolid {
  int number;
  std::vector<EdgePower> quantities;  ///< in the order of their rules
  bool formulasFirst;                 ///< all quantities from the edge before the edge from any of them
  int volume, surface, quotient;
};

const std::vector<PlatonicSolid>& platonicSolids() {
  static const std::vector<PlatonicSolid> solids{
      {8,
       {{2, kSqrt2 * kSqrt3 / 3, 1},
        {3, kSqrt2 / 12, 3},
        {4, kSqrt3, 2},
        {5, kSqrt2 * kSqrt3 / 12, 1},
        {6, kSqrt2 / 4, 1},
        {7, kSqrt2 * kSqrt3 / 4, 1}},
       true,
       3,
       4,
       8},
      {9,
       {{2, kSqrt2 / 2, 1},
        {3, kSqrt2 / 3, 3},
        {4, 2 * kSqrt3, 2},
        {5, kSqrt2 * kSqrt3 / 6, 1},
        {6, 0.5L, 1},
        {7, kSqrt2 / 2, 1}},
       true,
       3,
       4,
       8},
      {11,
       {{3, 5.0L / 12 * (3 + kSqrt5), 3},
        {4, 5 * kSqrt3, 2},
        {5, kSqrt3 * (3 + kSqrt5) / 12, 1},
        {6, std::sqrt(6 + 2 * kSqrt5) / 4, 1},
        {2, std::sqrt(10 + 2 * kSqrt5) / 2, 1},
        {7, std::sqrt(10 + 2 * kSqrt5) / 4, 1}},
       false,
       3,
       4,
       8},
      {12,
       {{2, (15 + 7 * kSqrt5) / 4, 3},
        {3, 3 * std::sqrt(25 + 10 * kSqrt5), 2},
        {4, std::sqrt(250 + 110 * kSqrt5) / 20, 1},
        {5, (3 + kSqrt5) / 4, 1},
        {6, kSqrt3 * (1 + kSqrt5) / 4, 1}},
       false,
       2,
       3,
       7},
      {13,
       {{2, 1, 3}, {3, 6, 2}, {4, 0.5L, 1}, {5, kSqrt2 / 2, 1}, {6, kSqrt3 / 2, 1}, {7, kSqrt3, 1}, {8, 4, 2}},
       false,
       2,
       3,
       9},
  };
  return solids;
}

const PlatonicSolid* platonicSolid(int number) {
  for (const PlatonicSolid& solid : platonicSolids()) {
    if (solid.number == number) return &solid;
  }
  return nullptr;
}

SolidRule quantityFromEdge(const EdgePower& q) {
  return rule(q.slot, {1}, [q](V& v) { return q.factor * std::pow(v[1], q.power); });
}

SolidRule edgeFromQuantity(const EdgePower& q) {
  // The cube root as exp(ln x / 3), which is real for every positive x.
  return rule(1, {q.slot}, [q](V& v) { return std::exp(std::log(v[q.slot] / q.factor) / q.power); });
}

}  // namespace

std::optional<SolidValues> platonicOf(int number, const SolidValues& v) {
  const PlatonicSolid* solid = platonicSolid(number);
  if (!solid || !(v[1] > 0)) return std::nullopt;
  SolidValues s;
  s.set(1, v[1]);
  for (const EdgePower& q : solid->quantities) s.set(q.slot, q.factor * std::pow(v[1], q.power));
  s.set(solid->quotient, quotientOf(s[solid->volume], s[solid->surface]));
  return s;
}

std::vector<SolidRule> platonicRules(int number) {
  const PlatonicSolid* solid = platonicSolid(number);
  if (!solid) return {};
  std::vector<SolidRule> rules;
  if (solid->formulasFirst) {
    for (const EdgePower& q : solid->quantities) rules.push_back(quantityFromEdge(q));
    for (const EdgePower& q : solid->quantities) rules.push_back(edgeFromQuantity(q));
  } else {
    for (const EdgePower& q : solid->quantities) {
      rules.push_back(quantityFromEdge(q));
      rules.push_back(edgeFromQuantity(q));
    }
  }
  rules.push_back(quotientRule(solid->quotient, solid->volume, solid->surface));
  return rules;
}

std::optional<SolidValues> parallelepipedOf(const SolidValues& v) {
  const long double a = v[1], b = v[2], c = v[3], alpha = v[4], beta = v[5], gamma = v[6];
  if (!(a > 0 && b > 0 && c > 0 && alpha > 0 && beta > 0 && gamma > 0)) return std::nullopt;
  const long double sigma = (alpha + beta + gamma) / 2;
  // 4 sin σ sin(σ - α) sin(σ - β) sin(σ - γ) is the Gram determinant of the three unit edges, positive exactly
  // when the angles can meet at one corner.
  const long double product =
      sinDegrees(sigma) * sinDegrees(sigma - alpha) * sinDegrees(sigma - beta) * sinDegrees(sigma - gamma);
  if (!(product > 0)) return std::nullopt;
  const long double squares = a * a + b * b + c * c;
  const long double ab = 2 * a * b * cosDegrees(alpha), ac = 2 * a * c * cosDegrees(beta),
                    bc = 2 * b * c * cosDegrees(gamma);
  SolidValues s;
  for (int slot = 1; slot <= 6; ++slot) s.set(slot, v[slot]);
  s.set(7, 2 * a * b * c * std::sqrt(product));
  s.set(8, 2 * (a * b * sinDegrees(alpha) + a * c * sinDegrees(beta) + b * c * sinDegrees(gamma)));
  s.set(9, std::sqrt(squares + ab + ac + bc));
  s.set(10, std::sqrt(squares + ab - ac - bc));
  s.set(11, quotientOf(s[7], s[8]));
  return s;
}

std::vector<SolidRule> parallelepipedRules() {
  const std::vector<int> edgesAndAngles{1, 2, 3, 4, 5, 6};
  return {
      rule(7, edgesAndAngles,
           [](V& v) -> Result {
             const std::optional<SolidValues> solid = parallelepipedOf(v);
             if (!solid) {
               v.impossible = true;
               return std::nullopt;
             }
             return (*solid)[7];
           }),
      defined(8, edgesAndAngles, parallelepipedOf),
      defined(9, edgesAndAngles, parallelepipedOf),
      defined(10, edgesAndAngles, parallelepipedOf),
      quotientRule(11, 7, 8),
  };
}

}  // namespace topics::collections
