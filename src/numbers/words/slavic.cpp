#include "numbers/words/number_words.h"
#include "numbers/words/word_tools.h"

namespace numbers {
namespace {

using namespace words;

/// Polish and Russian build their numbers alike. The place words come in three forms, by rank.
struct Vocabulary {
  WordTable ones, tens, hundreds;
  WordTable afterOne, afterFew, afterMany;

  std::string belowThousand(Number n) const {
    const Number rest = n % 100;
    return joined(hundreds[n / 100], " ", rest < 20 ? ones[rest] : joined(tens[rest / 10], " ", ones[rest % 10]));
  }

  std::string place(Number value, Number rank, bool singular) const {
    const bool few = value % 10 >= 2 && value % 10 <= 4 && value / 10 % 10 != 1;
    return (singular ? afterOne : few ? afterFew : afterMany)[rank];
  }
};

constexpr Vocabulary kPolish{
    WordTable("jeden dwa trzy cztery pięć sześć siedem osiem dziewięć dziesięć jedenaście dwanaście trzynaście "
              "czternaście piętnaście szesnaście siedemnaście osiemnaście dziewiętnaście"),
    WordTable("dziesięć dwadzieścia trzydzieści czterdzieści pięćdziesiąt sześćdziesiąt siedemdziesiąt osiemdziesiąt "
              "dziewięćdziesiąt"),
    WordTable("sto dwieście trzysta czterysta pięćset sześćset siedemset osiemset dziewięćset"),
    WordTable("tysiąc milion miliard"),
    WordTable("tysiące miliony miliardy"),
    WordTable("tysięcy milionów miliardów"),
};

constexpr Vocabulary kRussian{
    WordTable("один два три четыре пять шесть семь восемь девять десять одиннадцать двенадцать тринадцать "
              "четырнадцать пятнадцать шестнадцать семнадцать восемнадцать девятнадцать"),
    WordTable("десять двадцать тридцать сорок пятьдесят шестьдесят семьдесят восемьдесят девяносто"),
    WordTable("сто двести триста четыреста пятьсот шестьсот семьсот восемьсот девятьсот"),
    WordTable("тысяча миллион миллиард"),
    WordTable("тысячи миллиона миллиарда"),
    WordTable("тысяч миллионов миллиардов"),
};

std::string polishGroup(Number value, Number rank) {
  return joined(kPolish.belowThousand(value), " ", kPolish.place(value, rank, value == 1)) + ' ';
}

std::string russianGroup(Number value, Number rank) {
  const Number units = value / 10 % 10 == 1 ? 0 : value % 10;
  const bool feminine = rank == 1 && (units == 1 || units == 2);  // agrees with тысяча
  const std::string count = feminine ? joined(kRussian.belowThousand(value - units), " ", units == 1 ? "одна" : "две")
                                     : kRussian.belowThousand(value);
  return joined(count, " ", kRussian.place(value, rank, units == 1)) + ' ';
}

std::string czech(Number n) {
  static constexpr WordTable kOnes(
      "jeden dva tři čtyři pět šest sedm osm devět deset jedenáct dvanáct třináct čtrnáct patnáct šestnáct sedmnáct "
      "osmnáct devatenáct");
  static constexpr WordTable kTens("deset dvacet třicet čtyřicet padesát šedesát sedmdesát osmdesát devadesát");
  // Counting, one is jedna, as in dvacet jedna and sto jedna; before the masculine tisíc and milion it is jeden.
  const auto counted = [n](Number unit, const char* one, const char* few, const char* many) {
    const Number count = n / unit;
    std::string before = czech(count);
    if (before.ends_with("jedna")) before.replace(before.size() - 5, 5, "jeden");
    return (count == 1 ? one : before + ' ' + (count < 5 ? few : many)) + ' ' + czech(n % unit);
  };
  if (n == 1) return "jedna";
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kTens[n / 10], " ", n % 10 == 1 ? "jedna" : kOnes[n % 10]);
  if (n / 100 == 2) return "dvě stě " + czech(n % 100);
  if (n < kThousand) return counted(100, "sto", "sta", "set");
  if (n < kMillion) return counted(kThousand, "tisíc", "tisíce", "tisíc");
  if (n < kBillion) return counted(kMillion, "milion", "miliony", "milionů");
  // No int reaches three milliards; miliarda is feminine, so two is dvě.
  return (n < 2 * kBillion ? "miliarda " : "dvě miliardy ") + czech(n % kBillion);
}

/// Upper Sorbian.
std::string sorbian(Number n) {
  static constexpr WordTable kOnes(
      "jedyn dwaj tři štyri pjeć šěsć sydom wosom dźewjeć dźesać jědnaće dwanaće třinaće štyrnaće pjatnaće šěsnaće "
      "sydomnaće wosomnaće dźewjatnaće");
  static constexpr WordTable kTens(
      "dźesać dwaceći třiceći štyrceći pjećdźesat šěsćdźesat sydomdźesat wosomdźesat dźewjećdźesat");
  static constexpr WordTable kHundreds("sto dwěsćě třista štyrista pjećstow šěsćstow sydomstow wosomstow dźewjećstow");
  static constexpr WordTable kMillions("milion milionaj miliony miliony");
  if (n < 20) return kOnes[n];
  if (n < 100) return joined(kOnes[n % 10], "a", kTens[n / 10]);
  if (n < kThousand) return joined(kHundreds[n / 100], " a ", sorbian(n % 100)) + ' ';
  if (n < kMillion) return sorbian(n / kThousand) + " tysac " + sorbian(n % kThousand);
  const Number count = n / kMillion;
  return sorbian(count) + ' ' + (kMillions.reaches(count) ? kMillions[count] : "milionow") + ' ' +
         sorbian(n % kMillion);
}

}  // namespace

std::string zahlwortpolnisch(int n) { return n == 0 ? "zero" : byGroups(magnitude(n), "", polishGroup); }
std::string zahlwortrussisch(int n) { return n == 0 ? "нуль" : byGroups(magnitude(n), "", russianGroup); }
std::string zahlworttschechisch(int n) { return spell(n, "nula", czech); }
std::string zahlwortsorbisch(int n) { return spell(n, "nul", sorbian); }

}  // namespace numbers
