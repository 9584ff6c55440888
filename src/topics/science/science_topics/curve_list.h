#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace topics::science {

/// A plane curve: X = f(K), Y = f(K) in parameter form, or R = f(P;W) in polar coordinates.
struct PlaneCurve {
  bool polar = false;
  std::string x, y;  ///< in K
  std::string r;     ///< in W
};

/// One entry of the user's curve library: three lines, the name, then the X and Y terms or "Polar" and the R term.
struct NamedCurve {
  std::string name;
  PlaneCurve curve;
};

/// The entries of the library's lines; an incomplete last entry is left out.
std::vector<NamedCurve> namedCurves(const platform::Lines& lines);
/// The last entry of that name, as a walk through the whole library finds it; null if there is none.
const NamedCurve* lastCurveNamed(const std::vector<NamedCurve>& curves, std::string_view name);

/// The user's library "mkurv.c00", or the one the program comes with where the user has none or it is damaged.
std::vector<NamedCurve> curveLibrary();

/// The parameter run of a curve: from, to and step as the user typed them.
struct ParameterRun {
  double from = 0, to = 0, step = 0;
};
/// Throws a `platform::Error` when the run would take more points than a plot can draw in a moment; the step is
/// positive.
void checkRun(const ParameterRun& run);

/// The most points that one curve of the list is sampled at.
inline constexpr double kMostCurvePoints = 200000;

/// Whether the curve has a term to draw: the R term in polar form, else the X or the Y term.
bool hasTerms(const PlaneCurve& curve);

/// Why the plot could not draw `term`, a term in the curve's own parameter ("K" or "W") for the field `name`; nothing
/// when it can.
std::optional<std::string> curveTermRefusal(std::string_view term, std::string_view parameter, const std::string& name);

/// Appends the curve to the plot command list: "#P" and the R term, or "#K" and the X and Y terms, then the run and
/// no options.
void appendCurve(const PlaneCurve& curve, const ParameterRun& run);

}  // namespace topics::science
