#include "support/rounding_boundary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/format.h"

namespace support {

BesideABoundary besideABoundary(long double boundary) {
  const auto k = static_cast<double>(boundary * boundary);
  return {fmt::format("{:.17g}", k), std::sqrt(static_cast<long double>(k))};
}

std::string wrongDecimals(std::string_view written, long double place) {
  std::string text(written.substr(written.find_first_not_of(" \t")));
  std::replace(text.begin(), text.end(), ',', '.');
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  char* end = nullptr;
  const long double shown = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return fmt::format("\"{}\" is no number", written);
  if (std::abs(shown - place) <= 0.5L * std::pow(10.0L, -decimals)) return {};
  return fmt::format("\"{}\" for {:.20f}", written, place);
}

}  // namespace support
