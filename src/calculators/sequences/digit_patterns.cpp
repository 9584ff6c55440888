// Numbers whose digits form a pattern, and two unusual place-value systems.

#include <algorithm>
#include <limits>
#include <map>

#include "calculators/frame/calculator.h"
#include "calculators/sequences/digits.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr int kBillion = 1'000'000'000;

/// For each number, its spellings as "base:digits".
using Spellings = std::map<int64_t, platform::Lines>;

/// Enters the numbers aba, abab, ababa, ... of a base that lie between `first` and `last`.
void addWaves(Spellings& spellings, int base, int a, int b, int first, int last) {
  std::string text;
  for (int64_t n = a; n <= last; n = n * base + a) {
    text += digits::symbol(a);
    if (text.size() >= 3 && n >= first) spellings[n].push_back(fmt::format("{}:{}", base, text));
    std::swap(a, b);
  }
}

void undulatingNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, std::numeric_limits<int>::max());
  const int last = k.eingabe2begrenzt(100, std::numeric_limits<int>::max());
  Spellings spellings;
  for (int base = 2; base <= 31; ++base) {
    k.checkpoint();
    for (int a = 1; a < base; ++a) {
      for (int b = 0; b < base; ++b) {
        if (a != b) addWaves(spellings, base, a, b, first, last);
      }
    }
  }
  for (const auto& [n, texts] : spellings) {
    k.ausgabezeile("{}\t{}", n, texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i) k.ausgabetab(texts[i]);
  }
}

/// A palindrome is fixed by its first half, and of all halves only that of n itself may give one that is too large.
void countPalindromes(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(100, kBillion);
  const std::string text = std::to_string(n);
  const std::size_t mirroredDigits = text.size() / 2;
  std::string palindrome = text;
  std::copy_n(text.begin(), mirroredDigits, palindrome.rbegin());
  const int withSameParity = platform::toInt(text.substr(0, text.size() - mirroredDigits)) - (palindrome > text);
  const int withOtherParity = platform::toInt(std::string(mirroredDigits, '9'));
  k.ausgabezeile("Palindrom-Zahlen bis {}", n);
  k.ausgabezeile("Anzahl = {}", withSameParity + withOtherParity);
}

/// In ascending order, those with leading zeros included.
platform::Lines upsideDownStrings(int length) {
  if (length == 0) return {""};
  if (length == 1) return {"0", "1", "8"};
  const platform::Lines cores = upsideDownStrings(length - 2);
  platform::Lines strings;
  for (const std::string_view ends : {"00", "11", "69", "88", "96"}) {
    for (const std::string& core : cores) strings.push_back(ends[0] + core + ends[1]);
  }
  return strings;
}

void upsideDownNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion);
  int missing = 26;
  for (int length = 1; missing > 0; ++length) {
    for (const std::string& number : upsideDownStrings(length)) {
      if (number[0] != '0' && platform::toInt64(number) >= first && missing-- > 0) k.ausgabezeile(number);
    }
  }
}

void zeckendorf(TRechenkontext& k) {
  constexpr std::size_t kLineLength = 24;
  int rest = k.eingabe1begrenzt(1, kBillion);
  k.ausgabezeile("Zerlegung für N =");
  k.ausgabeganz(rest);
  k.ausgabezeile("Zeckendorf-Zerlegung");
  std::vector<int> fibonacci{0, 1, 1};
  while (fibonacci.back() <= rest) fibonacci.push_back(fibonacci.back() + fibonacci[fibonacci.size() - 2]);
  std::string flags = "= ";
  for (std::size_t index = fibonacci.size() - 2; index >= 1; --index) {
    const bool used = fibonacci[index] <= rest;
    flags += used ? '1' : '0';
    if (!used) continue;
    rest -= fibonacci[index];
    k.ausgabezeile("\tƒ{}{}", index, rest > 0 ? "+" : "");
  }
  k.ausgabezeile("Zeckendorf-Zahl");
  for (std::size_t at = 0; at < flags.size(); at += kLineLength) k.ausgabezeile(flags.substr(at, kLineLength));
}

void factorialBase(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 100'000'000);
  std::string text;
  for (int rest = n, radix = 2; rest > 0; rest /= radix++) text.insert(text.begin(), digits::symbol(rest % radix));
  k.ausgabezeile("{} = ", n);
  k.ausgabezeile("{}ƒ =", text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    k.ausgabezeile("\t {}{}·{}!", i == 0 ? "= " : "+", text[i], text.size() - i);
  }
}

const Registration registration{
    {119, factorialBase},    {123, zeckendorf},        {348, undulatingNumbers},
    {550, countPalindromes}, {581, upsideDownNumbers},
};

}  // namespace
}  // namespace calculators
