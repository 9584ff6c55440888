// Lists of divisors, their number and their sum.

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

#include "calculators/divisors/practical_numbers.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/divisor_functions.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::divisorSum;

constexpr int64_t kListingLimit = 50'000'000'000;

void aliquotSequence(TRechenkontext& k) {
  constexpr int64_t kLargestMember = 20'000'000'000;
  constexpr int kMostMembers = 1000;
  const int64_t start = k.eingabe1begrenzt(2, INT_MAX);
  k.ausgabezeile("Teilersummenfolge für {}", start);
  k.ausgabeleerzeile();
  int64_t member = start;
  int count = 0;
  do {
    member = divisorSum(member) - member;
    k.ausgabeganz(member);
    ++count;
  } while (member != 1 && member != start && member <= kLargestMember && count <= kMostMembers);
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Glied", "Glieder"));
  if (member > kLargestMember) k.ausgabeeinfuegen(2, "Abbruch: Glied zu groß");
  if (count > kMostMembers) k.ausgabeeinfuegen(2, "Abbruch: 1000 Glieder");
}

void divisorSums(TRechenkontext& k, bool withAbundance) {
  const int64_t n = k.eingabe1begrenzt(2, INT_MAX);
  const int64_t sum = divisorSum(n);
  const auto show = [&k](std::string_view name, int64_t value) {
    k.ausgabezeile(name);
    k.ausgabeeingerueckt(std::to_string(value));
  };
  k.ausgabezeile("Teilersummen für {}", n);
  k.ausgabeleerzeile();
  show("alle Teiler ", sum);
  show("echte Teiler ", sum - n - 1);
  if (withAbundance) show("Abundanz ", sum - 2 * n);
}

void numbersWithDivisorSum(TRechenkontext& k) {
  const int target = k.eingabe1begrenzt(2, 1'000'000);
  k.ausgabezeile("Zahlen mit Teilersumme {}", target);
  k.ausgabeleerzeile();
  std::vector<int> sums(target + 1);
  for (int divisor = 1; divisor <= target; ++divisor) {
    for (int n = divisor; n <= target; n += divisor) sums[n] += divisor;
  }
  for (int n = 1; n <= target; ++n) {
    if (sums[n] == target) k.ausgabeeingerueckt(std::to_string(n));
  }
  if (std::ranges::count(sums, target) == 0) k.ausgabezeile("keine Zahl gefunden");
}

/// Lists ascending `divisors` of n beside their cofactors, then their number and their sum, which it returns.
int64_t listDivisorPairs(TRechenkontext& k, uint64_t n, const std::vector<uint64_t>& divisors) {
  for (const uint64_t divisor : divisors) {
    if (divisor < n / divisor) k.ausgabezeile("\t{}\t{}", divisor, n / divisor);
    if (divisor == n / divisor) k.ausgabezeile("\t{}", divisor);
  }
  const int64_t sum = std::accumulate(divisors.begin(), divisors.end(), int64_t{0});
  k.ausgabezeile("Teilerzahl {}", divisors.size());
  k.ausgabezeile("Teilersumme {}", sum);
  return sum;
}

void allDivisors(TRechenkontext& k) {
  const int64_t n = k.eingabeganz64(1);
  if (n <= 0 || n >= kListingLimit) return k.ausgabetab("Zahl zu groß");
  k.ausgabezeile("Teiler von {}", n);
  const int64_t sum = listDivisorPairs(k, n, numbers::divisors64(n));
  // The divisors other than 1 and n; 1 has none.
  k.ausgabezeile("echte Teilersumme {}", n == 1 ? 0 : sum - n - 1);
  k.ausgabezeile("Abundanz {}", sum - 2 * n);
}

void unitaryDivisors(TRechenkontext& k) {
  const int64_t n = k.eingabeganz64(1);
  if (n <= 0 || n >= kListingLimit) return k.ausgabetab("Zahl zu klein bzw. groß");
  k.ausgabezeile("Unitäre Teiler von {}", n);
  auto divisors = numbers::divisors64(n);
  std::erase_if(divisors, [n](int64_t divisor) { return std::gcd(divisor, n / divisor) != 1; });
  listDivisorPairs(k, n, divisors);
}

void numbersWithDivisorCount(TRechenkontext& k) {
  constexpr int64_t kSearchEnd = 10'000'000;
  constexpr int kMostHits = 100;
  const int64_t start = k.eingabe1begrenzt(2, INT_MAX);
  const int target = k.eingabe2begrenzt(2, INT_MAX);
  k.ausgabezeile("Zahlen mit Teilerzahl {}", target);
  int hits = 0;
  for (int64_t n = start; n <= std::max(start, kSearchEnd) && hits <= kMostHits; ++n) {
    k.checkpoint();
    const int64_t all = numbers::divisorCount(n);
    const int64_t odd = all / (std::countr_zero(static_cast<uint64_t>(n)) + 1);
    for (const auto& [kind, count] : {std::pair{"alle", all}, {"ungerade", odd}, {"gerade", all - odd}}) {
      if (count != target) continue;
      k.ausgabezeile("{} Teiler\t{}", kind, n);
      ++hits;
    }
  }
}

void practicalNumberTest(TRechenkontext& k) {
  const int entered = k.eingabe1begrenzt(2, 1000);
  const int n = entered + entered % 2;
  for (int value = 2; value < n; ++value) {
    k.checkpoint();
    platform::Lines terms;
    for (const int64_t divisor : divisorsAddingUpTo(n, value)) terms.push_back(std::to_string(divisor));
    if (terms.empty()) return k.ausgabeeinfuegen(1, fmt::format("{} ist nicht praktisch", n));
    k.ausgabezeile("{}\t{}", value, platform::join(terms, ","));
  }
  k.ausgabeeinfuegen(1, fmt::format("{} ist praktische Zahl", n));
}

void abundantRoot(TRechenkontext& k) {
  const auto abundance = [](int64_t n) { return divisorSum(n) - 2 * n; };
  const auto showNotAbundant = [&](int64_t n) {
    k.ausgabezeile("{} ist {}", n, abundance(n) == 0 ? "vollkommen" : "defizient");
  };
  const int64_t n = k.eingabe1begrenzt(2, INT_MAX);
  if (abundance(n) <= 0) return showNotAbundant(n);
  k.ausgabezeile("{} ist abundant", n);
  k.ausgabeleerzeile();
  k.ausgabezeile("Teiler");
  for (const int64_t divisor : numbers::divisors64(n)) {
    if (divisor == 1 || divisor == n) continue;
    if (abundance(divisor) > 0) return k.ausgabezeile("{} ist A-Wurzel", divisor);
    showNotAbundant(divisor);
  }
}

const Registration registration{
    {38, aliquotSequence, {.title = false}},
    {107, [](TRechenkontext& k) { divisorSums(k, true); }},
    {118, numbersWithDivisorSum},
    {139, allDivisors},
    {195, numbersWithDivisorCount, {.title = false}},
    {207, practicalNumberTest},
    {230, unitaryDivisors, {.title = false}},
    {248, abundantRoot},
    {462, [](TRechenkontext& k) { divisorSums(k, false); }},
};

}  // namespace
}  // namespace calculators
