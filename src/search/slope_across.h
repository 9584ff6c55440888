#pragma once

#include <optional>
#include <string>

namespace search {

/// Where the series of f is not smooth at x, as that of X*ABS(X) at 0, the text of f' gives the slope where f is
/// continuous there and the slopes at the doubles on both sides agree with it but for the rounding and the bend of the
/// branch over the step, which the text of f'' tells: at a corner, as that of |x| or of X+0.000000000001*ABS(X), they
/// do not, and there is none.
std::optional<double> slopeAcross(const std::string& f, const std::string& first, const std::string& second, double x);

}  // namespace search
