#include "topics/collections/coding/solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "search/range_search.h"
#include "topics/collections/coding/solid_families.h"
#include "topics/collections/coding/solid_terms.h"

namespace topics::collections {
namespace {

constexpr int kPasses = 5;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegree = kPi / 180;

enum class Family { None, Cuboid, Prism, Platonic, Parallelepiped, Pyramid, Frustum, Cylinder, Cone, ConeFrustum };

Family familyOf(int number) {
  switch (number) {
    case 0: return Family::Cuboid;
    case 1:
    case 2:
    case 3:
    case 26:
    case 27:
    case 28: return Family::Prism;
    case 8:
    case 9:
    case 11:
    case 12:
    case 13: return Family::Platonic;
    case 10: return Family::Parallelepiped;
    case 4:
    case 5:
    case 6:
    case 7:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25: return Family::Pyramid;
    case 14:
    case 15:
    case 16:
    case 17:
    case 29: return Family::Frustum;
    case 18: return Family::Cylinder;
    case 19: return Family::Cone;
    case 20: return Family::ConeFrustum;
    default: return Family::None;
  }
}

/// The number of sides that a solid has by its number; 0 where the spin edit gives it or it has none.
int fixedSides(int number) {
  switch (number) {
    case 1:
    case 4:
    case 14: return 3;
    case 5:
    case 15:
    case 26: return 4;
    case 2:
    case 6:
    case 16: return 5;
    case 3:
    case 7:
    case 17: return 6;
    case 21:
    case 28: return 8;
    case 22: return 10;
    case 23: return 12;
    case 24: return 16;
    default: return 0;
  }
}

bool finite(long double x) { return std::isfinite(x); }

/// A root of a search below this is no length of a solid.
constexpr double kSmallestRoot = 0.001;
/// The range of the searches for the smallest positive root.
constexpr double kSmallestSearched = 0.01, kLargestSearched = 100.05;

/// Two values agree when they differ by no more than the rounding of typed values to six decimals can explain.
constexpr int kDecimals = 6;
constexpr int kDoubleDigits = 15;  ///< the significant digits that a double holds for sure

bool agree(long double given, long double derived) {
  return std::fabs(given - derived) <= 2e-5L * std::max<long double>(1, std::fabs(derived));
}

}  // namespace

std::string quantityText(double x) {
  int decimals = kDecimals;
  if (x != 0 && std::abs(x) < 1e15) {
    const int whole = static_cast<int>(std::floor(std::log10(std::abs(x)))) + 1;
    decimals = std::clamp(kDoubleDigits - whole, 0, kDecimals);
  }
  return base::measureText(x, decimals);
}

long double sinDegrees(long double degrees) { return std::sin(degrees * kDegree); }
long double cosDegrees(long double degrees) { return std::cos(degrees * kDegree); }
long double arcsinDegrees(long double x) { return std::asin(x) / kDegree; }

std::vector<SolidRule> solidRules(int number, int n) {
  const int sides = fixedSides(number) > 0 ? fixedSides(number) : n;
  switch (familyOf(number)) {
    case Family::Cuboid: return cuboidRules();
    case Family::Prism: return prismRules(number, sides);
    case Family::Platonic: return platonicRules(number);
    case Family::Parallelepiped: return parallelepipedRules();
    case Family::Pyramid: return pyramidRules(number, sides);
    case Family::Frustum: return frustumRules(sides);
    case Family::Cylinder: return cylinderRules();
    case Family::Cone: return coneRules();
    case Family::ConeFrustum: return coneFrustumRules();
    case Family::None: break;
  }
  return {};
}

std::optional<base::SolidMeasures> measuresOf(int number, int n, const SolidValues& values) {
  bool defined = true;
  for (int slot = 1; slot <= definingSlots(number); ++slot) defined &= values.has(slot);
  const auto slot = [&](int k) { return defined ? std::optional(static_cast<double>(values[k])) : std::nullopt; };
  const int sides = fixedSides(number) > 0 ? fixedSides(number) : n;
  using Measures = base::SolidMeasures;
  switch (familyOf(number)) {
    case Family::Cuboid: return Measures{.edge = slot(1), .width = slot(2), .height = slot(3)};
    case Family::Prism:
    case Family::Pyramid: return Measures{.sides = sides, .edge = slot(1), .height = slot(2)};
    case Family::Frustum: return Measures{.sides = sides, .edge = slot(1), .height = slot(3), .topEdge = slot(2)};
    case Family::Platonic: return Measures{.edge = slot(1)};
    case Family::Cylinder:
    case Family::Cone: return Measures{.height = slot(2), .radius = slot(1)};
    case Family::ConeFrustum: return Measures{.height = slot(3), .radius = slot(1), .topRadius = slot(2)};
    case Family::Parallelepiped:
    case Family::None: break;
  }
  return std::nullopt;
}

std::optional<SolidValues> solidFromDefinition(int number, int n, const SolidValues& definition) {
  const int sides = fixedSides(number) > 0 ? fixedSides(number) : n;
  switch (familyOf(number)) {
    case Family::Cuboid: return cuboidOf(definition);
    case Family::Prism: return prismOf(number, sides, definition);
    case Family::Platonic: return platonicOf(number, definition);
    case Family::Parallelepiped: return parallelepipedOf(definition);
    case Family::Pyramid: return pyramidOf(number, sides, definition);
    case Family::Frustum: return frustumOf(sides, definition);
    case Family::Cylinder: return cylinderOf(definition);
    case Family::Cone: return coneOf(definition);
    case Family::ConeFrustum: return coneFrustumOf(definition);
    case Family::None: break;
  }
  return std::nullopt;
}

int definingSlots(int number) {
  switch (familyOf(number)) {
    case Family::Platonic: return 1;
    case Family::Prism:
    case Family::Pyramid:
    case Family::Cylinder:
    case Family::Cone: return 2;
    case Family::Cuboid:
    case Family::Frustum:
    case Family::ConeFrustum: return 3;
    case Family::Parallelepiped: return 6;
    case Family::None: break;
  }
  return 0;
}

namespace {

/// Whether the rule may run now, and if so runs it; true when it found its target.
bool apply(const SolidRule& rule, SolidValues& values) {
  if (values.has(rule.target)) return false;
  if (!std::all_of(rule.sources.begin(), rule.sources.end(), [&](int s) { return values.has(s); })) return false;
  const std::optional<long double> found = rule.compute(values);
  if (!found || !finite(*found)) return false;
  values.set(rule.target, *found);
  return true;
}

}  // namespace

SolidValues solveSolid(int number, int n, SolidValues values) {
  const std::vector<SolidRule> rules = solidRules(number, n);
  // The solids with a free number of sides show it in a slot of their own.
  if (number == 25) values.set(12, n);
  if (number == 27) values.set(9, n);
  for (int round = 0; round < 2 * SolidValues::kSlots; ++round) {
    for (int pass = 0; pass < kPasses; ++pass) {
      bool found = false;
      for (const SolidRule& rule : rules) found |= !rule.search && apply(rule, values);
      if (!found) break;
    }
    // One search, then the closed forms again with what it found.
    const auto search = std::find_if(rules.begin(), rules.end(),
                                     [&](const SolidRule& rule) { return rule.search && apply(rule, values); });
    if (search == rules.end()) break;
  }
  return values;
}

namespace {

/// The first solid that another root of a search gives with the given values, complete and other than the first.
std::optional<SolidValues> secondSolid(int number, int n, const SolidValues& given, const SolidValues& first) {
  const int defining = definingSlots(number);
  for (const auto& [slot, x] : first.others) {
    SolidValues start = given;
    start.set(slot, x);
    const SolidValues other = solveSolid(number, n, start);
    if (other.impossible || other.quotient > 1) continue;
    bool defined = defining > 0, different = false;
    for (int k = 1; k <= defining; ++k) {
      defined &= other.has(k) && other[k] > 0;
      // Apart where the fields show them apart: the two cylinders of V = 1 and O = 5,535810446 have the radii 0,541924
      // and 0,541928, closer than the agreement of a given value with a derived one.
      different |=
          other.has(k) && quantityText(static_cast<double>(first[k])) != quantityText(static_cast<double>(other[k]));
    }
    if (!defined || !different) continue;
    const std::optional<SolidValues> solid = solidFromDefinition(number, n, other);
    if (!solid) continue;
    bool fits = true;
    for (int k = 1; k <= SolidValues::kSlots; ++k)
      fits &= !given.has(k) || !solid->has(k) || agree(given[k], (*solid)[k]);
    if (fits) return solid;
  }
  return std::nullopt;
}

}  // namespace

SolidCalculation calculateSolid(int number, int n, const std::array<double, SolidValues::kSlots>& entries,
                                int shownSlots) {
  SolidValues given;
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
    const double entry = entries[static_cast<std::size_t>(slot - 1)];
    if (entry > 0 && std::isfinite(entry)) given.set(slot, entry);
  }
  SolidCalculation result{.values = solveSolid(number, n, given)};
  const SolidValues& found = result.values;
  bool negative = false;
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) negative |= found.has(slot) && found[slot] < 0;
  if (negative || found.impossible || found.quotient > 1) {
    result.verdict = SolidCalculation::Verdict::Impossible;
    return result;
  }
  const int defining = definingSlots(number);
  bool defined = defining > 0;
  for (int slot = 1; slot <= defining; ++slot) defined &= found.has(slot);
  if (defined) {
    const std::optional<SolidValues> solid = solidFromDefinition(number, n, found);
    if (!solid) {
      result.verdict = SolidCalculation::Verdict::Impossible;
      return result;
    }
    for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
      if (given.has(slot) && solid->has(slot) && !agree(given[slot], (*solid)[slot])) {
        result.verdict = SolidCalculation::Verdict::Contradiction;
        result.clashingSlot = slot;
        return result;
      }
    }
  }
  for (int slot = 1; slot <= std::min(shownSlots, SolidValues::kSlots); ++slot) {
    if (!found.has(slot) || found[slot] == 0) result.verdict = SolidCalculation::Verdict::Incomplete;
  }
  if (result.verdict == SolidCalculation::Verdict::Complete) result.second = secondSolid(number, n, given, found);
  return result;
}

