// All the ways to put a number together from summands or factors of some kind.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/frame/shared_routines.h"
#include "numbers/mp/mp_int.h"
#include "numbers/word/arithmetic.h"
#include "numbers/word/primes.h"
#include "platform/text.h"

namespace calculators {
namespace {

/// Continues `text`, which is worth `sum + term` with `term` still open, by the digits from `digit` to 9.
void placeSigns(platform::Lines& solutions, int target, const std::string& text, int digit, int sum, int term) {
  if (digit > 9) {
    if (sum + term == target) solutions.push_back(text);
    return;
  }
  const char symbol = static_cast<char>('0' + digit);
  placeSigns(solutions, target, text + symbol, digit + 1, sum, 10 * term + (term < 0 ? -digit : digit));
  if (digit > 1) placeSigns(solutions, target, text + '+' + symbol, digit + 1, sum + term, digit);
  placeSigns(solutions, target, text + '-' + symbol, digit + 1, sum + term, -digit);
}

void signsBetweenDigits(TRechenkontext& k) {
  const int target = k.eingabe1begrenzt(0, 10'000);
  platform::Lines solutions;
  placeSigns(solutions, target, "  ", 1, 0, 0);
  k.ausgabezeile(solutions.empty()
                     ? "keine Lösung"
                     : base::anzahltext(static_cast<std::int64_t>(solutions.size()), "Lösung", "Lösungen"));
  k.ausgabezeile("Summenrätsel für {}", target);
  for (const std::string& solution : solutions) k.ausgabezeile(solution);
}

constexpr std::array kCoins{100, 50, 20, 10, 5, 2, 1};

/// Lists the ways to pay `rest` with the coins from `coin` on, each after `counts`, and returns their number.
int listChange(TRechenkontext& k, int rest, std::size_t coin, const std::string& counts) {
  if (kCoins[coin] == 1) {
    k.ausgabezeile("{}{}\t", counts, rest);
    return 1;
  }
  int ways = 0;
  for (int count = 0; count * kCoins[coin] <= rest && k.rechnungaktiv(); ++count) {
    ways += listChange(k, rest - count * kCoins[coin], coin + 1, fmt::format("{}{}\t", counts, count));
  }
  return ways;
}

void change(TRechenkontext& k) {
  if (k.eingabe1begrenzt(0, 200) == 0) k.eingabe1setzen(50);
  k.ausgabezeile("Wechselmünzen in Cent");
  k.ausgabezeile("100\t50\t20\t10\t5\t2\t1");
  k.ausgabeeinfuegen(1, base::anzahltext(listChange(k, k.eingabe1ganz(), 0, ""), "Möglichkeit", "Möglichkeiten"));
}

void golfCourses(TRechenkontext& k) {
  const int holes = k.eingabe1begrenzt(1, 36);
  const int par = k.eingabe2begrenzt(3 * holes, 5 * holes);
  for (int threes = 0; threes <= holes; ++threes) {
    const int fives = par - 4 * holes + threes;
    const int fours = holes - threes - fives;
    if (fives < 0 || fours < 0) continue;
    k.ausgabezeile("{:3} Par 3, {:3} Par 4, {:3} Par 5", threes, fours, fives);
    k.ausgabeeingerueckt(base::anzahltext(binomialzahl(holes, threes) * binomialzahl(holes - threes, fours),
                                          "Möglichkeit", "Möglichkeiten"));
  }
}

void threeDistinctSummands(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(6, 500);
  k.ausgabezeile("Zerlegung von {}", n);
  int count = 0;
  for (int a = 1; 3 * a <= n && k.rechnungaktiv(); ++a) {
    for (int b = a + 1; b < n - a - b; ++b, ++count) k.ausgabezeile(" = {} + {} + {}", a, b, n - a - b);
  }
  k.ausgabeeinfuegen(2, "... " + base::anzahltext(count, "Summe", "Summen"));
}

int triangular(int index) { return index * (index + 1) / 2; }
int triangularRoot(int n) { return (numbers::isqrt32(8 * n + 1) - 1) / 2; }

/// The indices, descending, of three triangular numbers with the sum n. A `balanced` search passes over triples whose
/// last index is tiny, and so may find none.
std::optional<std::array<int, 3>> triangularTriple(int n, bool balanced) {
  for (int a = triangularRoot(n); 3 * triangular(a) >= n; --a) {
    const int rest = n - triangular(a);
    const int smallest = balanced ? platform::roundToInt((std::sqrt(8.0 * rest + 1) - 1) / 4) - 1 : 0;
    for (int c = std::max(smallest, 0); 2 * triangular(c) <= rest; ++c) {
      const int b = triangularRoot(rest - triangular(c));
      if (b <= a && triangular(b) + triangular(c) == rest) return std::array{a, b, c};
    }
  }
  return std::nullopt;
}

void threeTriangularNumbers(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 20'000'000);
  const auto balanced = triangularTriple(n, true);
  const std::array<int, 3> indices = balanced ? *balanced : triangularTriple(n, false).value();  // exists, by Gauss
  const auto listSum = [&](auto text) {
    k.ausgabezeile(" = {}", text(indices[0]));
    for (const int index : {indices[1], indices[2]}) {
      if (index > 0) k.ausgabeeingerueckt(fmt::format("+ {}", text(index)));
    }
  };
  k.ausgabezeile("{}=", n);
  listSum([](int index) { return fmt::format("D({})", index); });
  listSum(triangular);
}

/// Each factorisation of n into factors from 2 to `largest`, descending.
std::vector<platform::Lines> factorisations(uint64_t n, uint64_t largest) {
  if (n == 1) return {{}};
  std::vector<platform::Lines> all;
  for (const uint64_t factor : numbers::divisors64(n)) {
    if (factor == 1 || factor > largest) continue;
    for (platform::Lines& rest : factorisations(n / factor, factor)) {
      rest.insert(rest.begin(), std::to_string(factor));
      all.push_back(std::move(rest));
    }
  }
  return all;
}

void multiplicativePartitions(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(4, 100'000);
  std::vector<platform::Lines> all = factorisations(n, n);
  std::ranges::sort(all);
  k.ausgabezeile("n = {}", n);
  k.ausgabezeile("Anzahl Partitionen {}", all.size());
  k.ausgabezeile("Anzahl Teiler {}", numbers::divisors64(n).size() - 2);
  for (const platform::Lines& factors : all) k.ausgabezeile(" {}", platform::joinLines(factors, "; "));
}

/// Finds the partitions whose reciprocals add up to 1. Reals guide the search, and whole numbers confirm each find.
class EgyptianSearch {
 public:
  explicit EgyptianSearch(TRechenkontext& k) : k_(k) {}

  void run(int n) {
    for (int largest = n - 1; largest * largest >= n && goesOn(); --largest) {
      // A prime can only cancel against as many copies of itself.
      if (numbers::isPrime64(largest) && largest * largest != n) continue;
      append(largest, n, 1);
    }
    k_.ausgabeeinfuegen(1, found_ > kMostFinds ? "Zerlegungen > 128000" : fmt::format("Zerlegungen {}", found_));
    k_.ausgabezeile(base::anzahltext(examined_, "untersuchte Partition", "untersuchte Partitionen"));
  }

 private:
  static constexpr int kMostFinds = 128'000;
  static constexpr double kTolerance = 1e-12;

  bool goesOn() const { return !stopped_ && found_ <= kMostFinds; }

  /// Takes `part` from what is missing of the sum and of the reciprocals' sum, and tries all that may follow it.
  void append(int part, int sum, double reciprocals) {
    parts_.push_back(part);
    sum -= part;
    reciprocals -= 1.0 / part;
    if (++examined_ % 250'000 == 0) k_.progress = fmt::format("{}:{}", parts_.front(), examined_ / 100'000);
    stopped_ = !activeAt(k_, examined_);
    if (sum == 0 && std::abs(reciprocals) < kTolerance && reciprocalsMakeOne()) report();
    // Parts up to `next` with this sum have reciprocals of at least sum / next².
    for (int next = std::min(part, sum); next >= 2 && goesOn(); --next) {
      if ((reciprocals + kTolerance) * next * next < sum) break;
      append(next, sum, reciprocals);
    }
    parts_.pop_back();
  }

  bool reciprocalsMakeOne() const {
    numbers::mp_int numerator = 0;
    numbers::mp_int denominator = 1;
    for (const int part : parts_) {
      numerator = numerator * part + denominator;
      denominator *= part;
    }
    return numerator == denominator;
  }

  void report() {
    ++found_;
    if (std::ranges::adjacent_find(parts_) == parts_.end()) k_.ausgabezeile("Streng ägyptische Zerlegung");
    std::string line = " ";
    for (const int part : parts_) line += fmt::format("{}, ", part);
    k_.ausgabezeile(line);
  }

  TRechenkontext& k_;
  std::vector<int> parts_;
  int found_ = 0;
  int64_t examined_ = 0;
  bool stopped_ = false;
};

void egyptianPartitions(TRechenkontext& k) {
  if (k.isEmpty(1)) k.eingabe1setzen(20);
  EgyptianSearch(k).run(k.eingabe1begrenzt(2, 2000));
}

const Registration registration{
    {108, threeTriangularNumbers},
    {184, threeDistinctSummands},
    {243, signsBetweenDigits},
    {245, golfCourses},
    {383, change},
    {568, multiplicativePartitions},
    {579, egyptianPartitions},
};

}  // namespace
}  // namespace calculators
