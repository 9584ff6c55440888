#pragma once

#include <string>
#include <string_view>

/// Places that mathematics knows beside a boundary of rounding, and the judge of the decimals a list writes of them.
namespace support {

/// √k for the double k nearest boundary²: it lies within a double of the boundary, between the two doubles about it,
/// so that a double of the search on the other side would round to a false last decimal.
struct BesideABoundary {
  std::string k;     ///< with the decimal point and the digits that read back as the double
  long double root;  ///< √k, within 10^-19 of it
};
BesideABoundary besideABoundary(long double boundary);

/// What is wrong with a place as a list writes it, with point or comma, or nothing: every decimal shown must be that
/// of `place` rounded to as many decimals.
std::string wrongDecimals(std::string_view written, long double place);

}  // namespace support
