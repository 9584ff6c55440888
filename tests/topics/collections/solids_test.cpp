#include "topics/collections/coding/solids.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term.h"
#include "topics/collections/coding/solid_terms.h"

namespace topics::collections {
namespace {

using Verdict = SolidCalculation::Verdict;

SolidCalculation calculate(int number, const std::map<int, double>& given, int shown, int n = 3) {
  std::array<double, SolidValues::kSlots> entries{};
  for (const auto& [slot, value] : given) entries[static_cast<std::size_t>(slot - 1)] = value;
  return calculateSolid(number, n, entries, shown);
}

/// Expects the slots to hold the values, each within half the unit of the sixth decimal that the fields show.
void expectSlots(const SolidCalculation& result, const std::map<int, double>& expected) {
  for (const auto& [slot, value] : expected) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(result.values.has(slot));
    EXPECT_NEAR(static_cast<double>(result.values[slot]), value, 5e-7);
  }
}

struct Example {
  const char* name;
  int number;
  int n;
  std::map<int, double> given;
  int shown;
  std::map<int, double> expected;
};

// Values from the formulas of the solids: V, O, M, diagonals and angles of well-known shapes.
TEST(Solids, TheDefiningQuantitiesGiveAllOthers) {
  const double sqrt10 = std::sqrt(10.0), sqrt11 = std::sqrt(11.0);
  const Example examples[] = {
      {"cube of edge 2",
       13,
       0,
       {{1, 2}},
       9,
       {{2, 8}, {3, 24}, {4, 1}, {5, 1.414214}, {6, 1.732051}, {7, 3.464102}, {8, 16}, {9, 0.523599}}},
      {"cuboid 3 x 2 x 1.5",
       0,
       0,
       {{1, 3}, {2, 2}, {3, 1.5}},
       12,
       {{4, 9},
        {5, 27},
        {6, 15},
        {7, 6},
        {8, 3.905125},
        {9, 1.952562},
        {10, 3.605551},
        {11, 22.588539},
        {12, 0.465421}}},
      {"hexagonal prism", 3, 0, {{1, 1}, {2, 2}}, 10, {{9, std::sqrt(7.0)}, {10, std::sqrt(8.0)}}},
      {"square pyramid",
       5,
       0,
       {{1, 2}, {2, 3}},
       11,
       {{3, 4},
        {4, 4 + 4 * sqrt10},
        {5, 4 * sqrt10},
        {6, sqrt11},
        {7, sqrt10},
        {8, 4},
        {9, 64.760598},
        {10, 71.565051}}},
      {"square frustum",
       15,
       0,
       {{1, 2.2}, {2, 1.1}, {3, 1.9}},
       13,
       {{4, 5.364333}, {5, 19.104827}, {6, 13.054827}, {7, 4.84}, {8, 1.21}, {9, 2.053047}, {10, 1.978004}}},
      {"cylinder", 18, 0, {{1, 1.3}, {2, 2.1}}, 7, {{3, 11.149512}, {4, 27.771679}, {5, 17.153096}, {6, 5.309292}}},
      {"cone",
       19,
       0,
       {{1, 1.3}, {2, 2.1}},
       9,
       {{7, 2.469818}, {3, 3.716504}, {5, 10.08691}, {6, 5.309292}, {4, 15.396202}, {8, 58.24052}}},
      {"frustum of a cone",
       20,
       0,
       {{1, 2}, {2, 1.2}, {3, 1.7}},
       11,
       {{9, 1.878829}, {4, 13.957049}, {6, 18.888053}, {5, 35.978318}, {10, 64.798876}}},
      {"right parallelepiped",
       10,
       0,
       {{1, 3}, {2, 2}, {3, 1.5}, {4, 90}, {5, 90}, {6, 90}},
       11,
       {{7, 9}, {8, 27}, {9, 3.905125}, {10, 3.905125}}},
      {"regular tetrahedron",
       8,
       0,
       {{1, 1}},
       8,
       {{3, std::sqrt(2.0) / 12}, {4, std::sqrt(3.0)}, {7, std::sqrt(6.0) / 4}}},
      {"regular dodecahedron", 12, 0, {{1, 1}}, 7, {{2, 7.663119}, {3, 20.645729}, {6, 1.401259}}},
      {"regular icosahedron", 11, 0, {{1, 1}}, 8, {{3, 2.181695}, {4, 8.660254}, {7, 0.951057}}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    const SolidCalculation result = calculate(e.number, e.given, e.shown, e.n);
    EXPECT_EQ(result.verdict, Verdict::Complete);
    expectSlots(result, e.expected);
  }
}

TEST(Solids, OtherGivenQuantitiesFindTheSameSolid) {
  // The quantities given as mathematics has them, not rounded to the six decimals shown, which would move the others
  // beyond half the unit of theirs. The frustum of a pyramid with a = 2.2, b = 1.1, h = 1.9: its face height, lateral
  // surface and edge.
  const double a = 2.2, b = 1.1, h = 1.9, face = std::hypot(h, (a - b) / 2), lateral = 2 * (a + b) * face;
  const double frustumV = h / 3 * (a * a + a * b + b * b), frustumO = a * a + b * b + lateral;
  const double edge = std::sqrt(h * h + (a - b) * (a - b) / 2);
  // The cylinder and the cone of r = 1.3, h = 2.1.
  const double r = 1.3, height = 2.1, slant = std::hypot(r, height);
  // The frustum of a cone of radii 1.2 and 2 and height 1.7.
  const double r1 = 1.2, r2 = 2, coneH = 1.7, coneS = std::hypot(coneH, r2 - r1), coneM = M_PI * (r1 + r2) * coneS;
  const Example examples[] = {
      {"cuboid from a, V, O", 0, 0, {{1, 3}, {4, 9}, {5, 27}}, 12, {{2, 1.5}, {3, 2}}},
      {"cube as a cuboid, a double root", 0, 0, {{1, 2}, {4, 8}, {5, 24}}, 12, {{2, 2}, {3, 2}}},
      {"cube from its circumradius", 13, 0, {{6, std::sqrt(3.0)}}, 9, {{1, 2}}},
      {"tetrahedron from its volume", 8, 0, {{3, std::sqrt(2.0) / 12}}, 8, {{1, 1}}},
      {"square pyramid from V and the face height",
       5,
       0,
       {{3, 4}, {7, std::sqrt(10.0)}},
       11,
       {{2, 0.302776}, {1, 6.295499}}},
      {"n-sided pyramid with four sides", 25, 4, {{1, 2}, {2, 3}}, 12, {{3, 4}, {6, std::sqrt(11.0)}, {12, 4}}},
      {"prism with seven sides", 27, 7, {{1, 1}, {2, 1}}, 9, {{9, 7}}},
      {"frustum from h, V, O", 15, 0, {{3, h}, {4, frustumV}, {5, frustumO}}, 13, {{1, a}, {2, b}}},
      {"frustum from V, O, M", 15, 0, {{4, frustumV}, {5, frustumO}, {6, lateral}}, 13, {{1, a}, {2, b}}},
      {"frustum from b, h, s", 15, 0, {{2, b}, {3, h}, {9, edge}}, 13, {{1, a}}},
      {"frustum from a, h, s", 15, 0, {{1, a}, {3, h}, {9, edge}}, 13, {{2, b}}},
      {"cylinder from V and O",
       18,
       0,
       {{3, M_PI * r * r * height}, {4, 2 * M_PI * r * (r + height)}},
       7,
       {{1, r}, {2, height}}},
      {"cone from V and s, the taller one",
       19,
       0,
       {{3, M_PI * r * r * height / 3}, {7, slant}},
       9,
       {{2, height}, {1, r}}},
      {"cone from V and M", 19, 0, {{3, M_PI * r * r * height / 3}, {5, M_PI * r * slant}}, 9, {{7, slant}}},
      {"frustum of a cone from h, O, M",
       20,
       0,
       {{3, coneH}, {5, coneM + M_PI * (r1 * r1 + r2 * r2)}, {6, coneM}},
       11,
       {{1, r1}, {2, r2}}},
      {"frustum of a cone from V, O, M",
       20,
       0,
       {{4, M_PI * coneH / 3 * (r1 * r1 + r1 * r2 + r2 * r2)}, {5, coneM + M_PI * (r1 * r1 + r2 * r2)}, {6, coneM}},
       11,
       {{3, coneH}}},
      {"octagonal pyramid from V and s, the slenderer",
       21,
       0,
       {{3, 8 / 12.0 * 2 / std::tan(M_PI / 8)}, {6, std::sqrt(4 + 1 / (4 * std::pow(std::sin(M_PI / 8), 2)))}},
       11,
       {{1, 1}, {2, 2}}},
      {"frustum of a cone from h, O, M where one root does not fit",
       20,
       0,
       {{3, 2.5},
        {5, M_PI * std::hypot(0.3, 2.5) * 1.1 + M_PI * (0.49 + 0.16)},
        {6, M_PI * std::hypot(0.3, 2.5) * 1.1}},
       11,
       {{1, 0.4}, {2, 0.7}}},
      {"frustum of a cone from h and the angle",
       20,
       0,
       {{1, r2}, {2, r1}, {3, coneH}, {10, std::atan2(coneH, r2 - r1) * 180 / M_PI}},
       11,
       {{9, coneS}}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    const SolidCalculation result = calculate(e.number, e.given, e.shown, e.n);
    EXPECT_EQ(result.verdict, Verdict::Complete);
    expectSlots(result, e.expected);
  }
}

TEST(Solids, WhereTwoSolidsFitTheSecondIsNamed) {
  // πr²h = 3π and 2πr² + 2πrh = 8π: r³ - 4r + 3 = (r - 1)(r² + r - 3) = 0, so r = 1 with h = 3 and
  // r = (√13 - 1)/2 with h = 3/r²; the flatter one fills the fields.
  const double wide = (std::sqrt(13.0) - 1) / 2;
  // A cone with s = 2 and V = π: h(4 - h²) = 3, the same polynomial in h; the taller one fills the fields.
  const struct {
    const char* name;
    int number;
    std::map<int, double> given, first, second;
  } cases[] = {
      {"cylinder", 18, {{3, 3 * M_PI}, {4, 8 * M_PI}}, {{1, wide}, {2, 3 / (wide * wide)}}, {{1, 1}, {2, 3}}},
      {"cone", 19, {{3, M_PI}, {7, 2}}, {{2, wide}, {1, std::sqrt(4 - wide * wide)}}, {{2, 1}, {1, std::sqrt(3.0)}}},
      // A cone with V = π and O = π(1 + √10), as of r = 1 and h = 3: 2πO·r⁴ - O²·r² + 9V² = 0, whose roots in r²
      // multiply to 9V²/(2πO), so the other is r² = 4.5/(1 + √10); the wider one fills the fields.
      {"cone from V and O",
       19,
       {{3, M_PI}, {4, M_PI * (1 + std::sqrt(10.0))}},
       {{1, std::sqrt(4.5 / (1 + std::sqrt(10.0)))}},
       {{1, 1}, {2, 3}}},
      // A thread, r = 2·10^-4 and h = 100, has V = 4π·10^-6 and O = 0,04π + 8π·10^-8, as has a flat cylinder of
      // r ≈ 0,1413: the thread is no root of the size the fields take first, yet it is a solid.
      {"thin cylinder",
       18,
       {{3, 4e-6 * M_PI}, {4, 0.04 * M_PI + 8e-8 * M_PI}},
       {{1, 0.1413214}},
       {{1, 2e-4}, {2, 100}}},
  };
  // A slender triangular pyramid, a = 0.25 and h = 5.7: its height lies beyond its surface O = 2.22, and another
  // pyramid of the same V and O is flat.
  const double cot = 1 / std::tan(M_PI / 3), base = 0.75 * 0.25 * 0.25 * cot;
  const std::map<int, double> slender{{3, base * 5.7 / 3}, {4, base + 1.5 * 0.25 * std::hypot(5.7, 0.125 * cot)}};
  std::map<int, double> slenderLateral = slender;
  slenderLateral[5] = slenderLateral[4] - base;
  slenderLateral.erase(4);
  const struct {
    const char* name;
    int number;
    std::map<int, double> given, first, second;
  } pyramids[] = {{"pyramid from V and O", 4, slender, {{1, 0.25}, {2, 5.7}}, {}},
                  {"pyramid from V and M", 4, slenderLateral, {{1, 0.25}, {2, 5.7}}, {}}};
  for (const auto& c : pyramids) {
    SCOPED_TRACE(c.name);
    const SolidCalculation result = calculate(c.number, c.given, 11);
    EXPECT_EQ(result.verdict, Verdict::Complete);
    expectSlots(result, c.first);
    EXPECT_TRUE(result.second);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SolidCalculation result = calculate(c.number, c.given, 7);
    EXPECT_EQ(result.verdict, Verdict::Complete);
    expectSlots(result, c.first);
    ASSERT_TRUE(result.second);
    for (const auto& [slot, value] : c.second) EXPECT_NEAR(static_cast<double>((*result.second)[slot]), value, 1e-9);
  }
  // One cylinder alone: r = 1, h = 2 gives V = 2π and O = 6π, and r³ - 3r + 2 = (r - 1)²(r + 2) has no other root.
  EXPECT_FALSE(calculate(18, {{3, 2 * M_PI}, {4, 6 * M_PI}}, 7).second);
  // V = 1 and O = 5.535810446, 6.8·10^-11 above the least surface 3·∛(2π) of a cylinder of volume 1: the radii
  // 0.5419279683 and 0.5419241720 (the roots of 2πr² + 2/r = O) differ in the sixth decimal that the fields show.
  const SolidCalculation close = calculate(18, {{3, 1}, {4, 5.535810446}}, 7);
  EXPECT_NEAR(static_cast<double>(close.values[1]), 0.5419279683, 1e-9);
  ASSERT_TRUE(close.second);
  EXPECT_NEAR(static_cast<double>((*close.second)[1]), 0.5419241720, 1e-9);
}

/// A solid of that number from defining values at random, with all its quantities; nothing where they give none.
std::optional<SolidValues> randomSolid(int number, int n, std::mt19937& random) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    SolidValues definition;
    for (int slot = 1; slot <= definingSlots(number); ++slot) {
      definition.set(slot, std::pow(10.0L, std::uniform_real_distribution<long double>(-1, 1)(random)));
    }
    if (const std::optional<SolidValues> solid = solidFromDefinition(number, n, definition)) return solid;
  }
  return std::nullopt;
}

bool sameSolid(const SolidValues& a, const SolidValues& b) {
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
    if (a.has(slot) && b.has(slot) && std::abs(a[slot] - b[slot]) > 1e-6L * std::max(1.0L, std::abs(a[slot]))) {
      return false;
    }
  }
  return true;
}

