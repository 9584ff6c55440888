#include "calculators/frame/shared_routines.h"

#include <algorithm>

#include "base/resources.h"
#include "numbers/word/arithmetic.h"
#include "platform/checked.h"

namespace calculators {

std::int64_t binomialzahl(int n, int k) {
  if (k < 1) return 1;
  if (n >= 0 && k > n) return 0;
  if (n == -1) return k % 2 == 0 ? 1 : -1;
  const int factors = n >= 0 ? std::min(k, n - k) : k;
  __int128 product = 1;
  for (std::int64_t i = 1; i <= factors; ++i) {
    product = product * (n - i + 1) / i;
    if (product != static_cast<std::int64_t>(product)) platform::throwOverflow();
  }
  return static_cast<std::int64_t>(product);
}

int jacobisymbol(std::int64_t a, std::int64_t n) {
  return n > 0 && n % 2 == 1 ? numbers::jacobi64(platform::floorMod(a, n), n) : 0;
}

std::vector<std::string> ziffernladen(std::string_view name) { return base::loadTextResource("gorbeth", name); }

}  // namespace calculators
