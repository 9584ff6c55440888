// Iterations and searches on decimal digits.

#include <algorithm>
#include <array>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

template <class Weight>
int64_t sumOverDigits(int64_t n, Weight weight) {
  int64_t sum = 0;
  for (; n > 0; n /= 10) sum += weight(n % 10);
  return sum;
}

void digitalRoot(TRechenkontext& k) {
  int64_t n = k.eingabe1begrenzt(1, 1'000'000'000);
  k.ausgabezeile("Zahl = {}", n);
  k.ausgabezeile("Zwischenquersummen");
  int steps = 0;
  for (; n > 9; ++steps) {
    n = sumOverDigits(n, [](int64_t digit) { return digit; });
    k.ausgabetabganz(n);
  }
  k.ausgabezeile("digitale Wurzel = {}", n);
  k.ausgabezeile("additive Hartnäckigkeit = {}", steps);
}

void cubedDigitSums(TRechenkontext& k) {
  int64_t n = k.eingabe1begrenzt(1, 2'000'000'000);
  k.ausgabezeile("Startzahl {}", n);
  for (std::vector<int64_t> members;; members.push_back(n)) {
    n = sumOverDigits(n, [](int64_t digit) { return digit * digit * digit; });
    k.ausgabetabganz(n);
    const auto earlier = std::ranges::find(members, n);
    if (earlier != members.end()) return k.ausgabezeile("Periodenlänge {}", members.end() - earlier);
  }
}

/// Four bits count each digit, so two numbers agree in this exactly when they are permutations of each other.
int64_t digitCensus(int64_t n) {
  return sumOverDigits(n, [](int64_t digit) { return int64_t{1} << 4 * digit; });
}

void permutedMultiples(TRechenkontext& k) {
  const int digits = k.eingabe1begrenzt(3, 8);
  const int factor = k.eingabe2begrenzt(2, 10);
  k.ausgabezeile("n = {} ; m = {}", digits, factor);
  k.ausgabeleerzeile();
  int64_t first = 1;
  for (int place = 1; place < digits; ++place) first *= 10;
  // A permutation keeps the remainder modulo 9.
  const int step = 9 / std::gcd(9, factor - 1);
  int count = 0;
  for (int64_t x = (first + step - 1) / step * step; x * factor < 10 * first; x += step) {
    if (x % 1024 == 0) k.checkpoint();
    if (digitCensus(x) != digitCensus(x * factor)) continue;
    k.ausgabezeile("{} · {} = {}", x, factor, x * factor);
    ++count;
  }
  k.ausgabeeinfuegen(2, base::anzahltext(count, "Lösung", "Lösungen"));
}

/// Looks for numbers a that use up a stock of digits together with their multiple q·a. Both grow from the last digit,
/// as in written multiplication, so that a missing digit ends a branch at once.
class QuotientPuzzle {
 public:
  QuotientPuzzle(TRechenkontext& k, const std::vector<int>& digits, int quotient)
      : k_(k), quotient_(quotient), length_(digits.size() / 2), productIsLonger_(digits.size() % 2 != 0) {
    for (const int digit : digits) ++stock_[digit];
  }

  static constexpr std::size_t kMostSolutions = 100'000;

  /// False if the search has not come to its end.
  bool solve() { return extend({}); }
  bool isFull() const { return solutions.size() >= kMostSolutions; }

  std::vector<int64_t> solutions;

 private:
  struct Tail {
    int64_t value = 0;
    int64_t nextPlace = 1;
    std::size_t length = 0;
    int carry = 0;
  };

  bool extend(const Tail& tail) {
    if (tail.length == length_) return accept(tail);
    if (++visits_ % 1024 == 0 && !k_.rechnungaktiv()) return false;
    for (int digit = 0; digit <= 9; ++digit) {
      if (tail.length == 1) k_.progress = fmt::format("{} %", 10 * tail.value + digit);
      const int product = quotient_ * digit + tail.carry;
      const Tail longer{tail.value + digit * tail.nextPlace, 10 * tail.nextPlace, tail.length + 1, product / 10};
      --stock_[digit];
      --stock_[product % 10];
      const bool available = stock_[digit] >= 0 && stock_[product % 10] >= 0;
      if (available && !extend(longer)) return false;
      ++stock_[digit];
      ++stock_[product % 10];
    }
    return true;
  }

  bool accept(const Tail& a) {
    const bool carryFits = productIsLonger_ ? a.carry != 0 && stock_[a.carry] > 0 : a.carry == 0;
    if (carryFits && a.value >= a.nextPlace / 10) solutions.push_back(a.value);
    return !isFull();
  }

  TRechenkontext& k_;
  int quotient_;
  std::size_t length_;
  bool productIsLonger_;
  std::array<int, 10> stock_{};
  uint64_t visits_ = 0;
};

std::vector<int> parseDigitList(const TRechenkontext& k, std::string_view text) {
  constexpr std::size_t kMostDigits = 37;
  std::vector<int> digits;
  for (const std::string& item : platform::split(text, ',')) {
    const std::string digit = platform::trim(item);  // "12" is no digit, not 1
    if (digit.size() != 1 || !platform::isDigit(digit[0]) || digits.size() >= kMostDigits) {
      throw TRechenkontext::Refused{
          fmt::format("{}: erlaubt sind bis zu {} Ziffern 0 bis 9 mit Kommas dazwischen, etwa 1,2,3,4.",
                      k.eingabename(1), kMostDigits)};
    }
    digits.push_back(digit[0] - '0');
  }
  return digits;
}

void quotientPuzzle(TRechenkontext& k) {
  const int quotient = k.eingabe2begrenzt(2, 9);
  if (!platform::contains(k.text(1), ",")) k.setText(1, "0,1,2,3,4,5,6,7,8,9");  // all digits, for want of a list
  const std::string list = k.text(1);
  QuotientPuzzle puzzle(k, parseDigitList(k, list), quotient);
  k.ausgabezeile("Ziffern {}", list);
  k.ausgabezeile("Quotient = {}", quotient);
  k.ausgabezeile("a\tb");
  const bool complete = puzzle.solve();
  std::ranges::sort(puzzle.solutions);
  for (const int64_t a : puzzle.solutions) k.ausgabezeile("{}\t{}", a, quotient * a);
  if (puzzle.isFull()) return k.ausgabezeile("Liste nach {} Lösungen beendet", QuotientPuzzle::kMostSolutions);
  if (!complete) k.ausgabezeile("Abbruch");
}

const Registration registration{
    {161, digitalRoot},
    {262, permutedMultiples},
    {491, cubedDigitSums},
    {506, quotientPuzzle},
};

}  // namespace
}  // namespace calculators
