#include "topics/simulations/playful/lsystem.h"

#include <gmock/gmock.h>

namespace topics::simulations {
namespace {

TEST(LSystem, SimplifiedAnabaenaGrowsLikeFibonacci) {
  const LSystemRules rules = simplifiedAnabaena();
  std::vector<std::string> words = {"A"};
  for (int g = 1; g < 12; ++g) words.push_back(nextGeneration(words.back(), rules));
  EXPECT_EQ(words[1], "aB");
  EXPECT_EQ(words[2], "bAA");
  EXPECT_EQ(words[3], "aaBaB");
  // The lengths are the Fibonacci numbers 1, 2, 3, 5, 8, ... 144.
  std::size_t a = 1, b = 2;
  for (const std::string& word : words) {
    EXPECT_EQ(word.size(), a);
    a = std::exchange(b, a + b);
  }
}

TEST(LSystem, RealisticAnabaenaDividesAfterSixStages) {
  const LSystemRules rules = realisticAnabaena();
  std::string word = "A";
  for (const char* expected : {"C", "D", "E", "F", "aB", "cA"}) {
    word = nextGeneration(word, rules);
    EXPECT_EQ(word, expected);
  }
}

TEST(LSystem, OtherCharactersAndLimits) {
  LSystemRules empty;
  EXPECT_EQ(nextGeneration("AaBbx", empty), "");
  LSystemRules rules = simplifiedAnabaena();
  rules[0] = "a?B ä";
  EXPECT_EQ(nextGeneration("A-z", rules), "aB");
  // A rule that doubles the word stops growing at the limit.
  LSystemRules doubling;
  doubling[0] = "AA";
  std::string word = "A";
  for (int g = 0; g < 20; ++g) word = nextGeneration(word, doubling);
  EXPECT_EQ(word.size(), kLongestWord);
}

}  // namespace
}  // namespace topics::simulations
