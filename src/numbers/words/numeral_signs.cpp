#include "numbers/words/numeral_signs.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

using Script = NumeralScript;

/// The code point of the digit 0; the digits 1 to 9 follow it.
std::optional<char32_t> digitZero(Script script) {
  switch (script) {
    case Script::Arabic: return U'\u0660';
    case Script::Persian: return U'\u06F0';
    case Script::Devanagari: return U'\u0966';
    case Script::Bengali: return U'\u09E6';
    case Script::Kannada: return U'\u0CE6';
    case Script::Tamil: return U'\u0BE6';
    case Script::Thai: return U'\u0E50';
    case Script::Lao: return U'\u0ED0';
    case Script::Khmer: return U'\u17E0';
    case Script::Tibetan: return U'\u0F20';
    case Script::Mongolian: return U'\u1810';
    case Script::Nko: return U'\u07C0';
    case Script::Osmanya: return U'\U000104A0';
    case Script::Brahmi: return U'\U00011066';
    case Script::KayahLi: return U'\uA900';
    case Script::PahawhHmong: return U'\U00016B50';
    default: return std::nullopt;
  }
}

/// A script whose signs are units, tens, hundreds (and thousands) in runs of nine code points or of listed ones.
struct Ranks {
  std::span<const char32_t> units, tens, hundreds, thousands;
};

constexpr std::array<char32_t, 9> kArmenianUnits{0x531, 0x532, 0x533, 0x534, 0x535, 0x536, 0x537, 0x538, 0x539};
constexpr std::array<char32_t, 9> kArmenianTens{0x53A, 0x53B, 0x53C, 0x53D, 0x53E, 0x53F, 0x540, 0x541, 0x542};
constexpr std::array<char32_t, 9> kArmenianHundreds{0x543, 0x544, 0x545, 0x546, 0x547, 0x548, 0x549, 0x54A, 0x54B};
constexpr std::array<char32_t, 9> kArmenianThousands{0x54C, 0x54D, 0x54E, 0x54F, 0x550, 0x551, 0x552, 0x553, 0x554};

// α β γ δ ε ϛ ζ η θ, ι κ λ μ ν ξ ο π ϙ, ρ σ τ υ φ χ ψ ω ϡ
constexpr std::array<char32_t, 9> kGreekUnits{0x3B1, 0x3B2, 0x3B3, 0x3B4, 0x3B5, 0x3DB, 0x3B6, 0x3B7, 0x3B8};
constexpr std::array<char32_t, 9> kGreekTens{0x3B9, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BE, 0x3BF, 0x3C0, 0x3D9};
constexpr std::array<char32_t, 9> kGreekHundreds{0x3C1, 0x3C3, 0x3C4, 0x3C5, 0x3C6, 0x3C7, 0x3C8, 0x3C9, 0x3E1};

constexpr std::array<char32_t, 9> kGothicUnits{0x10330, 0x10331, 0x10332, 0x10333, 0x10334,
                                               0x10335, 0x10336, 0x10337, 0x10338};
constexpr std::array<char32_t, 9> kGothicTens{0x10339, 0x1033A, 0x1033B, 0x1033C, 0x1033D,
                                              0x1033E, 0x1033F, 0x10340, 0x10341};
constexpr std::array<char32_t, 9> kGothicHundreds{0x10342, 0x10343, 0x10344, 0x10345, 0x10346,
                                                  0x10347, 0x10348, 0x10349, 0x1034A};

// The hundreds from 500 on are the final forms of kaf, mem, nun, pe and tsadi.
constexpr std::array<char32_t, 9> kHebrewUnits{0x5D0, 0x5D1, 0x5D2, 0x5D3, 0x5D4, 0x5D5, 0x5D6, 0x5D7, 0x5D8};
constexpr std::array<char32_t, 9> kHebrewTens{0x5D9, 0x5DB, 0x5DC, 0x5DE, 0x5E0, 0x5E1, 0x5E2, 0x5E4, 0x5E6};
constexpr std::array<char32_t, 9> kHebrewHundreds{0x5E7, 0x5E8, 0x5E9, 0x5EA, 0x5DA, 0x5DD, 0x5DF, 0x5E3, 0x5E5};

constexpr std::array<char32_t, 9> kEthiopicUnits{0x1369, 0x136A, 0x136B, 0x136C, 0x136D,
                                                 0x136E, 0x136F, 0x1370, 0x1371};
constexpr std::array<char32_t, 9> kEthiopicTens{0x1372, 0x1373, 0x1374, 0x1375, 0x1376, 0x1377, 0x1378, 0x1379, 0x137A};

