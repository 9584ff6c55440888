#include "numbers/words/number_words.h"
#include "numbers/words/word_tools.h"

namespace numbers {
namespace {

using namespace words;

constexpr WordTable kGermanOnes(
    "ein zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn "
    "achtzehn neunzehn");
constexpr WordTable kGermanTens("zehn zwanzig dreißig vierzig fünfzig sechzig siebzig achtzig neunzig");

std::string german(Number n) {
  if (n < 20) return kGermanOnes[n];
  if (n < 100) return joined(kGermanOnes[n % 10], "und", kGermanTens[n / 10]);
  if (n < kThousand) return german(n / 100) + "hundert" + german(n % 100);
  if (n < kMillion) return german(n / kThousand) + "tausend" + german(n % kThousand);
  if (n < kBillion) {
    return (n < 2 * kMillion ? "einemillion" : german(n / kMillion) + "millionen") + german(n % kMillion);
  }
  return (n < 2 * kBillion ? "einemilliarde" : german(n / kBillion) + "milliarden") + german(n % kBillion);
}

std::string twentyOneGroup(Number value, Number rank) {
  static constexpr const char* kPlaces[] = {"", "tausend ", "million ", "milliarde "};
  const auto digit = [](Number d) { return d == 1 ? "eins" : kGermanOnes[d]; };
  const std::string hundreds = value >= 100 ? digit(value / 100) + "hundert" : "";
  return hundreds + kGermanTens[value / 10 % 10] + digit(value % 10) + kPlaces[rank];
}

std::string lowGerman(Number n) {
  static constexpr WordTable kOnes(
      "een twee dree veer fief söss söben acht negen teihn ölben twölf dörteihn veerteihn föffteihn sössteihn "
      "söbenteihn achtteihn negenteihn");
  static constexpr WordTable kTens("teihn twintig dörtig veertig föfftig sösstig söbentig achtig negentig");
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kOnes[n % 10], "un", kTens[n / 10]);
  if (n < kThousand) return lowGerman(n / 100) + "hunnert" + lowGerman(n % 100);
  if (n < kMillion) return lowGerman(n / kThousand) + "dusend" + lowGerman(n % kThousand);
  return lowGerman(n / kMillion) + "milljeon" + lowGerman(n % kMillion);
}

std::string dutch(Number n) {
  static constexpr WordTable kOnes(
      "een twee drie vier vijf zes zeven acht negen tien elf twaalf dertien veertien vijftien zestien zeventien "
      "achttien negentien");
  static constexpr WordTable kTens("tien twintig dertig veertig vijftig zestig zeventig tachtig negentig");
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kOnes[n % 10], kOnes[n % 10].ends_with('e') ? "ën" : "en", kTens[n / 10]);
  // Below a thousand in one word, and honderd and duizend count without een.
  if (n < kThousand) return (n < 200 ? "" : dutch(n / 100)) + "honderd" + dutch(n % 100);
  if (n < kMillion) return (n < 2 * kThousand ? "" : dutch(n / kThousand)) + "duizend " + dutch(n % kThousand);
  if (n < kBillion) return dutch(n / kMillion) + " miljoen " + dutch(n % kMillion);
  return dutch(n / kBillion) + " miljard " + dutch(n % kBillion);
}

/// A place word with what stands before and after it. "og" joins the last part below a hundred, as in "hundrede og
/// en" and "tusind og tyve"; a round number ends with a blank.
std::string danishPlace(const std::string& counted, Number rest, std::string (*below)(Number)) {
  if (rest == 0) return counted + ' ';
  return counted + (rest < 100 ? " og " : " ") + below(rest);
}

std::string danish(Number n) {
  static constexpr WordTable kOnes(
      "en to tre fire fem seks syv otte ni ti elleve tolv tretten fjorten femten seksten sytten atten nitten");
  static constexpr WordTable kTens("ti tyve tredive fyrre halvtreds tres halvfjerds firs halvfems");
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kOnes[n % 10], "og", kTens[n / 10]);
  // Hundrede and tusind are neuter: et hundrede, et tusind, hundrede og et tusind.
  if (n < kThousand) return danishPlace(n < 200 ? "et hundrede" : kOnes[n / 100] + " hundrede", n % 100, danish);
  if (n < kMillion) {
    const Number count = n / kThousand;
    std::string counted = count == 1 ? "et" : platform::trim(danish(count));
    if (count > 100 && count % 100 == 1) counted.back() = 't';
    return danishPlace(counted + " tusind", n % kThousand, danish);
  }
  // Million and milliard are common nouns: en million, to millioner.
  if (n < kBillion) {
    const Number count = n / kMillion;
    return danishPlace(platform::trim(danish(count)) + (count == 1 ? " million" : " millioner"), n % kMillion, danish);
  }
  const Number count = n / kBillion;
  return danishPlace(platform::trim(danish(count)) + (count == 1 ? " milliard" : " milliarder"), n % kBillion, danish);
}

std::string swedish(Number n) {
  static constexpr WordTable kOnes(
      "ett två tre fyra fem sex sju åtta nio tio elva tolv tretton fjorton femton sexton sjutton arton nitton");
  static constexpr WordTable kTens("tio tjugo trettio fyrtio femtio sextio sjuttio åttio nittio");
  if (n < 20) return kOnes[n];
  if (n < 100) return kTens[n / 10] + kOnes[n % 10];
  if (n < kThousand) return swedish(n / 100) + "hundra" + swedish(n % 100);
  if (n < kMillion) return swedish(n / kThousand) + " tusen " + swedish(n % kThousand);
  if (n < 2 * kMillion) return "en miljon " + swedish(n % kMillion);  // miljon is not neuter: en, not ett
  if (n < kBillion) return swedish(n / kMillion) + " miljoner " + swedish(n % kMillion);
  return (n < 2 * kBillion ? "en miljard" : swedish(n / kBillion) + " miljarder") + ' ' + swedish(n % kBillion);
}

std::string englishGroup(Number value, Number rank) {
  static constexpr WordTable kOnes(
      "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen "
      "eighteen nineteen");
  static constexpr WordTable kTens("ten twenty thirty forty fifty sixty seventy eighty ninety");
  static constexpr WordTable kPlaces("thousand million billion");
  const Number rest = value % 100;
  const std::string hundreds = value >= 100 ? kOnes[value / 100] + " hundred" : "";
  const std::string belowHundred = rest < 20 ? kOnes[rest] : joined(kTens[rest / 10], " ", kOnes[rest % 10]);
  return joined(joined(hundreds, " and ", belowHundred), " ", kPlaces[rank]);
}

}  // namespace

std::string zahlwortdeutsch(int n) {
  const std::string text = spell(n, "null", german);
  return text.ends_with("ein") ? text + 's' : text;
}

std::string zahlwortzwanzigeins(int n) { return byGroups(magnitude(n), "", twentyOneGroup); }
std::string zahlwortplattdeutsch(int n) { return spell(n, "null", lowGerman); }
std::string zahlwortniederlaendisch(int n) { return spell(n, "nul", dutch); }
std::string zahlwortdaenisch(int n) { return spell(n, "nul", danish); }
std::string zahlwortschwedisch(int n) { return spell(n, "noll", swedish); }
std::string zahlwortenglisch(int n) { return byGroups(magnitude(n), ", ", englishGroup); }

}  // namespace numbers
