// Searches of a range for patterns of primes: arithmetic progressions, constellations given by their gaps, pairs at a
// distance, and Goldbach decompositions of even numbers.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kLimit = 1'000'000'000;

bool prime(std::int64_t n) { return n >= 2 && n <= UINT32_MAX && base::istprim(static_cast<std::uint32_t>(n)); }

std::int64_t nextPrimeAfter(std::int64_t n) {
  do n += 2;
  while (!prime(n));
  return n;
}

double share(std::int64_t done, std::int64_t whole) {
  return static_cast<double>(done) / std::max<std::int64_t>(whole, 1);
}

/// Primes x, x + d, x + 2d, ... of at least the length asked for.
void primzahlprogressionen(TaskRun& run) {
  int a = run.feld1begrenzen(3, kLimit);
  if (a % 2 == 0) ++a;
  const int b = run.feld2begrenzen(a + 100, kLimit);
  int d = run.feldbegrenzen(3, 2, INT32_MAX);  // a difference of 0 would never end its run
  if (d % 2 != 0) ++d;
  run.setField(3, std::to_string(d));
  const int length = run.feldbegrenzen(4, 3, INT32_MAX);
  run.setField(4, std::to_string(length));
  int lines = 0;
  for (std::int64_t x = a; x <= b && !run.stopped() && lines <= 64000;) {
    int k = 0;
    while (prime(x + std::int64_t{k} * d)) ++k;
    if (k >= length) {
      std::string line = std::to_string(k) + "\t";
      for (int i = 0; i < k; ++i) line += (i ? ", " : "") + std::to_string(x + std::int64_t{i} * d);
      run.add(line);
      ++lines;
    }
    x += 2;
    run.fortschrittzeigen(share(x - a, b - a));
  }
}

/// The gaps of a pattern such as "2 4" or "* 6": a number is the distance to the next member, "*" the next prime.
/// Blanks only part the gaps, however many there are; a distance of 0 or beyond 10^6 is refused, since no
/// constellation has it.
std::vector<int> gapsOf(TaskRun& run, int field) {
  constexpr int kLargestGap = 1'000'000;
  const std::string& pattern = run.text(field);
  const std::string name = run.fieldName(field);
  if (platform::trim(pattern).empty()) run.refuse(field, "Bitte geben Sie bei " + name + " die Abstände ein.");
  const std::string refusal = base::quoted(pattern) + " ist für " + name +
                              " kein Muster: erlaubt sind Abstände von 1 bis 10^6 und *, durch Leerzeichen getrennt.";
  if (pattern.find_first_not_of("0123456789* ") != std::string::npos) run.refuse(field, refusal);
  std::vector<int> gaps;
  for (const std::string& token : platform::split(pattern, ' ')) {
    if (token.empty()) continue;
    if (token == "*") {
      gaps.push_back(0);
      continue;
    }
    if (token.find('*') != std::string::npos || token.size() > 7 || std::stoi(token) < 1 ||
        std::stoi(token) > kLargestGap)
      run.refuse(field, refusal);
    gaps.push_back(std::stoi(token));
  }
  return gaps;
}

/// The members of the constellation that starts at the prime x, or nothing.
std::optional<std::vector<std::int64_t>> constellationAt(std::int64_t x, const std::vector<int>& gaps) {
  std::vector<std::int64_t> members{x};
  for (int gap : gaps) {
    const std::int64_t y = gap > 0 ? members.back() + gap : nextPrimeAfter(members.back());
    if (gap > 0 && !prime(y)) return std::nullopt;
    members.push_back(y);
  }
  return members;
}

/// Whether the odd numbers from the first member to the last hold no primes but the members.
bool nothingBetween(const std::vector<std::int64_t>& members) {
  const std::size_t wanted = members.size();
  std::size_t count = 0;
  for (std::int64_t y = members.front(); y <= members.back() && count <= wanted; y += 2)
    if (prime(y)) ++count;
  return count == wanted;
}