std::optional<Ranks> ranks(Script script) {
  switch (script) {
    case Script::Armenian: return Ranks{kArmenianUnits, kArmenianTens, kArmenianHundreds, kArmenianThousands};
    case Script::Greek: return Ranks{kGreekUnits, kGreekTens, kGreekHundreds, {}};
    case Script::Gothic: return Ranks{kGothicUnits, kGothicTens, kGothicHundreds, {}};
    case Script::Hebrew: return Ranks{kHebrewUnits, kHebrewTens, kHebrewHundreds, {}};
    case Script::Ethiopic: return Ranks{kEthiopicUnits, kEthiopicTens, {}, {}};
    default: return std::nullopt;
  }
}

std::optional<char32_t> rankSign(const Ranks& ranks, int value) {
  const std::array<std::span<const char32_t>, 4> rows{ranks.units, ranks.tens, ranks.hundreds, ranks.thousands};
  int scale = 1;
  for (const auto row : rows) {
    if (value % scale == 0 && value / scale >= 1 && value / scale <= 9 && !row.empty()) return row[value / scale - 1];
    scale *= 10;
  }
  return std::nullopt;
}

/// A script with a sign for each of a few values.
struct ValueSign {
  int value;
  std::string_view sign;
};

constexpr std::array<ValueSign, 16> kChinese{{{0, "〇"},
                                              {1, "一"},
                                              {2, "二"},
                                              {3, "三"},
                                              {4, "四"},
                                              {5, "五"},
                                              {6, "六"},
                                              {7, "七"},
                                              {8, "八"},
                                              {9, "九"},
                                              {10, "十"},
                                              {20, "廿"},
                                              {30, "卅"},
                                              {100, "百"},
                                              {1000, "千"},
                                              {10000, "万"}}};
constexpr std::array<ValueSign, 13> kSuzhou{{{0, "〇"},
                                             {1, "〡"},
                                             {2, "〢"},
                                             {3, "〣"},
                                             {4, "〤"},
                                             {5, "〥"},
                                             {6, "〦"},
                                             {7, "〧"},
                                             {8, "〨"},
                                             {9, "〩"},
                                             {10, "〸"},
                                             {20, "〹"},
                                             {30, "〺"}}};
constexpr std::array<ValueSign, 14> kKorean{{{0, "영"},
                                             {1, "일"},
                                             {2, "이"},
                                             {3, "삼"},
                                             {4, "사"},
                                             {5, "오"},
                                             {6, "육"},
                                             {7, "칠"},
                                             {8, "팔"},
                                             {9, "구"},
                                             {10, "십"},
                                             {100, "백"},
                                             {1000, "천"},
                                             {10000, "만"}}};
constexpr std::array<ValueSign, 10> kAttic{{{1, "Ι"},
                                            {5, "𐅃"},
                                            {10, "Δ"},
                                            {50, "𐅄"},
                                            {100, "Η"},
                                            {500, "𐅅"},
                                            {1000, "Χ"},
                                            {5000, "𐅆"},
                                            {10000, "Μ"},
                                            {50000, "𐅇"}}};
// Stroke, heel bone, coil of rope, lotus, finger, tadpole, the god Heh
constexpr std::array<ValueSign, 7> kEgyptian{
    {{1, "𓏺"}, {10, "𓎆"}, {100, "𓍢"}, {1000, "𓆼"}, {10000, "𓂭"}, {100000, "𓆐"}, {1000000, "𓁨"}}};
constexpr std::array<ValueSign, 6> kOldHungarian{
    {{1, "𐳺"}, {5, "𐳻"}, {10, "𐳼"}, {50, "𐳽"}, {100, "𐳾"}, {1000, "𐳿"}}};
// One and fifty have signs of their own; five, ten, hundred and thousand are the first letters of their words.
constexpr std::array<ValueSign, 6> kOldSouthArabian{
    {{1, "𐩽"}, {5, "𐩭"}, {10, "𐩲"}, {50, "𐩾"}, {100, "𐩣"}, {1000, "𐩱"}}};
// The units of a place are upright wedges, the ten is the corner wedge.
constexpr std::array<ValueSign, 10> kCuneiform{
    {{1, "𒁹"}, {2, "𒈫"}, {3, "𒐈"}, {4, "𒐉"}, {5, "𒐊"}, {6, "𒐋"}, {7, "𒐌"}, {8, "𒐍"}, {9, "𒐎"}, {10, "𒌋"}}};
