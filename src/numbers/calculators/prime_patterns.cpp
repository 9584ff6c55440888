#include "numbers/calculators/prime_patterns.h"

#include <algorithm>
#include <limits>

#include "numbers/mp/number_theory.h"
#include "numbers/mp/roots.h"
#include "numbers/word/prime_sieve.h"

namespace numbers {
namespace {

using Lines = std::vector<std::string>;
/// The distances of a pattern's members from the first.
using Offsets = std::vector<std::uint32_t>;

/// Counts for each odd number of a window how many of the sieving primes divide it. A prime does not count as its own
/// divisor, and 5 is left out.
class DivisorCounts {
 public:
  /// No pattern reaches further beyond its first member.
  static constexpr std::uint32_t kReach = 8;

  /// For the numbers from the odd `first` up to `length` + `kReach` above it.
  DivisorCounts(const mp_int& first, std::uint32_t length, std::uint32_t largestPrime, const Poll& poll)
      : counts_((length + kReach) / 2 + 1) {
    const std::uint64_t smallFirst = first.toUint64().value_or(std::numeric_limits<std::uint64_t>::max());
    std::size_t done = 0;
    for (const std::uint64_t prime : PrimeSieve(3, largestPrime)) {
      if (done++ % kPrimesPerPoll == 0) poll();
      if (prime == 5) continue;
      std::uint64_t distance = smallFirst <= prime ? 3 * prime - smallFirst : (prime - first.remainder(prime)) % prime;
      if (distance % 2 != 0) distance += prime;
      for (std::size_t index = distance / 2; index < counts_.size(); index += prime) ++counts_[index];
    }
  }

  bool allHave(int count, std::uint32_t distance, const Offsets& offsets) const {
    return std::ranges::all_of(offsets,
                               [&](std::uint32_t offset) { return counts_[(distance + offset) / 2] == count; });
  }

 private:
  static constexpr std::size_t kPrimesPerPoll = 4096;

  std::vector<std::uint8_t> counts_;
};

/// The tests of a candidate n. Each gives the lines of a result, or none.
class CandidateTests {
 public:
  CandidateTests(const PatternRequest& request, const Poll& poll) : request_(request), poll_(poll) {}

  Lines operator()(const mp_int& n, const Offsets& offsets) const {
    switch (request_.pattern) {
      case PrimePattern::SemiprimeQuadruple: return semiprimes(n, offsets);
      case PrimePattern::Prime: return singlePrime(n);
      case PrimePattern::PrimeOneModuloFour: return n.lowLimb() % 4 == 1 ? singlePrime(n) : Lines();
      case PrimePattern::PrimeThreeModuloFour: return n.lowLimb() % 4 == 3 ? singlePrime(n) : Lines();
      case PrimePattern::SophieGermainFirstKind: return primeGroup({n, 2 * n + 1});
      case PrimePattern::SophieGermainSecondKind: return primeGroup({n, 2 * n - 1});
      case PrimePattern::CunninghamFirstKind: return chain(n, 1, 3);
      case PrimePattern::CunninghamSecondKind: return chain(n, -1, 3);
      case PrimePattern::LongCunninghamFirstKind: return chain(n, 1, 4);
      case PrimePattern::LongCunninghamSecondKind: return chain(n, -1, 4);
      case PrimePattern::Landau: return landauPrime(n);
      default: return constellation(n, offsets);
    }
  }

 private:
  bool isPrime(const mp_int& n) const { return mp_is_pprime(n, poll_); }

  Lines singlePrime(const mp_int& n) const { return isPrime(n) ? Lines{n.toString()} : Lines(); }

  Lines primeGroup(const std::vector<mp_int>& members) const {
    if (!std::ranges::all_of(members, [this](const mp_int& member) { return isPrime(member); })) return {};
    Lines lines;
    for (const mp_int& member : members) lines.push_back(member.toString());
    lines.emplace_back();
    return lines;
  }

  Lines constellation(const mp_int& n, const Offsets& offsets) const {
    std::vector<mp_int> members;
    for (const std::uint32_t offset : offsets) members.push_back(n + offset);
    return primeGroup(members);
  }

  /// Each member is twice the one before, plus `summand`.
  Lines chain(mp_int member, int summand, std::size_t shortest) const {
    Lines lines;
    for (; isPrime(member); member = 2 * member + summand) lines.push_back(member.toString());
    const std::size_t length = lines.size();
    if (length < shortest) return {};
    if (length > shortest) lines.push_back("Cunningham-Reihe der Länge " + std::to_string(length));
    lines.emplace_back();
    return lines;
  }

  Lines landauPrime(const mp_int& root) const {
    const mp_int n = square(root) + 1;
    return isPrime(n) ? Lines{n.toString(), "  = " + root.toString() + "² + 1", ""} : Lines();
  }

