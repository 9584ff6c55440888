#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Zeros, extrema, inflection points and intersections of the graph analyser: each runs the shared search over a
/// range on f, f', f'' or f - g, which finds multiple and touching roots, roots a thousandth apart and steep crossings
/// and tells them from poles. The term searched stands in slot 5 of the term store; the parameter P is taken as it
/// stands there.
namespace topics::simulations {

/// The interval of the searches: the fields "von" and "bis" widened by 0.0001; a bound beyond ±100 is replaced by
/// ∓5.0001, and `ersetzt` says so.
struct Analyseintervall {
  double lo = 0, hi = 0;
  bool loErsetzt = false, hiErsetzt = false;
};

Analyseintervall analyseintervall(double von, double bis);

/// A search keeps at most so many values, the first ones from the left.
inline constexpr std::size_t kMostResults = 24;

/// Each search sets `undecided`, where given, when it could not decide every place of the interval within its
/// budget, so that points may be missing.
std::vector<double> nullstellen(std::string_view f, const Analyseintervall& interval, bool* undecided = nullptr);

struct Extremum {
  double x = 0;
  bool maximum = false;  ///< from the samples around it: they rise to it and fall behind it
};

/// `derivative` is f' as text; where it is empty the samples' parabola places the extremum.
std::vector<Extremum> extrema(std::string_view f, std::string_view derivative, const Analyseintervall& interval,
                              bool* undecided = nullptr);

/// Where f'' changes its sign and f is defined. Where f'' is empty, as for a term whose f' is too long to be
/// differentiated, the slope of f' between two places close beside each x stands for it.
std::vector<double> wendepunkte(std::string_view f, std::string_view derivative, std::string_view secondDerivative,
                                const Analyseintervall& interval, bool* undecided = nullptr);

/// The x of the points that f and g have in common.
std::vector<double> schnittpunkte(std::string_view f, std::string_view g, const Analyseintervall& interval,
                                  bool* undecided = nullptr);

}  // namespace topics::simulations
