// The expansion of a fraction p/q in every base from 2 to 36, with its period, and in the Babylonian base 60.

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

char digit(std::int64_t d) { return static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10); }

/// In lines of 72 characters; `ending` goes behind the last.
void writeInLines(TaskRun& run, const std::string& text, const std::string& ending = {}) {
  for (std::size_t at = 0; at < text.size(); at += 72)
    run.add(text.substr(at, 72) + (at + 72 >= text.size() ? ending : ""));
}

/// p/q in base b as far as the maximal length m, and its period when one shows.
void expansionInBase(TaskRun& run, std::int64_t p, std::int64_t q, int b, int m) {
  run.add("Basis " + std::to_string(b));
  std::string t;
  for (std::int64_t whole = p / q; t.empty() || whole > 0; whole /= b) t.insert(t.begin(), digit(whole % b));
  t += ",";
  std::map<std::int64_t, std::size_t> seen;  // remainder → the position of the digit it gave
  std::int64_t r = p % q;
  std::string period;
  for (std::size_t k = t.size() + 1; period.empty(); ++k) {
    const auto [at, isNew] = seen.emplace(r, t.size());
    if (!isNew) {
      period = "Periode = " + t.substr(at->second);
    } else {
      t += digit(r * b / q);
    }
    r = r * b % q;
    if (static_cast<int>(k) >= m || r == 0) break;
  }
  writeInLines(run, t, r != 0 && period.empty() ? "…" : "");
  if (!period.empty()) writeInLines(run, period);
  run.add(" ");
}

/// The digits of p/q in base 60, written as decimal numbers between semicolons.
void babylonian(TaskRun& run, std::int64_t p, std::int64_t q, int m) {
  run.add("Babylonische Bruchdarstellung zur Basis 60");
  std::string t = std::to_string(p / q) + ", ";
  std::int64_t r = p % q;
  for (int i = 0; r != 0 && i <= m; ++i) {
    r *= 60;
    t += std::to_string(r / q) + "; ";
    r %= q;
    if (t.size() > 74) {
      run.add(t);
      t = "   ";
    }
  }
  run.add(t);
  run.add(" ");
}

/// p/q with p >= 0 and q > 0; a negative fraction is expanded for its magnitude behind a minus sign.
void periodischebrueche(TaskRun& run) {
  const int m = run.feldbegrenzen(3, 10, 5000);
  std::int64_t p = run.eingabefeldwert(1);
  std::int64_t q = run.eingabefeldwert(2);
  if (q == 0) run.refuse(2, "Der Nenner q darf nicht 0 sein.");
  if ((p < 0) != (q < 0) && p != 0) run.add("Der Bruch ist negativ; gezeigt wird sein Betrag.");
  p = std::abs(p);
  q = std::abs(q);
  for (int b = 2; b <= 36; ++b) {
    expansionInBase(run, p, q, b, m);
    run.fortschrittzeigen(b / 60.0);
  }
  babylonian(run, p, q, m);
}

const TaskRegistration registration({.task = 20, .run = periodischebrueche});

}  // namespace
}  // namespace topics::tasks
