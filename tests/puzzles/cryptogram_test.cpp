#include "puzzles/cryptogram/cryptogram.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/error.h"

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

/// Each message names the field that is wrong, counted row by row as the grid shows it.
TEST(Cryptogram, RefusesBadWordsAndOperatorsByTheirField) {
  const struct {
    int line;  // of the fifteen, from 0
    const char* typed;
    const char* message;
  } cases[] = {
      {9, "ABCDEFGHI", "Feld 10: Eine Zahl hat höchstens acht Zeichen."},
      {9, "AK", "Feld 10: Erlaubt sind nur die Buchstaben A bis J und Ziffern."},
      {9, "", "Feld 10 braucht eine Zahl aus Buchstaben A bis J oder Ziffern."},
      {0, "", "Feld 1 braucht eine Zahl aus Buchstaben A bis J oder Ziffern."},
      {8, "/", "Feld 9: Operationszeichen sind + - * :."},
      {1, "abc", "Feld 2: Operationszeichen sind + - * :."},
      {1, "", "Feld 2: Operationszeichen sind + - * :."},
      {6, "x", "Feld 7: Operationszeichen sind + - * :."},
  };
  for (const auto& [line, typed, message] : cases) {
    std::vector<std::string> lines = cryptogramLines(kSums);
    lines[line] = typed;
    try {
      cryptogramFromLines(lines);
      ADD_FAILURE() << "refused nothing for " << typed;
    } catch (const platform::Error& error) {
      EXPECT_EQ(error.what(), std::string(message)) << line << " " << typed;
    }
  }
  EXPECT_FALSE(cryptogramError(cryptogramFromLines(cryptogramLines(kSums))));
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
