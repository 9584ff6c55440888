#include "numbers/factoring/trial_division.h"

#include <algorithm>
#include <utility>

#include "numbers/factoring/prime_table.h"
#include "numbers/mp/roots.h"
#include "numbers/word/prime_sieve.h"
#include "platform/format.h"

namespace numbers {

std::string TrialDivisionText(TVarInt& v, int blocks, const Poll& poll) {
  constexpr std::size_t kPrimesPerBlock = 480;
  const std::size_t lastIndex = std::min(1 + kPrimesPerBlock * blocks, PrimeTable().size() - 1);
  std::string text;
  for (std::size_t index = 1; index <= lastIndex && v.BitLength() > 1; ++index) {
    if (poll && index % kPrimesPerBlock == 0) poll();
    const std::uint32_t prime = PrimeTable()[index];
    int exponent = 0;
    for (; v.ModCardinal(prime) == 0; ++exponent) v.DivCardinalRem(prime);
    if (exponent == 1) text += fmt::format("{} · ", prime);
    if (exponent > 1) text += fmt::format("{}^{} · ", prime, exponent);
  }
  return text;
}

PerfectPower asPerfectPower(const mp_int& n, const Poll& poll) {
  PerfectPower result{n};
  for (const std::uint64_t prime : PrimeSieve()) {
    const auto degree = static_cast<int>(prime);
    if (degree >= result.root.bitLength()) break;
    if (poll) poll();
    for (mp_int root = iroot(result.root, degree); power(root, degree) == result.root;
         root = iroot(result.root, degree)) {
      result = {std::move(root), result.exponent * degree};
    }
  }
  return result;
}

std::string PerfectPowerText(const PerfectPower& power) {
  return fmt::format("({}^{})", power.root.toString(), power.exponent);
}

}  // namespace numbers
