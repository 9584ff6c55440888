#include "topics/simulations/playful/numbers_game.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

using testing::ElementsAre;

constexpr Operations kAll{.add = true, .multiply = true, .subtract = true, .divide = true};

std::vector<std::string> texts(const std::vector<Step>& steps) {
  std::vector<std::string> lines;
  for (const Step& s : steps) {
    lines.push_back(std::to_string(s.a) + " " + s.op + " " + std::to_string(s.b) + " = " + std::to_string(s.result));
  }
  return lines;
}

TEST(NumbersGame, SolverTriesFirstAdditionsBeforeFirstProducts) {
  const auto solution = solveNumbers({1, 2, 3, 4}, 24, {.add = true, .multiply = true, .subtract = false});
  ASSERT_TRUE(solution);
  EXPECT_THAT(texts(*solution), ElementsAre("1 + 2 = 3", "3 + 3 = 6", "6 * 4 = 24"));

  // The last step takes the second number of the final pair as its first operand.
  const auto reversed = solveNumbers({2, 10, 20, 19}, 188, {.add = true, .multiply = true, .subtract = true});
  ASSERT_TRUE(reversed);
  EXPECT_THAT(texts(*reversed), ElementsAre("20 - 10 = 10", "19 * 10 = 190", "190 - 2 = 188"));

  EXPECT_FALSE(solveNumbers({7, 11, 13, 17}, 1, {.add = false, .multiply = false, .subtract = false, .divide = true}));
}

TEST(NumbersGame, SolverShowsTheFirstStepsShareHalvesToEven) {
  std::vector<int> percents;
  solveNumbers({1, 1, 1, 1, 1}, 1000, {.add = true, .multiply = false, .subtract = false},
               [&](const SearchProgress& p) {
                 if (percents.empty() || percents.back() != p.percent) percents.push_back(p.percent);
                 return true;
               });
  EXPECT_THAT(percents, ElementsAre(6, 12, 19, 25));
}

TEST(NumbersGame, StepsThatLeave32BitsAreRejected) {
  // 65536 · 65536 wraps to 0 in 32 bits, which would "solve" the target 0.
  EXPECT_FALSE(solveNumbers({65536, 65536, 1, 1}, 0, {.add = false, .multiply = true, .subtract = false}));
  EXPECT_FALSE(stepResult(2147483647, '+', 1));
  EXPECT_FALSE(stepResult(-2147483648LL, '/', -1));
  EXPECT_EQ(stepResult(-7, '-', 2), -9);
  EXPECT_FALSE(stepResult(7, '/', 2));
  EXPECT_FALSE(stepResult(7, '/', 0));
  EXPECT_FALSE(stepResult(7, '%', 2));
}

TEST(NumbersGame, ExpressionsBracketSumsDifferencesAndCompoundDivisors) {
  EXPECT_EQ(expressionText({{2, '*', 3, 6}, {24, '/', 6, 4}}), "24 / (2 * 3)");
  EXPECT_EQ(expressionText({{12, '/', 2, 6}, {24, '/', 6, 4}}), "24 / (12 / 2)");
  EXPECT_EQ(expressionText({{12, '/', 2, 6}, {6, '/', 3, 2}}), "12 / 2 / 3");
  EXPECT_EQ(expressionText({{1, '+', 3, 4}, {4, '*', 4, 16}, {16, '/', 2, 8}}), "(1 + 3) * 4 / 2");
}

TEST(NumbersGame, TargetSearchListsTheFirstExpressionOfEveryTarget) {
  const TargetSearch sums = searchTargets({1, 2, 3, 4}, {.add = true, .multiply = false, .subtract = false}, 9, 11);
  std::vector<std::string> lines = sums.lines;
  std::ranges::sort(lines);
  EXPECT_THAT(lines, ElementsAre("       9 = -", "      10 = ((1 + 2) + 4) + 3", "      11 = -"));
  EXPECT_EQ(sums.remaining, 2);

  const TargetSearch all = searchTargets({1, 2, 3, 4}, kAll, 1, 12);
  EXPECT_THAT(all.lines, testing::Contains("       1 = 2 - (1 + 3) / 4"));
  EXPECT_THAT(all.lines, testing::Contains("       8 = (1 + 3) * 4 / 2"));
  EXPECT_EQ(all.remaining, 0);
  EXPECT_EQ(all.lines.size(), 12u);
}

TEST(NumbersGame, TargetSearchEndsOnceEveryTargetIsFound) {
  long long tests = 0;
  const TargetSearch one = searchTargets({1, 2, 3, 4}, kAll, 10, 10, [&](const SearchProgress& p) {
    tests = p.tests;
    return true;
  });
  EXPECT_THAT(one.lines, ElementsAre("      10 = ((1 + 2) + 4) + 3"));
  EXPECT_EQ(tests, 0) << "found long before the first look at the window";

  // Flags are kept from the first target on, so a far range costs no memory.
  const TargetSearch far = searchTargets({1, 2, 3, 4}, kAll, 2000000000, 2000000002);
  EXPECT_EQ(far.lines.size(), 3u);
  EXPECT_EQ(far.remaining, 3);
}

TEST(NumbersGame, AllSolutionsListEachTextOnce) {
  const SolutionSearch sums = allSolutions({2, 2, 3}, 7, {.add = true, .multiply = false, .subtract = false});
  // 2 + 2 first gives 4, so the last step reads 3 + 4; 2 + 3 first and the other 2 give the same text twice.
  EXPECT_THAT(sums.lines, ElementsAre("3 + (2 + 2) = 7", "2 + (2 + 3) = 7"));
  EXPECT_EQ(sums.tests, 4);

  const SolutionSearch all = allSolutions({1, 2, 3, 4}, 24, kAll);
  EXPECT_THAT(all.lines, testing::Contains("4 * ((1 + 2) + 3) = 24"));
  EXPECT_THAT(all.lines, testing::Contains("1 * 2 * 3 * 4 = 24"));
  EXPECT_FALSE(all.stopped);
}

