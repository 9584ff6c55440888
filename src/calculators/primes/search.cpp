#include "calculators/primes/search.h"

#include <algorithm>

#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

/// Many a test is cheaper than a poll.
constexpr int kCandidatesPerPoll = 64;

int64_t inputWithParity(TRechenkontext& k, int input, int low, int high, int parity) {
  int64_t value = k.eingabebegrenzt(input, low, high);
  if (value % 2 != parity) k.eingabesetzen(input, ++value);
  return value;
}

}  // namespace

int listMatches(TRechenkontext& k, const Candidates& candidates, const Property& property, const Show& show) {
  int found = 0;
  int64_t tried = 0;
  const auto goesOnAfter = [&](int64_t n) {
    if (property(n)) {
      show(n);
      if (++found == candidates.most) return false;
    }
    if (++tried % kCandidatesPerPoll != 0) return true;
    k.progress = fmt::format("bei {}", n);
    if (k.rechnungaktiv()) return true;
    k.ausgabezeile("Abbruch");
    return false;
  };

  if (candidates.primes) {
    for (const uint64_t p : numbers::PrimeSieve(candidates.first, candidates.last)) {
      if (!goesOnAfter(static_cast<int64_t>(p))) break;
    }
  } else {
    for (int64_t n = candidates.first; n <= candidates.last && goesOnAfter(n);) n += candidates.step;
  }
  return found;
}

Show onePerLine(TRechenkontext& k, std::string prefix) {
  return [&k, prefix = std::move(prefix)](int64_t n) { k.ausgabezeile("{}{}", prefix, n); };
}

Show twoPerLine(TRechenkontext& k) {
  return [&k, lineIsOpen = false](int64_t n) mutable {
    if (lineIsOpen) {
      k.lines.back() += fmt::format("\t{}", n);
    } else {
      k.ausgabeganz(n);
    }
    lineIsOpen = !lineIsOpen;
  };
}

int64_t oddInput(TRechenkontext& k, int input, int low, int high) { return inputWithParity(k, input, low, high, 1); }
int64_t evenInput(TRechenkontext& k, int input, int low, int high) { return inputWithParity(k, input, low, high, 0); }

int64_t primeFrom(int64_t n) { return static_cast<int64_t>(numbers::nextPrime64(std::max<int64_t>(n, 2))); }

std::vector<int64_t> primeFactorList(int64_t n) {
  std::vector<int64_t> factors;
  for (const auto [prime, exponent] : numbers::factorize64(std::max<int64_t>(n, 1)))
    factors.insert(factors.end(), exponent, static_cast<int64_t>(prime));
  return factors;
}

std::string primeProductText(int64_t n) {
  std::string text;
  for (const int64_t prime : primeFactorList(n)) text += fmt::format("{}{}", text.empty() ? "" : "·", prime);
  return text;
}

}  // namespace calculators
