// The profile of one number n from 4 to 100000: factors, primes around it, divisors, number words, bases, sequences,
// decompositions, and its large powers and sums.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "numbers/mp/mp_int.h"
#include "numbers/mp/roots.h"
#include "numbers/words/number_words.h"
#include "topics/tasks/catalogue/task_run.h"
#include "topics/tasks/number_theory/divisor_sum.h"
#include "topics/tasks/number_theory/long_number_lines.h"

namespace topics::tasks {
namespace {

using numbers::mp_int;

bool prime(std::int64_t n) { return n >= 2 && base::istprim(static_cast<std::uint32_t>(n)); }

/// A line collected piece by piece, handed on whenever it passes 80 characters.
class CollectedLine {
 public:
  explicit CollectedLine(TaskRun& run) : run_(run) {}
  void append(const std::string& text) {
    line_ += text;
    if (line_.size() > 80) flush();
  }
  void flush() {
    if (!line_.empty()) run_.add(line_);
    line_.clear();
  }

 private:
  TaskRun& run_;
  std::string line_;
};

std::string inBase(std::int64_t x, int b) {
  std::string text;
  do {
    const int d = static_cast<int>(x % b);
    text.insert(text.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    x /= b;
  } while (x > 0);
  return text;
}

std::vector<int> factorsOf(int n) {
  std::vector<int> factors;
  for (int d = 2; d * d <= n; ++d)
    while (n % d == 0) {
      factors.push_back(d);
      n /= d;
    }
  if (n > 1) factors.push_back(n);
  return factors;
}

void primeLines(TaskRun& run, int n, const std::vector<int>& factors) {
  std::string line = "Zahl\t" + std::to_string(n) + " = ";
  for (std::size_t i = 0; i < factors.size(); ++i) line += (i ? "·" : "") + std::to_string(factors[i]);
  run.add(line);
  if (prime(n)) {
    run.add(std::to_string(n) + " ist Primzahl");
  } else {
    int below = n - 1, above = n + 1;
    while (!prime(below)) --below;
    while (!prime(above)) ++above;
    run.add(std::to_string(n) + " liegt zwischen den Primzahlen\t" + std::to_string(below) + ", " +
            std::to_string(above));
  }
  int count = 0;
  for (int k = 2; k <= n; ++k) count += prime(k);
  run.add("bis " + std::to_string(n) + " gibt es  \t" + std::to_string(count) + " Primzahlen");
  std::int64_t p = 1;
  for (int found = 0; found < n;) found += prime(++p);
  run.add(std::to_string(n) + ".Primzahl ist\t" + std::to_string(p));
  double phi = n;
  for (std::size_t i = 0; i < factors.size(); ++i)
    if (i == 0 || factors[i] != factors[i - 1]) phi *= 1 - 1.0 / factors[i];
  run.add("Phi(" + std::to_string(n) + ")\t\t" + base::zahlzutextp0(phi));
  const std::int64_t sigma = teilersumme(n);
  run.add("Teilersumme\t\t" + std::to_string(sigma) + ", " +
          (sigma == 2 * n  ? "vollkommen"
           : sigma < 2 * n ? "defizient"
                           : "abundant"));
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string trimmed(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.erase(0, 1);
  return text;
}

void wordLines(TaskRun& run, int n) {
  run.add("");
  const std::pair<const char*, std::string> words[] = {{"Deutsch", capitalised(numbers::zahlwortdeutsch(n))},
                                                       {"Englisch", numbers::zahlwortenglisch(n)},
                                                       {"Französisch", numbers::zahlwortfranzoesisch(n)},
                                                       {"Italienisch", numbers::zahlwortitalienisch(n)},
                                                       {"Spanisch", trimmed(numbers::zahlwortspanisch(n))},
                                                       {"Niederländisch", numbers::zahlwortniederlaendisch(n)},
                                                       {"Dänisch", numbers::zahlwortdaenisch(n)},
                                                       {"Esperanto", numbers::zahlwortesperanto(n)},
                                                       {"Schwedisch", numbers::zahlwortschwedisch(n)},
                                                       {"Latein", numbers::zahlwortlatein(n)},
                                                       {"Zwanzig-Eins", capitalised(numbers::zahlwortzwanzigeins(n))}};
  for (const auto& [language, word] : words) run.add(std::string(language) + "\t\t" + word);
  run.add("");
  for (int b = 2; b <= 16; ++b) {
    if (b == 10) continue;
    const std::string t = inBase(n, b);
    run.add("Basis " + std::to_string(b) + " =\t\t" + t +
            (std::equal(t.begin(), t.end(), t.rbegin()) ? "; Palindrom" : ""));
  }
  run.add("Römische Zahldarstellung\t" + numbers::roemischezahl(n));
  run.add("");
}

void collatzLines(TaskRun& run, int n) {
  run.add("Zahlenfolge 3z+1");
  std::int64_t z = n;
  int steps = 0;
  std::string line = std::to_string(n);
  while (z != 1) {
    z = z % 2 == 1 ? 3 * z + 1 : z / 2;
    if (++steps % 8 != 0) {
      line += "\t" + std::to_string(z);
    } else {
      run.add(line);
      line = std::to_string(z);
    }
  }
  run.add(line);
  run.add("Länge der Folge " + std::to_string(steps));
  run.add("");
}

/// The number in lines of three groups of 30 digits, then its count of digits; false when a stop was asked for.
bool grosszahlausgeben(TaskRun& run, const mp_int& a) {
  const std::string t = a.toString();
  for (std::size_t at = 0; at < t.size(); at += 90) {
    const std::string piece = t.substr(at, 90);
    const auto group = [&](std::size_t from) { return from < piece.size() ? piece.substr(from, 30) : std::string(); };
    run.add("     " + group(0) + " " + group(30) + " " + group(60));
    if (!run.keepGoing()) return false;
  }
  run.add("Ziffern " + std::to_string(t.size()));
  return true;
}

/// F(n) with F(1) = F(2) = 1, or L(n) with L(1) = 1, L(2) = 3.
bool sequenceTerm(TaskRun& run, int n, bool lucas) {
  mp_int previous = lucas ? 2 : 0, current = 1;
  for (int i = 1; i < n; ++i) {
    previous += current;
    std::swap(previous, current);
    if (!run.fortschrittzeigen(static_cast<double>(i) / n)) return false;
  }
  return grosszahlausgeben(run, current);
}

void keithLines(TaskRun& run, int n) {
  run.add("");
  run.add("Keith-Folge");
  const auto keith = [&](int b, CollectedLine* line) {
    std::vector<std::int64_t> terms;
    for (char c : inBase(n, b)) {
      terms.push_back(c <= '9' ? c - '0' : c - 'A' + 10);
      if (line) line->append(std::string(1, c) + ", ");
    }
    const std::size_t length = terms.size();
    std::int64_t x = 0;
    do {
      x = 0;
      for (std::size_t i = terms.size() - length; i < terms.size(); ++i) x += terms[i];
      terms.push_back(x);
      if (line) line->append((b == 10 ? std::to_string(x) : inBase(x, b)) + ", ");
    } while (x < n);
    return x == n;
  };
  CollectedLine decimal(run);
  const bool isKeith = keith(10, &decimal);
  decimal.flush();
  run.add(std::to_string(n) + (isKeith ? " ist Keith-Zahl" : " ist keine Keith-Zahl"));
  for (int b = 2; b <= 36 && b < n; ++b) {
    if (b == 10 || !keith(b, nullptr)) continue;
    run.add(std::to_string(n) + " ist zur Basis " + std::to_string(b) + " Keith-Zahl");
    CollectedLine line(run);
    line.append("Basis " + std::to_string(b) + " : ");
    keith(b, &line);
    line.flush();
  }
}

bool decompositionLines(TaskRun& run, int n) {
  run.add("");
  run.add("Goldbach-Zerlegung");
  const int m = n % 2 == 1 ? n - 1 : n;
  run.add(std::to_string(n) + (n % 2 == 1 ? " = 1 + ..." : " = ..."));
  CollectedLine line(run);
  int count = 0;
  for (int p = 3; p == 3 || p <= m / 2; p += 2) {
    if (prime(p) && prime(m - p)) {
      line.append(std::to_string(p) + " + " + std::to_string(m - p) + " , ");
      ++count;
    }
    if (!run.keepGoing()) return false;
  }
  line.flush();
  run.add("Anzahl der Zerlegungen\t" + std::to_string(count));
  run.add("");
  run.add("Zerlegung in Quadrate");
  run.add(std::to_string(n) + " = ...");
  const auto isSquare = [](std::int64_t r, std::int64_t& k) {
    k = std::llround(std::sqrt(static_cast<double>(r)));
    return k * k == r;
  };
  std::int64_t k = 0;
  for (std::int64_t i = 1; 2 * i * i <= n; ++i)
    if (isSquare(n - i * i, k)) line.append(std::to_string(i) + "² + " + std::to_string(k) + "² , ");
  line.flush();
  for (std::int64_t i = 1; 2 * i * i <= n; ++i)
    for (std::int64_t j = i; 2 * j * j <= n; ++j) {
      const std::int64_t r = n - i * i - j * j;
      if (r > 0 && isSquare(r, k) && k >= j)
        line.append(std::to_string(i) + "² + " + std::to_string(j) + "² + " + std::to_string(k) + "² , ");
      if (j % 1000 == 0 && !run.keepGoing()) return false;  // a few microseconds of square tests
    }
  line.flush();
  return true;
}

bool product(TaskRun& run, const std::string& heading, int n, int from, int step) {
  run.add("");
  run.add(heading);
  mp_int a = 1;
  for (int i = from; i <= n; i += step)
    if (a *= i; !run.fortschrittzeigen(static_cast<double>(i) / n)) return false;
  return grosszahlausgeben(run, a);
}

bool powerLines(TaskRun& run, int n) {
  run.add("");
  run.add("Potenzen");
  run.add("2^" + std::to_string(n) + " =");
  if (!grosszahlausgeben(run, numbers::power(2, n))) return false;
  run.add("");
  if (n <= 4000) {
    run.add(std::to_string(n) + "^" + std::to_string(n) + " =");
    if (!grosszahlausgeben(run, numbers::power(n, n))) return false;
    run.add("");
  }
  for (int k = 2; k <= 25; ++k) {
    run.add(std::to_string(n) + "^" + std::to_string(k) + " =");
    grosszahlausgeben(run, numbers::power(n, k));
  }
  run.add("");
  run.add("Quadratwurzel");
  std::string root = numbers::isqrt(mp_int(n) * numbers::power(100, 250)).toString();
  langezahlausgeben(run, root.substr(0, root.size() - 250) + "," + root.substr(root.size() - 250) + "...");
  run.add("");
  run.add("Reihensummen");
  const mp_int N = n;
  const mp_int s1 = N * (N + 1) / 2;
  const std::string upTo = std::to_string(n);
  run.add("Summe 1 + 2 + 3 + ... + " + upTo + " = \t" + s1.toString());
  run.add("Summe 1² + 2² + ... + " + upTo + "² = \t" + (s1 * (2 * N + 1) / 3).toString());
  run.add("Summe 1³ + 2³ + ... + " + upTo + "³ = \t" + (s1 * s1).toString());
  run.add("Summe 4er-Potenzen bis " + upTo + " = \t" + (s1 * (2 * N + 1) * (3 * N * N + 3 * N - 1) / 15).toString());
  run.add("Summe 5er-Potenzen bis " + upTo + " = \t" + (s1 * s1 * (2 * N * N + 2 * N - 1) / 3).toString());
  return true;
}

/// `CB1` adds the Catalan number, `CB2` n! and n!! (both up to n = 5000).
void zahleigenschaften(TaskRun& run) {
  const int n = run.feld1begrenzen(4, 100'000);
  primeLines(run, n, factorsOf(n));
  wordLines(run, n);
  collatzLines(run, n);
  run.add("Fibonacci-Zahl F(" + std::to_string(n) + ")");
  if (!sequenceTerm(run, n, false)) return;
  run.add("");
  run.add("Lucas-Zahl L(" + std::to_string(n) + ")");
  if (!sequenceTerm(run, n, true)) return;
  if (run.checked(1) && n <= 5000) {
    run.add("");
    run.add("Catalan-Zahl C(" + std::to_string(n) + ")");
    mp_int a = 1;
    for (int i = 1; i <= n; ++i) {
      a = a * (2 * n + 1 - i) / i;
      if (!run.fortschrittzeigen(static_cast<double>(i) / n)) return;
    }
    if (!grosszahlausgeben(run, a / (n + 1))) return;
  }
  keithLines(run, n);
  if (!decompositionLines(run, n)) return;
  if (run.checked(2) && n <= 5000) {
    if (!product(run, "Fakultät " + std::to_string(n) + "! =", n, 2, 1)) return;
    if (!product(run, "Doppelfakultät " + std::to_string(n) + "!! =", n, n % 2 == 0 ? 2 : 3, 2)) return;
  }
  powerLines(run, n);
}

const TaskRegistration registration({.task = 5, .run = zahleigenschaften});

}  // namespace
}  // namespace topics::tasks
