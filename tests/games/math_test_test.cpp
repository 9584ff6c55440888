#include "games/mathtest/math_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/resources.h"
#include "games/mathtest/math_test_window.h"
#include "platform/error.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

/// A list with one test "Probe (p)" whose question k asks "Frage k" with the right answer "k richtig".
std::vector<std::string> probeList() {
  std::vector<std::string> lines{"Probe (p)", "[p]"};
  for (int k = 1; k <= 16; ++k) {
    const std::string n = std::to_string(k);
    lines.insert(lines.end(), {"Frage " + n, n + " falsch", "*" + n + " richtig", n + " daneben"});
  }
  lines.push_back("[ende]");
  return lines;
}

TEST(MathTest, GradesByTheNumberOfRightAnswers) {
  const std::map<int, std::string_view> grades{{0, "6"},  {1, "6"},   {2, "5-"},  {4, "5+"},  {5, "4-"},  {7, "4+"},
                                               {8, "3-"}, {10, "3+"}, {11, "2-"}, {13, "2+"}, {14, "1-"}, {16, "1+"}};
  for (const auto& [right, grade] : grades) EXPECT_EQ(testGrade(right), grade) << right;
}

TEST(MathTest, TheDeliveredTestsAllLoad) {
  const TestCatalogue catalogue(base::textlisteladen("matest"));
  EXPECT_THAT(catalogue.entries(),
              testing::ElementsAre("Grundrechenarten (grund)", "Bruchrechnung (bruch)", "Potenzen und Wurzeln (potenz)",
                                   "Geometrie (geo)", "Prozentrechnung (prozent)", "Gleichungen (gleich)",
                                   "Terme (terme)", "Größen und Einheiten (einheit)", "Wahrscheinlichkeit (wahrsch)",
                                   "Lineare Funktionen (funkt)"));
  for (const std::string& entry : catalogue.entries()) {
    const std::vector<TestQuestion> questions = catalogue.test(entry);
    ASSERT_EQ(questions.size(), 16u) << entry;
    for (const TestQuestion& question : questions) {
      EXPECT_FALSE(question.text.empty());
      EXPECT_NE(question.answers[0], question.answers[1]);
      EXPECT_NE(question.answers[1], question.answers[2]);
    }
  }
  EXPECT_EQ(testKeyLine("Bruchrechnung (bruch)"), "[bruch]");
}

TEST(MathTest, TheDeliveredTestsMarkTheRightAnswers) {
  const TestCatalogue catalogue(base::textlisteladen("matest"));
  const struct {
    std::string_view entry;
    int question;
    std::string_view right;
  } samples[] = {
      {"Prozentrechnung (prozent)", 1, "25 €"},                     // 250 · 0,1
      {"Prozentrechnung (prozent)", 12, "50 €"},                    // 40 : 0,8
      {"Prozentrechnung (prozent)", 16, "er ist um 1 % gesunken"},  // 1,1 · 0,9 = 0,99
      {"Gleichungen (gleich)", 6, "x = 6"},                         // 2x = 12
      {"Gleichungen (gleich)", 13, "x = 2 oder x = 3"},             // (x − 2)(x − 3)
      {"Gleichungen (gleich)", 16, "x = 7, y = 3"},
      {"Terme (terme)", 6, "a² − 2ab + b²"},
      {"Terme (terme)", 9, "29"},                        // 2 · 16 − 3
      {"Größen und Einheiten (einheit)", 10, "20 m/s"},  // 72 : 3,6
      {"Größen und Einheiten (einheit)", 12, "1 000 000 m²"},
      {"Wahrscheinlichkeit (wahrsch)", 5, "3/4"},   // 1 − 1/4
      {"Wahrscheinlichkeit (wahrsch)", 15, "1/6"},  // 2/4 · 1/3
      {"Lineare Funktionen (funkt)", 5, "3"},       // (8 − 2) : (3 − 1)
      {"Lineare Funktionen (funkt)", 10, "(2 | 3)"},
  };
  for (const auto& sample : samples) {
    const TestQuestion question = catalogue.test(sample.entry).at(sample.question - 1);
    EXPECT_EQ(question.answers[question.right], sample.right) << sample.entry << " " << sample.question;
  }
}

TEST(MathTest, ADamagedTestIsRefused) {
  std::vector<std::string> twoMarks = probeList();
  twoMarks[3] = "*1 falsch";
  std::vector<std::string> short_ = probeList();
  short_.erase(short_.end() - 5, short_.end() - 1);
  std::vector<std::string> noEnd = probeList();
  noEnd.erase(noEnd.end() - 5, noEnd.end());
  for (const auto& lines : {twoMarks, short_, noEnd})
    EXPECT_THROW(TestCatalogue(lines).test("Probe (p)"), platform::Error);
  EXPECT_THROW(TestCatalogue(probeList()).test("Fehlt (x)"), platform::Error);
}

TEST(MathTest, MixingKeepsTheRightAnswerAndChangesTheOrder) {
  const std::vector<TestQuestion> questions = TestCatalogue(probeList()).test("Probe (p)");
  platform::Random random(9);
  int moved = 0;
  for (TestQuestion question : questions) {
    shuffleAnswers(question, random);
    EXPECT_TRUE(question.answers[question.right].ends_with(" richtig"));
    moved += question.right != 1;
  }
  EXPECT_GT(moved, 0);
}

TEST(MathTest, TheSheetListsTheAnswersWithoutMarks) {
  const std::vector<std::string> sheet = TestCatalogue(probeList()).sheet("Probe (p)");
  ASSERT_EQ(sheet.size(), 3u + 32u);
  EXPECT_EQ(sheet[0], "Mathematik-Test");
  EXPECT_EQ(sheet[1], "Probe (p)");
  EXPECT_EQ(sheet[3], "Frage 1");
  EXPECT_EQ(sheet[4], "A) 1 falsch\tB) 1 richtig\tC) 1 daneben");
}

TEST(MathTestWindow, GradesOnceAllSixteenAreAnswered) {
  ui::Driver driver;
  driver.open<TMatestform>();
  driver.select("Tests", 0);
  driver.click("Test laden");
  const TestCatalogue catalogue(base::textlisteladen("matest"));
  const std::vector<TestQuestion> questions = catalogue.test(driver.info("Tests").content);
  // Eleven right, five wrong: grade 2-.
  for (int i = 0; i < 16; ++i) {
    const std::vector<std::string> items = driver.items(questions[i].text);
    const int right =
        static_cast<int>(std::ranges::find(items, questions[i].answers[questions[i].right]) - items.begin());
    ASSERT_LT(right, 3);
    if (i == 15) {
      EXPECT_EQ(driver.text("Note"), "Note");  // fifteen answers do not grade
    }
    driver.select(questions[i].text, i < 11 ? right : (right + 1) % 3);
  }
  EXPECT_EQ(driver.text("Richtige"), "11 Richtige");
  EXPECT_EQ(driver.text("Note"), "Note 2-");
  driver.select(questions[15].text, 0);  // later clicks change nothing
  EXPECT_EQ(driver.text("Note"), "Note 2-");
}

}  // namespace
}  // namespace games
