#pragma once

// The rule lists and definitions of the kinds of solids, each family in a file of its own.

#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

#include "topics/collections/coding/solids.h"

namespace topics::collections {

/// A rule with a closed form.
inline SolidRule rule(int target, std::vector<int> sources,
                      std::function<std::optional<long double>(SolidValues&)> compute) {
  return {target, std::move(sources), std::move(compute)};
}

/// A rule that searches for a root; it waits for the closed forms.
inline SolidRule searchRule(int target, std::vector<int> sources,
                            std::function<std::optional<long double>(SolidValues&)> compute) {
  return {target, std::move(sources), std::move(compute), true};
}

inline std::optional<long double> positive(long double x) { return x > 0 ? std::optional(x) : std::nullopt; }

/// The isoperimetric quotient 36πV²/O³, for the definition of a solid.
inline long double quotientOf(long double volume, long double surface) {
  return 36 * std::numbers::pi_v<long double> * volume * volume / (surface * surface * surface);
}

/// The rule lists one after the other, each in its order.
template <class... Lists>
std::vector<SolidRule> joined(Lists&&... lists) {
  std::vector<SolidRule> all;
  (all.insert(all.end(), std::make_move_iterator(lists.begin()), std::make_move_iterator(lists.end())), ...);
  return all;
}

/// A rule that computes its target as the definition of the solid gives it from the defining slots.
template <class Definition>
SolidRule defined(int target, std::vector<int> sources, Definition definition) {
  return {target, std::move(sources), [target, definition](SolidValues& v) -> std::optional<long double> {
            const std::optional<SolidValues> solid = definition(v);
            if (!solid) return std::nullopt;
            return (*solid)[target];
          }};
}

std::vector<SolidRule> cuboidRules();
std::optional<SolidValues> cuboidOf(const SolidValues& v);

/// Prisms: solid numbers 1, 2, 3, 26, 27, 28.
std::vector<SolidRule> prismRules(int number, int n);
std::optional<SolidValues> prismOf(int number, int n, const SolidValues& v);

/// The regular tetrahedron, octahedron, icosahedron, dodecahedron and cube: 8, 9, 11, 12, 13.
std::vector<SolidRule> platonicRules(int number);
std::optional<SolidValues> platonicOf(int number, const SolidValues& v);

std::vector<SolidRule> parallelepipedRules();
std::optional<SolidValues> parallelepipedOf(const SolidValues& v);

std::vector<SolidRule> pyramidRules(int number, int n);
std::optional<SolidValues> pyramidOf(int number, int n, const SolidValues& v);

std::vector<SolidRule> frustumRules(int n);
std::optional<SolidValues> frustumOf(int n, const SolidValues& v);

std::vector<SolidRule> cylinderRules();
std::optional<SolidValues> cylinderOf(const SolidValues& v);
std::vector<SolidRule> coneRules();
std::optional<SolidValues> coneOf(const SolidValues& v);
std::vector<SolidRule> coneFrustumRules();
std::optional<SolidValues> coneFrustumOf(const SolidValues& v);

}  // namespace topics::collections
