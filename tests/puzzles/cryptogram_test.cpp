#include "puzzles/cryptogram/cryptogram.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace puzzles {
namespace {

LetterDigits lettered(std::initializer_list<int> digits) {
  LetterDigits result;
  int letter = 0;
  for (const int digit : digits) result[letter++] = digit;
  return result;
}

// 12 + 34 = 46, 56 + 78 = 134, 68 + 112 = 180 across; 12 + 56 = 68, 34 + 78 = 112, 46 + 134 = 180 down. The digits
// 1 2 3 4 6 5 7 8 0 are lettered A to I in the order in which they first appear.
const Cryptogram kSums = {{"AB", "CD", "DE", "FE", "GH", "ACD", "EH", "AAB", "AHI"}, {'+', '+', '+'}, {'+', '+', '+'}};
const LetterDigits kSumsDigits = lettered({1, 2, 3, 4, 6, 5, 7, 8, 0});

TEST(Cryptogram, JudgesAnAssignmentByTheSixEquations) {
  EXPECT_EQ(cryptogramError(kSums), std::nullopt);
  EXPECT_TRUE(solves(kSums, kSumsDigits));
  LetterDigits extra = kSumsDigits;
  extra[9] = 9;  // J does not occur
  EXPECT_FALSE(solves(kSums, extra));
  LetterDigits twice = kSumsDigits;
  twice[8] = 1;
  EXPECT_FALSE(solves(kSums, twice));

  // 7 : 2 = 3 leaves a remainder and does not hold.
  const Cryptogram quotient = {{"7", "1", "7", "2", "1", "2", "3", "1", "3"}, {':', '*', ':'}, {':', '*', ':'}};
  EXPECT_FALSE(solves(quotient, {}));
  const Cryptogram exact = {{"8", "1", "8", "2", "1", "2", "4", "1", "4"}, {'*', '*', '*'}, {':', '*', ':'}};
  EXPECT_TRUE(solves(exact, {}));
}

TEST(Cryptogram, RefusesBadWordsAndOperators) {
  Cryptogram task = kSums;
  task.numbers[4] = "ABCDEFGHI";
  EXPECT_EQ(cryptogramError(task), "Eine Zahl hat höchstens acht Zeichen.");
  task.numbers[4] = "AK";
  EXPECT_TRUE(cryptogramError(task));
  task.numbers[4] = "";
  EXPECT_TRUE(cryptogramError(task));
  task = kSums;
  task.rowOperators[1] = '/';
  EXPECT_EQ(cryptogramError(task), "Operationszeichen sind + - * :.");
}

TEST(Cryptogram, FindsEverySolutionAndCanBeStopped) {
  std::vector<LetterDigits> found;
  solveCryptogram(kSums, [&](const LetterDigits& digits) {
    found.push_back(digits);
    return true;
  });
  EXPECT_THAT(found, testing::Contains(kSumsDigits));
  for (const LetterDigits& digits : found) EXPECT_TRUE(solves(kSums, digits));

  const auto stopped = solveCryptogram(
      kSums, [](const LetterDigits&) { return true; }, [] { return true; });
  EXPECT_TRUE(stopped.stopped || stopped.steps < 1024);
}

// The generated tasks of 60 seeds, and the examples that the window offers.
TEST(MakeCryptogram, GivesTasksThatHoldAndThatTheSolverSolves) {
  int additions = 0, products = 0;
  for (std::uint64_t seed = 1; seed <= 60 + kCryptogramExamples; ++seed) {
    platform::Random random(seed);
    const auto [task, digits] = seed > 60 ? cryptogramExample(static_cast<int>(seed - 60)) : makeCryptogram(random);
    ASSERT_EQ(cryptogramError(task), std::nullopt) << seed;
    EXPECT_TRUE(solves(task, digits)) << seed;
    const std::string operators = std::string(task.rowOperators.begin(), task.rowOperators.end()) +
                                  std::string(task.columnOperators.begin(), task.columnOperators.end());
    if (operators == "++++++") {
      ++additions;
    } else {
      ++products;
      EXPECT_EQ(std::count(operators.begin(), operators.end(), '*'), 1) << operators;
      EXPECT_EQ(std::count(operators.begin(), operators.end(), ':'), 1) << operators;
    }
    // The letters run from A without a gap.
    const int used = lettersUsed(task);
    EXPECT_EQ(used & (used + 1), 0) << seed;
    bool listed = false;
    solveCryptogram(task, [&](const LetterDigits& found) {
      listed |= found == digits;
      return !listed;
    });
    EXPECT_TRUE(listed) << seed;
  }
  EXPECT_GT(additions, 5);
  EXPECT_GT(products, 5);
}

}  // namespace
}  // namespace puzzles
