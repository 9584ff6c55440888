#include "base/caption_numbers.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/globals.h"
#include "platform/text.h"

namespace base {
namespace {

using Word = std::pair<std::string_view, int>;

/// The words of the numbers below 13, and the shortened forms that stand before "zehn" and "zig".
constexpr Word kUnits[] = {{"eins", 1},  {"ein", 1},   {"zwei", 2},   {"drei", 3}, {"vier", 4},
                           {"fünf", 5},  {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9},
                           {"zehn", 10}, {"elf", 11},  {"zwölf", 12}};
constexpr Word kTeenStems[] = {{"drei", 3}, {"vier", 4}, {"fünf", 5}, {"sech", 6},
                               {"sieb", 7}, {"acht", 8}, {"neun", 9}};
constexpr Word kTens[] = {{"zwanzig", 20}, {"dreißig", 30}, {"vierzig", 40}, {"fünfzig", 50},
                          {"sechzig", 60}, {"siebzig", 70}, {"achtzig", 80}, {"neunzig", 90}};

std::optional<int> lookUp(std::span<const Word> words, std::string_view word) {
  const auto found = std::ranges::find(words, word, &Word::first);
  return found == words.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> belowHundred(std::string_view word) {
  if (const auto unit = lookUp(kUnits, word)) return unit;
  if (word.ends_with("zehn")) {
    if (const auto stem = lookUp(kTeenStems, word.substr(0, word.size() - 4))) return *stem + 10;
  }
  for (const auto& [tens, value] : kTens) {
    if (!word.ends_with(tens)) continue;
    const std::string_view rest = word.substr(0, word.size() - tens.size());
    if (rest.empty()) return value;
    if (!rest.ends_with("und")) return std::nullopt;
    const auto unit = lookUp(std::span(kUnits).first(10), rest.substr(0, rest.size() - 3));
    if (unit && *unit < 10 && rest != "einsund") return value + *unit;
  }
  return std::nullopt;
}

bool isNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, platform::isDigit); }

/// The count before a suffix such as "seitig": a number word, its last part ("mittelpunktfünf"), or digits.
std::optional<int> countBefore(std::string_view stem) {
  if (stem.ends_with('-')) stem.remove_suffix(1);
  if (isNumber(stem)) return platform::parseInt(stem);
  for (std::size_t start = 0; start < stem.size(); ++start) {
    if (const auto value = numberWordValue(stem.substr(start))) return value;
  }
  return std::nullopt;
}

/// "2.Ordnung" or "2." followed by "Ordnung".
std::optional<NamedNumber> ordinalBefore(std::string_view word, std::string_view next) {
  const std::size_t dot = word.find('.');
  if (dot == word.npos || !isNumber(word.substr(0, dot))) return std::nullopt;
  const std::string_view noun = dot + 1 < word.size() ? word.substr(dot + 1) : next;
  const int value = *platform::parseInt(word.substr(0, dot));
  if (noun.starts_with("ordnung")) return NamedNumber{Count::Order, value};
  if (noun.starts_with("grad")) return NamedNumber{Count::Degree, value};
  return std::nullopt;
}

/// "4x4" or "4×4".
std::optional<int> sizeOf(std::string_view word) {
  for (const std::string_view times : {"x", "×"}) {
    const std::size_t at = word.find(times);
    if (at != word.npos && isNumber(word.substr(0, at)) && isNumber(word.substr(at + times.size())))
      return platform::parseInt(word.substr(0, at));
  }
  return std::nullopt;
}

std::optional<NamedNumber> namedBy(std::string_view word, std::string_view next) {
  if (const std::size_t at = word.find("seitig"); at != word.npos) {
    if (const auto sides = countBefore(word.substr(0, at))) return NamedNumber{Count::Sides, *sides};
  }
  for (const std::string_view corners : {"ecks", "ecke", "eck"}) {
    if (word.ends_with(corners) && word.size() > corners.size()) {
      if (const auto sides = countBefore(word.substr(0, word.size() - corners.size())))
        return NamedNumber{Count::Sides, *sides};
      break;
    }
  }
  if (word == "regel" && isNumber(next)) return NamedNumber{Count::Rule, *platform::parseInt(next)};
  if (const auto ordinal = ordinalBefore(word, next)) return ordinal;
  if (const auto size = sizeOf(word)) return NamedNumber{Count::Size, *size};
  return std::nullopt;
}

struct CountNames {
  Count kind;
  std::array<std::string_view, 4> names;
};

/// The captions of the controls that set each kind of number, in small letters.
constexpr CountNames kControlNames[] = {
    {Count::Sides, {"seitenzahl", "anzahl der seiten", "eckenzahl", "anzahl der ecken"}},
    {Count::Rule, {"regel", "regelnummer", "", ""}},
    {Count::Order, {"ordnung", "", "", ""}},
    {Count::Degree, {"grad", "", "", ""}},
    {Count::Size, {"größe", "", "", ""}},
};

}  // namespace

std::optional<int> numberWordValue(std::string_view text) {
  const std::string word = platform::toLower(text);
  std::string_view rest = word;
  int hundreds = 0;
  if (const std::size_t at = rest.find("hundert"); at != rest.npos) {
    const std::string_view before = rest.substr(0, at);
    const auto count = before.empty() ? std::optional(1) : lookUp(std::span(kUnits).first(10), before);
    if (!count || before == "eins") return std::nullopt;
    hundreds = *count * 100;
    rest.remove_prefix(at + 7);
    if (rest.empty()) return hundreds;
    if (rest.starts_with("und")) rest.remove_prefix(3);
  }
  const auto below = belowHundred(rest);
  if (!below || (hundreds > 0 && rest == "ein")) return std::nullopt;
  return hundreds + *below;
}

std::vector<NamedNumber> namedNumbers(std::string_view caption) {
  std::string text = platform::toLower(caption);
  std::ranges::replace(text, ',', ' ');
  const platform::Lines words = platform::splitWords(text);
  std::vector<NamedNumber> numbers;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (const auto number = namedBy(words[i], i + 1 < words.size() ? words[i + 1] : "")) numbers.push_back(*number);
  }
  return numbers;
}

bool setsCount(std::string_view controlCaption, Count kind) {
  const std::string caption = platform::trim(platform::toLower(controlCaption));
  const auto names = std::ranges::find(kControlNames, kind, &CountNames::kind);
  return !caption.empty() && std::ranges::find(names->names, caption) != names->names.end();
}

std::optional<int> numberFor(std::string_view caption, std::string_view controlCaption) {
  for (const NamedNumber& number : namedNumbers(caption)) {
    if (setsCount(controlCaption, number.kind)) return number.value;
  }
  return std::nullopt;
}

std::optional<int> menuNumberFor(std::string_view controlCaption) { return numberFor(menuetext, controlCaption); }

}  // namespace base