TEST(NumbersGame, SearchesStopWhenAsked) {
  int polls = 0;
  const SolutionSearch stopped =
      allSolutions({1, 2, 3, 4, 5, 6, 7}, 1, kAll, [&](const SearchProgress&) { return ++polls < 3; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(polls, 3);
}

TEST(NumbersGame, HandCheckUsesEveryNumberAndResultOnce) {
  const auto rows = checkSteps({4, 4, 1, 2}, {{"4", "+", "4"}, {"4", "*", "8"}, {"7", "/", "2"}});
  EXPECT_TRUE(rows[0].firstFound && rows[0].secondFound);
  EXPECT_EQ(rows[0].result, "8");
  EXPECT_FALSE(rows[1].firstFound) << "both 4s are used";
  EXPECT_TRUE(rows[1].secondFound) << "the result of step 1";
  EXPECT_EQ(rows[1].result, "32");
  EXPECT_EQ(rows[2].result, "-");

  const auto inexact = checkSteps({7, 2, 3, 1}, {{"7", "/", "2"}, {"-", "+", "3"}, {"x", "", "1"}});
  EXPECT_EQ(inexact[0].result, "-");
  EXPECT_FALSE(inexact[1].firstFound);
  EXPECT_EQ(inexact[1].result, "");
  EXPECT_FALSE(inexact[2].firstFound);
  EXPECT_TRUE(inexact[2].secondFound);
}

}  // namespace
}  // namespace topics::simulations

namespace topics::simulations {
namespace {

class NumbersGameWindow : public testing::Test {
 protected:
  NumbersGameWindow() { window = &driver.open<TForm10>(); }

  ui::Edit& field(std::string_view name) { return dynamic_cast<ui::Edit&>(*driver.info(name).control); }
  void setNumbers(const std::vector<std::string>& numbers, std::string_view target) {
    for (std::size_t i = 0; i < numbers.size(); ++i) driver.set(15 + static_cast<int>(i), numbers[i]);
    driver.set("Zielzahl", target);
  }

  support::Override<int> page{base::seitenwahl, 5};
  ui::Driver driver;
  TForm10* window = nullptr;
};

TEST_F(NumbersGameWindow, OpensOnASolvedProblemWhoseOperandsAreAllAvailable) {
  const int target = std::stoi(driver.text("Zielzahl"));
  EXPECT_EQ(driver.text("Schritt 5 Rechenzeichen").size(), 1u);
  EXPECT_EQ(field("Schritt 5 Ergebnis").text(), std::to_string(target));
  for (int s = 1; s <= 5; ++s) {
    EXPECT_FALSE(field("Schritt " + std::to_string(s) + " a").font().strikeOut) << s;
    EXPECT_FALSE(field("Schritt " + std::to_string(s) + " b").font().strikeOut) << s;
  }
  driver.set("Schritt 1 a", "1000");
  EXPECT_TRUE(field("Schritt 1 a").font().strikeOut);
}

TEST_F(NumbersGameWindow, FourNumbersHideTheLaterStepsAndSolveByEnter) {
  driver.set("Ausgangszahlen", 4);
  EXPECT_FALSE(driver.has("Schritt 4 a"));
  setNumbers({"1", "2", "3", "4"}, "24");
  driver.key("Enter");
  EXPECT_EQ(field("Schritt 3 Ergebnis").text(), "24");
  EXPECT_EQ(field("Schritt 3 a").text() + field("Schritt 3 Rechenzeichen").text() + field("Schritt 3 b").text(), "6*4");
}

TEST_F(NumbersGameWindow, OutputWithoutResultsAndBadInputOnlyTellTheUser) {
  driver.menu("Datei > Kopieren");
  EXPECT_EQ(driver.message(), "Es liegen noch keine Ergebnisse vor.");
  driver.key("Enter");
  const struct {
    std::string_view text, message;
  } refused[] = {
      {"1e308", "„1e308“ ist für Zielzahl zu groß."},
      {"2,5", "„2,5“ ist für Zielzahl keine ganze Zahl."},
      {"", "Bitte geben Sie bei Zielzahl eine ganze Zahl ein."},
  };
  for (const auto& [text, message] : refused) {
    driver.set("Zielzahl", std::string(text));
    driver.click("Alle Lösungen");
    EXPECT_EQ(driver.message(), message);
    driver.key("Enter");
    EXPECT_EQ(driver.items("Lösungen").size(), 0u);
  }
  driver.click("Problem lösen");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei Zielzahl eine ganze Zahl ein.");
  driver.key("Enter");
  EXPECT_EQ(field("Schritt 1 a").text(), "");  // no solution of the last problem stays

  driver.set("Ausgangszahlen", 4);
  setNumbers({"1", "2", "3", "4"}, "24");
  driver.set("Rechenarten", "Division");
  driver.set("von", "-5");
  driver.set("bis", "12");
  driver.click("Ziele suchen");
  EXPECT_EQ(driver.text("von"), "0");
  EXPECT_THAT(field("von").hint(), testing::HasSubstr("Verwendet wird 0 statt „-5“"));
  EXPECT_THAT(field("bis").hint(), testing::Not(testing::HasSubstr("Verwendet")));
  EXPECT_EQ(driver.items("Lösungen").size(), 13u);
  EXPECT_EQ(driver.items("Lösungen")[1], "       1 = 2 - (1 + 3) / 4");
}

}  // namespace
}  // namespace topics::simulations