// a to j
constexpr std::array<ValueSign, 10> kBraille{
    {{1, "⠁"}, {2, "⠃"}, {3, "⠉"}, {4, "⠙"}, {5, "⠑"}, {6, "⠋"}, {7, "⠛"}, {8, "⠓"}, {9, "⠊"}, {0, "⠚"}}};

std::span<const ValueSign> valueSigns(Script script) {
  switch (script) {
    case Script::Chinese: return kChinese;
    case Script::Suzhou: return kSuzhou;
    case Script::Korean: return kKorean;
    case Script::Attic: return kAttic;
    case Script::Egyptian: return kEgyptian;
    case Script::OldHungarian: return kOldHungarian;
    case Script::OldSouthArabian: return kOldSouthArabian;
    case Script::Cuneiform: return kCuneiform;
    case Script::Braille: return kBraille;
    default: return {};
  }
}

std::string_view scriptName(Script script) {
  switch (script) {
    case Script::Arabic: return "arabischen";
    case Script::Persian: return "persischen";
    case Script::Devanagari: return "Devanagari-";
    case Script::Bengali: return "bengalischen";
    case Script::Kannada: return "Kannada-";
    case Script::Tamil: return "tamilischen";
    case Script::Thai: return "thailändischen";
    case Script::Lao: return "laotischen";
    case Script::Khmer: return "Khmer-";
    case Script::Tibetan: return "tibetischen";
    case Script::Mongolian: return "mongolischen";
    case Script::Nko: return "N'Ko-";
    case Script::Osmanya: return "Osmanya-";
    case Script::Brahmi: return "Brahmi-";
    case Script::KayahLi: return "Kayah-";
    case Script::PahawhHmong: return "Hmong-";
    case Script::Braille: return "Braille-";
    case Script::CountingRods: return "Zählstab-";
    case Script::Maya: return "Maya-";
    case Script::Chinese: return "chinesischen";
    case Script::Suzhou: return "Suzhou-";
    case Script::Korean: return "koreanischen";
    case Script::Armenian: return "armenischen";
    case Script::Greek: return "griechischen";
    case Script::Gothic: return "gotischen";
    case Script::Hebrew: return "hebräischen";
    case Script::Ethiopic: return "äthiopischen";
    case Script::Attic: return "attischen";
    case Script::Egyptian: return "ägyptischen";
    case Script::OldHungarian: return "altungarischen";
    case Script::OldSouthArabian: return "altsüdarabischen";
    case Script::Cuneiform: return "Keilschrift-";
  }
  return "";
}

}  // namespace

std::optional<std::string> numeralSign(Script script, int value) {
  if (const auto zero = digitZero(script)) {
    if (value < 0 || value > 9) return std::nullopt;
    return platform::toUtf8(*zero + static_cast<char32_t>(value));
  }
  switch (script) {
    case Script::CountingRods:
      if (value < 1 || value > 9) return std::nullopt;
      return platform::toUtf8(U'\U0001D360' + static_cast<char32_t>(value - 1));
    case Script::Maya:
      if (value < 0 || value > 19) return std::nullopt;
      return platform::toUtf8(U'\U0001D2E0' + static_cast<char32_t>(value));
    case Script::Greek:
      if (value == 10000) return std::string("Μ");
      if (value >= 1000 && value <= 9000 && value % 1000 == 0)
        return std::string(kGreekThousands) + platform::toUtf8(kGreekUnits[static_cast<size_t>(value / 1000 - 1)]);
      break;
    case Script::Ethiopic:
      if (value == 100) return std::string("፻");
      if (value == 10000) return std::string("፼");
      break;
    default: break;
  }
  if (const auto rows = ranks(script)) {
    if (const auto code = rankSign(*rows, value)) return platform::toUtf8(*code);
    return std::nullopt;
  }
  for (const auto& entry : valueSigns(script))
    if (entry.value == value) return std::string(entry.sign);
  return std::nullopt;
}

std::string sign(Script script, int value) {
  if (auto text = numeralSign(script, value)) return *std::move(text);
  throw platform::Error(fmt::format("Die {}Zahlschrift hat kein Zeichen für {}.", scriptName(script), value));
}

std::string digitsIn(Script script, std::string_view digits) {
  std::string text;
  for (const char c : digits) {
    const auto digitSign = c >= '0' && c <= '9' ? numeralSign(script, c - '0') : std::nullopt;
    text += digitSign ? *digitSign : std::string(1, c);
  }
  return text;
}

