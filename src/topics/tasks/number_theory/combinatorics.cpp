// Permutations, combinations and variations of n elements, exact and from their logarithms.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "base/dialogs.h"
#include "base/number_text.h"
#include "numbers/mp/mp_int.h"
#include "numbers/mp/number_theory.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/tasks/catalogue/task_run.h"
#include "topics/tasks/number_theory/long_number_lines.h"

namespace topics::tasks {
namespace {

using numbers::mp_int;

constexpr int kExactUpTo = 1000;
constexpr int kExactRepetitionsUpTo = 200;
constexpr int kExactFixedPointsUpTo = 120;

/// e^L: the rounded integer below 2^31, else mantissa and power of ten, " 6,22702080000000 ·10^ 9".
std::string logzahltext(long double L) {
  const long double d = L / std::numbers::ln10_v<long double>;
  if (d < std::log10(2147483647.0L)) return base::zahlzutextp(static_cast<double>(std::exp(L)), 2, 0);
  const long double e = std::floor(d);
  // The mantissa has a comma whatever the setting.
  std::string mantissa = base::fixedDecimalsp(static_cast<double>(std::pow(10.0L, d - e)), 14);
  std::ranges::replace(mantissa, '.', ',');
  return " " + mantissa + " ·10^" + base::zahlzutextp(static_cast<double>(e), 2, 0);
}

/// The count in the field, 1 for an empty one (which then shows it); error `tooLong` for more than five digits.
int countOf(TaskRun& run, int field, int tooLong) {
  if (platform::trim(run.field(field)).empty()) run.setField(field, "1");
  const std::int64_t count = run.integer64(field, 0, INT64_MAX);
  if (count > 99'999) throw platform::Error(base::errorText(tooLong));
  return static_cast<int>(count);
}

/// ln 1 + ... + ln m.
long double lnFactorial(int m) {
  long double sum = 0;
  for (int i = 2; i <= m; ++i) sum += std::log(static_cast<long double>(i));
  return sum;
}

/// One count: its caption, the exact value where n allows it, and the value from its logarithm.
void writeCount(TaskRun& run, const std::string& caption, bool exact, const std::function<mp_int()>& value,
                long double L) {
  run.add(caption);
  if (exact) langezahlausgeben(run, value().toString());
  run.add("\t\t" + logzahltext(L));
}

/// Group sizes typed in `E3`: every run of digits is one, parted by blanks, commas or semicolons; the sizes end at
/// the first 0. Nothing for an empty field. Text with other signs ("1e3", "1/0", "-2", "abc") would name numbers that
/// were not meant, so it is refused. A size beyond any count of elements is kept as `kBeyondAnyCount`, so that the
/// sum says that the groups hold more than n elements, however many digits were typed.
constexpr int kBeyondAnyCount = 1'000'000;  // above the largest n of five digits

std::optional<std::vector<int>> groupSizes(TaskRun& run) {
  const std::string& text = run.text(3);
  if (platform::trim(text).empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789 \t,;") != std::string::npos ||
      text.find_first_of("0123456789") == std::string::npos) {
    run.refuse(3, base::quoted(text) + " ist für " + run.fieldName(3) +
                      " keine Liste von Gruppengrößen: erlaubt sind ganze Zahlen, durch Leerzeichen, Komma oder "
                      "Semikolon getrennt.");
  }
  std::vector<int> sizes;
  for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;
       at = text.find_first_of("0123456789", at)) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
    const std::string digits = text.substr(at, end - at);
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    sizes.push_back(digits.size() - first > 6 ? kBeyondAnyCount : std::stoi(digits));
    at = end;
  }
  sizes.erase(std::find(sizes.begin(), sizes.end(), 0), sizes.end());
  return sizes;
}

void permutationenmitwdh(TaskRun& run, int n, long double lnN, const std::optional<std::vector<int>>& groups) {
  if (!groups) {
    run.add(fmt::format("Permutationen mit Wiederholungen\tnicht berechnet: {} nennt keine Gruppengröße",
                        run.fieldName(3)));
    return;
  }
  const std::vector<int>& sizes = *groups;
  long long sum = 0;
  for (int size : sizes) sum += size;
  if (sum > n) {
    run.add(
        fmt::format("Permutationen mit Wiederholungen\tunbestimmt: die Gruppen unter {} haben zusammen mehr als "
                    "n = {} Elemente",
                    run.fieldName(3), n));
    return;
  }
  long double L = lnN;
  for (int size : sizes) L -= lnFactorial(size);
  writeCount(
      run, "Permutationen mit Wiederholungen", n <= kExactRepetitionsUpTo,
      [&] {
        mp_int a = numbers::factorial(n);
        for (int size : sizes) a /= numbers::factorial(size);
        return a;
      },
      L);
}

/// n! − D(n) permutations with at least one fixed point and n · D(n − 1) with exactly one; D are the derangements.
void fixedPoints(TaskRun& run, int n, long double lnN) {
  long double atLeastOne = std::exp(lnN);
  long double exactlyOne = atLeastOne;
  long double lnQuotient = lnN;
  long double sign = -1;
  for (int j = 2; j <= n; ++j) {
    lnQuotient -= std::log(static_cast<long double>(j));
    atLeastOne += sign * std::exp(lnQuotient);
    exactlyOne += sign * j * std::exp(lnQuotient);
    sign = -sign;
  }
  std::vector<mp_int> derangements{1, 0};
  for (int m = 2; m <= n; ++m) derangements.push_back((m - 1) * (derangements[m - 1] + derangements[m - 2]));
  const bool exact = n <= kExactFixedPointsUpTo;
  const auto ln = [](long double x) { return x > 0.5L ? std::log(x) : -1e9L; };
  writeCount(
      run, "Permutation (mindestens 1 Fixpunkt)", exact, [&] { return numbers::factorial(n) - derangements[n]; },
      ln(atLeastOne));
  writeCount(
      run, "Permutation (genau 1 Fixpunkt)", exact, [&] { return n * derangements[n - 1]; }, ln(exactlyOne));
}

void kombinatorik(TaskRun& run) {
  const int n = std::max(countOf(run, 1, 18), 1);
  const int k = countOf(run, 2, 19);
  run.setField(2, std::to_string(k));
  if (k > n) throw platform::Error(base::errorText(19));
  const std::optional<std::vector<int>> groups = groupSizes(run);
  const long double lnN = lnFactorial(n);
  const long double lnK = lnFactorial(k);
  const long double lnNk = lnFactorial(n - k);
  const bool exact = n <= kExactUpTo;

  writeCount(
      run, "Permutation n!", exact, [&] { return numbers::factorial(n); }, lnN);
  const long double stirling =
      n * std::log(static_cast<long double>(n)) - n + std::log(2 * std::numbers::pi_v<long double> * n) / 2;
  run.add("Stirlingsche Näherung n!\t" + logzahltext(stirling));
  run.add("... prozentuale Abweichung\t" +
          base::zahlzutext(static_cast<double>((std::exp(stirling - lnN) - 1) * 100), 2, 3) + " %");
  run.add(" ");
  writeCount(
      run, "Kombinationen ohne Wiederholung", exact, [&] { return numbers::binomial(n, k); }, lnN - lnNk - lnK);
  writeCount(
      run, "Variationen ohne Wiederholung", exact, [&] { return numbers::factorial(n) / numbers::factorial(n - k); },
      lnN - lnNk);
  writeCount(
      run, "Variationen mit Wiederholung", exact, [&] { return numbers::power(n, k); },
      k * std::log(static_cast<long double>(n)));
  writeCount(
      run, "Kombinationen mit Wiederholung", exact, [&] { return numbers::binomial(n + k - 1, k); },
      lnFactorial(n + k - 1) - lnFactorial(n - 1) - lnK);
  run.add(" ");
  permutationenmitwdh(run, n, lnN, groups);
  if (lnN / std::numbers::ln10_v<long double> < 300) fixedPoints(run, n, lnN);
}

const TaskRegistration registration({.task = 27, .run = kombinatorik});

}  // namespace
}  // namespace topics::tasks
