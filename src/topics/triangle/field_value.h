#pragma once

#include "base/field_value.h"

namespace topics::triangle {

/// Coordinates and coefficients that the coordinate windows accept: beyond this a square no longer says anything.
inline constexpr double kLargestValue = 1e6;

}  // namespace topics::triangle
