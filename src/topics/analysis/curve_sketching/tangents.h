#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/text.h"
#include "topics/analysis/curve_sketching/curve_discussion.h"

namespace topics::analysis {

enum class TangentMode {
  AtTwoPoints,        ///< tangents and normals at x1 and x2, their intersection and the secant
  TangentsFromPoint,  ///< all tangents through the point (x, y)
  NormalsFromPoint,   ///< all normals through the point (x, y)
};

struct TangentRequest {
  std::string f;
  Derivatives derivatives;
  TangentMode mode = TangentMode::AtTwoPoints;
  double u = 1;       ///< x1, or the point's x
  double v = 2;       ///< x2, or the point's y
  double from = -10;  ///< where modes with a point search for touching points, taken by `discussionInterval`
  double to = 10;
  int decimals = 4;
  /// Asked now and then, in the modes with a point, with the share of the search done; when it says no, the
  /// touching points found so far are listed with a word that the search was stopped.
  std::function<bool(double done)> keepGoing{};
};

struct TangentResult {
  platform::Lines lines;      ///< the report, a tab before each value
  platform::Lines equations;  ///< each line equation once, for drawing: "Tangentengleichung   y = 2*x -1"
};

TangentResult tangentsAndNormals(const TangentRequest& request);

/// The term of an equation line of `TangentResult::equations`, to be drawn: the text after the first " = ".
std::string equationTerm(const std::string& equation);

/// The x of an upright line of `TangentResult::equations`, "Normale von P : X = 0", which is no term in X.
std::optional<double> uprightLine(const std::string& equation);

}  // namespace topics::analysis
