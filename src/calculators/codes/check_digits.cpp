// Check digits of books, articles, cards, accounts, bank notes and locomotives.

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>

#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

using platform::isDigit;

int valueOf(char digit) { return digit - '0'; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }
bool isNumber(std::string_view text, std::size_t length) { return text.size() == length && isNumber(text); }

std::string digitsOf(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), isDigit);
  return digits;
}

/// Digits beyond the last weight do not count.
int weightedSum(std::string_view digits, std::span<const int> weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * valueOf(digits[i]);
  return sum;
}

/// From the right every second digit is doubled, and the digits of the results are added.
int luhnSum(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int product = valueOf(digits[i]) * ((digits.size() - i) % 2 == 0 ? 2 : 1);
    sum += product / 10 + product % 10;
  }
  return sum;
}

/// What `sum` lacks of a multiple of `modulus`.
int complement(int sum, int modulus) { return (modulus - sum % modulus) % modulus; }

void verdict(TRechenkontext& k, bool correct) { k.ausgabezeile(correct ? "Nummer korrekt" : "Nummer falsch"); }

bool isBookNumber(std::string_view text) {
  if (text.size() != 13) return false;
  const std::string digits = digitsOf(text.substr(0, 11));
  if (digits.size() != 9) return false;
  return text.back() == "0123456789X"[complement(weightedSum(digits, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2}), 11)];
}

bool isPharmacyNumber(std::string_view text) {
  return isNumber(text, 7) && weightedSum(text, std::array{2, 3, 4, 5, 6, 7}) % 11 == valueOf(text.back());
}

void articleNumber(TRechenkontext& k) {
  const std::string& text = k.text(1);
  if (!isNumber(text, 12)) return k.ausgabezeile("Falscher Kode");
  const int sum = weightedSum(text, std::array{1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3});
  k.ausgabezeile("EAN-String\t{}", text);
  k.ausgabezeile("Summe\t{}", sum);
  k.ausgabezeile("Prüfziffer\t{}", complement(sum, 10));
}

void luhnTest(TRechenkontext& k) {
  const std::string& text = k.text(1);
  k.ausgabezeile("Nummer {}", text);
  if (isNumber(text)) k.ausgabezeile("Prüfsumme = {}", luhnSum(text));
  k.ausgabezeile(isNumber(text) && luhnSum(text) % 10 == 0 ? "Nummer gültig" : "Nummer ungültig");
}

std::string_view cardKind(char firstDigit) {
  constexpr std::string_view kKinds[] = {"American-Express-Karte", "Visa-Karte", "Master/Euro/Access-Karte",
                                         "Discover-Karte"};
  return firstDigit >= '3' && firstDigit <= '6' ? kKinds[firstDigit - '3'] : "unbekannte Karte";
}

void creditCard(TRechenkontext& k) {
  k.ausgabezeile("Kreditkarte mit Nummer");
  k.ausgabezeile(" {}", k.text(1));
  const std::string digits = digitsOf(platform::characters(k.text(1), 0, 20));
  k.ausgabeeingerueckt(!digits.empty() && luhnSum(digits) % 10 == 0 ? cardKind(digits[0]) : "ungültige Nummer");
}

void locomotiveNumber(TRechenkontext& k) {
  const std::string digits = k.text(1).substr(0, 6);
  if (!isNumber(digits, 6)) return verdict(k, false);
  k.ausgabezeile("Loknummer {}", digits);
  k.ausgabezeile("Prüfziffer {}", complement(luhnSum(digits + '0'), 10));
}

// Bank accounts

struct AccountVariant {
  enum Rule { Luhn, Modulo10, Modulo11, Modulo11TenAsZero };
  Rule rule;
  std::array<int, 9> weights;

  bool accepts(std::string_view digits) const {
    if (rule == Luhn) return luhnSum(digits) % 10 == 0;
    const int check = complement(weightedSum(digits, weights), rule == Modulo10 ? 10 : 11);
    return valueOf(digits.back()) == (rule == Modulo11TenAsZero ? check % 10 : check);
  }
};

constexpr AccountVariant kAccountVariants[] = {
    {AccountVariant::Luhn, {}},
    {AccountVariant::Modulo10, {1, 7, 3, 1, 7, 3, 1, 7, 3}},
    {AccountVariant::Modulo11, {2, 9, 8, 7, 6, 5, 4, 3, 2}},
    {AccountVariant::Modulo10, {2, 1, 2, 1, 2, 1, 2, 1, 2}},
    {AccountVariant::Modulo11, {4, 3, 2, 7, 6, 5, 4, 3, 2}},
    {AccountVariant::Modulo10, {1, 3, 7, 1, 3, 7, 1, 3, 7}},
    {AccountVariant::Modulo11TenAsZero, {4, 3, 2, 7, 6, 5, 4, 3, 2}},
    {AccountVariant::Modulo11, {10, 9, 8, 7, 6, 5, 4, 3, 2}},
    {AccountVariant::Modulo11TenAsZero, {3, 9, 8, 7, 6, 5, 4, 3, 2}},
};

