// Primitive Pythagorean triples, the integer solutions of a² + b² + c² (+ e²) = d², and almost right triangles.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kMaxLines = 64'000;

std::string field10(std::int64_t n) {
  std::string text = std::to_string(n);
  return std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

std::int64_t isqrt(std::int64_t s) {
  auto d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(s)));
  while (d * d > s) --d;
  while ((d + 1) * (d + 1) <= s) ++d;
  return d;
}

/// Every primitive triple whose smaller leg lies in [lo, hi], from Euclid's odd generators m > n. For each m only
/// the n that give a smaller leg up to hi are tried: n <= hi / m, or (m² − n²) / 2 <= hi.
void tripel(TaskRun& run, std::int64_t lo, std::int64_t hi) {
  for (std::int64_t m = 3; m <= hi && run.zeilenzahl <= kMaxLines && !run.stopped(); m += 2) {
    const std::int64_t low = m * m > 2 * hi ? isqrt(m * m - 2 * hi) : 1;
    for (std::int64_t n = 1; n < m && run.zeilenzahl <= kMaxLines; n += 2) {
      if (n > hi / m && n < low) n = low % 2 == 1 ? low : low + 1;
      if (n >= m || std::gcd(m, n) != 1) continue;
      const std::int64_t a = m * n, b = (m * m - n * n) / 2, c = (m * m + n * n) / 2;
      const std::int64_t shorter = std::min(a, b), longer = std::max(a, b);
      if (shorter < lo || shorter > hi) continue;
      const double alpha = degrees(std::asin(static_cast<double>(shorter) / static_cast<double>(c)));
      run.add(field10(shorter) + "\t" + field10(longer) + "\t" + field10(c) + "\t" + base::zahlzutext(alpha, 8, 2) +
              "°\t" + base::zahlzutext(90 - alpha, 8, 2) + "°\t" +
              base::zahlzutext(static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c), 8, 3));
      ++run.zeilenzahl;
    }
    run.fortschrittzeigen(static_cast<double>(m) / hi);
  }
}

/// a² + b² + c² = d² (three squares) or a² + b² + c² + e² = d² (four), a <= b <= c <= e in [lo, hi].
void squareSums(TaskRun& run, std::int64_t lo, std::int64_t hi, bool four) {
  for (std::int64_t a = lo; a <= hi && run.zeilenzahl <= kMaxLines && !run.stopped(); ++a) {
    for (std::int64_t b = a; b <= hi && run.zeilenzahl <= kMaxLines; ++b) {
      for (std::int64_t c = b; c <= hi && run.zeilenzahl <= kMaxLines; ++c) {
        // With four squares one c holds up to hi candidates, so the stop is asked for here, not only after each b.
        if (c % 20 == 0 && !run.fortschrittzeigen(static_cast<double>(a - lo) / (hi - lo))) return;
        for (std::int64_t e = four ? c : 0; e <= (four ? hi : 0) && run.zeilenzahl <= kMaxLines; ++e) {
          const std::int64_t s = a * a + b * b + c * c + e * e;
          const std::int64_t d = isqrt(s);
          if (d * d != s) continue;
          std::string line = field10(a) + "\t" + field10(b) + "\t" + field10(c) + "\t";
          if (four) line += field10(e) + "\t";
          run.add(line + field10(d));
          ++run.zeilenzahl;
        }
      }
    }
  }
}

/// `RB1` triples, `R2` three squares, `R3` four squares; the lines in ascending order.
void pythagoraeischetripel(TaskRun& run) {
  const int lo = run.feld1begrenzen(3, 100'000);
  const int hi = run.feld2begrenzen(lo + 10, 101'000);
  if (run.choice() == 0)
    tripel(run, lo, hi);
  else
    squareSums(run, lo, hi, run.choice() == 2);
  std::sort(run.lines().begin(), run.lines().end());  // by character: the padded numbers sort as numbers
  if (run.zeilenzahl > kMaxLines)
    run.add("Die Liste endet nach " + std::to_string(kMaxLines) + " Zeilen; bitte den Bereich verkleinern.");
}

/// Triangles with a² + b² = c² − k or c² + k and the angle opposite c within the tolerance of 90°.
void fastrechtwinklig(TaskRun& run) {
  const int A = run.feld1begrenzen(1, 10'000);
  const int B = run.feld2begrenzen(A + 100, 10'100);
  int k = run.eingabefeldwert(3);
  if (k < 1) {
    k = 1;
    run.setField(3, "1");
  }
  double tolerance = run.feldzahl(4);
  if (!(tolerance > 0)) {
    tolerance = 1;
    run.setField(4, "1");
  }
  run.add("a² + b² = c² - " + std::to_string(k));
  run.add("a² + b² = c² + " + std::to_string(k));
  std::size_t minusAt = 1;
  for (std::int64_t a = 2; a <= A && !run.stopped(); ++a) {
    for (std::int64_t b = a; b <= B; ++b) {
      const std::int64_t s = a * a + b * b;
      for (const std::int64_t square : {s + k, s - k}) {
        if (square <= 0) continue;
        const std::int64_t c = isqrt(square);
        if (c * c != square || c > a + b || a > b + c || b > a + c) continue;
        const double gamma = degrees(std::acos(static_cast<double>(c * c - s) / static_cast<double>(-2 * a * b)));
        const double beta =
            degrees(std::acos(static_cast<double>(b * b - c * c - a * a) / static_cast<double>(-2 * a * c)));
        const double deviation = (gamma - 90) * 100 / 90;
        if (std::abs(deviation) > tolerance) continue;
        const std::string line = std::to_string(a) + "\t" + std::to_string(b) + "\t" + std::to_string(c) + "\t" +
                                 base::zahlzutext2(180 - gamma - beta) + "°\t" + base::zahlzutext2(beta) + "°\t" +
                                 base::zahlzutext(gamma, 1, 4) + "°\t" + base::zahlzutext(deviation, 1, 5) + "%";
        if (square == s + k)
          run.lines().insert(run.lines().begin() + static_cast<std::ptrdiff_t>(minusAt++), line);
        else
          run.add(line);
      }
    }
    if (!run.fortschrittzeigen(static_cast<double>(a) / A)) return;
  }
}

const TaskRegistration triples({.task = 0, .run = pythagoraeischetripel});
const TaskRegistration almostRight({.task = 2, .run = fastrechtwinklig});

}  // namespace
}  // namespace topics::tasks