/// Empty when the two quantities of `solid` in `one` and `other` give it, or a solid with the same two together with
/// a word that names it, or no solid with a word that they do not suffice; else what went wrong.
std::string wrongFromTwo(int number, int n, const SolidValues& solid, int one, int other) {
  std::array<double, SolidValues::kSlots> entries{};
  int shown = 0;
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) shown = solid.has(slot) ? slot : shown;
  for (const int slot : {one, other}) entries[static_cast<std::size_t>(slot - 1)] = static_cast<double>(solid[slot]);
  const SolidCalculation found = calculateSolid(number, n, entries, shown);
  std::ostringstream out;
  out.precision(12);
  if (found.verdict == Verdict::Impossible || found.verdict == Verdict::Contradiction) {
    out << (found.verdict == Verdict::Impossible ? "said not to exist" : "said to contradict itself");
  } else if (found.verdict == Verdict::Complete && !sameSolid(found.values, solid) &&
             !(found.second && sameSolid(*found.second, solid)) && !found.values.undecided) {
    out << "shows another solid and names neither this one nor a missing one";
  }
  if (out.str().empty()) return {};
  out << ": solid " << number << " (n = " << n << ") from slots " << one << " = " << solid[one] << " and " << other
      << " = " << solid[other] << ", defined by";
  for (int slot = 1; slot <= definingSlots(number); ++slot) out << " " << solid[slot];
  out << "; shown";
  for (int slot = 1; slot <= definingSlots(number); ++slot) out << " " << found.values[slot];
  if (found.second) {
    out << ", named";
    for (int slot = 1; slot <= definingSlots(number); ++slot) out << " " << (*found.second)[slot];
  }
  return out.str();
}