long double isoperimetricQuotient(SolidValues& values, long double volume, long double surface) {
  if (surface > 0) values.quotient = 36 * kPi * volume * volume / (surface * surface * surface);
  return values.quotient;
}

RootChoice rootsFromAnchor(std::string_view term, long double anchor, long double other) {
  RootChoice choice;
  if (!finite(anchor) || !finite(other) || anchor == other) return choice;
  const auto low = static_cast<double>(std::min(anchor, other)), high = static_cast<double>(std::max(anchor, other));
  const search::RangeSearch search = search::searchRange(term, low, high);
  choice.complete = search.complete;
  std::vector<long double> roots;
  for (const double x : search.roots()) {
    if (x != 0) roots.push_back(x);
  }
  // The first root of a solid's size met going from the anchor; the others are checked as a second solid.
  if (anchor > other) std::reverse(roots.begin(), roots.end());
  const auto first =
      std::find_if(roots.begin(), roots.end(), [](long double x) { return std::fabs(x) >= kSmallestRoot; });
  if (first == roots.end()) return choice;
  choice.root = *first;
  roots.erase(first);
  choice.others = std::move(roots);
  return choice;
}

std::optional<long double> chosen(SolidValues& values, int slot, const RootChoice& choice) {
  if (!choice.complete) values.undecided = true;
  for (const long double x : choice.others) values.others.push_back({slot, x});
  return choice.root;
}

std::optional<long double> smallestRootOf(SolidValues& values, int slot, const TermText& term) {
  return chosen(values, slot, rootsFromAnchor(term.text, kSmallestSearched, kLargestSearched));
}

std::string termValue(long double x) { return "(" + base::exactNumberText(static_cast<double>(x)) + ")"; }

std::optional<long double> positiveQuadraticRoot(long double a, long double b, long double c) {
  if (a == 0) {
    if (b == 0) return std::nullopt;
    const long double x = -c / b;
    return x > 0 ? std::optional(x) : std::nullopt;
  }
  long double d = b * b - 4 * a * c;
  // A double root may come out a hair below 0.
  if (d < 0 && d > -1e-12L * (b * b + std::fabs(4 * a * c))) d = 0;
  if (d < 0) return std::nullopt;
  const long double root = std::sqrt(d);
  const long double x1 = std::min((-b - root) / (2 * a), (-b + root) / (2 * a));
  const long double x2 = std::max((-b - root) / (2 * a), (-b + root) / (2 * a));
  if (x1 > 0) return x1;
  if (x2 > 0) return x2;
  return std::nullopt;
}

}  // namespace topics::collections
