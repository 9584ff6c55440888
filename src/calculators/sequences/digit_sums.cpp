// Digit sums and digit products, and the numbers that they single out.

#include <algorithm>
#include <numeric>

#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/sequences/digits.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr int kBillion = 1'000'000'000;

struct BlockSums {
  int64_t plain = 0;
  int64_t alternating = 0;  ///< the lowest block counts as positive
};

BlockSums blockSums(std::string_view number, std::size_t blockLength) {
  BlockSums sums;
  for (int sign = 1; !number.empty(); sign = -sign) {
    const std::size_t length = std::min(blockLength, number.size());
    const int block = platform::toInt(number.substr(number.size() - length));
    sums.plain += block;
    sums.alternating += sign * block;
    number.remove_suffix(length);
  }
  return sums;
}

void digitSums(TRechenkontext& k) {
  const std::string number = platform::trim(k.text(1));
  if (number.empty() || !std::ranges::all_of(number, platform::isDigit))
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind natürliche Zahlen, mit den Ziffern 0 bis 9 geschrieben.", k.eingabename(1))};
  const auto [sum, fromTheRight] = blockSums(number, 1);
  k.ausgabezeile("Quersumme\t{}", sum);
  k.ausgabezeile("Totale Quersumme\t{}", sum == 0 ? 0 : (sum - 1) % 9 + 1);
  k.ausgabezeile("Alternierende Quersumme\t{}", number.size() % 2 == 1 ? fromTheRight : -fromTheRight);
  k.ausgabezeile(" ");
  for (const int level : {2, 3}) {
    const BlockSums sums = blockSums(number, level);
    k.ausgabezeile("Quersumme {}. Stufe\t{}", level, sums.plain);
    k.ausgabezeile("Alt. Quersumme {}. Stufe\t{}", level, sums.alternating);
  }
}

void digitSumDistribution(TRechenkontext& k) {
  const int length = k.eingabe1begrenzt(3, 8);
  std::vector<int> counts(9 * length + 1);
  std::fill_n(counts.begin() + 1, 9, 1);
  for (int place = 1; place < length; ++place) {
    for (int sum = 9 * length; sum > 0; --sum) {
      counts[sum] = std::accumulate(counts.begin() + std::max(sum - 9, 0), counts.begin() + sum + 1, 0);
    }
  }
  k.ausgabezeile("Summe\tAnzahl Zahlen");
  for (int sum = 1; sum <= 9 * length; ++sum) k.ausgabezeile("{:2}\t{:5}", sum, counts[sum]);
}

void listHarshadNumbers(TRechenkontext& k, int64_t n, int base) {
  for (int found = 0; found <= 100; ++n) {
    if (n % digits::sum(n, base) != 0) continue;
    k.ausgabetabganz(n);
    ++found;
  }
}

void harshadNumbers(TRechenkontext& k) { listHarshadNumbers(k, k.eingabe1begrenzt(1, kBillion), 10); }

void harshadNumbersInBase(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion);
  const int base = k.eingabe2begrenzt(2, 36);
  k.ausgabezeile("Harshad-Zahlen zur Basis {}", base);
  listHarshadNumbers(k, first, base);
}

/// Lists the numbers from `first` on that their digit product divides, one leading part after the other.
class ZuckermanSearch {
 public:
  ZuckermanSearch(TRechenkontext& k, int64_t first) : k_(k), first_(first) {}

  void run() {
    for (int64_t span = 1; missing_ > 0; span *= 10) extend(0, 1, span);
  }

 private:
  /// Appends digits to `head`; the next one has the place value `span`.
  void extend(int64_t head, int64_t product, int64_t span) {
    if (span == 1000) k_.checkpoint();
    for (int digit = 1; digit <= 9 && missing_ > 0; ++digit) {
      const int64_t n = 10 * head + digit;
      // A multiple of ten would have to end in 0.
      if ((n + 1) * span <= first_ || product * digit % 10 == 0) continue;
      if (span > 1) {
        extend(n, product * digit, span / 10);
      } else if (n % (product * digit) == 0) {
        k_.ausgabeganz(n);
        --missing_;
      }
    }
  }

  TRechenkontext& k_;
  int64_t first_;
  int missing_ = 51;
};

void zuckermanNumbers(TRechenkontext& k) { ZuckermanSearch(k, k.eingabe1begrenzt(1, kBillion)).run(); }

void keithSequence(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(10, kBillion);
  const std::vector<int> start = digits::of(n);
  std::vector<int64_t> terms(start.begin(), start.end());
  while (terms.back() < n) terms.push_back(std::accumulate(terms.end() - std::ssize(start), terms.end(), int64_t{0}));

  k.ausgabezeile("Keith-Folge für {}", n);
  LineFiller lines(k, 26);
  for (const int64_t term : terms) lines.add(fmt::format("{}, ", term));
  lines.finish();
  k.ausgabeleerzeile();
  k.ausgabezeile("{} ist {}Keith-Zahl", n, terms.back() == n ? "" : "keine ");
  k.ausgabezeile("{} {}", n, terms.back() == n + 1 ? "Keith-ähnliche Zahl (+1)" : "keine Keith-ähnliche Zahl");
}

/// Whether adding the digits of n over and over leads from `start` to n.
bool isBelgian(int n, int start) {
  if (n < start) return false;
  int rest = (n - start) % digits::sum(n);
  for (const int digit : digits::of(n)) {
    if (rest > 0) rest -= digit;
  }
  return rest == 0;
}

void belgianSequence(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 10'000'000);
  k.ausgabezeile("Belgische Zahlenfolge für {}", n);
  if (isBelgian(n, 0)) k.ausgabezeile("Zahl ist belgisch");
  const std::vector<int> steps = digits::of(n);
  int term = 0;
  for (std::size_t index = 0; index < 1000; ++index) {
    k.ausgabeeingerueckt(std::to_string(term));
    term += steps[index % steps.size()];
  }
}

/// Where the list of Belgian numbers begins, from the input; read before any line is written.
int belgianListStart(TRechenkontext& k, int input) { return k.eingabebegrenzt(input, 1, 10'000'000); }

void listBelgianNumbers(TRechenkontext& k, int input, auto startFor) {
  int found = 0;
  for (int n = belgianListStart(k, input); found <= 100 && activeAt(k, n); ++n) {
    if (n % 1000 == 0) k.eingabesetzen(input, n);
    if (!isBelgian(n, startFor(n))) continue;
    k.ausgabeeingerueckt(std::to_string(n));
    ++found;
  }
}

void belgianNumbers(TRechenkontext& k) {
  const int start = k.eingabe1begrenzt(0, 100'000);
  belgianListStart(k, 2);  // a start that no input holds is refused before the heading
  k.ausgabezeile("k = {}", start);
  listBelgianNumbers(k, 2, [start](int) { return start; });
}

void selfBelgianNumbers(TRechenkontext& k) {
  listBelgianNumbers(k, 1, [](int n) { return digits::of(n).front(); });
}

const Registration registration{
    {46, digitSums},
    {116, harshadNumbers},
    {117, harshadNumbersInBase},
    {128, keithSequence, {.title = false}},
    {244, zuckermanNumbers},
    {283, digitSumDistribution},
    {290, belgianSequence, {.title = false}},
    {291, belgianNumbers},
    {292, selfBelgianNumbers},
};

}  // namespace
}  // namespace calculators
