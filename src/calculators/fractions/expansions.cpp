// The digits of fractions in base 10 and base 60.

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "calculators/fractions/fraction.h"
#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

/// Yields the digits behind the point one by one.
struct LongDivision {
  int64_t remainder, divisor;

  int next(int base = 10) {
    remainder *= base;
    const int digit = static_cast<int>(remainder / divisor);
    remainder %= divisor;
    return digit;
  }

  /// The decimals up to the return of the present remainder, but no more than `limit` of them.
  std::string period(std::size_t limit) {
    const int64_t start = remainder;
    std::string digits;
    do {
      digits += static_cast<char>('0' + next());
    } while (remainder != start && digits.size() < limit);
    return digits;
  }
};

int multiplicity(int prime, int64_t n) {
  int count = 0;
  for (; n % prime == 0; n /= prime) ++count;
  return count;
}

/// Lists whole part, pre-period and period, and returns the line that tells the period's length.
std::string listDecimals(TRechenkontext& k, Fraction x) {
  constexpr std::size_t kLongestPeriod = 50'000;
  const int64_t magnitude = std::abs(x.numerator);
  LongDivision division{magnitude % x.denominator, x.denominator};
  k.ausgabezeile("{}{}, ", x.numerator < 0 ? "-" : "", magnitude / x.denominator);

  std::string prePeriod(std::max(multiplicity(2, x.denominator), multiplicity(5, x.denominator)), '0');
  for (char& digit : prePeriod) digit += division.next();
  if (!prePeriod.empty()) k.ausgabezeile("Vorperiode ");
  k.ausgabezeile(prePeriod);

  const std::string period = division.period(kLongestPeriod + 1);
  k.ausgabezeile("Periode ");
  LineFiller lines(k, 20);
  for (std::size_t at = 0; at < std::min(period.size(), kLongestPeriod); at += 5) lines.add(period.substr(at, 5) + ' ');
  lines.finish();
  if (period.size() > kLongestPeriod) return "Periodenlänge > 50000";
  return fmt::format("Periodenlänge {}", period.size());
}

void decimalPeriod(TRechenkontext& k) {
  constexpr double kLargestInput = 214'748'364.7;
  const double a = k.eingabe1zahl();
  const double b = k.eingabe2zahl();
  std::string summary = "Zahlen zu groß/falsch";
  if (std::abs(a) <= kLargestInput && b > 0.5 && b <= kLargestInput) {
    const Fraction x = Fraction{platform::roundToInt(std::abs(a)), platform::roundToInt(b)}.reduced();
    summary = listDecimals(k, {a < 0 ? -x.numerator : x.numerator, x.denominator});
  }
  k.ausgabeeinfuegen(1, summary);
  k.ausgabeeinfuegen(2, " ");
}

void sexagesimalDigits(TRechenkontext& k) {
  constexpr int kMostDigits = 26;
  const int a = k.eingabeganz(1, 1, INT_MAX);
  const int b = k.eingabeganz(2, 1, INT_MAX);
  k.ausgabezeile("Bruchdarstellung");
  k.ausgabezeile("{}.", a / b);
  LongDivision division{a % b, b};
  LineFiller lines(k, 24);
  for (int place = 0; place < kMostDigits && (place == 0 || division.remainder != 0); ++place) {
    lines.add(fmt::format("{}; ", division.next(60)));
  }
  lines.finish();
}

/// The periods of 1/p, 2/p, ..., without those that are rotations of an earlier one.
std::vector<std::string> decimalCycles(int prime) {
  std::vector<std::string> cycles;
  std::vector<bool> seen(prime);
  for (int numerator = 1; numerator < prime; ++numerator) {
    if (seen[numerator]) continue;
    cycles.push_back(LongDivision{numerator, prime}.period(prime));
    for (int remainder = numerator; !seen[remainder]; remainder = remainder * 10 % prime) seen[remainder] = true;
  }
  return cycles;
}

void cyclicFractions(TRechenkontext& k) {
  const int prime = k.eingabe1begrenzt(6, 2000);
  if (!numbers::isPrime64(prime)) return k.ausgabezeile("keine Primzahl");
  const std::vector<std::string> cycles = decimalCycles(prime);
  k.ausgabezeile("Dezimalbruchzyklen");
  k.ausgabezeile("von {}", prime);
  k.ausgabezeile("Zykluslänge {}", cycles.front().size());
  for (std::size_t i = 0; i < cycles.size(); ++i) {
    k.ausgabezeile("Zyklus {}", i + 1);
    k.ausgabelangzahl(cycles[i]);
  }
}

const Registration registration{{4, decimalPeriod}, {105, sexagesimalDigits}, {146, cyclicFractions}};

}  // namespace
}  // namespace calculators
