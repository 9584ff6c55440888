#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/mp/mp_int.h"

namespace topics::analysis {

/// The number that the factorisation page takes from its field: decimal digits, between which blanks and apostrophes
/// may group them, and points as in every field of a whole number, or a formula that opens the text: F(n) the Fibonacci
/// number with F(0) = F(1) = 1 for n up to 399, M(n) = 2^n - 1 for n up to 319, P(a,b) = a·2^b + 1 and R(a,b) = a·2^b -
/// 1 up to 10^84. Nothing for anything else, for 0, and for more than 100 digits.
std::optional<numbers::mp_int> factorisationInput(std::string_view text);

/// The decimal digits of a text, as the page counts them while it is typed.
int digitCount(std::string_view text);

/// The largest limits that a factorisation takes, beyond which it would run for hours.
inline constexpr int kMostPollardIterations = 1'000'000;
inline constexpr int kMostSieveDigits = 100;

struct FactorisationSettings {
  int pollardLimit = 1200;   ///< batches of Pollard's rho before the curves take over
  int sieveDigits = 50;      ///< below this many digits the quadratic sieve takes over at once
  bool sieveAtOnce = true;   ///< and takes what the other methods have left
  bool factorsOnly = false;  ///< leaves out the lines that tell the steps
};

/// Where a factorisation reports. Each may be empty.
struct FactorisationReport {
  std::function<void(const std::string& line)> line;
  /// The batches of Pollard's rho and the checkpoints of the curves, counted since the start.
  std::function<void(std::int64_t iterations)> iterations;
  /// Asked between all steps; false stops the search for factors, and the quadratic sieve takes over what is left if it
  /// is allowed to.
  std::function<bool()> keepGoing;
  /// Asked during the quadratic sieve; false ends the run.
  std::function<bool()> keepSieving;
};

struct FactorisationResult {
  std::vector<numbers::mp_int> factors;  ///< prime factors in the order found
  std::vector<numbers::mp_int> rest;     ///< parts not split; empty when the factorisation is complete
};

/// Trial division by the primes below a million, then Pollard's rho, elliptic curves and the quadratic sieve, as the
/// settings say, with a protocol of the steps. The factors and the rest always multiply to n.
FactorisationResult factorise(const numbers::mp_int& n, const FactorisationSettings& settings,
                              const FactorisationReport& report);

}  // namespace topics::analysis
