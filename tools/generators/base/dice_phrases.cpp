// A phrase for each throw of five dice: two choose an adjective, two an animal and the last a verb.

#include "generators/generator.h"

namespace tools {
namespace {

constexpr std::string_view kAdjectives =
    "alter blauer braver bunter dicker edler eitler fauler feiner flinker frecher froher "
    "gelber grauer grüner heiterer junger kecker kleiner kluger kühner lauter leiser lieber "
    "müder mutiger nasser netter roter sanfter satter scheuer schlauer stolzer wacher wilder";
constexpr std::string_view kAnimals =
    "Adler Affe Bär Biber Dachs Delfin Elch Esel Falke Fink Frosch Fuchs "
    "Hahn Hamster Hase Hecht Hirsch Igel Käfer Kater Kranich Krebs Löwe Luchs "
    "Marder Otter Panda Pfau Rabe Schwan Specht Storch Tiger Uhu Wal Wolf";
constexpr std::string_view kVerbs = "lacht malt rechnet singt tanzt träumt";

/// The pips of `dice` dice for the throw with this index.
std::string pips(std::size_t index, int dice) {
  return dice == 0 ? "" : pips(index / 6, dice - 1) + static_cast<char>('1' + index % 6);
}

}  // namespace

void generate(const Output& output) {
  platform::Lines phrases;
  const platform::Lines animals = platform::splitWords(kAnimals);
  const platform::Lines verbs = platform::splitWords(kVerbs);
  for (const std::string& adjective : platform::splitWords(kAdjectives)) {
    for (const std::string& animal : animals) {
      for (const std::string& verb : verbs) {
        phrases.push_back(pips(phrases.size(), 5) + '\t' + platform::join({adjective, animal, verb}, " "));
      }
    }
  }
  output.writeList("000/zulamp/v009", phrases);
}

}  // namespace tools
