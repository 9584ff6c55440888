// Interest, annuities and the year-by-year growth of a capital with and without regular payments.

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/number_text.h"
#include "platform/format.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using base::moneyText;

/// The table ends where a value grows beyond this.
constexpr double kLimit = 1e20;
constexpr double kLargestAmount = kLimit;
constexpr int kMaxYears = 10000;

/// A sign place, the leading digits and a four-digit exponent: " 1.235E+0009".
std::string shortScientific(double x) {
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(x))));
  double mantissa = std::abs(x) / std::pow(10.0, exponent);
  int shown = exponent;
  if (std::round(mantissa * 1000) >= 10000) {  // 9.9996 rounds up to 10.000
    mantissa /= 10;
    ++shown;
  }
  return fmt::format("{}{}E{}{:04}", x < 0 ? '-' : ' ', base::fixedDecimals(mantissa, 3), shown < 0 ? '-' : '+',
                     std::abs(shown));
}

std::string zinswerttext(double x) { return "\t" + (std::abs(x) < 1e8 ? moneyText(x) : shortScientific(x)); }

void zinstabelle(TaskRun& run) {
  const double capital = run.feldzahl(1, -kLargestAmount, kLargestAmount);
  const double rate = run.feldzahl(2, -1000, 1000);
  const double years = run.feldzahl(3, 0, 10000);
  const double days = run.feldzahl(4, 0, 1e6);
  const double instalment = std::abs(run.feldzahl(5, -kLargestAmount, kLargestAmount));
  const double q = 1 + rate / 100;
  if (q <= 0) {
    run.add("Zinssatz ungültig!");
    return;
  }
  const double qn = years * std::log(q) >= 50 ? 1 : std::exp(years * std::log(q));
  const double annuity = qn == 1 ? 0 : capital * qn * (q - 1) / (qn - 1);
  for (double value : {capital * rate / 100, capital * rate * days / 36000, annuity, instalment})
    if (!std::isfinite(value) || std::abs(value) > kLimit) {
      run.add("Die Beträge übersteigen 10^20.");
      return;
    }
  run.add("Jahreszinsen \t\t" + moneyText(capital * rate / 100) + " €");
  run.add("Tageszinsen, Diskont \t" + moneyText(capital * rate * days / 36000) + " €");
  if (qn != 1) {
    run.add("Tilgungsrate nachschüssig \t" + moneyText(annuity) + " €");
    run.add("Tilgungsrate vorschüssig \t" + moneyText(annuity / q) + " €");
  }
  run.add(" ");
  run.add("\tZinseszinsen\tVermehrung\t\tVerminderung");
  run.add("Jahr\tKapitalendwert\tnachschüssig\tvorschüssig\tnachschüssig\tvorschüssig");
  double a1 = capital, a2 = capital, a3 = capital, a4 = capital, a5 = capital;
  const double last = std::min(std::round(years), static_cast<double>(kMaxYears));
  for (int i = 1;; ++i) {
    a1 *= q;
    a2 = a2 * q + instalment;
    a3 = (a3 + instalment) * q;
    a4 = a4 * q - instalment;
    a5 = (a5 - instalment) * q;
    if (a2 == 0) break;
    for (double a : {a1, a2, a3, a4, a5})
      if (std::abs(a) > kLimit) {
        run.add("Die Beträge übersteigen 10^20.");
        return;
      }
    run.add(" " + std::to_string(i) + zinswerttext(a1) + zinswerttext(a2) + zinswerttext(a3) + zinswerttext(a4) +
            zinswerttext(a5));
    if (i + 1 > last || !run.fortschrittzeigen(i / last)) break;
  }
}

const TaskRegistration registration({.task = 12, .run = zinstabelle});

}  // namespace
}  // namespace topics::tasks
