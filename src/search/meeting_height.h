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

/// The height as the power of ten that both ends of `height` share, where they keep 0 out but would read 0 with
/// `decimals` decimals: X^2 meets 0.000001 at the height 1E-6, not 0.
std::optional<std::string> tinyHeight(const std::pair<double, double>& height, int decimals);

/// Bounds that keep 0 out, each as a whole mantissa and its power of ten rounded outwards, for a value below the
/// decimals whose bounds share no digit: "4E-35" and "8E-35". Nothing where they hold 0.
std::optional<std::pair<std::string, std::string>> tinyBounds(const std::pair<double, double>& bounds);

/// The height with the decimals, at most `decimals`, that both ends of `height` share, written by `number`, or as
/// `tinyHeight` writes it; empty where they share no whole digit.
template <class Number>
std::optional<std::string> provenHeight(const std::pair<double, double>& height, int decimals, const Number& number) {
  if (std::optional<std::string> tiny = tinyHeight(height, decimals)) return tiny;
  for (int k = decimals; k >= 0; --k) {
    std::string low = number(height.first, k);
    if (low == number(height.second, k)) return low;
  }
  return std::nullopt;
}

}  // namespace search
