#include "numbers/words/number_words.h"
#include "numbers/words/word_tools.h"

namespace numbers {
namespace {

using namespace words;

std::string latin(Number n) {
  static constexpr WordTable kOnes(
      "unus duo tres quattuor quinque sex septem octo novem decem undecim duodecim tredecim quattuordecim quindecim "
      "sedecim septendecim duodeviginti undeviginti");
  static constexpr WordTable kTens(
      "decem viginti triginta quadraginta quinquaginta sexaginta septuaginta octoginta nonaginta");
  static constexpr WordTable kHundreds(
      "centum ducenti trecenti quadringenti quingenti sescenti septingenti octingenti nongenti");
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kTens[n / 10], " ", kOnes[n % 10]);
  if (n < kThousand) return joined(kHundreds[n / 100], " ", latin(n % 100));
  if (n < kMillion) return (n < 2 * kThousand ? "mille " : latin(n / kThousand) + " millia ") + latin(n % kThousand);
  return (n < 2 * kMillion ? "mille millia " : latin(n / kMillion) + " millia millia ") + latin(n % kMillion);
}

std::string frenchBelowHundred(Number n) {
  static constexpr WordTable kOnes(
      "un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze quinze seize dix-sept dix-huit "
      "dix-neuf");
  static constexpr WordTable kTens("dix vingt trente quarante cinquante soixante");
  if (n < 20) return kOnes[n];
  if (n >= 80) return n == 80 ? "quatre-vingts" : "quatre-vingt-" + kOnes[n - 80];
  const Number tens = n >= 60 ? 6 : n / 10;
  return joined(kTens[tens], n % 10 == 1 ? " et " : "-", kOnes[n - 10 * tens]);
}

std::string frenchGroup(Number value, Number rank) {
  static constexpr WordTable kPlaces("mille million milliard");
  if (value == 1 && rank == 1) return kPlaces[rank];
  // Cent and vingt take their plural s at the end of the number and before the nouns million and milliard, never
  // before mille.
  const bool plural = rank != 1;
  std::string hundreds = value >= 200 ? frenchBelowHundred(value / 100) + " cent" : value >= 100 ? "cent" : "";
  if (value >= 200 && value % 100 == 0 && plural) hundreds += 's';
  std::string tens = frenchBelowHundred(value % 100);
  if (!plural && tens.ends_with("vingts")) tens.pop_back();
  const std::string place = kPlaces[rank] + (rank > 1 && value > 1 ? "s" : "");
  return joined(joined(hundreds, " ", tens), " ", place);
}

std::string spanishBelowThousand(Number n) {
  static constexpr WordTable kOnes(
      "uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce quince dieciséis diecisiete "
      "dieciocho diecinueve");
  static constexpr WordTable kTwenties(
      "veinte veintiuno veintidós veintitrés veinticuatro veinticinco veintiséis veintisiete veintiocho veintinueve",
      0);
  static constexpr WordTable kTens("treinta cuarenta cincuenta sesenta setenta ochenta noventa", 3);
  static constexpr WordTable kHundreds(
      "ciento doscientos trescientos cuatrocientos quinientos seiscientos setecientos ochocientos novecientos");
  if (n < 20) return kOnes[n];
  if (n < 30) return kTwenties[n - 20];
  if (n < 100) return joined(kTens[n / 10], " y ", kOnes[n % 10]);
  return n == 100 ? "cien" : kHundreds[n / 100] + ' ' + spanishBelowThousand(n % 100);
}

std::string spanish(Number n);

/// A count before mil or millones loses the o of its uno: un, veintiún.
std::string spanishCount(Number n) {
  std::string count = platform::trim(spanish(n));
  if (count.ends_with("veintiuno")) return count.substr(0, count.size() - 3) + "ún";
  if (count.ends_with("uno")) count.pop_back();
  return count;
}

std::string spanish(Number n) {
  if (n < kThousand) return spanishBelowThousand(n);
  if (n >= kMillion)
    return (n < 2 * kMillion ? "un millón " : spanishCount(n / kMillion) + " millones ") + spanish(n % kMillion);
  return joined(n < 2 * kThousand ? "" : spanishCount(n / kThousand), " ", "mil ") + spanish(n % kThousand);
}

/// Where two vowels meet, the first is dropped: ventuno, centotto.
std::string elided(std::string left, const std::string& right) {
  constexpr std::string_view kVowels = "aeiou";
  if (!right.empty() && kVowels.find(right.front()) != kVowels.npos && kVowels.find(left.back()) != kVowels.npos) {
    left.pop_back();
  }
  return left + right;
}

std::string italianBelowThousand(Number n) {
  static constexpr WordTable kOnes(
      "uno due tre quattro cinque sei sette otto nove dieci undici dodici tredici quattordici quindici sedici "
      "diciassette diciotto diciannove");
  static constexpr WordTable kTens("venti trenta quaranta cinquanta sessanta settanta ottanta novanta", 2);
  if (n < 20) return kOnes[n];
  if (n < 100) return elided(kTens[n / 10], kOnes[n % 10]);
  return elided(n < 200 ? "cento" : kOnes[n / 100] + "cento", italianBelowThousand(n % 100));
}

std::string italianGroup(Number value, Number rank) {
  static constexpr WordTable kSingular("uno mille unmilione unmiliardo", 0);
  static constexpr WordTable kPlural("mila milioni miliardi");
  return value == 1 ? kSingular[rank] : italianBelowThousand(value) + kPlural[rank];
}

}  // namespace

std::string zahlwortlatein(int n) { return spell(n, "zero", latin); }
std::string zahlwortfranzoesisch(int n) { return n == 0 ? "zéro" : byGroups(magnitude(n), " ", frenchGroup); }
std::string zahlwortspanisch(int n) { return spell(n, "Cero", spanish); }
std::string zahlwortitalienisch(int n) {
  if (n == 0) return "zero";
  const std::string text = byGroups(magnitude(n), "", italianGroup);
  // A compound that ends in tre bears the stress there: ventitré, milletré.
  return text.size() > 3 && text.ends_with("tre") ? text.substr(0, text.size() - 1) + "é" : text;
}

}  // namespace numbers
