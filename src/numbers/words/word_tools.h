#pragma once

// What the languages have in common. Most are a recursive function that gives nothing for 0, so that an empty
// remainder adds nothing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace numbers::words {

using Number = std::uint32_t;
using Speller = std::string (*)(Number);

inline constexpr Number kThousand = 1000;
inline constexpr Number kMillion = 1'000'000;
inline constexpr Number kBillion = 1'000'000'000;

/// The words for consecutive numbers, written with blanks between them. Any other number has an empty word.
class WordTable {
 public:
  explicit constexpr WordTable(std::string_view words, Number first = 1) : end_(first) {
    while (!words.empty()) {
      const std::size_t blank = words.find(' ');
      words_[end_++] = words.substr(0, blank);
      words = blank == std::string_view::npos ? "" : words.substr(blank + 1);
    }
  }

  std::string operator[](Number n) const { return n < end_ ? std::string(words_[n]) : std::string(); }
  /// Whether n is at most the last number of the table.
  bool reaches(Number n) const { return n < end_; }

 private:
  std::array<std::string_view, 20> words_{};
  Number end_;
};

inline Number magnitude(int n) { return n < 0 ? -static_cast<Number>(n) : n; }

/// Where a round part meets a place word, their blanks would double.
inline std::string withSingleBlanks(std::string text) {
  for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at)) text.erase(at, 1);
  return text;
}

inline std::string spell(int n, std::string_view zero, Speller speller) {
  return n == 0 ? std::string(zero) : withSingleBlanks(speller(magnitude(n)));
}

/// Both parts, with the joint only if neither is empty.
inline std::string joined(const std::string& left, std::string_view joint, const std::string& right) {
  return left.empty() || right.empty() ? left + right : left + std::string(joint) + right;
}

/// Spells n in groups of three digits from the highest down, leaving out groups of 0. `group` gets a group's value and
/// its rank: 0 for the units, 1 for the thousands, up to 3.
inline std::string byGroups(Number n, std::string_view joint, std::string (*group)(Number value, Number rank)) {
  std::string text;
  for (Number rank = 0; n > 0; ++rank, n /= kThousand) {
    if (n % kThousand != 0) text = joined(group(n % kThousand, rank), joint, text);
  }
  return text;
}

}  // namespace numbers::words
