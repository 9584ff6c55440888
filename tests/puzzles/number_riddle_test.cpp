#include "puzzles/riddles/number_riddle.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/riddles/riddle_window.h"

namespace puzzles {
namespace {

TEST(NumberRiddle, GeneratedSetsHoldUseEveryDigitAndKeepTheirOperandsShort) {
  for (const auto& [d1, d2] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      platform::Random random(seed);
      const RiddleSet set = generateRiddleSet(d1, d2, random);
      ASSERT_TRUE(validRiddleSet(set));
      std::array<bool, 10> seen{};
      for (const RiddleTask& task : set.tasks) {
        EXPECT_EQ(task.sign == 0 ? task.a + task.b : task.a - task.b, task.c);
        EXPECT_LT(task.a, d1 == 1 ? 10 : 100);
        EXPECT_LT(task.b, d2 == 1 ? 10 : 100);
        EXPECT_GT(task.c, 0);
        for (int number : {task.a, task.b, task.c}) {
          for (int digit : digitsOf(number)) seen[static_cast<std::size_t>(digit)] = true;
        }
      }
      EXPECT_THAT(seen, testing::Each(true));
      if (d1 == 1 && d2 == 1) {
        EXPECT_LT(set.largest(), 19);
      }
    }
  }
}

TEST(NumberRiddle, TaskFilesRoundTripAndDamagedOnesAreRefused) {
  platform::Random random(4);
  const RiddleSet set = generateRiddleSet(2, 1, random);
  std::vector<std::string> lines = riddleLines(set);
  ASSERT_EQ(lines.size(), 42u);
  std::string error;
  EXPECT_EQ(readRiddleLines(lines, error), set);
  const auto refused = [&](std::vector<std::string> damaged) {
    std::string message;
    return !readRiddleLines(damaged, message) && !message.empty();
  };
  EXPECT_TRUE(refused({lines.begin(), lines.begin() + 41}));  // a line short
  std::vector<std::string> wrong = lines;
  wrong[4] = std::to_string(std::stoi(wrong[4]) + 1);  // the first result no longer holds
  EXPECT_TRUE(refused(wrong));
  wrong = lines;
  wrong[0] = "7";  // no such number of digits
  EXPECT_TRUE(refused(wrong));
  wrong = lines;
  wrong[2] = "x";
  EXPECT_TRUE(refused(wrong));
}

/// Clicks every digit of a row from 0 upwards, and returns the wrong clicks. Once the right digit is found, the row
/// offers no other, and clicks on digits that are not offered count for nothing.
int findRow(ui::Driver& driver, int row) {
  const ui::ControlInfo grid = driver.info("Lösungen");
  const double scale = std::clamp(std::min(grid.size.width / 530.0, grid.size.height / 450.0), 0.25, 1.5);
  const int errors = std::stoi(driver.text("Fehler").substr(7));
  for (int column = 0; column < 10; ++column) {
    driver.mouse("Lösungen", {static_cast<int>((100 + 40 * column) * scale), static_cast<int>((42 * row) * scale)});
    if (!driver.messages().empty()) return -1;
  }
  return std::stoi(driver.text("Fehler").substr(7)) - errors;
}

TEST(Tfzahlr, FindingADigitScoresWrongOnesCostAndTheSolvedSetIsAnnouncedOnce) {
  ui::Driver driver;
  driver.open<Tfzahlr>();
  EXPECT_EQ(driver.text("Punkte"), "Punkte 20");
  const int wrong = findRow(driver, 1);
  // With one digit in each operand a find earns twice the digit plus one; the found digit is the column reached.
  EXPECT_EQ(driver.text("Punkte"), "Punkte " + std::to_string(20 - 10 * wrong + 2 * (wrong + 1)));
  for (int row = 2; row <= 10 && driver.messages().empty(); ++row) findRow(driver, row);
  EXPECT_THAT(driver.message(), testing::StartsWith("Gratulation! Du hast die Aufgabe gelöst!\n"));
  driver.key("Enter");
  driver.closeAll();
}

TEST(Tfzahlr, ADamagedFileKeepsTheGameInPlay) {
  ui::Driver driver;
  driver.open<Tfzahlr>();
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("kaputt.zra");
  platform::writeDataLines(path, {"0", "0", "1", "2"});
  driver.answerFileDialog(path);
  findRow(driver, 1);
  const std::string points = driver.text("Punkte");
  driver.menu("Aufgabe laden");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_THAT(driver.message(), testing::HasSubstr("42 Zeilen"));
  driver.key("Enter");
  EXPECT_EQ(driver.text("Punkte"), points);
  const std::string saved = folder.path("gut.zra");
  driver.answerFileDialog(saved);
  driver.menu("Aufgabe speichern");
  std::string error;
  EXPECT_TRUE(readRiddleLines(platform::readLines(saved), error));
}

}  // namespace
}  // namespace puzzles
