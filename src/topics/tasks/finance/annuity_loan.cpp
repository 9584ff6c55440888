// The repayment of a loan by a constant yearly annuity.

#include <cmath>

#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using base::moneyText;
using base::zahlzutext;

/// Beyond this the table stops: a loan that takes longer is not repaid in any useful sense.
constexpr int kMaxYears = 10000;

struct Loan {
  double debt;      ///< K
  double annuity;   ///< A
  double q;         ///< 1 + p / 100
  double interest;  ///< K · p / 100, the interest of the first year

  /// The years until the debt is repaid; at 0 % the debt simply falls by A a year.
  double duration() const {
    if (q == 1) return debt / annuity;
    return -std::log(1 - (q - 1) * debt / annuity) / std::log(q);
  }
  /// What is still owed after year j.
  double remaining(int j) const {
    const double growth = std::pow(q, j);
    const double paid = q == 1 ? annuity * j : annuity * (growth - 1) / (q - 1);
    return debt * growth - paid;
  }
  /// The repayment in year j.
  double repayment(int j) const { return (annuity - interest) * std::pow(q, j - 1); }
};

void annuitaetentilgung(TaskRun& run) {
  constexpr double kLargestAmount = 1e20;
  const double debt = run.feldzahl(1, -kLargestAmount, kLargestAmount);
  const double annuity = run.feldzahl(2, -kLargestAmount, kLargestAmount);
  const double rate = run.feldzahl(3, -1000, 1000);
  const Loan loan{debt, annuity, 1 + rate / 100, debt * rate / 100};
  if (!std::isfinite(loan.interest) || !std::isfinite(loan.annuity)) {
    run.add("Die Beträge sind zu groß.");
    return;
  }
  if (loan.interest >= loan.annuity) {
    run.add("Annuität muss mindestens " + moneyText(loan.interest) + " € Zinsen betragen!");
    return;
  }
  if (loan.q <= 0 || loan.q >= 2) {
    run.add("Zinssatz ungültig!");
    return;
  }
  // A negative rate lets a zero or negative annuity pass the first test; the duration has no meaning then.
  if (loan.annuity <= 0 || loan.debt <= 0) {
    run.add("Darlehen und Annuität müssen positiv sein!");
    return;
  }
  const double years = loan.duration();
  if (!std::isfinite(years) || years > kMaxYears) {
    run.add("Die Tilgung dauert länger als " + std::to_string(kMaxYears) + " Jahre.");
    return;
  }
  run.add("Aufzinsfaktor \t\t" + zahlzutext(loan.q, 1, 3));
  run.add("Tilgungsdauer \t\t" + zahlzutext(years, 1, 1) + " Jahre");
  run.add(" ");
  run.add("Jahr\tRestschuld €\tTilgungsbetrag €\tZinsen €");
  for (int j = 1; j <= kMaxYears + 1; ++j) {
    const double rest = loan.remaining(j);
    const double repaid = loan.repayment(j);
    if (!std::isfinite(rest) || !std::isfinite(repaid)) {
      run.add("Die Beträge sind zu groß.");
      return;
    }
    run.add(std::to_string(j) + "\t" + moneyText(rest) + "\t" + moneyText(repaid) + "\t" +
            moneyText(loan.annuity - repaid));
    if (rest <= 0) break;
  }
}

const TaskRegistration registration({.task = 21, .run = annuitaetentilgung});

}  // namespace
}  // namespace topics::tasks
