#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/text.h"
#include "support/calculation.h"

namespace {

using platform::Lines;

/// All whole numbers in the lines from `first` on.
std::vector<int> numbersIn(const Lines& lines, std::size_t first = 0) {
  std::string text = platform::join({lines.begin() + first, lines.end()}, " ");
  std::ranges::replace_if(
      text, [](char c) { return !platform::isDigit(c); }, ' ');
  std::vector<int> numbers;
  for (const std::string& word : platform::splitWords(text)) numbers.push_back(std::stoi(word));
  return numbers;
}

TEST(Puzzles, HaveTheirKnownSolutions) {
  support::expectResults({
      {515,
       {"8,5,3", "4,4,0"},
       "…|Lösung mit 7 Umfüllungen|Krug G M K|8 0 0|3 5 0|3 2 3|6 2 0|6 0 2|1 5 2|1 4 3|4 4 0"},
      {515, {"4,2,9", "1,2,1"}, "…|keine Lösung gefunden"},
      {515, {"8,5,3", "4,3,0"}, "|fehlerhafte Eingabe"},
      {433, {"4"}, "4 Scheiben|15 Züge|1 A nach B|…|8 A nach C|…|15 B nach C"},
      {243, {"100"}, "12 Lösungen|Summenrätsel für 100|…|123-45-67+89|…|-1+2-3+4+5+6+78+9"},
      {383, {"5"}, "4 Möglichkeiten|…|0 0 0 0 0 0 5|0 0 0 0 0 1 3|0 0 0 0 0 2 1|0 0 0 0 1 0 0"},
      {383, {"50"}, "451 Möglichkeiten|…"},
      {245,
       {"18", "72"},
       "0 Par 3, 18 Par 4, 0 Par 5|1 Möglichkeit|…|4 Par 3, 10 Par 4, 4 Par 5|3063060 Möglichkeiten|…"},
      {184, {"12"}, "Zerlegung von 12|... 7 Summen|= 1 + 2 + 9|…|= 3 + 4 + 5"},
      {108, {"20"}, "20=|= D(4)|+ D(4)|= 10|+ 10"},
      {568, {"12"}, "n = 12|Anzahl Partitionen 4|Anzahl Teiler 4|12;|3; 2; 2;|4; 3;|6; 2;"},
      {568, {"36"}, "n = 36|Anzahl Partitionen 9|…"},
      {579, {"24"}, "Zerlegungen 1|Streng ägyptische Zerlegung|12, 6, 4, 2,|…"},
      {579, {"9"}, "Zerlegungen 1|3, 3, 3,|…"},
      {579, {"23"}, "Zerlegungen 0|…"},
  });
}

TEST(Puzzles, FourPegsTakeTheFewestLegalMoves) {
  for (const auto& [discs, moves] : std::map<int, int>{{3, 5}, {5, 13}, {8, 33}, {21, 321}, {36, 1793}, {64, 18433}}) {
    const Lines lines = support::calculate(432, {std::to_string(discs)});
    ASSERT_EQ(std::ssize(lines), moves + 2) << discs;
    std::map<char, std::vector<int>> pegs;
    for (int disc = discs; disc > 0; --disc) pegs['A'].push_back(disc);
    for (const std::string& line : Lines(lines.begin() + 2, lines.end())) {
      std::vector<int>& from = pegs[line[line.find('\t') + 1]];
      std::vector<int>& to = pegs[line.back()];
      ASSERT_TRUE(!from.empty() && (to.empty() || to.back() > from.back())) << line;
      to.push_back(from.back());
      from.pop_back();
    }
    EXPECT_EQ(std::ssize(pegs['D']), discs);
  }
}

TEST(Puzzles, EveryNumberIsThreeTriangularNumbers) {
  for (int n = 1; n <= 3000; ++n) {
    const std::vector<int> numbers = numbersIn(support::calculate(108, {std::to_string(n)}), 1);
    int sum = 0;
    for (std::size_t i = 0; i < numbers.size() / 2; ++i) sum += numbers[i] * (numbers[i] + 1) / 2;
    ASSERT_EQ(sum, n);
  }
}

TEST(Counting, AgreesWithTheTables) {
  support::expectResults({
      {111, {"5"}, "(a+b)^5 =|1 ·a^5|+5 ·a^4·b|+10 ·a³·b²|+10 ·a²·b³|+5 ·a·b^4|+1 ·b^5"},
      {131, {"6", "3"}, "Stirling-Zyklus-Zahl [6;3]|225|Stirling-Mengen-Zahl {6;3}|90"},
      {199, {"5"}, "Permutationen von 5 Elementen|Anzahl|120|mit Zyklen|1 24|2 50|3 35|4 10|5 1"},
      {199, {"20"}, "…|2432902008176640000|…"},
      {227, {"5"}, "Euler-Zahlen A(5,k)|k Euler-Zahl|0;4 1|1;3 26|2;2 66"},
      {563, {"10"}, "Punkte Häufigkeit|0 1|1 20|…|77 172542309343731946|…|290 11|…|300 1"},
      {563, {"1"}, "…|10 11|11 0|…"},
      {384, {"4", "2"}, "12 k-Permutationen||1, 2,|1, 3,|1, 4,|2, 1,|…|4, 3,"},
      {101, {"4"}, "8 Ecken|0000|0001|0010|0100|0101|1000|1001|1010"},
      {103, {"4"}, "8 Wörter|BABA|…|CBCB"},
      {78, {"4"}, "16 Codewörter||0 0 0 0|1 0 0 0|1 1 0 0|0 1 0 0|…|0 0 0 1"},
      {338, {"5"}, "…|1,2,3,4,5|2,1,4,5,3|3,4,5,1,2|4,5,2,3,1|5,3,1,2,4"},
  });
}

TEST(Chance, GivesKnownProbabilitiesAndSequences) {
  support::expectResults({
      {115, {"6", "49"}, "Lotto 6 aus 49|Tippanzahl 13983816|…|Chance für 3 Richtige|0.0176504039|…"},
      {115, {"4", "5"}, "…|Chance für 3 Richtige|0.8|Chance für 2 Richtige|0|…"},
      {224, {"6", "49"}, "…|5 Richtige mit Zusatzzahl|6|…|5 Richtige ohne Zusatzzahl|252|…"},
      {224, {"40", "80"}, "Lotto 40 aus 80|Tippanzahl 1.07507208733336E23|…"},
      {355, {"10", "6"}, "…|genau 0 16.15056 %|…|mindestens 1 83.84944 %|…"},
      {430, {"1", "10000"}, "Zufallsfolge x0 = 1|16807|282475249|…|1043618065|…"},
      {102, {"3", "100", "10"}, "Zufallszahlen|0.98612289|0.13974301|9.67950213|…"},
  });
}

TEST(Chance, SimulationsApproachTheirProbabilities) {
  EXPECT_NEAR(std::stod(platform::splitWords(support::calculate(356, {"100", "0.3"}).back())[1]), 30, 1);
  EXPECT_NEAR(std::stod(support::calculate(424, {"10"}).back()), 0.4914, 0.01);
  const Lines bets = support::calculate(424, {"1"});
  EXPECT_THAT(std::vector(bets.begin(), bets.begin() + 4),
              testing::ElementsAre("1 Wurf", testing::_, "2 Würfe", testing::_));

  const std::vector<int> digits = numbersIn(support::calculate(367, {"1001", "10"}));
  EXPECT_EQ(digits.size(), 1001U);
  EXPECT_THAT(std::set(digits.begin(), digits.end()), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(numbersIn(support::calculate(534, {"7"})), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(Chance, CountingAlongTheDiceEndsOnTheLastOneReached) {
  const Lines lines = support::calculate(385, {"60"});
  const std::vector<int> dice = numbersIn(lines, 2);
  int at = 0;
  while (at + dice[at] < 60) at += dice[at];
  EXPECT_THAT(lines, testing::Contains("Es verbleiben " + std::to_string(at + 1) + " Würfel"));
}

}  // namespace