void accountNumber(TRechenkontext& k) {
  k.ausgabezeile("Kontonummer");
  k.ausgabeeingerueckt(k.text(1));
  const std::string digits = digitsOf(k.text(1));
  const auto* const variant = std::ranges::find_if(
      kAccountVariants, [&](const AccountVariant& tried) { return digits.size() == 10 && tried.accepts(digits); });
  if (variant == std::end(kAccountVariants)) return k.ausgabezeile("ist fehlerhaft");
  k.ausgabezeile("ist korrekt");
  k.ausgabezeile("nach Variante {:02}", variant - kAccountVariants + 1);
}

/// The remainder modulo 97, with the first four characters moved to the end and the letters read as 10 to 35.
std::optional<int> ibanRemainder(std::string iban) {
  if (iban.size() <= 4) return std::nullopt;
  std::ranges::rotate(iban, iban.begin() + 4);
  int rest = 0;
  for (const char c : iban) {
    if (!isDigit(c) && !isCapital(c)) return std::nullopt;
    rest = (isDigit(c) ? 10 * rest + valueOf(c) : 100 * rest + c - 'A' + 10) % 97;
  }
  return rest;
}

void ibanTest(TRechenkontext& k) {
  const std::string compact = platform::replaceAll(k.text(1), " ", "");
  k.ausgabeeingerueckt(compact);
  std::string iban = platform::toUpper(compact);
  if (const std::size_t label = iban.find("IBAN"); label != iban.npos) iban.erase(label, 4);
  k.ausgabezeile(ibanRemainder(iban) == 1 ? "korrekte IBAN" : "IBAN fehlerhaft");
}

void germanIban(TRechenkontext& k) {
  const std::string account = platform::padLeft(k.text(1), 10, '0');
  const std::string& bank = k.text(2);
  if (!isNumber(account, 10) || !isNumber(bank, 8))
    throw TRechenkontext::Refused{"Die Kontonummer hat bis zu 10 Ziffern, die Bankleitzahl genau 8."};
  k.ausgabezeile("Kontonummer");
  k.ausgabeeingerueckt(account);
  k.ausgabezeile("Bankleitzahl");
  k.ausgabeeingerueckt(bank);
  k.ausgabezeile("IBAN-Nummer");
  k.ausgabeeingerueckt(fmt::format("DE{:02}{}{}", 98 - *ibanRemainder("DE00" + bank + account), bank, account));
}

// Bank notes

/// The product in the symmetry group of the pentagon: 0 to 4 are its rotations, 5 to 9 its reflections.
int dihedralProduct(int a, int b) {
  const int rotation = (a < 5 ? a + b : a - b + 10) % 5;
  return (a < 5) == (b < 5) ? rotation : rotation + 5;
}

/// The serial number with its three letters turned into digits.
std::optional<std::string> markNoteDigits(std::string serial) {
  constexpr std::string_view kLetters = "ADGKLNSUYZ";
  if (serial.size() != 11) return std::nullopt;
  for (const int position : {0, 1, 9}) {
    const std::size_t value = kLetters.find(serial[position]);
    if (value == kLetters.npos) return std::nullopt;
    serial[position] = static_cast<char>('0' + value);
  }
  return isNumber(serial) ? std::optional(serial) : std::nullopt;
}

void markNote(TRechenkontext& k) {
  constexpr std::string_view kPermutation = "1576283094";
  k.ausgabezeile("Geldscheinnummer");
  k.ausgabetab(k.text(1));
  std::optional<std::string> digits = markNoteDigits(k.text(1));
  if (!digits) return k.ausgabezeile("Prüfcode falsch");
  k.ausgabezeile("Zahlenfolge");
  k.ausgabetab(*digits);

  for (int position = 1; position <= 10; ++position) {
    char& digit = (*digits)[position - 1];
    for (int round = 0; round < position; ++round) digit = kPermutation[valueOf(digit)];
  }
  k.ausgabezeile("Permutation");
  k.ausgabetab(*digits);

  int product = 0;
  for (const char digit : *digits) product = dihedralProduct(product, valueOf(digit));
  k.ausgabezeile("Prüfsumme = {}", product);
  k.ausgabezeile(product == 0 ? "Prüfcode korrekt" : "Prüfcode falsch");
}

bool isEuroNoteNumber(std::string_view text) {
  if (text.empty() || !isCapital(text[0]) || !isNumber(text.substr(1), 11)) return false;
  int sum = text[0] - 'A' + 1;
  for (const char digit : text.substr(1)) sum += valueOf(digit);
  return sum % 9 == 8;
}

void euroNote(TRechenkontext& k) {
  k.ausgabezeile("Geldscheinnummer");
  k.ausgabetab(k.text(1));
  k.ausgabezeile(isEuroNoteNumber(k.text(1)) ? "Nummer korrekt!" : "Nummer nicht korrekt");
}

const Registration registration{
    {22, [](TRechenkontext& k) { verdict(k, isBookNumber(k.text(1))); }},
    {27, creditCard, {.wideInput = true}},
    {126, articleNumber},
    {141, ibanTest, {.wideInput = true}},
    {147, markNote},
    {196, [](TRechenkontext& k) { verdict(k, isPharmacyNumber(k.text(1))); }},
    {210, accountNumber},
    {217, euroNote},
    {458, locomotiveNumber},
    {497, luhnTest},
    {540, germanIban},
};

}  // namespace
}  // namespace calculators