  Lines semiprimes(const mp_int& n, const Offsets& offsets) const {
    Lines lines;
    for (const std::uint32_t offset : offsets) {
      const mp_int member = n + offset;
      const std::uint32_t factor = smallestPrimeFactor(member, request_.smallestFactor, request_.largestFactor);
      if (factor == 0 || !isPrime(member / factor)) return {};
      lines.push_back(member.toString());
      lines.push_back("  = " + std::to_string(factor) + " · " + (member / factor).toString());
    }
    if (request_.count > 1) lines.emplace_back();
    return lines;
  }

  const PatternRequest& request_;
  const Poll& poll_;
};

/// The shapes in which a pattern occurs.
std::vector<Offsets> shapesOf(PrimePattern pattern) {
  switch (pattern) {
    case PrimePattern::SemiprimeQuadruple:
    case PrimePattern::Quadruplet: return {{0, 2, 6, 8}};
    case PrimePattern::Triplet: return {{0, 2, 6}, {0, 4, 6}};
    case PrimePattern::Twins: return {{0, 2}};
    case PrimePattern::SexyPair: return {{0, 6}};
    default: return {{0}};
  }
}

class Search {
 public:
  Search(const PatternRequest& request, const PatternListener& listener, const Poll& poll, std::int64_t& steps)
      : request_(request),
        listener_(listener),
        poll_(poll),
        tests_(request, poll),
        shapes_(shapesOf(request.pattern)),
        steps_(steps) {}

  void run() {
    const mp_int start = std::max(request_.start, mp_int(2));
    if (request_.pattern == PrimePattern::Landau) return searchSquares(start);

    // Patterns that hold 2 or 5 keep to no stride.
    constexpr int kFirstRegular = 11;
    for (mp_int n = start; n < kFirstRegular; ++n) {
      for (const Offsets& shape : shapes_) test(n, shape);
    }
    const mp_int first = std::max(start, mp_int(kFirstRegular));
    searchWindows(first + floorMod(1 - first, stride()));
  }

 private:
  static constexpr std::uint32_t kWindowLength = 20'000'000;
  /// The 800,000th sieving prime.
  static constexpr std::uint32_t kLargestSievingPrime = 12'195'269;

  /// Four numbers in this shape avoid the multiples of 5 only if the first ends in 1.
  std::uint32_t stride() const { return shapes_.front().size() == 4 ? 10 : 2; }
  bool done() const { return found_ >= request_.count; }

  void test(const mp_int& n, const Offsets& shape) {
    if (done()) return;
    ++steps_;
    poll_();
    if (const Lines lines = tests_(n, shape); !lines.empty()) {
      listener_.onResult(lines);
      ++found_;
    }
  }

  void searchWindows(mp_int first) {
    const int wantedDivisors = request_.pattern == PrimePattern::SemiprimeQuadruple ? 1 : 0;
    for (; !done(); first += kWindowLength) {
      const DivisorCounts counts(first, kWindowLength, kLargestSievingPrime, poll_);
      for (std::uint32_t distance = 0; distance < kWindowLength && !done(); distance += stride()) {
        for (const Offsets& shape : shapes_) {
          if (counts.allHave(wantedDivisors, distance, shape)) test(first + distance, shape);
        }
      }
    }
  }

  /// Apart from 1² + 1 only an even root can give a prime.
  void searchSquares(const mp_int& start) {
    for (mp_int root = isqrt(start - 2) + 1; !done(); ++root) {
      if (root.isEven() || root == 1) test(root, {});
    }
  }

  const PatternRequest& request_;
  const PatternListener& listener_;
  const Poll& poll_;
  CandidateTests tests_;
  std::vector<Offsets> shapes_;
  std::int64_t& steps_;
  int found_ = 0;
};

}  // namespace

std::vector<std::string> primePatternCaptions() {
  return {"Fastprime Quadrupel",
          "Primzahlen",
          "Primzahlen 4n+1",
          "Primzahlen 4n+3",
          "Primzahlvierlinge",
          "Primzahldrillinge",
          "Primzahlzwillinge",
          "Sexy Primzahlen",
          "Sophie-Germain-Primzahlen 1. Art",
          "Sophie-Germain-Primzahlen 2. Art",
          "Cunningham-Reihe 1. Art",
          "Cunningham-Reihe 2. Art",
          "Cunningham-Reihe 1. Art (Länge > 3)",
          "Cunningham-Reihe 2. Art (Länge > 3)",
          "Landau-Primzahlen"};
}

std::int64_t searchPrimePattern(const PatternRequest& request, const PatternListener& listener) {
  std::int64_t steps = 0;
  runUntilStopped([&] { return !listener.keepGoing || listener.keepGoing(steps); },
                  [&](const Poll& poll) { Search(request, listener, poll, steps).run(); });
  return steps;
}

}  // namespace numbers
