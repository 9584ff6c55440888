#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/text.h"

namespace topics::analysis {

/// Functions 1 to 3 evaluated on [from, to]. Their terms may use F1 and F2 through the term slots, which the caller
/// has set.
struct EvaluationRequest {
  std::array<std::string, 3> functions;
  double from = -10;
  double to = 10;
  std::string fromText = "-10";  ///< the bounds as typed, for the head line
  std::string toText = "10";
  /// Asked now and then with the share of the whole evaluation done; when it says no, the evaluation ends with the
  /// lines so far and a line that says so.
  std::function<bool(double done)> keepGoing{};
};

/// The most samples of a search for the smallest and largest value.
inline constexpr int kMostExtremeSamples = 40000;

/// For each function its smallest and largest value (from samples, the places beside its poles and every proven zero
/// of its derivative, with a line where some of those may be missing), its y-intercept and zeros, the same for its
/// first and second derivative, and its antiderivative; then the intersections of each pair with their slope angles and
/// angle of intersection. Throws `platform::Error` for an empty interval or one of bounds beyond ±10^100.
platform::Lines evaluateFunctions(const EvaluationRequest& request);

}  // namespace topics::analysis
