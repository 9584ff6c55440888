#include "games/quiz/quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/resources.h"
#include "games/quiz/quiz_window.h"
#include "platform/error.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

/// Questions 1 to `count`, question k of class k + 4, with the answers "k a" (the right one) to "k d".
std::vector<std::string> listOf(int count) {
  std::vector<std::string> lines{std::to_string(count), "Frage"};
  for (int k = 1; k <= count; ++k) {
    const std::string n = std::to_string(k);
    lines.insert(lines.end(),
                 {"[" + n, std::to_string(k + 4), "Frage " + n, "*" + n + " a", n + " b", n + " c", n + " d"});
  }
  return lines;
}

TEST(Quiz, TheDeliveredListHoldsMoreThanASeriesForEveryLevel) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(base::textlisteladen("quiz"));
  std::set<int> numbers;
  for (const QuizQuestion& question : catalogue.questions) {
    numbers.insert(question.number);
    EXPECT_FALSE(question.answers[question.right].empty());
  }
  EXPECT_EQ(numbers.size(), catalogue.questions.size());
  for (int choice = 0; choice <= 4; ++choice) {
    const auto fit = std::ranges::count_if(catalogue.questions, [&](const QuizQuestion& question) {
      return question.schoolClass <= quizHighestClass(choice);
    });
    EXPECT_GT(fit, 16) << choice;
  }
}

TEST(Quiz, TheDeliveredQuestionsMarkTheRightAnswers) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(base::textlisteladen("quiz"));
  EXPECT_EQ(catalogue.questions.size(), 105u);
  const std::pair<int, std::string_view> samples[] = {
      {1, "1440"},         {33, "5"},       {62, "1990"},   // M + CM + XC
      {66, "97"},          {76, "314 cm²"},                 // π · 100
      {79, "4"},                                            // 1, 3, 4, 7, 9
      {97, "5"},                                            // 2 · 4 − 1 · 3
      {98, "1/10"},                                         // 2/5 · 1/4
      {99, "13"},                                           // √(9 + 16 + 144)
      {100, "Kurt Gödel"}, {101, "4"},      {105, "1729"},  // 1³ + 12³ = 9³ + 10³
  };
  for (const auto& [number, right] : samples) {
    const auto question = std::ranges::find(catalogue.questions, number, &QuizQuestion::number);
    ASSERT_NE(question, catalogue.questions.end()) << number;
    EXPECT_EQ(question->answers[question->right], right) << number;
  }
}

TEST(Quiz, ADamagedListIsRefused) {
  std::vector<std::string> noRightAnswer = listOf(2);
  noRightAnswer[3].erase(0, 1);
  std::vector<std::string> cut = listOf(2);
  cut.pop_back();
  std::vector<std::string> wrongCount = listOf(2);
  wrongCount[0] = "3";
  std::vector<std::string> letters = listOf(2);
  letters[3] = "sechs";
  for (const auto& lines : {noRightAnswer, cut, wrongCount, letters, std::vector<std::string>{}})
    EXPECT_THROW(QuizCatalogue::parse(lines), platform::Error);
  std::vector<std::string> withPicture = listOf(1);
  withPicture.insert(withPicture.begin() + 4, "#gbild");
  EXPECT_EQ(QuizCatalogue::parse(withPicture).questions[0].picture, "gbild");
}

TEST(Quiz, RoundsHalvesToTheEvenNeighbour) {
  for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {500.5, 500}, {-0.5, 0}, {3.7, 4}})
    EXPECT_EQ(roundHalfToEven(value), rounded) << value;
}

TEST(Quiz, AQuickRightAnswerScoresItsLevelTimesTheSecondsLeft) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(listOf(20));
  QuizSeries series(catalogue);
  platform::Random random(3);
  ASSERT_TRUE(series.ask(13, random));
  const QuizSeries::Outcome outcome = series.answer(series.rightSlot(), 45);
  EXPECT_TRUE(outcome.right);
  EXPECT_EQ(series.points(), 45);
  EXPECT_EQ(series.level(), 1);
  ASSERT_TRUE(series.ask(13, random));
  series.answer(series.rightSlot(), 30);
  EXPECT_EQ(series.points(), 45 + 2 * 30);
}