std::string hebrewLetters(int n) {
  if (n <= 0 || n > 999) return {};
  std::string text;
  // Hundreds above 400 are written as 400 and the rest, as years are; the final forms are kept for single signs.
  for (int hundreds = n / 100; hundreds > 0; hundreds -= std::min(hundreds, 4))
    text += sign(Script::Hebrew, std::min(hundreds, 4) * 100);
  const int rest = n % 100;
  if (rest == 15 || rest == 16) return text + sign(Script::Hebrew, 9) + sign(Script::Hebrew, rest - 9);
  if (rest >= 10) text += sign(Script::Hebrew, rest / 10 * 10);
  if (rest % 10 > 0) text += sign(Script::Hebrew, rest % 10);
  return text;
}

namespace {

/// Repeats the sign of each power of ten, or of each value of `values`, as often as it fits.
std::string repeated(Script script, int n, std::initializer_list<int> values) {
  std::string text;
  for (const int value : values)
    for (; n >= value; n -= value) text += sign(script, value);
  return text;
}

/// Letter by letter: a sign for the digit of each place, thousands from `thousands` on.
std::string byPlaces(Script script, int n) {
  std::string text;
  for (int scale = 1000; scale >= 1; scale /= 10)
    if (const int digit = n / scale % 10; digit > 0) text += sign(script, digit * scale);
  return text;
}

/// A pair of digits 1 to 99 in Ethiopic.
std::string ethiopicPair(int pair) {
  std::string text;
  if (pair >= 10) text += sign(Script::Ethiopic, pair / 10 * 10);
  if (pair % 10 > 0) text += sign(Script::Ethiopic, pair % 10);
  return text;
}

/// 1 to 9999 in Chinese signs; 一 is left out before 十, 百 and 千 (but not before 万, so 1 alone is 一).
std::string chineseBelowMyriad(int n) {
  std::string text;
  for (const int scale : {1000, 100, 10}) {
    const int digit = n / scale % 10;
    if (digit > 1) text += sign(Script::Chinese, digit);
    if (digit > 0) text += sign(Script::Chinese, scale);
  }
  if (n % 10 > 0) text += sign(Script::Chinese, n % 10);
  return text;
}

}  // namespace

std::optional<std::string> numeralText(Script script, int n) {
  if (n < 1) return std::nullopt;
  switch (script) {
    case Script::Egyptian:
      if (n > 9'999'999) return std::nullopt;
      return repeated(script, n, {1'000'000, 100'000, 10'000, 1000, 100, 10, 1});
    case Script::Attic:
      if (n > 99'999) return std::nullopt;
      return repeated(script, n, {50'000, 10'000, 5000, 1000, 500, 100, 50, 10, 5, 1});
    case Script::Greek: {
      if (n > 99'999) return std::nullopt;
      std::string text;
      if (n >= 10'000) text = (n / 10'000 > 1 ? sign(script, n / 10'000) : "") + sign(script, 10'000);
      return text + byPlaces(script, n % 10'000);
    }
    case Script::Armenian:
      if (n > 9999) return std::nullopt;
      return byPlaces(script, n);
    case Script::Gothic:
      if (n > 999) return std::nullopt;
      return byPlaces(script, n);
    case Script::Ethiopic: {
      if (n > 99'999'999) return std::nullopt;
      // Pairs of digits from the right; the second pair is followed by ፻, the third by ፼, the fourth by both.
      std::string text;
      const std::array<int, 4> pairs{n / 1'000'000, n / 10'000 % 100, n / 100 % 100, n % 100};
      const std::array<std::string_view, 4> marks{"፻፼", "፼", "፻", ""};
      for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i] == 0) continue;
        const bool first = text.empty();
        if (!(pairs[i] == 1 && first && i < 3)) text += ethiopicPair(pairs[i]);
        text += marks[i];
      }
      return text;
    }
    case Script::Chinese: {
      if (n > 99'999'999) return std::nullopt;
      std::string text;
      if (n >= 10'000) text = chineseBelowMyriad(n / 10'000) + sign(script, 10'000);
      return text + chineseBelowMyriad(n % 10'000);
    }
    default: return std::nullopt;
  }
}

std::string morseDigit(int digit) {
  // 1 to 5 begin with dots, 6 to 0 with dashes; five signs each.
  const int d = ((digit % 10) + 10) % 10;
  std::string code;
  for (int i = 0; i < 5; ++i) {
    const bool dot = d >= 1 && d <= 5 ? i < d : i >= (d == 0 ? 5 : d - 5);
    code += dot ? "·" : "−";
  }
  return code;
}

}  // namespace numbers
