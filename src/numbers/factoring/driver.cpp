#include "numbers/factoring/driver.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "numbers/factoring/quadratic_sieve.h"
#include "numbers/factoring/trial_division.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

void show(const FactoringDisplay::Text& target, const std::string& text) {
  if (target) target(text);
}

/// Turns the progress of one sieve run into the texts of the two labels, once a second.
class ProgressReporter {
 public:
  explicit ProgressReporter(const FactoringDisplay& display) : display_(display) {}

  void operator()(SieveStage stage, double share) {
    const std::int64_t seconds = (platform::realTicks() - start_) / 1000;
    if (std::exchange(reportedSeconds_, seconds) == seconds) return;

    std::string progress = "Fortschritt: " + base::fixedDecimals(100 * share, 2) + "%";
    std::string timeLeft;
    if (stage == SieveStage::sieving && share > 0) {
      const double total = static_cast<double>(seconds) / share;
      progress += "     Berechnungsdauer: " + base::zahlzutext(total, 1, 0) + " s";
      timeLeft = "noch " + base::zahlzutext(total * (1 - share), 1, 0) + " s";
    }
    show(display_.showProgress, progress);
    show(display_.showTimeLeft, timeLeft);
  }

 private:
  const FactoringDisplay& display_;
  std::int64_t start_ = platform::realTicks();
  std::int64_t reportedSeconds_ = 0;
};

/// Splits numbers until only primes are left, and keeps these even if it is stopped.
class Factoriser {
 public:
  Factoriser(const FactoringDisplay& display, const Poll& poll, std::vector<PerfectPower>& primes)
      : display_(display), poll_(poll), primes_(primes) {}

  /// For a composite n that stands in the whole number `exponent` times.
  void splitComposite(const mp_int& n, std::int64_t exponent) {
    if (const PerfectPower power = asPerfectPower(n, poll_); power.exponent > 1) {
      return takeParts({power.root}, exponent * power.exponent);
    }
    show(display_.AddResultLine, "Faktorsuche");
    const mp_int factor = splitByQuadraticSieve(n, ProgressReporter(display_), poll_);
    takeParts({factor, n / factor}, exponent);
  }

 private:
  void takeParts(const std::vector<TVarInt>& parts, std::int64_t exponent) {
    std::vector<TVarInt> composites;
    for (const TVarInt& part : parts) {
      if (part.IsProbablePrime(poll_)) {
        primes_.push_back({part, exponent});
      } else {
        composites.push_back(part);
      }
    }
    for (const TVarInt& composite : composites) {
      show(display_.AddResultLine, "Restzahl   \t" + DigitsText(composite));
      splitComposite(composite, exponent);
    }
  }

  const FactoringDisplay& display_;
  const Poll& poll_;
  std::vector<PerfectPower>& primes_;
};

/// Sorts the primes and joins those that were found more than once.
std::vector<PerfectPower> collated(std::vector<PerfectPower> primes) {
  std::ranges::sort(primes, {}, &PerfectPower::root);
  std::vector<PerfectPower> result;
  for (const PerfectPower& prime : primes) {
    if (result.empty() || result.back().root != prime.root) result.push_back({prime.root, 0});
    result.back().exponent += prime.exponent;
  }
  return result;
}

std::string factorText(const std::vector<PerfectPower>& primes, bool complete) {
  platform::Lines items;
  std::int64_t commonExponent = 0;
  for (const PerfectPower& prime : primes) {
    items.push_back(prime.exponent > 1 ? PerfectPowerText(prime) : DigitsText(prime.root));
    commonExponent = std::gcd(commonExponent, prime.exponent);
  }
  const std::string product = platform::join(items, " · ");
  if (!complete) return items.empty() ? "" : product + " ·";
  return commonExponent > 1 ? product + " vollkommene Potenz" : " " + product + "  ";
}

}  // namespace

FactoringResult FactorizeDriver(const TVarInt& n, const FactoringDisplay& display) {
  bool isPrime = false;
  std::vector<PerfectPower> primes;
  const bool complete = runUntilStopped(display.keepGoing, [&](const Poll& poll) {
    isPrime = n.IsProbablePrime(poll);
    if (!isPrime) Factoriser(display, poll, primes).splitComposite(n, 1);
  });
  if (isPrime) return {n.BitLength() > 1 ? kPrimeText : n.ToDecimal()};
  if (!complete) show(display.AddResultLine, "Abbruch");
  return {factorText(collated(std::move(primes)), complete), !complete};
}

std::string DigitsText(const mp_int& value) {
  const std::string text = value.toString();
  return fmt::format("{} ({})", text, text.size() - (value.isNegative() ? 1 : 0));
}

}  // namespace numbers