/// `CB1`: no other prime may lie inside the constellation.
void primzahltupel(TaskRun& run) {
  const int a = run.feld1begrenzen(3, kLimit);
  const int b = run.feld2begrenzen(a + 100, kLimit);
  const bool alone = run.checked(1);
  const std::vector<int> gaps = gapsOf(run, 3);
  std::int64_t x = a % 2 == 0 ? a + 1 : a;
  int lines = 0;
  while (x <= b && !run.stopped() && lines <= 100'000) {
    while (!prime(x)) x += 2;
    if (x > b) break;
    const auto members = constellationAt(x, gaps);
    if (members && (!alone || nothingBetween(*members))) {
      std::string line;
      for (std::int64_t member : *members) line += std::to_string(member) + "\t";
      run.add(line);
      ++lines;
    }
    x += 2;
    run.fortschrittzeigen(share(x - a, b - a));
  }
  if (lines > 0)
    run.insertFirst(std::to_string(lines) + " Tupel gefunden");
  else
    run.add("kein Tupel gefunden");
}

/// For odd x < y: none of x + 2, x + 4, ... up to y - 1 is prime; x + 2 is always tested.
bool keineprimzahldazwischen(std::int64_t x, std::int64_t y) {
  for (std::int64_t z = x + 2; z == x + 2 || z <= y - 1; z += 2)
    if (prime(z)) return false;
  return true;
}

/// `CB1`: consecutive primes only.
void primzahlpaare(TaskRun& run) {
  const int perLine = std::max(run.listWidth() / 200, 1);
  const int a = run.feld1begrenzen(3, kLimit);
  const int b = run.feld2begrenzen(6, kLimit);
  int d = run.eingabefeldwert(3);
  if (d < 2) {
    d = 2;
    run.setField(3, "2");
  }
  const bool consecutive = run.checked(1) && d != 2;
  std::int64_t x = a % 2 == 0 ? a + 1 : a;
  std::string line;
  int pairs = 0;
  while (x <= b && !run.stopped() && run.zeilenzahl <= 100'000) {
    if (prime(x) && prime(x + d)) {
      if (!consecutive || keineprimzahldazwischen(x, x + d)) {
        ++pairs;
        line += std::to_string(x) + "\t" + std::to_string(x + d) + "\t";
        if (pairs % perLine == 0) {
          run.add(line);
          ++run.zeilenzahl;
          line.clear();
        }
      }
      if (consecutive) x += d - 2;
    }
    x += 2;
    run.fortschrittzeigen(share(x - a, b - a));
  }
  run.add(line);
  run.insertFirst(std::to_string(pairs) + " Paare");
}

bool twin(std::int64_t p) { return prime(p - 2) || prime(p + 2); }

/// Up to k decompositions n = p + q with p >= q, the largest p first. `CB1` wants twin primes for both parts.
int goldbachLine(std::int64_t n, int k, bool twins, std::string& line) {
  int count = 0;
  std::int64_t p = n - 3;
  do {
    while (!prime(p) || !prime(n - p)) --p;
    const std::int64_t q = n - p;
    if ((!twins || (twin(p) && twin(q))) && 2 * p >= n) {
      line += " = " + std::to_string(p) + " + " + std::to_string(q);
      ++count;
    }
    p -= 2;
  } while (count != k && 2 * p >= n);
  return count;
}

/// `CB2`: numbers with fewer decompositions than asked for are listed too.
void goldbachzerlegungen(TaskRun& run) {
  int a = run.feld1begrenzen(6, kLimit);
  if (a % 2 != 0) ++a;
  const int b = run.feld2begrenzen(6, kLimit);
  int k = run.eingabefeldwert(3) + 1;
  if (k < 1 || k > 10) {
    k = 1;
    run.setField(3, "0");
  }
  std::int64_t n = a;
  do {
    std::string line = std::to_string(n) + "\t";
    if (goldbachLine(n, k, run.checked(1), line) == k) {
      run.add(line);
      ++run.zeilenzahl;
    } else if (run.checked(2)) {
      run.add(line + "\texistiert nicht");
    }
    n += 2;
    run.fortschrittzeigen(share(n - a, b - a));
  } while (n <= b && !run.stopped() && run.zeilenzahl <= 100'000);
}

const TaskRegistration progressions({.task = 36, .run = primzahlprogressionen});
const TaskRegistration constellations({.task = 30, .run = primzahltupel});
const TaskRegistration pairs({.task = 22, .run = primzahlpaare});
const TaskRegistration goldbach({.task = 13, .run = goldbachzerlegungen});

}  // namespace
}  // namespace topics::tasks
