#pragma once

// The digits of numbers that are not negative.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace calculators::digits {

/// Most significant first.
inline std::vector<int> of(std::int64_t n) {
  std::vector<int> digits;
  do {
    digits.push_back(static_cast<int>(n % 10));
  } while ((n /= 10) > 0);
  std::ranges::reverse(digits);
  return digits;
}

constexpr int sum(std::int64_t n, int base = 10) {
  int total = 0;
  for (; n > 0; n /= base) total += static_cast<int>(n % base);
  return total;
}

constexpr std::int64_t product(std::int64_t n) {
  std::int64_t total = n % 10;
  while ((n /= 10) > 0) total *= n % 10;
  return total;
}

/// 0 to 9, then A, B, ...
constexpr char symbol(int digit) { return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10); }

}  // namespace calculators::digits
