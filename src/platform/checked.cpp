#include "platform/checked.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

template <class Integer>
Integer wholeToInteger(extended whole) {
  if (std::isnan(whole)) throwInvalidOperation();
  if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max()) throwOverflow();
  return static_cast<Integer>(whole);
}

}  // namespace

void throwDivisionByZero() { throw MathError("Division durch Null"); }
void throwOverflow() { throw MathError("Zahl außerhalb des zulässigen Bereichs"); }
void throwInvalidOperation() { throw MathError("Ungültige Rechenoperation"); }

int roundToInt(extended value) { return wholeToInteger<int>(std::rint(value)); }
std::int64_t roundToInt64(extended value) { return wholeToInteger<std::int64_t>(std::rint(value)); }
int truncToInt(extended value) { return wholeToInteger<int>(std::trunc(value)); }
std::int64_t truncToInt64(extended value) { return wholeToInteger<std::int64_t>(std::trunc(value)); }
int floorToInt(extended value) { return wholeToInteger<int>(std::floor(value)); }
std::int64_t floorToInt64(extended value) { return wholeToInteger<std::int64_t>(std::floor(value)); }
int ceilToInt(extended value) { return wholeToInteger<int>(std::ceil(value)); }

int roundClamped(extended value, int low, int high) {
  if (!(value > low)) return low;
  return value < high ? static_cast<int>(std::lrint(value)) : high;
}

}  // namespace platform
