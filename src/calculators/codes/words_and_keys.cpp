// Words as numbers, the distance of two words, the genetic code and the secret exponent of RSA.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "calculators/divisors/bezout.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/primes.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::mp_int;

constexpr std::size_t kLongestWord = 200;

/// The places of the first input's characters in the alphabet, from A = 1 on; 0 for anything but A to Z.
std::vector<int> letterNumbers(const TRechenkontext& k) {
  std::vector<int> places;
  for (const char32_t c : platform::toUtf32(platform::toUpper(k.text(1)))) {
    places.push_back(c >= 'A' && c <= 'Z' ? static_cast<int>(c - 'A') + 1 : 0);
  }
  if (places.size() > kLongestWord)
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind Wörter mit bis zu {} Zeichen.", k.eingabename(1), kLongestWord)};
  return places;
}

void goedelNumber(TRechenkontext& k) {
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  mp_int product = 1;
  auto prime = numbers::primes16().begin();
  for (const int letter : letterNumbers(k)) product *= numbers::power(*prime++, letter);
  k.ausgabezeile("Gödelnummer für {}", k.text(1));
  k.ausgabeleerzeile();
  k.ausgabelangzahlmitlaenge(product.toString());
}

void primeWord(TRechenkontext& k) {
  constexpr struct {
    std::string_view name;
    int base, valueOfA, letters;
  } kSystems[] = {{"26er-System", 26, 1, 26}, {"36er-System", 36, 10, 26}, {"Hexadezimalsystem", 16, 10, 6}};

  const std::vector<int> word = letterNumbers(k);
  k.ausgabezeile("Wort {}", platform::toUpper(k.text(1)));
  bool found = false;
  for (const auto& system : kSystems) {
    if (std::ranges::any_of(word, [&](int letter) { return letter == 0 || letter > system.letters; })) continue;
    mp_int value;
    for (const int letter : word) value = value * system.base + (letter - 1 + system.valueOfA);
    if (!numbers::mp_is_pprime(value)) continue;
    k.ausgabezeile("prim im {}", system.name);
    k.ausgabetab(value.toString());
    found = true;
  }
  if (!found) k.ausgabetab("kein Primwort");
}

void editDistance(TRechenkontext& k) {
  k.ausgabezeile("Zeichenkette 1 = {}", k.text(1));
  k.ausgabezeile("Zeichenkette 2 = {}", k.text(2));
  const std::u32string first = platform::toUtf32(k.text(1));
  // The distances of the first text's prefixes to what has been read of the second.
  std::vector<int> row(first.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char32_t character : platform::toUtf32(k.text(2))) {
    k.checkpoint();
    int diagonal = row[0]++;
    for (std::size_t j = 1; j < row.size(); ++j) {
      const int replaced = diagonal + (first[j - 1] != character);
      diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
    }
  }
  k.ausgabezeile("Distanz = {}", row.back());
}

constexpr std::string_view kBases = "UCAG";

/// A row for each pair of first bases, a column for the third, all in the order of `kBases`.
constexpr std::string_view kCodons[16][4] = {
    {"Phenylalanin", "Phenylalanin", "Leucin", "Leucin"},
    {"Serin", "Serin", "Serin", "Serin"},
    {"Tyrosin", "Tyrosin", "Ende-Codon", "Ende-Codon"},
    {"Cystein", "Cystein", "Ende-Codon", "Tryptophan"},
    {"Leucin", "Leucin", "Leucin", "Leucin"},
    {"Prolin", "Prolin", "Prolin", "Prolin"},
    {"Histidin", "Histidin", "Glutamin", "Glutamin"},
    {"Arginin", "Arginin", "Arginin", "Arginin"},
    {"Isoleucin", "Isoleucin", "Isoleucin", "Methionin"},
    {"Threonin", "Threonin", "Threonin", "Threonin"},
    {"Asparagin", "Asparagin", "Lysin", "Lysin"},
    {"Serin", "Serin", "Arginin", "Arginin"},
    {"Valin", "Valin", "Valin", "Start-Codon"},
    {"Alanin", "Alanin", "Alanin", "Alanin"},
    {"Asparaginsäure", "Asparaginsäure", "Glutaminsäure", "Glutaminsäure"},
    {"Glycin", "Glycin", "Glycin", "Glycin"},
};

void codon(TRechenkontext& k) {
  const std::string& text = k.text(1);
  const bool complete = platform::characterCount(text) >= 3;
  if (complete) k.ausgabezeile("Codon: {}", text);
  if (!complete || text.find_first_not_of(kBases) < 3) return k.ausgabezeile("Fehlerhaftes Codon!");
  k.ausgabezeile("Aminosäure: {}", kCodons[4 * kBases.find(text[0]) + kBases.find(text[1])][kBases.find(text[2])]);
}

void rsaExponent(TRechenkontext& k) {
  constexpr int64_t kLargest = 9'999'999'999;
  const int64_t e = k.eingabeganz64(1, 1, kLargest);
  const int64_t modulus = k.eingabeganz64(2, 2, kLargest);
  const auto [gcd, d, unused] = bezout(e, modulus);
  if (gcd != 1)
    throw TRechenkontext::Refused{
        fmt::format("e und m haben den gemeinsamen Teiler {}; d gibt es nur für teilerfremde e und m.", gcd)};
  k.ausgabezeile("Parameter e\t{}", e);
  k.ausgabezeile("Modul m\t{}", modulus);
  k.ausgabezeile("Parameter d\t{}", platform::floorMod(d, modulus));
}

const Registration registration{
    {56, codon}, {96, rsaExponent}, {192, goedelNumber, {.title = false}}, {198, primeWord}, {505, editDistance},
};

}  // namespace
}  // namespace calculators
