// What becomes of a number when its digits are worked on again and again.

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "calculators/frame/calculator.h"
#include "calculators/sequences/digits.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr int kBillion = 1'000'000'000;

int sumOfDigitPowers(int n, int exponent) {
  int sum = 0;
  for (const int digit : digits::of(n)) {
    int power = 1;
    for (int factor = 0; factor < exponent; ++factor) power *= digit;
    sum += power;
  }
  return sum;
}

void steinhausCycle(TRechenkontext& k) {
  int n = k.eingabeganz(1, 1, INT_MAX);
  k.ausgabezeile("Zahl\t{}", n);
  do {
    n = sumOfDigitPowers(n, 2);
    k.ausgabetabganz(n);
  } while (n != 1 && n != 145);
}

void happyNumber(TRechenkontext& k) {
  int n = k.eingabe1begrenzt(2, kBillion);
  k.ausgabezeile("Zahl {}", n);
  k.ausgabeleerzeile();
  k.ausgabezeile("Berechnungsfolge");
  std::set<int> seen;
  do {
    n = sumOfDigitPowers(n, 2);
    k.ausgabeganz(n);
  } while (n != 1 && seen.insert(n).second);
  k.ausgabezeile(n == 1 ? "Happy-Zahl" : "Zyklus, keine Happy-Zahl");
}

void iterateDigitPowers(TRechenkontext& k, int exponent) {
  int n = k.eingabeganz(1, 1, INT_MAX);
  k.ausgabezeile("Ausgangszahl\t{}", n);
  std::set<int> seen;
  do {
    const int next = sumOfDigitPowers(n, exponent);
    if (next == n) {
      k.ausgabezeile("konstant!");
      break;
    }
    n = next;
    k.ausgabetabganz(n);
    if (!seen.insert(n).second) return k.ausgabezeile("Zyklus!");
  } while (n != 1);
  if (n == 1) k.ausgabezeile("Zahl ist {}-fach heiter", exponent);
}

void chosenDigitPowers(TRechenkontext& k) {
  if (k.eingabe2ganz() < 2 || k.eingabe2ganz() > 5) k.eingabe2setzen(2);
  iterateDigitPowers(k, k.eingabe2ganz());
}

void kaprekarRoutine(TRechenkontext& k) {
  int64_t n = k.eingabeganz64(1);
  if (n >= 100'000'000) return k.ausgabezeile("Zahl kleiner 10 Millionen verwenden");
  if (n < 10) return k.ausgabezeile("Zahl größer 9 verwenden");
  k.ausgabezeile("Zahl {}", n);
  const std::size_t length = digits::of(n).size();
  std::map<std::string, std::size_t> lineOfDigits;
  while (n != 0) {
    std::string ascending = fmt::format("{:0{}}", n, length);
    std::ranges::sort(ascending);
    const std::string descending(ascending.rbegin(), ascending.rend());
    n = platform::toInt(descending) - platform::toInt(ascending);
    const auto [earlier, isNew] = lineOfDigits.emplace(ascending, k.lines.size());
    k.ausgabezeile("{}-{} =\t{}", descending, ascending, n);
    if (isNew) continue;
    k.ausgabeeinfuegen(earlier->second, "Zyklus/Zahl");
    return k.ausgabeeinfuegen(earlier->second, " ");
  }
}

void multiplicativePersistence(TRechenkontext& k) {
  int64_t n = k.eingabe1begrenzt(1, kBillion);
  k.ausgabezeile("Zahl = {}", n);
  k.ausgabezeile("Zwischenergebnisse");
  int steps = 0;
  for (; n > 9; ++steps) {
    n = digits::product(n);
    k.ausgabetabganz(n);
  }
  k.ausgabezeile("multiplikative Beharrlichkeit = {}", steps);
}

void threeNeighbours(TRechenkontext& k) {
  int a = k.eingabe1begrenzt(1, 10'000'000);
  do {
    const int largest = (a + 2) / 3 * 3;
    k.ausgabezeile("a =\t{}", a);
    k.ausgabezeile("\t{};{};{}", largest - 2, largest - 1, largest);
    a = digits::sum(3 * (largest - 1));
    k.ausgabezeile("q = {}", a);
  } while (a != 6);
}

int64_t mirrored(int64_t n) {
  int64_t mirror = 0;
  for (; n > 0; n /= 10) mirror = 10 * mirror + n % 10;
  return mirror;
}

void addAndReverse(TRechenkontext& k) {
  constexpr int64_t kTooLong = 100'000'000'000'000'000;
  int64_t x = k.eingabe1begrenzt(1, kBillion);
  const int summand = k.eingabe2begrenzt(1, 1'000'000);
  k.ausgabezeile("Sierpinski-Folge S{}({})", x, summand);
  std::map<int64_t, std::size_t> lineOfValue;
  for (int step = 0; step <= 10'001 && x < kTooLong; ++step, x = mirrored(x + summand)) {
    k.checkpoint();
    const std::size_t line = k.lines.size();
    k.ausgabeganz(x);
    if (const auto [earlier, isNew] = lineOfValue.emplace(x, line); !isNew) {
      k.ausgabeeinfuegen(earlier->second, "-- Schleifenanfang --");
      return k.ausgabeeinfuegen(1, fmt::format("Schleifenlänge {}", line - earlier->second));
    }
  }
  k.ausgabeeinfuegen(1, "keine Schleife gefunden");
}

const Registration registration{
    {71, steinhausCycle},
    {74, kaprekarRoutine},
    {124, multiplicativePersistence},
    {169, chosenDigitPowers},
    {170, [](TRechenkontext& k) { iterateDigitPowers(k, 4); }},
    {171, [](TRechenkontext& k) { iterateDigitPowers(k, 5); }},
    {250, happyNumber},
    {320, addAndReverse, {.title = false}},
    {446, threeNeighbours},
};

}  // namespace
}  // namespace calculators
