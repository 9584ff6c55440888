#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::functions {

struct MeasuredPair {
  double x = 0;
  double y = 0;
};

/// The relations that a series is tested for, in the order in which they are tried.
inline constexpr std::array<std::string_view, 9> kStandardRelations = {
    "Y/X", "Y/X^2", "Y/LN(X)", "Y^2/X", "Y*X", "Y/SIN(X)", "Y/EXP(X)", "Y+X", "Y*LN(X)"};

/// A relation term in X and Y for one pair: every Y becomes the bracketed value, X stays the variable of the term.
std::string withY(std::string_view relation, double y);

/// The value of a relation term for a pair; nothing where it is undefined.
std::optional<double> relationValue(std::string_view relation, MeasuredPair pair);

/// How much the values of a relation vary over the series: their mean and sample variance, from two values on.
struct Spread {
  double mean = 0;
  double variance = 0;
  /// The standard deviation as a share of the mean's size: what ranks the relations, since a quantity that is
  /// small everywhere also varies little. Nothing when the mean is 0.
  std::optional<double> relative() const;
};
std::optional<Spread> spreadOf(const std::vector<double>& values);

struct SeriesAnalysis {
  std::vector<std::optional<double>> userValues;  ///< the user's relation for each pair
  std::optional<Spread> proportional;             ///< of Y/X
  std::optional<Spread> quadratic;                ///< of Y/X²
  std::optional<Spread> user;
  std::optional<std::size_t> winner;  ///< the index in `kStandardRelations` with the least relative spread
  double winnerSpread = 0;
};

/// Tests the series for the standard relations and the user's; the pairs have no zero X.
SeriesAnalysis analyseSeries(const std::vector<MeasuredPair>& pairs, std::string_view userRelation);

/// The power of ten by which values up to `largest` in size are divided so that the largest lies between 0.1 and
/// `upper` (1 for 0).
double powerOfTenFactor(double largest, double upper);

}  // namespace topics::functions