TEST(Solids, EverySolidFromEveryPairOfItsQuantitiesIsFoundOrTheOtherIsNamed) {
  for (const unsigned seed : support::testSeeds({2741})) {
    std::mt19937 random(seed);
    for (int number = 0; number < 40; ++number) {
      if (definingSlots(number) == 0) continue;
      const int n = std::uniform_int_distribution(3, 9)(random);
      const std::optional<SolidValues> solid = randomSolid(number, n, random);
      if (!solid) continue;
      for (int one = 1; one <= SolidValues::kSlots; ++one) {
        for (int other = one + 1; other <= SolidValues::kSlots; ++other) {
          if (!solid->has(one) || !solid->has(other)) continue;
          EXPECT_EQ(wrongFromTwo(number, n, *solid, one, other), "") << seed;
        }
      }
    }
  }
}

TEST(Solids, ImpossibleContradictoryAndTooFewQuantitiesAreTold) {
  // A volume alone leaves the edges open.
  const SolidCalculation volumeOnly = calculate(0, {{4, 9}}, 12);
  EXPECT_EQ(volumeOnly.verdict, Verdict::Incomplete);
  EXPECT_TRUE(volumeOnly.values.has(4));
  EXPECT_FALSE(volumeOnly.values.has(1));
  // A surface too small for the volume: no real edges.
  EXPECT_EQ(calculate(0, {{1, 3}, {4, 9}, {5, 10}}, 12).verdict, Verdict::Impossible);
  // Angles that cannot meet at one corner.
  EXPECT_EQ(calculate(10, {{1, 1}, {2, 1}, {3, 1}, {4, 30}, {5, 30}, {6, 120}}, 11).verdict, Verdict::Impossible);
  // A lateral edge shorter than the height.
  EXPECT_EQ(calculate(5, {{2, 3}, {6, 2}}, 11).verdict, Verdict::Impossible);
  // Over-determined input that does not fit.
  const SolidCalculation clash = calculate(0, {{1, 1}, {2, 1}, {3, 1}, {5, 100}}, 12);
  EXPECT_EQ(clash.verdict, Verdict::Contradiction);
  EXPECT_EQ(clash.clashingSlot, 5);
  // The results of a calculation, given again, fit.
  EXPECT_EQ(calculate(15, {{1, 2.2}, {2, 1.1}, {3, 1.9}, {4, 5.364333}, {5, 19.104827}, {9, 2.053047}}, 13).verdict,
            Verdict::Complete);
}

