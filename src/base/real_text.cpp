#include "base/real_text.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "base/number_text.h"

namespace base {

std::string scientificText23(double x) { return scientificText(x, 14); }

std::string scientificText(double x, int decimals) {
  const std::string plain = fmt::format("{:.{}E}", std::abs(shown(x)), decimals);  // "1.23000000000000E-06"
  const std::size_t e = plain.find('E');
  const int exponent = std::atoi(plain.c_str() + e + 1);
  return fmt::format("{}{}E{}{:04d}", std::signbit(x) && x != 0 ? '-' : ' ', plain.substr(0, e),
                     exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace base
