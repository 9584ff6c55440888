#include "base/real_text.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace base {

std::string scientificText23(double x) {
  if (!std::isfinite(x))
    return x != x ? "                    NAN" : x > 0 ? "                    INF" : "                   -INF";
  return scientificText(x, 14);
}

std::string scientificText(double x, int decimals) {
  if (!std::isfinite(x)) return x != x ? " NAN" : x > 0 ? " INF" : "-INF";
  const std::string plain = fmt::format("{:.{}E}", std::abs(x), decimals);  // "1.23000000000000E-06"
  const std::size_t e = plain.find('E');
  const int exponent = std::atoi(plain.c_str() + e + 1);
  return fmt::format("{}{}E{}{:04d}", std::signbit(x) && x != 0 ? '-' : ' ', plain.substr(0, e),
                     exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace base
