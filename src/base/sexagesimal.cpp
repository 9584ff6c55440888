#include "base/sexagesimal.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/format.h"

namespace base {

SexagesimalParts splitSexagesimal(double value, std::int64_t partsPerUnit) {
  const std::int64_t parts = std::llround(std::abs(value) * static_cast<double>(partsPerUnit));
  return {.negative = value < 0 && parts != 0, .whole = parts / partsPerUnit, .rest = parts % partsPerUnit};
}

SexagesimalParts cutSexagesimal(double value, std::int64_t partsPerUnit) {
  const std::int64_t parts = platform::truncToInt64(std::abs(value) * static_cast<double>(partsPerUnit));
  return {.negative = value < 0 && parts != 0, .whole = parts / partsPerUnit, .rest = parts % partsPerUnit};
}

std::string degreesAndMinutesText(double degrees) {
  const SexagesimalParts parts = splitSexagesimal(degrees, 600);
  return fmt::format("{}{}° {}'", parts.sign(), parts.whole, fixedDecimals(static_cast<double>(parts.rest) / 10, 1));
}

}  // namespace base
