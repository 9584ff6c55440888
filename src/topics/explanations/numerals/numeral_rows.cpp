#include "topics/explanations/numerals/numeral_rows.h"

#include <array>

#include "numbers/words/number_words.h"
#include "numbers/words/numeral_signs.h"
#include "platform/text.h"

namespace topics::explanations {
namespace {

using numbers::NumeralScript;

std::string repeated(int count, std::string_view text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string signOf(NumeralScript script, int value) { return numbers::sign(script, value); }

std::string textOrEmpty(NumeralScript script, int n) { return numbers::numeralText(script, n).value_or(""); }

template <NumeralScript script>
std::string digitText(int n) {
  return numbers::digitsIn(script, std::to_string(n));
}

template <NumeralScript script>
std::string additiveText(int n) {
  return textOrEmpty(script, n);
}

/// Ten thousands, thousands, hundreds and tens each with their digit before the sign of the place (the digit 1
/// left out), then the units: the way of the Chinese and of the Sino-Korean numerals.
std::string multiplicative(int n, NumeralScript digits, NumeralScript places) {
  std::string text;
  constexpr std::array<int, 4> kPlaces{10000, 1000, 100, 10};
  for (const int place : kPlaces) {
    const int digit = n / place % 10;
    if (digit == 0) continue;
    if (digit > 1) text += signOf(digits, digit);
    text += signOf(places, place);
  }
  if (n % 10 > 0) text += signOf(digits, n % 10);
  return text;
}

std::string koreanOrEmpty(int n) { return koreanText(n); }
std::string suzhouText(int n) { return multiplicative(n, NumeralScript::Suzhou, NumeralScript::Chinese); }
std::string romanText(int n) { return n > 0 ? numbers::roemischezahl(n) : ""; }
std::string brailleText(int n) {
  return std::string(numbers::kBrailleNumberSign) + numbers::digitsIn(NumeralScript::Braille, std::to_string(n));
}
std::string countingRodText(int n) {
  std::string text;
  for (const char digit : std::to_string(n))
    text += digit == '0' ? std::string("\u3000") : numbers::sign(NumeralScript::CountingRods, digit - '0');
  return text;
}

/// Signs of 50, 10, 5 and 1 for a count below 100, largest first.
std::string fivesAndTens(int count, NumeralScript script, int one) {
  return repeated(count / (50 * one), signOf(script, 50 * one)) +
         repeated(count % (50 * one) / (10 * one), signOf(script, 10 * one)) +
         repeated(count % (10 * one) / (5 * one), signOf(script, 5 * one)) +
         repeated(count % (5 * one) / one, signOf(script, one));
}

// Sanskrit: the number words 1 to 99, and the places written as compounds of a digit and शत, सहस्र, अयुत.
constexpr std::array<std::string_view, 30> kSanskritToTwentyNine{
    "",      "एक",      "द्वि",      "त्रि",       "चतुर्",      "पञ्च",      "षट्",      "सप्त",      "अष्ट",       "नव",
    "दश",    "एकादश",   "द्वादश",    "त्रयोदश",    "चतुर्दश",    "पञ्चदश",    "षोडश",    "सप्तदश",    "अष्टादश",    "नवदश",
    "विंशति", "एकविंशति", "द्वाविंशति", "त्रयोविंशति", "चतुर्विंशति", "पञ्चविंशति", "षड्विंशति", "सप्तविंशति", "अष्टाविंशति", "नवविंशति"};
/// 30 to 99, one line a decade: the tens, then the tens with the units 1 to 9.
constexpr std::array<std::string_view, 7> kSanskritDecades{
    "त्रिंशत् एकत्रिंशत् द्वात्रिंशत् त्रयस्त्रिंशत् चतुस्त्रिंशत् पञ्चत्रिंशत् षट्त्रिंशत् सप्तत्रिंशत् अष्टात्रिंशत् नवत्रिंशत्",
    "चत्वारिंशत् एकचत्वारिंशत् द्विचत्वारिंशत् त्रिचत्वारिंशत् चतुश्चत्वारिंशत् पञ्चचत्वारिंशत् षट्चत्वारिंशत् सप्तचत्वारिंशत् "
    "अष्टचत्वारिंशत् नवचत्वारिंशत्",
    "पञ्चाशत् एकपञ्चाशत् द्विपञ्चाशत् त्रिपञ्चाशत् चतुःपञ्चाशत् पञ्चपञ्चाशत् षट्पञ्चाशत् सप्तपञ्चाशत् अष्टपञ्चाशत् नवपञ्चाशत्",
    "षष्टि एकषष्टि द्विषष्टि त्रिषष्टि चतुःषष्टि पञ्चषष्टि षट्षष्टि सप्तषष्टि अष्टषष्टि नवषष्टि",
    "सप्तति एकसप्तति द्विसप्तति त्रिसप्तति चतुःसप्तति पञ्चसप्तति षट्सप्तति सप्तसप्तति अष्टसप्तति नवसप्तति",
    "अशीति एकाशीति द्व्यशीति त्र्यशीति चतुरशीति पञ्चाशीति षडशीति सप्ताशीति अष्टाशीति नवाशीति",
    "नवति एकनवति द्विनवति त्रिनवति चतुर्नवति पञ्चनवति षण्णवति सप्तनवति अष्टनवति नवनवति"};
/// The ten thousands: अयुत joins its digit with the sandhi of a vowel.
constexpr std::array<std::string_view, 10> kSanskritAyuta{"",       "अयुत",  "द्व्ययुत",  "त्र्ययुत",  "चतुरयुत",
                                                          "पञ्चायुत", "षडयुत", "सप्तायुत", "अष्टायुत", "नवायुत"};
/// The first part of a compound with शत or सहस्र.
constexpr std::array<std::string_view, 10> kSanskritStems{"", "", "द्वि", "त्रि", "चतुः", "पञ्च", "षट्", "सप्त", "अष्ट", "नव"};

std::string sanskritBelowHundred(int n) {
  if (n < 30) return std::string(kSanskritToTwentyNine[static_cast<size_t>(n)]);
  return platform::splitWords(kSanskritDecades[static_cast<size_t>(n / 10 - 3)]).at(static_cast<size_t>(n % 10));
}

// Manchu in the usual Latin transcription.
constexpr std::array<std::string_view, 10> kManchuUnits{"",      "emu",     "juwe",  "ilan",  "duin",
                                                        "sunja", "ninggun", "nadan", "jakūn", "uyun"};
constexpr std::array<std::string_view, 10> kManchuTens{"",      "juwan", "orin",    "gūsin",   "dehi",
                                                       "susai", "ninju", "nadanju", "jakūnju", "uyunju"};

void appendWord(std::string& text, std::string_view word) {
  if (word.empty()) return;
  if (!text.empty()) text += ' ';
  text += word;
}

std::string morseOrEmpty(int n) { return morseText(n); }

/// The places of n in base 20, most significant first.
std::vector<int> vigesimalPlaces(int n) {
  std::vector<int> places;
  do {
    places.insert(places.begin(), n % 20);
    n /= 20;
  } while (n > 0);
  return places;
}

constexpr std::array<NumeralRow, 1> kTop{{{"Altgriechisch", NumeralKind::Text, oldGreekText}}};

constexpr std::array<NumeralRow, 14> kFirstLeft{{
    {"Ionisch", NumeralKind::Text, additiveText<NumeralScript::Greek>},
    {"Kanji", NumeralKind::Text, additiveText<NumeralScript::Chinese>},
    {"Koreanisch", NumeralKind::Text, koreanOrEmpty},
    {"Mandschu", NumeralKind::Text, manchuText, 16},
    {"Maya", NumeralKind::Maya},
    {"Maya-Hierogl.", NumeralKind::Text, mayaVigesimalText, 30},
    {"Morsecode", NumeralKind::Text, morseOrEmpty},
    {"N'Ko", NumeralKind::Text, digitText<NumeralScript::Nko>},
    {"Römisch", NumeralKind::Text, romanText},
    {"Sanskrit", NumeralKind::Text, sanskritText, 18},
    {"Semaphor", NumeralKind::Semaphore},
    {"Tibetisch", NumeralKind::Text, digitText<NumeralScript::Tibetan>},
    {"Ungar.Runen", NumeralKind::Text, oldHungarianText},
    {"Zählstabzahlen", NumeralKind::Text, countingRodText},
}};

constexpr std::array<NumeralRow, 14> kFirstRight{{
    {"Ägyptisch", NumeralKind::Text, additiveText<NumeralScript::Egyptian>},
    {"Amharisch", NumeralKind::Text, additiveText<NumeralScript::Ethiopic>},
    {"Arabisch", NumeralKind::Text, digitText<NumeralScript::Arabic>},
    {"Armenisch", NumeralKind::Text, armenianText},
    {"Assyrisch", NumeralKind::Text, cuneiformText},
    {"Attisch", NumeralKind::Text, atticText},
    {"Bengali", NumeralKind::Text, digitText<NumeralScript::Bengali>},
    {"Braille", NumeralKind::Text, brailleText},
    {"Farsi", NumeralKind::Text, digitText<NumeralScript::Persian>},
    {"Fingerzahlen", NumeralKind::Fingers},
    {"Gotisch", NumeralKind::Text, gothicText},
    {"Hebräisch", NumeralKind::Text, hebrewText},
    {"Himyarisch", NumeralKind::Text, oldSouthArabianText},
    {"Hindi", NumeralKind::Text, digitText<NumeralScript::Devanagari>},
}};

constexpr std::array<NumeralRow, 7> kSecondLeft{{
    {"Laotisch", NumeralKind::Text, digitText<NumeralScript::Lao>},
    {"Mong", NumeralKind::Text, digitText<NumeralScript::PahawhHmong>},
    {"Osmanya", NumeralKind::Text, digitText<NumeralScript::Osmanya>},
    {"Postcode", NumeralKind::Postcode},
    {"Suzhou", NumeralKind::Text, suzhouText},
    {"Tamil", NumeralKind::Text, digitText<NumeralScript::Tamil>},
    {"Thai", NumeralKind::Text, digitText<NumeralScript::Thai>},
}};

constexpr std::array<NumeralRow, 6> kSecondRight{{
    {"Brahmi", NumeralKind::Text, digitText<NumeralScript::Brahmi>},
    {"Dualcode", NumeralKind::Text, dualText},
    {"Hieratisch", NumeralKind::Hieratic},
    {"Kannada", NumeralKind::Text, digitText<NumeralScript::Kannada>},
    {"Kayah", NumeralKind::Text, digitText<NumeralScript::KayahLi>},
    {"Khmer", NumeralKind::Text, digitText<NumeralScript::Khmer>},
}};

}  // namespace

int largestNumeral(bool wide) { return wide ? 99999 : 60000; }

std::span<const NumeralRow> numeralRows(int page, int column) {
  if (page == 0)
    return column == 0   ? std::span<const NumeralRow>(kFirstLeft)
           : column == 1 ? std::span<const NumeralRow>(kFirstRight)
                         : std::span<const NumeralRow>(kTop);
  if (column == 0) return kSecondLeft;
  if (column == 1) return kSecondRight;
  return {};
}

std::string oldGreekText(int n) {
  const auto attic = [](int value) { return signOf(NumeralScript::Attic, value); };
  const int rest = n % 100;
  return repeated(n / 10000, attic(10000)) + repeated(n / 1000 % 10, attic(1000)) + repeated(n / 100 % 10, attic(100)) +
         (rest >= 50 ? attic(50) : "") + repeated(rest % 50 / 10, attic(10)) + (n % 10 >= 5 ? attic(5) : "") +
         repeated(n % 5, attic(1));
}

std::string atticText(int n) { return textOrEmpty(NumeralScript::Attic, n); }

std::string koreanText(int n) { return multiplicative(n, NumeralScript::Korean, NumeralScript::Korean); }

std::string manchuText(int n) {
  std::string text;
  const auto place = [&](int digit, std::string_view word) {
    if (digit == 0) return;
    appendWord(text, kManchuUnits[static_cast<size_t>(digit)]);
    appendWord(text, word);
  };
  place(n / 10000, "tumen");
  place(n / 1000 % 10, "minggan");
  place(n / 100 % 10, "tanggū");
  const int rest = n % 100;
  if (rest == 15) {
    appendWord(text, "tofohon");
  } else {
    appendWord(text, kManchuTens[static_cast<size_t>(rest / 10)]);
    appendWord(text, kManchuUnits[static_cast<size_t>(rest % 10)]);
  }
  return text;
}

std::string sanskritText(int n) {
  std::string text;
  const auto place = [&](int digit, std::string_view word) {
    if (digit > 0) appendWord(text, std::string(kSanskritStems[static_cast<size_t>(digit)]) + std::string(word));
  };
  appendWord(text, kSanskritAyuta[static_cast<size_t>(n / 10000)]);
  place(n / 1000 % 10, "सहस्र");
  place(n / 100 % 10, "शत");
  appendWord(text, sanskritBelowHundred(n % 100));
  return text;
}

std::string hebrewText(int n) {
  std::string text;
  if (n >= 1000) text = numbers::hebrewLetters(n / 1000) + std::string(numbers::kHebrewGeresh);
  std::u32string rest = platform::toUtf32(numbers::hebrewLetters(n % 1000));
  if (rest.size() >= 2)
    rest.insert(rest.size() - 1, platform::toUtf32(numbers::kHebrewGershayim));
  else if (rest.size() == 1)
    rest += platform::toUtf32(numbers::kHebrewGeresh);
  return text + platform::toUtf8(rest);
}

std::string armenianText(int n) {
  if (n < 10000) return textOrEmpty(NumeralScript::Armenian, n);
  // A line above the letters multiplies them by a thousand.
  std::string text;
  for (const char32_t letter : platform::toUtf32(textOrEmpty(NumeralScript::Armenian, n / 1000)))
    text += platform::toUtf8(letter) + "\u0305";
  return text + textOrEmpty(NumeralScript::Armenian, n % 1000);
}

std::string gothicText(int n) {
  if (n < 1000) return textOrEmpty(NumeralScript::Gothic, n);
  return textOrEmpty(NumeralScript::Gothic, n / 1000) + "\u00B7" + textOrEmpty(NumeralScript::Gothic, n % 1000);
}

std::string oldHungarianText(int n) {
  constexpr NumeralScript script = NumeralScript::OldHungarian;
  std::string text;
  if (n >= 1000) text = fivesAndTens(n / 1000, script, 1) + signOf(script, 1000);
  const int rest = n % 1000;
  return text + repeated(rest / 100, signOf(script, 100)) + fivesAndTens(rest % 100, script, 1);
}

std::string oldSouthArabianText(int n) {
  constexpr NumeralScript script = NumeralScript::OldSouthArabian;
  const int thousands = n / 1000;
  std::string text(numbers::kOldSouthArabianMark);
  if (thousands >= 10)
    text += fivesAndTens(thousands, script, 1) + signOf(script, 1000);
  else
    text += repeated(thousands, signOf(script, 1000));
  text += repeated(n / 100 % 10, signOf(script, 100)) + fivesAndTens(n % 100, script, 1);
  return text + std::string(numbers::kOldSouthArabianMark);
}

std::string cuneiformText(int n) {
  constexpr NumeralScript script = NumeralScript::Cuneiform;
  std::string text;
  for (const int place : {n / 3600, n / 60 % 60, n % 60}) {
    if (place == 0 && text.empty()) continue;
    if (!text.empty()) text += "  ";
    text += repeated(place / 10, signOf(script, 10));
    if (place % 10 > 0) text += signOf(script, place % 10);
  }
  return text;
}

std::string morseText(int n) {
  std::string text;
  for (const char digit : std::to_string(n)) appendWord(text, numbers::morseDigit(digit - '0'));
  return text;
}

std::string mayaVigesimalText(int n) {
  std::string text;
  for (const int place : vigesimalPlaces(n)) text += signOf(NumeralScript::Maya, place);
  return text;
}

std::string dualText(int n) {
  std::string bits;
  do {
    bits.insert(bits.begin(), static_cast<char>('0' + n % 2));
    n /= 2;
  } while (n > 0);
  return bits;
}

std::string_view postcodeBars(int digit) {
  static constexpr std::array<std::string_view, 10> kBars{"11100", "00111", "01011", "10011", "01101",
                                                          "10101", "11001", "01110", "10110", "11010"};
  return kBars.at(static_cast<size_t>(digit));
}

std::pair<int, int> semaphoreArms(int digit) {
  // The first circle A to G keeps one arm down; H, I and K keep one arm low on the left.
  if (digit >= 1 && digit <= 7) return {0, digit};
  if (digit == 8) return {1, 2};
  if (digit == 9) return {1, 3};
  return {1, 4};
}

std::vector<int> mayaPlaces(int n) {
  std::vector<int> places{n % 20, n / 20 % 18};
  int rest = n / 360;
  do {
    places.push_back(rest % 20);
    rest /= 20;
  } while (rest > 0);
  return {places.rbegin(), places.rend()};
}

}  // namespace topics::explanations