TEST(Solids, TheNumericMethodsFindTheRootsAsSaid) {
  // x² - 3x + 2: 1 and 2; the smallest is 1, the anchored search from 3 finds 2 and from 0 finds 1.
  const TermText f{"X^2-3*X+2"};
  SolidValues values;
  EXPECT_NEAR(static_cast<double>(*smallestRootOf(values, 1, f)), 1, 1e-12);
  ASSERT_EQ(values.others.size(), 1u);
  EXPECT_EQ(values.others[0].first, 1);
  EXPECT_NEAR(static_cast<double>(values.others[0].second), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(*rootsFromAnchor(f.text, 3, 0).root), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(*rootsFromAnchor(f.text, 0, 3).root), 1, 1e-12);
  EXPECT_FALSE(smallestRootOf(values, 1, {"X^2+1"}));
  EXPECT_FALSE(positiveQuadraticRoot(1, 3, 2));  // -1 and -2
  EXPECT_NEAR(static_cast<double>(*positiveQuadraticRoot(1, -1, -2)), 2, 1e-15);
  // A formula written once gives its value and its term: the face height of a square pyramid, √(h² + (a/2)²).
  EXPECT_EQ(termValue(-0.25), "(-0.25)");
  const TermText root = sqrtOrNan(kUnknown * kUnknown - 4);
  EXPECT_NEAR(terms::Term(root.text).evaluate(2.5).value, std::sqrt(2.25), 1e-15);
  EXPECT_FALSE(terms::Term(positiveOrNan(kUnknown - 1).text).evaluate(0.5).usable());
  EXPECT_EQ(terms::Term(positiveOrNan(kUnknown - 1).text).evaluate(3).value, 2);
}

}  // namespace
}  // namespace topics::collections
