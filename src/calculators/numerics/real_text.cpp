#include "calculators/numerics/real_text.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr extended kExponentFormFrom = 1e18;
/// Up to here a double holds every digit of a whole number.
constexpr extended kDoubleReach = 1e15;

std::string generalTextp(extended x, int digits) {
  const platform::Lines pieces = platform::split(fmt::format("{:.{}g}", platform::finite(x), digits), 'e');
  return pieces.size() == 1 ? pieces[0] : fmt::format("{}E{}", pieces[0], platform::toInt(pieces[1]));
}

}  // namespace

std::string realTextp(extended x, int decimals) {
  if (std::abs(platform::finite(x)) >= kExponentFormFrom) return generalTextp(x, 15);
  if (std::abs(x) * std::pow(10.0, decimals) < kDoubleReach) {
    return base::zahlzutextp(static_cast<double>(x), 1, decimals);
  }
  std::string text = fmt::format("{:.{}f}", x, decimals);
  if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string realText(extended x, int decimals) { return base::withDecimalMark(realTextp(x, decimals)); }

std::string fixedText(extended x, int decimals) {
  if (std::abs(platform::finite(x)) >= kExponentFormFrom) return generalText(x);
  return base::withDecimalMark(fmt::format("{:.{}f}", x, decimals));
}

std::string generalText(extended x, int digits) { return base::withDecimalMark(generalTextp(x, digits)); }

}  // namespace calculators
