#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/solid_request.h"

namespace topics::collections {

/// The quantities of a solid by slot, 1 to 16, each with whether it is known. Lengths, areas and volumes carry no
/// unit; angles are in degrees.
struct SolidValues {
  static constexpr int kSlots = 16;
  std::array<long double, kSlots + 1> value{};
  std::array<bool, kSlots + 1> known{};
  long double quotient = 0;  ///< the isoperimetric quotient found, which no real solid takes above 1
  bool impossible = false;   ///< a rule has met values that no solid of this kind can have
  /// The other roots that the searches met for a slot, each of which may give another solid with the given values.
  std::vector<std::pair<int, long double>> others;
  /// A search could not decide every place of its range: another solid may be missing.
  bool undecided = false;

  long double operator[](int slot) const { return value[static_cast<std::size_t>(slot)]; }
  bool has(int slot) const { return known[static_cast<std::size_t>(slot)]; }
  void set(int slot, long double x) {
    value[static_cast<std::size_t>(slot)] = x;
    known[static_cast<std::size_t>(slot)] = true;
  }
};

/// One step of solving: the target slot from its source slots. It runs while the target is open and the sources are
/// known; it sets the target to what it returns, and leaves it open when it returns nothing or a value that is not
/// finite. A rule that finds two slots at once writes the second itself.
struct SolidRule {
  int target = 0;
  std::vector<int> sources;
  std::function<std::optional<long double>(SolidValues&)> compute;
  /// A search for a root, where several may fit; it waits until the closed forms have found what they can.
  bool search = false;
};

/// The rules of solid `number` with `n` sides where it has a number of sides; none for an unknown number.
std::vector<SolidRule> solidRules(int number, int n);

/// All quantities of the solid from those that define it (its first slots); nothing for a number without rules or
/// for defining values that give no solid.
std::optional<SolidValues> solidFromDefinition(int number, int n, const SolidValues& definition);

/// How many of the first slots define the solid.
int definingSlots(int number);

/// The measures by which another window shows the solid: its sides, with `n` where the solid has no fixed number,
/// and its lengths once its defining slots are known. Nothing for a solid that no other window shows.
std::optional<base::SolidMeasures> measuresOf(int number, int n, const SolidValues& values);

/// Up to five passes over the rules of the solid that have a closed form, then the first search that finds its
/// target, and so on: every quantity that follows from the known ones. A search so meets all that the closed forms
/// know, and picks no root that they contradict.
SolidValues solveSolid(int number, int n, SolidValues values);

/// What "Berechnung" finds for the entries of the sixteen fields (0 where a field gives no positive number).
struct SolidCalculation {
  enum class Verdict {
    Complete,      ///< every shown quantity found
    Incomplete,    ///< "Körper nicht berechenbar": too few or unsuitable quantities
    Impossible,    ///< "Körper existiert nicht"
    Contradiction  ///< the given quantities do not fit one solid
  };
  Verdict verdict = Verdict::Complete;
  SolidValues values;
  int clashingSlot = 0;  ///< for a contradiction, a given slot whose value the others do not give
  /// Another solid that fits the given quantities as well, where a search met a second root: all its quantities.
  std::optional<SolidValues> second;
};
SolidCalculation calculateSolid(int number, int n, const std::array<double, SolidValues::kSlots>& entries,
                                int shownSlots);

/// A quantity with at most six decimals and no more significant digits than a double holds: 259259256925,2, not
/// 259259256925,199982. From 10^15 on the power of ten takes the whole digits, and the mantissa its six decimals;
/// below 10^-3 a negative power of ten, so that a volume of 10^-7 is no 0.
std::string quantityText(double x);

// The numeric methods that the rules share.

/// The isoperimetric quotient 36πV²/O³, which is 1 for a ball alone; it is kept in `values` as the check value.
long double isoperimetricQuotient(SolidValues& values, long double volume, long double surface);

/// The roots that a search over a range found for a slot: the first met going from the anchor, and the others.
struct RootChoice {
  std::optional<long double> root;
  std::vector<long double> others;
  bool complete = true;  ///< false where a root may be missing
};

/// The roots of the term in X between `anchor` and `other`, by the enclosures of the shared search over a range: the
/// one met first from the anchor at 0.001 or more, and the others, smaller ones too: a cylinder of radius 2·10^-5 and
/// height 795775 has the V and O of one of radius 3,99 as well, and is named beside it.
RootChoice rootsFromAnchor(std::string_view term, long double anchor, long double other);

/// The root of a choice, with its other roots and whether it is complete kept in `values` for `slot`.
std::optional<long double> chosen(SolidValues& values, int slot, const RootChoice& choice);

/// A number as a term writes it, in full and in brackets: "(0.25)", "(-3)".
std::string termValue(long double x);

/// The real roots of ax² + bx + c with the first positive one first: the smaller root if it is positive, else the
/// larger one; nothing when the roots are complex or neither is positive.
std::optional<long double> positiveQuadraticRoot(long double a, long double b, long double c);

/// Degrees and radians.
long double sinDegrees(long double degrees);
long double cosDegrees(long double degrees);
long double arcsinDegrees(long double x);

}  // namespace topics::collections
