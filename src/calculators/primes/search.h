#pragma once

// The frame of the many calculators that run through a stretch of numbers and list those with some property.

#include <functional>
#include <limits>

#include "base/arithmetic.h"
#include "calculators/frame/calculator.h"

namespace calculators {

using base::istprim64;

constexpr int kMillion = 1'000'000;
constexpr int kBillion = 1'000'000'000;
constexpr int kLargestInt = std::numeric_limits<int>::max();

/// The numbers first, first + step, ... up to last. The search ends early after `most` finds.
struct Candidates {
  int64_t first = 1;
  int64_t last = std::numeric_limits<int64_t>::max();
  int step = 1;
  int most = kLargestInt;
  /// If set, only the primes are candidates, whatever the step.
  bool primes = false;
};

/// The primes from `first` on, until `most` of them have been found.
inline Candidates primesFrom(int64_t first, int most) { return {.first = first, .most = most, .primes = true}; }
inline Candidates primesBetween(int64_t first, int64_t last, int most = kLargestInt) {
  return {.first = first, .last = last, .most = most, .primes = true};
}

using Property = std::function<bool(int64_t)>;
using Show = std::function<void(int64_t)>;

inline bool always(int64_t) { return true; }

/// Shows the candidates that have the property and returns their number. A stop ends the list with "Abbruch".
int listMatches(TRechenkontext& k, const Candidates& candidates, const Property& property, const Show& show);

/// Gives each number a line of its own, behind `prefix`.
Show onePerLine(TRechenkontext& k, std::string prefix = "\t");
Show twoPerLine(TRechenkontext& k);

/// The clamped input, raised by 1 if it has the wrong parity, and written back.
int64_t oddInput(TRechenkontext& k, int input, int low, int high);
int64_t evenInput(TRechenkontext& k, int input, int low, int high);

/// The smallest prime >= n.
int64_t primeFrom(int64_t n);
inline bool isComposite(int64_t n) { return n > 1 && !istprim64(n); }
inline bool startsTwinPair(int64_t p) { return istprim64(p + 2) && istprim64(p); }

/// The prime factors in ascending order, each as often as it divides n; none for n < 2.
std::vector<int64_t> primeFactorList(int64_t n);
/// Ω(n), the length of that list.
inline int primfaktoranzahl(int64_t n) { return static_cast<int>(primeFactorList(n).size()); }
/// That list as "3·11·17".
std::string primeProductText(int64_t n);

}  // namespace calculators
