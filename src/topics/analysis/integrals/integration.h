#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/place_text.h"
#include "platform/text.h"
#include "terms/term.h"

namespace topics::analysis {

/// Beyond this the bounds of an integral are refused.
inline constexpr double kLargestBound = 1000;

/// Beyond this a typed bound is not searched to.
inline constexpr double kFarthestSearchBound = 100;

/// The interval in which the intersection points are searched, from the typed bounds: a bound beyond ±100 becomes -5
/// or 5, a bound of exactly 0 moves a tenth outwards, and reversed bounds are swapped. Where that leaves no interval,
/// as for 10 to 200, it is the part of the typed one within ±100; where none is left, as for 100 to 1000, none.
std::pair<double, double> searchInterval(double from, double to);

/// Where f and g meet in [from, to], ascending; with g empty, the zeros of f. The shared search over a range lists
/// only proven points: crossings and touching points, however close, and no pole or jump.
struct Intersections {
  std::vector<double> x;
  /// Each point as its list writes it, with six decimals and the bracket in which it is proven to lie.
  std::vector<base::ListedPlace> listed{};
  /// That f = g on the whole interval, so that no single point is meant; or where f = g throughout and where points
  /// may be missing; else empty.
  std::string remark;
  std::string missing{};  ///< the part of `remark` that says where points may be missing
  /// The part of `remark` that says which listed points lie between the same two doubles, each listed as often as
  /// it stands for points, as 1 twice for X^2 and 2*X-1+EXP(0-280).
  std::string together{};
};

/// Marks the entries of points that stand for several, which `Intersections::together` explains.
inline constexpr std::string_view kTogetherMark = " *";

/// The entry of a bound list for the point x written as `text`: "x= 1", or "x= 1 *" where it is one of several.
std::string intersectionEntry(const Intersections& found, const std::string& text, double x);

/// Term slot 5 holds the difference meanwhile and is cleared. `keepGoing` is asked now and then with the share done;
/// when it says no, the points found so far come back with a remark that the search was stopped. Throws
/// `platform::Error` for an empty interval.
Intersections intersectionPoints(std::string_view f, std::string_view g, double from, double to,
                                 const std::function<bool(double done)>& keepGoing = {});

/// What "Flächenberechnung" computes for f and g over [a, b], by the midpoint rule on 25000 steps. Points where a
/// term is undefined, or beyond 10^10, count as 0. The π multiples are left without their factor π.
struct IntegrationSums {
  double absoluteArea = 0;    ///< ∫|f - g| dx
  double orientedArea = 0;    ///< ∫(f - g) dx, by the three-point rule
  double volumeX = 0;         ///< ∫|f² - g²| dx; times π about the x axis
  double volumeYShells = 0;   ///< 2∫|x(f - g)| dx; times π about the y axis by shells
  double volumeYDiscs = 0;    ///< ∫x²|f' - g'| dx; times π about the y axis by discs
  double arcLengthF = 0;      ///< ∫√(1 + f'²) dx where f' is defined
  double arcLengthG = 0;      ///< the same for g
  double lateralSurface = 0;  ///< 2∫|f|√(1 + f'²) dx; times π about the x axis, for g = 0
  double momentX = 0;         ///< ½∫(f² - g²) dx
  double momentY = 0;         ///< ∫x(f - g) dx
  double surfaceMomentX = 0;  ///< ∫f√(1 + f'²) dx
  double surfaceMomentY = 0;  ///< ∫x√(1 + f'²) dx
  bool keepsSign = true;      ///< f - g does not change its sign on [a, b]
  /// The sums that no enclosure over whole pieces of [a, b] proved: those of the samples, or of the three-point rule.
  std::vector<double IntegrationSums::*> unproven{};
  /// What the enclosures proved of each unproven sum, in the order of `unproven`: bounds that may be infinite, and
  /// whether the samples saw a value of every function it reads.
  struct Bounds {
    double lower = -HUGE_VAL, upper = HUGE_VAL;
    bool sampled = true;
  };
  std::vector<Bounds> unprovenBounds{};
  /// Proven sums that lie below the three decimals shown, with the closer bounds found for them: where these keep 0
  /// out, they prove the digits of the power of ten the sum is.
  std::vector<std::pair<double IntegrationSums::*, Bounds>> tinyBounds{};
  /// The bounds that proved each proven sum, within a tenth of its last decimal shown.
  std::vector<std::pair<double IntegrationSums::*, Bounds>> provenBounds{};
  std::string derivativeF;  ///< empty when f cannot be differentiated
  std::string derivativeG;
  /// The centroid of the region, when f - g keeps its sign and the area is not 0.
  std::optional<std::pair<double, double>> centroid() const;
  bool proven(double IntegrationSums::*sum) const {
    return std::find(unproven.begin(), unproven.end(), sum) == unproven.end();
  }
  /// The bounds of a sum: those that proved it, or what the enclosures proved of an unproven one.
  Bounds boundsOf(double IntegrationSums::*sum) const;
};

/// Sets term slots 3 and 4 to the derivatives of f and g, as the plot of the window expects. An empty g counts as 0.
/// Each sum is proven by enclosures where they can; `keepGoing` is asked now and then with the share done, and where
/// it says no, the rest are the sums of samples.
IntegrationSums integrationSums(std::string_view f, std::string_view g, double a, double b,
                                const std::function<bool(double done)>& keepGoing = {});

/// The report of the integrals window: the lines of its result list (label, tab, value) and the two areas as shown
/// beside their pictures.
struct IntegrationReport {
  platform::Lines lines;
  std::string absoluteArea;
  std::string orientedArea;
};

/// The labels come from the list "integration": line k names result 101 + k. Throws `platform::Error` if it has too
/// few lines.
IntegrationReport integralauswertung(std::string_view f, std::string_view g, double a, double b,
                                     const platform::Lines& labels,
                                     const std::function<bool(double done)>& keepGoing = {});

/// A result as the report writes it: three decimals without trailing zeros, "Überlauf" from 10^5 on.
std::string resultText(double value);

}  // namespace topics::analysis