TEST(Quiz, ATimeoutShowsTheCreditedPointsAndRestartsTheSeries) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(listOf(20));
  QuizSeries series(catalogue);
  platform::Random random(4);
  series.setState(5, 300);
  ASSERT_TRUE(series.ask(13, random));
  const QuizSeries::Outcome outcome = series.answer(-1, 0);
  EXPECT_FALSE(outcome.right);
  EXPECT_TRUE(outcome.seriesEnded);
  EXPECT_EQ(outcome.scoreToEnter, 300);
  EXPECT_EQ(series.points(), 0);
  EXPECT_EQ(series.level(), 0);
}

TEST(Quiz, JokersCostPointsAndRemoveWrongAnswers) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(listOf(20));
  platform::Random random(5);
  QuizSeries series(catalogue);
  series.setState(10, 1000);
  ASSERT_TRUE(series.ask(13, random));
  ASSERT_TRUE(series.firstJoker(random));
  EXPECT_EQ(series.points(), 800);
  ASSERT_TRUE(series.secondJoker(random));
  EXPECT_EQ(series.points(), 600);  // one more answer at 20 a level
  EXPECT_EQ(series.level(), 9);
  int left = 0;
  for (int i = 0; i < 4; ++i) left += !series.slot(i).empty();
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(series.slot(series.rightSlot()).empty());
  EXPECT_FALSE(series.firstJoker(random));  // once a question

  QuizSeries third(catalogue);
  third.setState(10, 1000);
  ASSERT_TRUE(third.ask(13, random));
  const QuizSeries::Outcome outcome = third.thirdJoker(10);
  EXPECT_TRUE(outcome.right);
  EXPECT_EQ(third.level(), 9);              // two down, then one up for the right answer
  EXPECT_EQ(third.points(), 600 + 9 * 10);  // 400 paid
  ASSERT_TRUE(third.ask(13, random));
  EXPECT_FALSE(third.thirdJokerAvailable());  // once a series
}

TEST(Quiz, AWholeSeriesEntersItsPointsAndCarriesHalfOfThem) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(listOf(20));
  platform::Random random(6);
  QuizSeries series(catalogue);
  series.setState(14, 986);
  ASSERT_TRUE(series.ask(13, random));
  const QuizSeries::Outcome outcome = series.answer(series.rightSlot(), 1);
  EXPECT_TRUE(outcome.seriesEnded);
  EXPECT_EQ(outcome.scoreToEnter, 1001);
  EXPECT_EQ(series.points(), 500);
  EXPECT_EQ(series.level(), 0);
}

TEST(Quiz, AsksOnlyQuestionsOfTheChosenClassesAndEndsWhenFewFit) {
  const QuizCatalogue catalogue = QuizCatalogue::parse(listOf(20));  // classes 5 to 24
  platform::Random random(7);
  QuizSeries series(catalogue);
  std::set<int> asked;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(series.ask(6, random));  // questions 1 and 2 only
    EXPECT_LE(series.question().schoolClass, 6);
    asked.insert(series.question().number);
    series.answer(series.rightSlot(), 50);
  }
  EXPECT_EQ(asked, (std::set<int>{1, 2}));
  EXPECT_FALSE(QuizSeries(catalogue).ask(4, random));
}

TEST(QuizWindow, StartsWithTheRulesAndTheStartButton) {
  ui::Driver driver;
  driver.open<TQuiz1>();
  EXPECT_TRUE(driver.has("Los geht's"));
  EXPECT_NE(driver.text("Frage").find("fünfzehn"), std::string::npos);
  driver.click("Los geht's");
  EXPECT_TRUE(driver.text("Frage").starts_with("Frage:\n"));
  EXPECT_EQ(driver.text("Meldung"), "01:00");
  driver.tick();  // the first second shows the full minute still
  driver.tick();
  EXPECT_EQ(driver.text("Meldung"), "00:59");
}

}  // namespace
}  // namespace games
