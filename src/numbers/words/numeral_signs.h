#pragma once

#include <optional>
#include <string>
#include <string_view>

// The signs of historic and living numeral scripts, addressed by script and value and written as Unicode text, so
// that any window draws them with its own font: the system's font fallback finds a typeface that has the script
// (the Noto families cover all of them).
//
// A script offers the values below; `numeralSign` gives nothing for any other value.
//
// | script                                         | values                                                        |
// |------------------------------------------------|---------------------------------------------------------------|
// | digit scripts (Arabic … Braille, CountingRods) | the digits 0 to 9 (counting rods have no sign for 0)          |
// | Maya                                           | the digits 0 to 19 of the base-20 place value                 |
// | Chinese                                        | 0 to 10, 20 (廿), 30 (卅), 100, 1000, 10000                   |
// | Suzhou                                         | 0 to 9, 10, 20, 30                                            |
// | Korean (Sino-Korean words in Hangul)           | 0 to 10, 100, 1000, 10000                                     |
// | Armenian, Greek (Ionic), Gothic, Hebrew        | 1 to 9, the tens 10 to 90, the hundreds 100 to 900 (Hebrew    |
// |                                                | 500 to 900 as final letters); Armenian                        |
// |                                                | and Greek also the thousands 1000 to 9000, Greek 10000 (Μ)    |
// | Ethiopic                                       | 1 to 9, the tens 10 to 90, 100 and 10000                      |
// | Attic (Greek acrophonic)                       | 1, 5, 10, 50, …, 10000, 50000                                 |
// | Egyptian (hieroglyphs)                         | the powers of ten from 1 to 1000000                           |
// | OldHungarian                                   | 1, 5, 10, 50, 100, 1000                                       |
// | OldSouthArabian                                | 1, 5, 10, 50, 100, 1000                                       |
// | Cuneiform                                      | 1 to 9 (the units of one sexagesimal place) and 10            |
//
// Scripts that run from right to left (Hebrew, N'Ko, Old Hungarian, Old South Arabian, Arabic) are returned in
// logical order; the text layout puts them in reading order.
namespace numbers {

enum class NumeralScript {
  // Decimal digits, one sign each
  Arabic,      ///< Eastern Arabic digits
  Persian,     ///< the Persian forms, which differ in 4, 5 and 6
  Devanagari,  ///< Hindi and Sanskrit
  Bengali,
  Kannada,
  Tamil,
  Thai,
  Lao,
  Khmer,
  Tibetan,
  Mongolian,
  Nko,
  Osmanya,
  Brahmi,
  KayahLi,
  PahawhHmong,
  Braille,       ///< the letters a to j, which stand for 1 to 9 and 0 after the number sign
  CountingRods,  ///< the upright rods of the units
  // Other bases
  Maya,  ///< bars and dots
  // Signs of value
  Chinese,
  Suzhou,
  Korean,
  Armenian,
  Greek,
  Gothic,
  Hebrew,
  Ethiopic,
  Attic,
  Egyptian,
  OldHungarian,
  OldSouthArabian,
  Cuneiform,
};

/// The sign of `value` in `script`, or nothing when the script has no single sign for it.
std::optional<std::string> numeralSign(NumeralScript script, int value);

/// The sign, or an error naming the script's gap; for callers that only ask for values the table above promises.
std::string sign(NumeralScript script, int value);

/// Each decimal digit of `digits` by the script's sign, other characters unchanged.
std::string digitsIn(NumeralScript script, std::string_view digits);

/// Signs that are not numbers but go with them.
inline constexpr std::string_view kBrailleNumberSign = "⠼";
inline constexpr std::string_view kChineseMonth = "月";        ///< follows the number of a month
inline constexpr std::string_view kChineseFirstDays = "初";    ///< precedes the days 1 to 10 of a month
inline constexpr std::string_view kHebrewGeresh = "׳";         ///< marks thousands
inline constexpr std::string_view kHebrewGershayim = "״";      ///< stands before the last letter of a number
inline constexpr std::string_view kGreekThousands = "͵";       ///< the lower keraia before a thousands letter
inline constexpr std::string_view kOldSouthArabianMark = "𐩿";  ///< encloses a number

/// The Hebrew letters of 1 to 999, largest first: hundreds above 400 as 400 and the rest (700 is 400 + 300), 15 and
/// 16 as 9 + 6 and 9 + 7; empty for 0 and above 999.
std::string hebrewLetters(int n);

/// A whole number as the additive scripts write it, largest signs first, or nothing outside the script's range:
/// Egyptian and Attic repeat their signs (1 to 9999999 and 1 to 99999), Greek writes the thousands with the keraia and
/// the myriads as their count before Μ (1 to 99999), Armenian and Gothic write up to 9999 and 999 letter by letter,
/// Ethiopic multiplies pairs of digits by ፻ and ፼ (1 to 99999999), and Chinese is written in the Japanese way, with
/// 一 only before 万 and no sign for a missing place (1 to 99999999).
std::optional<std::string> numeralText(NumeralScript script, int n);

/// The International Morse code of one decimal digit, dots as "·" and dashes as "−".
std::string morseDigit(int digit);

}  // namespace numbers
