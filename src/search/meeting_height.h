#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The height of the point where two curves meet, for windows that list meeting points.
namespace search {

/// Where the height of the point at which the curves of f and g meet lies, where a search proved the meeting place
/// between `lo` and `hi`: in the enclosures of both over [lo, hi]. TAN(X) meets 1000000000 beside its pole at the
/// height 1000000000, where tan at the double beside the place reads 1000000078. Nothing where neither curve has an
/// enclosure there that is defined and bounded throughout.
std::optional<std::pair<double, double>> meetingHeight(std::string_view f, std::string_view g, double lo, double hi);

/// The height with the decimals, at most `decimals`, that both ends of `height` share, written by `number`; empty where
/// they share no whole digit.
template <class Number>
std::optional<std::string> provenHeight(const std::pair<double, double>& height, int decimals, const Number& number) {
  for (int k = decimals; k >= 0; --k) {
    std::string low = number(height.first, k);
    if (low == number(height.second, k)) return low;
  }
  return std::nullopt;
}

}  // namespace search
