// One number in many notations: positional systems, complements, Roman numerals and letter values.

#include <algorithm>
#include <bit>

#include "astro/calendar/ancient_calendars.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"
#include "numbers/words/number_words.h"
#include "platform/text.h"

namespace calculators {
namespace {

using astro::roemischeziffern;
using numbers::mp_int;
using numbers::roemischezahl;

std::string digitsInBase(int64_t n, int base) { return platform::toUpper(mp_int(n).toString(base)); }

std::string binaryCodedDecimal(int n) {
  std::string text;
  for (const char digit : std::to_string(n)) text += fmt::format("{:04b} ", digit - '0');
  return text;
}

/// The first input, read in the base that the second one names.
int numberInGivenBase(TRechenkontext& k) {
  constexpr int kDefault = 143;
  constexpr int kLargest = 2'000'000'000;
  if (k.isEmpty(2)) k.eingabe2setzen(10);
  const int base = k.eingabe2begrenzt(2, 36);
  const auto replaceBy = [&](int n) {
    k.setText(1, digitsInBase(n, base));
    return n;
  };
  if (k.isEmpty(1)) return replaceBy(kDefault);
  const std::optional<mp_int> n = mp_int::parse(platform::trim(base == 10 ? k.ungroupedText(1) : k.text(1)), base);
  if (!n)
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind ganze Zahlen mit den Ziffern der Basis {}.", k.eingabename(1), base)};
  if (n->isNegative()) return replaceBy(0);
  return *n > kLargest ? replaceBy(kDefault) : static_cast<int>(n->lowLimb());
}

void numberSystems(TRechenkontext& k) {
  constexpr std::size_t kColumns = 15;
  const int n = numberInGivenBase(k);
  const auto showWrapped = [&](std::string_view label, std::string_view digits) {
    for (std::size_t at = 0; at < digits.size(); at += kColumns) {
      k.ausgabezeile("{}\t{}", at == 0 ? label : "", digits.substr(at, kColumns));
    }
  };
  k.ausgabezeile("dezimal\t{}", n);
  k.ausgabeleerzeile();
  showWrapped("dual", digitsInBase(n, 2));
  showWrapped("ternär", digitsInBase(n, 3));
  k.ausgabezeile("oktal\t{:o}", n);
  k.ausgabezeile("hexadezimal\t{:X}", n);
  showWrapped("BCD-Format", binaryCodedDecimal(n));
  k.ausgabezeile("römisch\t{}", roemischezahl(n));
  k.ausgabeleerzeile();
  for (int base = 4; base <= 36; ++base) {
    if (base != 8 && base != 10 && base != 16) k.ausgabezeile("Basis {}\t{}", base, digitsInBase(n, base));
  }
}

void toRoman(TRechenkontext& k) {
  constexpr int kFirstWithThousands = 6000;
  const int64_t n = k.eingabeverwendet(1, std::max<int64_t>(k.eingabeganz64(1), 0));
  const auto roman = [](int64_t value) { return roemischeziffern(static_cast<int>(value)); };
  k.ausgabezeile("Römische Zahldarstellung");
  if (n < kFirstWithThousands) return k.ausgabeeingerueckt(roman(n));
  k.ausgabeeingerueckt(n >= 3'000'000 ? "Zahl zu groß" : roman(n / 1000) + "'M" + (n % 1000 ? roman(n % 1000) : ""));
  if (n >= 10'000'000) return;
  k.ausgabezeile("bzw.");
  k.ausgabeeingerueckt(roemischezahl(static_cast<int>(n)));
}

void fromRoman(TRechenkontext& k) {
  constexpr std::string_view kLetters = "IVXLCDM";
  constexpr int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
  int64_t sum = 0;
  int previous = 0;
  for (const char letter : platform::toUpper(k.text(2))) {
    if (kLetters.find(letter) == kLetters.npos) return;
    const int value = kValues[kLetters.find(letter)];
    sum += value > previous ? value - 2 * previous : value;
    previous = value;
  }
  k.ausgabezeile("Dezimalzahl");
  k.ausgabeganz(sum);
}

void negabinary(TRechenkontext& k) {
  constexpr std::uint32_t kOddPlaces = 0xAAAAAAAA;
  const int n = k.eingabe1begrenzt(1, 50'000'000);
  const std::uint32_t digits = (n + kOddPlaces) ^ kOddPlaces;
  k.ausgabezeile("Zahl = {}", n);
  k.ausgabezeile("Dualzahl");
  k.ausgabezeile("\t{:b}", n);
  k.ausgabezeile("Negabinärzahl");
  k.ausgabezeile("\t{:b}", digits);
  k.ausgabezeile(" = ");
  for (std::uint32_t place = std::bit_floor(digits); place != 0; place /= 2) {
    if (digits & place) k.ausgabezeile("\t{} {}", place & kOddPlaces ? '-' : '+', place);
  }
}

void complements(TRechenkontext& k) {
  const int64_t n = k.eingabebegrenzt64(1, INT32_MIN, INT32_MAX);
  const std::string binary = digitsInBase(std::abs(n), 2);
  const int64_t allOnes = (int64_t{2} << binary.size()) - 1;  // with one more bit for the sign
  const int64_t inverted = allOnes - std::abs(n);
  k.ausgabezeile("Zahl");
  k.ausgabezeile("    {}", n);
  k.ausgabezeile("Dualzahl");
  k.ausgabeeingerueckt(binary);
  k.ausgabezeile("Einerkomplement");
  k.ausgabeeingerueckt(digitsInBase(inverted, 2));
  k.ausgabezeile("Zweierkomplement");
  k.ausgabeeingerueckt(n < 0 ? digitsInBase(inverted + 1, 2) : '0' + binary);
}

/// Builds the numbers ababa… length by length, which is their natural order.
void undulatingNumbers(TRechenkontext& k) {
  const int from = k.eingabe1begrenzt(2, INT32_MAX);
  const int to = k.eingabe2begrenzt(100, INT32_MAX);
  const int typedBase = k.eingabe3ganz();
  const int base = k.eingabeverwendet(3, typedBase < 2 ? 10 : std::min(typedBase, 32));
  k.ausgabezeile("Basis {}", base);
  for (int length = 3; length <= std::ssize(digitsInBase(to, base)); ++length) {
    for (int pair = base; pair < base * base; ++pair) {
      const int digits[] = {pair / base, pair % base};
      int64_t n = 0;
      for (int place = 0; place < length; ++place) n = n * base + digits[place % 2];
      if (digits[0] != digits[1] && n >= from && n <= to) k.ausgabezeile("{}\t{}", n, digitsInBase(n, base));
    }
  }
}

void letterValues(TRechenkontext& k) {
  constexpr int kGerman[] = {1,  2,  3,  4,  5,  6,   7,   8,   9,   10,  20,  30,  40,
                             50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800};
  constexpr int kLatin[] = {1,  2,  3,  4,  5,  6,  7,   8,   9,   9,   10,  20,  30,
                            40, 50, 60, 70, 80, 90, 100, 200, 300, 300, 400, 500, 600};
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  int64_t german = 0;
  int64_t latin = 0;
  for (const char letter : platform::toUpper(k.text(1))) {
    if (!platform::isAsciiLetter(letter)) continue;
    german += kGerman[letter - 'A'];
    latin += kLatin[letter - 'A'];
  }
  k.ausgabezeile("Deutsches Zahlenalphabet");
  k.ausgabetabganz(german);
  k.ausgabezeile("Lateinisches Zahlenalphabet");
  k.ausgabetabganz(latin);
}

const Registration registration{
    {14, [](TRechenkontext& k) { k.isEmpty(1) ? fromRoman(k) : toRoman(k); }, {.title = false}},
    {49, letterValues},
    {221, numberSystems},
    {429, negabinary},
    {431, complements, {.title = false}},
    {535, undulatingNumbers, {.input3 = "Basis ="}},
};

}  // namespace
}  // namespace calculators
