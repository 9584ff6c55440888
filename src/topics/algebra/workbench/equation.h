#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "search/range_search.h"

namespace topics::algebra {

/// Left = right, or left > right, in X over a range.
struct EquationInput {
  std::string left;
  std::string right;
  double from = -100;
  double to = 100;
};

/// The range is searched from this many steps for the zeros and poles of left - right.
inline constexpr int kScanSteps = 1000;

/// The range as the search takes it: an end that does not lie above the start becomes start + 5.
std::pair<double, double> searchedRange(const EquationInput& input);

/// The slots that the terms of the equation may call: F2 the left side, F3 the right side, F5 their difference.
void writeEquationSlots(const EquationInput& input);

/// Asked now and then during a search with the share done, from 0 to 1; false stops it.
using SearchProgress = std::function<bool(double done)>;

/// The solutions of left = right in the range, as the shared search over a range proves them in the difference:
/// simple, multiple and touching roots, however close, and no pole. The terms go into the slots 2 (left), 3 (right)
/// and 5 (left - right).
struct EquationRoots {
  std::vector<double> roots;  ///< ascending
  bool vanishes = false;      ///< left = right for every X of the range, so no single solution is listed
  std::string missing;        ///< where solutions may be missing, or why; empty when every place was decided
  /// Stretches where left = right for every X, as INT(X) = 0 from 0 to 1: each is named, and holds no single root.
  /// Where the sides are equal wherever they have values, but have none on a wider stretch, as LN(3*X-1) on the
  /// left of 1/3, these are the pieces with values, and the equation does not `vanish` on the whole range.
  std::vector<search::Stretch> stretches;
  /// What each of `stretches` leaves out, in their order: " außer bei X = 1".
  std::vector<std::string> stretchExceptions{};
  /// Where the sides have no value for any X of the range, the line that says so; no solution is meant then.
  std::string withoutValues;
  /// Where each root is proven to lie, in the order of `roots`: its decimals are those that both ends share.
  std::vector<std::optional<std::pair<double, double>>> brackets{};
  /// How many solutions each of `roots` stands for, in their order: more than one where no double tells them apart,
  /// as 1 ± e^-140 for (X-1)^2 = EXP(0-280).
  std::vector<int> counts{};
  /// Where `vanishes`, the places without a value that it leaves out: " außer bei X = 0" for X/X = 1.
  std::string exceptions{};
};

EquationRoots equationRoots(const EquationInput& input, const SearchProgress& keepGoing = {});

/// An interval of the range in which left > right, with or without its ends: a root or a pole is never a solution of
/// the strict inequality, an end of the range or a step of the term may be.
struct Interval {
  double from;
  double to;
  bool fromIncluded = true;
  bool toIncluded = true;
  /// Both ends are roots that no double tells apart, which lie between these doubles, as 1 ± e^-140 for
  /// EXP(0-280) > (X-1)^2: the interval lies between them, from and to both being the double they lie nearest to.
  std::optional<std::pair<double, double>> bothEndsWithin{};
  /// A single place that is the double itself, where the root or pole beside it lies between it and the next double:
  /// written with all its digits, since no rounded number stands for it.
  bool theDoubleItself = false;
  /// The end is a solution beside a root or pole that lies between it and the next double outside the interval, as
  /// the double below 1/3 for (X-1/3)^2 > 0: it is written as the place, which is none, its bracket turned outwards.
  bool fromBeside = false;
  bool toBeside = false;
  /// The interval is the place of a step strictly between the doubles `from` and `to`, where left > right holds at
  /// that place alone and at neither double: written closed, as the single place it is.
  bool stepBetween = false;
};

/// The intervals in which left > right, between the places where left - right may change its sign (its solutions,
/// its poles as 1/X at 0 or TAN(X) at π/2, the edges of stretches where it is undefined as SQRT(X) at 0) and the ends
/// of the range; the whole range when the inequality holds everywhere.
struct InequalitySolution {
  std::vector<Interval> intervals;
  bool vanishes = false;  ///< left = right on the whole range: no interval
  std::string missing;    ///< where bounds of intervals may be missing; empty when every place was decided
  std::vector<search::Stretch> undecided{};  ///< the stretches that `missing` names
  std::string withoutValues;                 ///< the line that says that the sides have no value in the range, if so
  /// The places of the search, which an end must not read alike with: -3,00001, where ψ still has a value, beside its
  /// pole -3.
  std::vector<double> places{};
  /// Where each root or pole among them is proven to lie: an end there is written with the decimals that both ends
  /// share.
  std::map<double, std::pair<double, double>> brackets{};
  /// Where `vanishes`, the places without a value that it leaves out: " außer bei X = 0" for X/X = 1.
  std::string exceptions{};
  /// Where the sides are equal wherever they have values, but have none on a wider stretch: the pieces where they
  /// have values, each with what it leaves out; empty where they have values on the whole range.
  std::vector<std::pair<search::Stretch, std::string>> equalPieces{};
};

InequalitySolution solveInequality(const EquationInput& input, const SearchProgress& keepGoing = {});

/// Where solutions may be missing, the stretches where the equation holds for every X, then "X = 1,414214" for each
/// root, two to a line on a wide display, with more decimals where two would read alike; "Keine Lösung gefunden" for
/// none, and where the sides have no value in the range, that alone.
platform::Lines rootLines(const EquationRoots& roots, bool twoToALine);
/// Where bounds may be missing, then "[ -100 ; -2 [": the ends of the range as the user gave them, an end that is no
/// solution with its bracket turned outwards.
platform::Lines intervalLines(const InequalitySolution& solution, const EquationInput& input);

}  // namespace topics::algebra
