// Writes the digit tables of the constants: `offline_digit_tables data/000/gorbeth`.

#include <string>

#include "numbers/mp/constants.h"
#include "numbers/mp/roots.h"
#include "platform/files.h"
#include "platform/format.h"

namespace {

using numbers::mp_int;

constexpr int kLineLength = 1000;
/// A million digits, and room for a window that starts just before the millionth.
constexpr int kDigits = 1002 * kLineLength;
constexpr int kGuardDigits = 64;

template <int radicand>
mp_int scaledRoot(const mp_int& scale) {
  return isqrt(radicand * square(scale));
}

mp_int scaledGoldenRatio(const mp_int& scale) { return (scale + scaledRoot<5>(scale)) / 2; }
mp_int scaledFractionOfPi(const mp_int& scale) { return numbers::scaledPi(scale) - 3 * scale; }

struct Table {
  const char* name;
  mp_int (*scaled)(const mp_int&);
  int radix = 10;
};

constexpr int kLetters = 26;
constexpr Table kTables[] = {
    {"xpi", numbers::scaledPi},
    {"xe", numbers::scaledE},
    {"xgolden", scaledGoldenRatio},
    {"xw2", scaledRoot<2>},
    {"xw3", scaledRoot<3>},
    {"xw5", scaledRoot<5>},
    {"xpidual", scaledFractionOfPi, 2},
    {"xpicode", numbers::scaledPi, kLetters},
    {"xecode", numbers::scaledE, kLetters},
};

/// The whole part, unless it is 0, and the places after it. In base 26 the digits are A to Z.
std::string digitsOf(const Table& table) {
  constexpr std::size_t kPlaces = kDigits + kGuardDigits;
  std::string digits = table.scaled(numbers::power(table.radix, kPlaces)).toString(table.radix);
  if (digits.size() < kPlaces) digits.insert(0, kPlaces - digits.size(), '0');
  if (table.radix == kLetters) {
    for (char& digit : digits) digit = static_cast<char>('A' + (digit <= '9' ? digit - '0' : digit - 'a' + 10));
  }
  return digits;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "usage: {} FOLDER\n", arguments[0]);
    return 2;
  }
  for (const Table& table : kTables) {
    const std::string digits = digitsOf(table);
    std::string text;
    for (int at = 0; at < kDigits; at += kLineLength) text += digits.substr(at, kLineLength) + '\n';
    platform::writeFile(platform::joinPath(arguments[1], fmt::format("{}.txt", table.name)), text);
  }
}
