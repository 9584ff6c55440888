// Powers, and the numbers of special forms that are built from them.

#include <cmath>

#include "calculators/bignumbers/long_results.h"
#include "numbers/mp/number_theory.h"

namespace calculators {
namespace {

using numbers::power;

constexpr int kMostDigitsTested = 500;

/// A number that depends on a single n >= 2.
struct Form {
  const char* heading;  ///< with a place for n
  int largest;
  mp_int (*value)(int n);
};

template <const Form& Shown>
void showForm(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, Shown.largest);
  k.ausgabezeile(Shown.heading, n);
  showWithLength(k, Shown.value(n));
}

template <int Base>
mp_int powerOf(int n) {
  return power(Base, n);
}

constexpr Form kPowerOf2{"Zweierpotenz 2^{}", 10'000, powerOf<2>};
constexpr Form kPowerOf3{"Dreierpotenz 3^{}", 10'000, powerOf<3>};
constexpr Form kPowerOf5{"Fünferpotenz 5^{}", 10'000, powerOf<5>};
constexpr Form kPowerOf7{"Siebenerpotenz 7^{}", 10'000, powerOf<7>};
constexpr Form kPowerOf11{"Elferpotenz 11^{}", 10'000, powerOf<11>};
constexpr Form kPowerOf13{"Dreizehnerpotenz 13^{}", 10'000, powerOf<13>};
constexpr Form kMersenne{"Mersennesche Zahl M({})", 40'000, [](int n) { return power(2, n) - 1; }};
constexpr Form kExtendedMersenne{"Erweiterte Mersenne-Zahl ({})", 40'000, [](int n) { return power(2, n) - n; }};
constexpr Form kCullen{"Cullenzahl C({}) =", 10'000, [](int n) { return n * power(2, n) + 1; }};
constexpr Form kWoodall{"Woodallzahl W({}) =", 10'000, [](int n) { return n * power(2, n) - 1; }};
constexpr Form kThabit{"Thabit-ibn-Qurra-Zahl ({})", 25'000, [](int n) { return 3 * power(2, n) - 1; }};
constexpr Form kSecondThabit{"Thabit-ibn-Qurra-Zahl ({})", 25'000, [](int n) { return 3 * power(2, n) + 1; }};
constexpr Form kCarol{"Carol-Zahl ({})", 8000, [](int n) { return square(power(2, n) - 1) - 2; }};
constexpr Form kStephen{"Stephen-Zahl ({})", 6000, [](int n) { return power(16, n) - 3 * power(9, n) + power(4, n); }};
constexpr Form kKerstin{"Kerstin-Zahl ({})", 6000, [](int n) { return power(14, n) + power(8, n) + power(3, n); }};
constexpr Form kAckermann{"Ackermann-Funktion (3,{})", 50'000, [](int n) { return power(2, n + 3) - 3; }};

void showSelfPower(TRechenkontext& k, int summand) {
  const int n = k.eingabe1begrenzt(2, 10'000);
  k.ausgabezeile("Zahl {0}^{0}{1:+}", n, summand);
  showWithLength(k, power(n, n) + summand);
}

void showPrimorial(TRechenkontext& k, const char* heading, int summand) {
  const int n = k.eingabe1begrenzt(2, 10'000);
  k.ausgabezeile(heading, n);
  k.ausgabeleerzeile();
  showWithLength(k, numbers::primorial(n) + summand);
}

void pierpontNumber(TRechenkontext& k) {
  const int twos = k.eingabe1begrenzt(1, 10'000);
  const int threes = k.eingabe2begrenzt(1, 10'000);
  const mp_int value = (power(3, threes) << twos) + 1;
  k.ausgabezeile("Pierpont-Zahl P({},{})", twos, threes);
  showWithLength(k, value);
  if (isShortPrime(value, kMostDigitsTested)) k.ausgabeeinfuegen(1, "Primzahl!");
}

void cunninghamNumber(TRechenkontext& k) {
  const int b = k.eingabe1begrenzt(2, 2000);
  const int n = k.eingabe2begrenzt(2, 2000);
  k.ausgabezeile("Cunningham-Zahl +({},{})", b, n);
  showWithLength(k, power(b, n) + 1);
}

void generalisedCullenNumber(TRechenkontext& k) {
  const int b = k.eingabe1begrenzt(2, 1'000'000);
  const int n = k.eingabe2begrenzt(1, 10'000);
  if (n * std::log10(b) + std::log10(n) > 10'000) return k.ausgabezeile("mehr als 10000 Stellen");
  const mp_int value = n * power(b, n) + 1;
  showWithLength(k, value);
  k.ausgabeeinfuegen(1, fmt::format("\t{0}·{1}^{0}+1", n, b));
  if (isShortPrime(value, kMostDigitsTested)) k.ausgabeeinfuegen(2, "Primzahl");
}

void apocalypticPower(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 20'000);
  const int b = k.eingabe2begrenzt(2, 100);
  k.ausgabezeile("Zahl {}^{}", b, n);
  if (n * std::log10(b) > 8000) return k.ausgabezeile("Zahl zu groß");
  const std::string digits = power(b, n).toString();
  if (digits.find("666") == digits.npos) k.ausgabezeile("nicht apokalyptisch");
  for (const std::string_view block : {"666", "6666", "66666"}) {
    const std::size_t position = digits.find(block);
    if (position == digits.npos) break;
    k.ausgabezeile("apokalyptisch mit {}", block);
    k.ausgabezeile("\tab Stelle {}", position + 1);
  }
  k.ausgabeleerzeile();
  k.ausgabelangzahlmitlaenge(digits);
}

void chessboardGrains(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 50);
  k.ausgabezeile("Feldgröße = {0}x{0}", n);
  for (int field = 1; field <= n * n; ++field) {
    showLabelled(k, fmt::format("{}. Feld", field), mp_int(1) << (field - 1));
    k.checkpoint();
  }
}

constexpr Traits kUntitled{.title = false};

const Registration registration{
    {138, showForm<kMersenne>, kUntitled},
    {149, showForm<kCullen>, kUntitled},
    {150, showForm<kWoodall>, kUntitled},
    {175, showForm<kPowerOf2>, kUntitled},
    {176, showForm<kPowerOf3>, kUntitled},
    {181, showForm<kStephen>, kUntitled},
    {191, showForm<kKerstin>, kUntitled},
    {197, [](TRechenkontext& k) { showPrimorial(k, "P-Primzahlen n# + 1", 1); }, kUntitled},
    {201, showForm<kThabit>, kUntitled},
    {225, showForm<kPowerOf5>, kUntitled},
    {226, showForm<kPowerOf7>, kUntitled},
    {232, showForm<kCarol>, kUntitled},
    {241, pierpontNumber, kUntitled},
    {247, cunninghamNumber, kUntitled},
    {249, apocalypticPower, kUntitled},
    {252, showForm<kExtendedMersenne>, kUntitled},
    {286, [](TRechenkontext& k) { showPrimorial(k, "Primfakultät {}#", 0); }, kUntitled},
    {298, showForm<kAckermann>, kUntitled},
    {307, [](TRechenkontext& k) { showSelfPower(k, 1); }, kUntitled},
    {398, showForm<kSecondThabit>, kUntitled},
    {400, [](TRechenkontext& k) { showSelfPower(k, -1); }, kUntitled},
    {407, generalisedCullenNumber},
    {443, [](TRechenkontext& k) { showSelfPower(k, k.eingabe2begrenzt(-100'000, 100'000)); }},
    {457, chessboardGrains},
    {460, showForm<kPowerOf11>, kUntitled},
    {536, showForm<kPowerOf13>, kUntitled},
};

}  // namespace
}  // namespace calculators
