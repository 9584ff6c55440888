#include "numbers/words/number_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "platform/text.h"

namespace numbers {
namespace {

struct Language {
  std::string (*spell)(int);
  std::map<int, std::string> examples;
};

const Language kLanguages[] = {
    {zahlwortdeutsch,
     {{0, "null"},
      {21, "einundzwanzig"},
      {101, "einhunderteins"},
      {1'000'001, "einemillioneins"},
      {2'017'000, "zweimillionensiebzehntausend"},
      {1'000'000'000, "einemilliarde"},
      {2'000'300'001, "zweimilliardendreihunderttausendeins"}}},
    {zahlwortzwanzigeins,
     {{0, ""}, {121, "einshundertzwanzigeins"}, {2000, "zweitausend "}, {2'000'000'011, "zweimilliarde zehneins"}}},
    {zahlwortplattdeutsch, {{0, "null"}, {1'000'365, "eenmilljeondreehunnertfiefunsösstig"}}},
    {zahlwortniederlaendisch,
     {{22, "tweeëntwintig"},
      {101, "honderdeen"},
      {1234, "duizend tweehonderdvierendertig"},
      {200'018, "tweehonderdduizend achttien"},
      {1'000'000'000, "een miljard "}}},
    {zahlwortdaenisch,
     {{101, "et hundrede og en"},
      {151, "et hundrede og enoghalvtreds"},
      {1001, "et tusind og en"},
      {1234, "et tusind to hundrede og fireogtredive"},
      {300'000, "tre hundrede tusind "},
      {2'000'000, "to millioner "},
      {1'000'021, "en million og enogtyve"}}},
    {zahlwortschwedisch,
     {{0, "noll"},
      {2182, "två tusen etthundraåttiotvå"},
      {1'000'005, "en miljon fem"},
      {2'000'000, "två miljoner "},
      {1'000'000'000, "en miljard "}}},
    {zahlwortenglisch,
     {{0, ""},
      {18, "eighteen"},
      {1'002'121, "one million, two thousand, one hundred and twenty one"},
      {2'000'000'040, "two billion, forty"}}},
    {zahlwortlatein, {{18, "duodeviginti"}, {1234, "mille ducenti triginta quattuor"}, {3000, "tres millia "}}},
    {zahlwortfranzoesisch,
     {{0, "zéro"},
      {21, "vingt et un"},
      {71, "soixante et onze"},
      {80, "quatre-vingts"},
      {81, "quatre-vingt-un"},
      {90, "quatre-vingt-dix"},
      {200, "deux cents"},
      {1201, "mille deux cent un"},
      {101'000, "cent un mille"},
      {280'080, "deux cent quatre-vingt mille quatre-vingts"},
      {300'000'000, "trois cents millions"},
      {2'000'000, "deux millions"},
      {1'000'000'000, "un milliard"}}},
    {zahlwortspanisch,
     {{0, "Cero"},
      {21, "veintiuno"},
      {100, "cien"},
      {545, "quinientos cuarenta y cinco"},
      {21'000, "veintiún mil "},
      {101'000, "ciento un mil "},
      {1'000'016, "un millón dieciséis"},
      {21'000'000, "veintiún millones "},
      {1'000'000'000, "mil millones "}}},
    {zahlwortitalienisch,
     {{0, "zero"},
      {3, "tre"},
      {23, "ventitré"},
      {3003, "tremilatré"},
      {-38, "trentotto"},
      {1108, "millecentotto"},
      {1'002'000'200, "unmiliardoduemilioniduecento"}}},
    {zahlwortrussisch,
     {{0, "нуль"},
      {17, "семнадцать "},
      {21'018, "двадцать одна тысяча восемнадцать "},
      {2000, "две тысячи "},
      {30'000, "тридцать тысяч "},
      {1'012'000'000, "один миллиард двенадцать миллионов "}}},
    {zahlwortpolnisch,
     {{2'000'000, "dwa miliony "},
      {5'022'000, "pięć milionów dwadzieścia dwa tysiące "},
      {1'000'000'001, "jeden miliard jeden "}}},
    {zahlworttschechisch,
     {{0, "nula"},
      {1, "jedna"},
      {21, "dvacet jedna"},
      {23, "dvacet tři"},
      {101, "sto jedna"},
      {21'000, "dvacet jeden tisíc "},
      {290, "dvě stě devadesát"},
      {3514, "tři tisíce pět set čtrnáct"},
      {100'000, "sto tisíc "},
      {2'000'000'000, "dvě miliardy "}}},
    {zahlwortsorbisch, {{17, "sydomnaće"}, {121, "sto a jedynadwaceći "}}},
    {zahlwortgriechisch,
     {{0, "μηδέν"},
      {3, "τρία"},
      {14, "δεκατέσσερα"},
      {100, "εκατό"},
      {1000, "χίλια "},
      {2132, "δύο χιλιάδες εκατόν τριάντα δύο"},
      {21'000, "είκοσι μία χιλιάδες "},
      {214'300, "διακόσιες δεκατέσσερις χιλιάδες τριακόσια"},
      {3'000'000, "τρία εκατομμύρια "},
      {1'000'000'000, "ένα δισεκατομμύριο "}}},
    {zahlworttuerkisch,
     {{0, "sıfır"},
      {3276, "üç bin iki yüz yetmiş altı"},
      {1100, "bin yüz "},
      {100'000, "yüz bin "},
      {1'000'000'000, "bir milyar "}}},
    {zahlwortungarisch,
     {{20, "húsz"},
      {1999, "egyezerkilencszázkilencvenkilenc"},
      {2000, "kétezer"},
      {2222, "kétezer-kétszázhuszonkettő"},
      {1'001'011, "millió-egyezer-tizenegy"},
      {2'000'000'000, "kétmilliárd"}}},
    {zahlwortjapanisch,
     {{0, "rei"}, {8342, "has-sen san-byaku yon-ju ni"}, {120'000, "ju ni-man "}, {200'000'000, "ni-oku "}}},
    {zahlwortesperanto,
     {{123, "cent dudek tri"},
      {1001, "mil unu"},
      {2009, "dumil naŭ"},
      {21'000, "dudek unu mil "},
      {1'000'000, "unu miliono "},
      {2'000'002, "du milionoj du"}}},
    {zahlwortklingonisch, {{0, "pagh"}, {20, "cha'maH "}, {40'312, "loSnetlh wejvatlh wa'maH cha'"}}},
    {ziffernsilben, {{0, "ze"}, {1907, "unnizeet"}}},
};

TEST(NumberWords, SpellTheExamples) {
  for (const Language& language : kLanguages) {
    for (const auto& [n, expected] : language.examples) EXPECT_EQ(language.spell(n), expected);
  }
}

TEST(NumberWords, DifferentNumbersHaveDifferentWords) {
  std::vector<int> numbers{INT_MAX};
  for (int n = 0; n < 1200; ++n) numbers.insert(numbers.end(), {n, n * 1000, n * 1'000'000, n + 1'000'000'000});
  for (const Language& language : kLanguages) {
    std::map<std::string, int> seen;
    for (const int n : numbers) {
      const std::string words = platform::join(platform::splitWords(language.spell(n)), " ");
      ASSERT_EQ(seen.emplace(words, n).first->second, n) << words;
    }
  }
}

TEST(NumberWords, RomanNumerals) {
  const std::map<int, std::string> examples{{0, ""},
                                            {1994, "MCMXCIV"},
                                            {12'345, "|I|MMCCCXLV"},
                                            {15'000'000, "|MD|"},
                                            {99'999'999, "|MMMMMMMMMCMXCIX|MMMMMMMMMCMXCIX"},
                                            {100'000'000, "Zahl zu groß"}};
  for (const auto& [n, expected] : examples) EXPECT_EQ(roemischezahl(n), expected);
}

}  // namespace
}  // namespace numbers
