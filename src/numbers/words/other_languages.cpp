#include "base/number_text.h"
#include "numbers/words/number_words.h"
#include "numbers/words/word_tools.h"

namespace numbers {
namespace {

using namespace words;

constexpr Number kMyriad = 10'000;

std::string roman(Number n) {
  if (n >= kMyriad * kMyriad) return "Zahl zu groß";
  if (n >= kMyriad) return '|' + roman(n / kMyriad) + '|' + roman(n % kMyriad);
  return base::romanNumeral(static_cast<int>(n));
}

/// Greek counts in the neuter, but the count of χιλιάδες is feminine: τρία, τρεις χιλιάδες.
std::string greek(Number n, bool feminine) {
  static constexpr WordTable kOnes("ένα δύο τρία τέσσερα πέντε έξι εφτά οχτώ εννιά δέκα ένδεκα δώδεκα");
  static constexpr WordTable kFeminineOnes("μία δύο τρεις τέσσερις");
  static constexpr WordTable kFeminineTeens("δεκατρείς δεκατέσσερις", 13);
  static constexpr WordTable kTens("δέκα είκοσι τριάντα σαράντα πενήντα εξήντα εβδομήντα ογδόντα ενενήντα");
  static constexpr WordTable kHundreds(
      "εκατό διακόσια τριακόσια τετρακόσια πεντακόσια εξακόσια εφτακόσια οχτακόσια εννιακόσια");
  static constexpr WordTable kFeminineHundreds(
      "εκατό διακόσιες τριακόσιες τετρακόσιες πεντακόσιες εξακόσιες εφτακόσιες οχτακόσιες εννιακόσιες");
  if (feminine && kFeminineOnes.reaches(n)) return kFeminineOnes[n];
  if (feminine && (n == 13 || n == 14)) return kFeminineTeens[n];
  if (kOnes.reaches(n)) return kOnes[n];
  if (n < 20) return "δεκα" + kOnes[n % 10];
  if (n < 100) return joined(kTens[n / 10], " ", greek(n % 10, feminine));
  if (n > 100 && n < 200) return "εκατόν " + greek(n % 100, feminine);  // εκατό stands alone
  if (n < kThousand) return joined((feminine ? kFeminineHundreds : kHundreds)[n / 100], " ", greek(n % 100, feminine));
  const auto rest = [n](Number unit) { return greek(n % unit, false); };
  if (n < kMillion) return (n < 2 * kThousand ? "χίλια " : greek(n / kThousand, true) + " χιλιάδες ") + rest(kThousand);
  if (n < kBillion) {
    return (n < 2 * kMillion ? "ένα εκατομμύριο " : greek(n / kMillion, false) + " εκατομμύρια ") + rest(kMillion);
  }
  return (n < 2 * kBillion ? "ένα δισεκατομμύριο " : greek(n / kBillion, false) + " δισεκατομμύρια ") + rest(kBillion);
}

std::string greek(Number n) { return greek(n, false); }

std::string turkish(Number n) {
  static constexpr WordTable kOnes("bir iki üç dört beş altı yedi sekiz dokuz");
  static constexpr WordTable kTens("on yirmi otuz kırk elli altmış yetmiş seksen doksan");
  // Hundreds and thousands are counted without "bir": yüz, bin, but bir milyon.
  const auto counted = [](Number count) { return count == 1 ? std::string() : turkish(count) + ' '; };
  if (n < 100) return joined(kTens[n / 10], " ", kOnes[n % 10]);
  if (n < kThousand) return counted(n / 100) + "yüz " + turkish(n % 100);
  if (n < kMillion) return counted(n / kThousand) + "bin " + turkish(n % kThousand);
  if (n < kBillion) return turkish(n / kMillion) + " milyon " + turkish(n % kMillion);
  return turkish(n / kBillion) + " milyar " + turkish(n % kBillion);
}

/// Above 2000 a hyphen stands between the groups of three digits: kétezer-egy, but egyezerkilencszáz.
std::string hungarian(Number n, bool hyphenated) {
  static constexpr WordTable kOnes("egy kettő három négy öt hat hét nyolc kilenc");
  static constexpr WordTable kTens("tíz húsz harminc negyven ötven hatvan hetven nyolcvan kilencven");
  const auto count = [](Number value) { return value == 2 ? "két" : hungarian(value, false); };
  const auto place = [&](std::string head, Number unit) {
    const Number rest = n % unit;
    return rest == 0 ? head : head + (hyphenated ? "-" : "") + hungarian(rest, hyphenated);
  };
  if (n > 10 && n < 30 && n != 20) return (n < 20 ? "tizen" : "huszon") + kOnes[n % 10];
  if (n < 100) return kTens[n / 10] + kOnes[n % 10];
  if (n < kThousand) return count(n / 100) + "száz" + hungarian(n % 100, false);
  if (n < kMillion) return place(count(n / kThousand) + "ezer", kThousand);
  if (n < kBillion) return place((n < 2 * kMillion ? "" : count(n / kMillion)) + std::string("millió"), kMillion);
  return place((n < 2 * kBillion ? "" : count(n / kBillion)) + std::string("milliárd"), kBillion);
}

std::string hungarian(Number n) { return hungarian(n, n > 2000); }

std::string japanese(Number n) {
  static constexpr WordTable kOnes("ichi ni san yon go roku nana hachi kyu ju");
  static constexpr WordTable kHundreds(
      "hyaku ni-hyaku san-byaku yon-hyaku go-hyaku roku-pyaku nana-hyaku hachi-pyaku kyu-hyaku");
  static constexpr WordTable kThousands("sen ni-sen san-zen yon-sen go-sen roku-sen nana-sen has-sen kyu-sen");
  const auto counted = [n](Number unit, const char* place) {
    return platform::trim(japanese(n / unit)) + place + japanese(n % unit);
  };
  if (kOnes.reaches(n)) return kOnes[n];
  if (n < 20) return "ju " + kOnes[n % 10];
  if (n < 100) return counted(10, "-ju ");
  if (n < kThousand) return kHundreds[n / 100] + ' ' + japanese(n % 100);
  if (n < kMyriad) return kThousands[n / kThousand] + ' ' + japanese(n % kThousand);
  return n < kMyriad * kMyriad ? counted(kMyriad, "-man ") : counted(kMyriad * kMyriad, "-oku ");
}

std::string esperantoGroup(Number value, Number rank) {
  static constexpr WordTable kOnes("unu du tri kvar kvin ses sep ok naŭ");
  const auto counted = [](Number digit, const char* place) {
    return digit == 0 ? "" : digit == 1 ? place : kOnes[digit] + place;
  };
  const std::string words =
      platform::trim(counted(value / 100, "cent ") + counted(value / 10 % 10, "dek ") + kOnes[value % 10]);
  // Mil is a numeral like cent: mil, dumil, but dudek unu mil. Miliono and miliardo are nouns with a plural.
  if (rank == 1) return (value == 1 ? "" : value < 10 ? words : words + ' ') + "mil ";
  if (rank == 0) return words;
  const std::string noun = rank == 2 ? "miliono" : "miliardo";
  return words + ' ' + noun + (value == 1 ? " " : "j ");
}

std::string klingon(Number n) {
  static constexpr WordTable kOnes("wa' cha' wej loS vagh jav Soch chorgh Hut wa'maH");
  static constexpr WordTable kPowersOfTen("maH vatlh SaD netlh bIp 'uy'");
  if (kOnes.reaches(n)) return kOnes[n];
  Number unit = kMillion;
  Number exponent = 6;
  for (; unit > n; unit /= 10) --exponent;
  return klingon(n / unit) + kPowersOfTen[exponent] + ' ' + klingon(n % unit);
}

}  // namespace

std::string roemischezahl(int n) { return roman(magnitude(n)); }

std::string ziffernsilben(int n) {
  static constexpr WordTable kSyllables("ze un to ti ka si sa et po ni", 0);
  std::string text;
  for (const char digit : std::to_string(magnitude(n))) text += kSyllables[digit - '0'];
  return text;
}

std::string zahlwortgriechisch(int n) { return spell(n, "μηδέν", greek); }
std::string zahlworttuerkisch(int n) { return spell(n, "sıfır", turkish); }
std::string zahlwortungarisch(int n) { return spell(n, "nulla", hungarian); }
std::string zahlwortjapanisch(int n) { return spell(n, "rei", japanese); }
std::string zahlwortesperanto(int n) { return n == 0 ? "nul" : byGroups(magnitude(n), "", esperantoGroup); }
std::string zahlwortklingonisch(int n) { return spell(n, "pagh", klingon); }

}  // namespace numbers
