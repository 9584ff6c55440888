#include "puzzles/straights/ball_puzzles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/straights/cube_lattice.h"
#include "puzzles/straights/straights_window.h"

namespace puzzles {
namespace {

constexpr std::string_view kCubeSolution = "158729463297634815346581972";
constexpr std::string_view kSnailSolution = "893526174612487359547139862";
constexpr std::string_view kDollarSolution = "217845963856931274394726581";

/// Counts the fillings of the blank fields by trying every order of the missing digits: each digit stands once in
/// each group, so any filling uses exactly these.
int countByEnumeration(BallKind kind, const BallDigits& givens, std::string missing) {
  std::sort(missing.begin(), missing.end());
  int count = 0;
  do {
    BallDigits trial = givens;
    for (std::size_t f = 0, i = 0; f < trial.size(); ++f)
      if (trial[f] == ' ') trial[f] = missing[i++];
    count += followsBallRules(kind, trial);
  } while (std::next_permutation(missing.begin(), missing.end()));
  return count;
}

TEST(BallPuzzles, TheSearchCountsWhatEnumerationFinds) {
  // Every field of the digits 1 to k blank: relabelling these digits gives k! solutions at least.
  for (const auto& [kind, solution] : {std::pair{BallKind::Cube, kCubeSolution},
                                       {BallKind::Snail, kSnailSolution},
                                       {BallKind::Dollar, kDollarSolution}}) {
    for (const char k : {'1', '3', '4'}) {
      BallDigits givens(solution);
      std::string missing;
      for (char& d : givens)
        if (d <= k) missing += std::exchange(d, ' ');
      const int expected = countByEnumeration(kind, givens, missing);
      EXPECT_GE(expected, k == '1' ? 1 : k == '3' ? 6 : 24);
      EXPECT_EQ(countBallSolutions(kind, givens, 100000), expected) << solution << " " << k;
    }
  }
  BallDigits clash(27, ' ');
  clash[0] = clash[1] = '5';  // twice in one floor
  EXPECT_EQ(countBallSolutions(BallKind::Cube, clash), 0);
}

TEST(BallPuzzles, EveryFieldOfTheCubeStandsOnTheWhiteFaceOfItsBall) {
  // A field is 28 x 34 pixels, from 12 left of the node to 16 right of it, and 17 above and below.
  const ui::Bitmap picture = drawCubeLattice();
  ASSERT_EQ(picture.size(), (ui::Size{kLatticeWidth, kLatticeHeight}));
  for (int field = 0; field < 27; ++field) {
    const ui::Vec2 centre = ballCentre(field);
    for (const auto& [dx, dy] : {std::pair{-13, -16}, {13, -16}, {-13, 16}, {13, 16}})
      EXPECT_EQ(picture.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy), ui::kWhite) << field;
  }
}

/// Keeps the score file of the test in a folder of its own.
struct ScoreFolder {
  ScoreFolder() { base::nutzerordner = folder.path(""); }
  ~ScoreFolder() { base::nutzerordner.clear(); }
  platform::TemporaryFolder folder;
};

class BallWindow : public testing::Test {
 protected:
  static std::string field(std::size_t i) { return "Kugel " + std::to_string(i + 1); }
  std::vector<std::size_t> emptyFields() {
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < 27; ++i)
      if (driver.text(field(i)).empty()) empty.push_back(i);
    return empty;
  }

  ScoreFolder scores;
  ui::Driver driver;
  Tfstraights& window = driver.open<Tfstraights>();
};

TEST_F(BallWindow, WrongDigitsTurnRedFromTheNextEntryOnAndOtherCharactersAreRefused) {
  driver.click("Sudokubus");
  const BallTask task = window.ballTask();
  const std::vector<std::size_t> empty = emptyFields();
  ASSERT_EQ(empty.size(), 27u - 11u);
  const std::size_t wrong = empty[0], right = empty[1];
  const std::string wrongDigit(1, static_cast<char>('1' + (task.solution[wrong] - '0') % 9));
  driver.set(field(wrong), wrongDigit);
  EXPECT_EQ(window.ballField(static_cast<int>(wrong)).background(), ui::kWhite);
  driver.click("Eingabekontrolle");
  EXPECT_EQ(window.ballField(static_cast<int>(wrong)).background(), ui::kWhite);
  driver.set(field(right), std::string(1, task.solution[right]));
  EXPECT_EQ(window.ballField(static_cast<int>(wrong)).background(), (ui::Color{255, 0, 0}));
  EXPECT_EQ(window.ballField(static_cast<int>(right)).background(), ui::kWhite);
  for (const std::string text : {"x", "0", "-", " "}) {
    driver.set(field(right), text);
    EXPECT_EQ(driver.text(field(right)), "") << text;
  }
  EXPECT_EQ(driver.message(), "");
}

TEST_F(BallWindow, FillingFindsTheLastEmptyFieldAndTheSolvedBoardIsCongratulatedOnce) {
  driver.click("Schneckenrätsel");
  const BallTask task = window.ballTask();
  std::vector<std::size_t> empty = emptyFields();
  for (std::size_t k = 1; k < empty.size(); ++k) driver.set(field(empty[k]), std::string(1, task.solution[empty[k]]));
  EXPECT_EQ(driver.message(), "");
  driver.click("Feld ausfüllen");
  EXPECT_EQ(driver.message(), "Gratulation! Das Schneckenrätsel ist gelöst.");
  driver.key("Enter");
  EXPECT_EQ(driver.text(field(empty[0])), std::string(1, task.solution[empty[0]]));
  driver.click("Lösung zeigen");
  driver.click("Feld ausfüllen");
  driver.click("Eingabekontrolle");
  EXPECT_EQ(driver.message(), "");
  // What is printed, copied or saved shows the digits under the fields.
  const std::vector<std::string> drawn = driver.items("Spielfeld");
  for (std::size_t i = 0; i < 27; ++i)
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::string(1, char('1' + i % 9))), 3) << i;
}

TEST_F(BallWindow, EachKindKeepsItsOwnLevelAndInputCheck) {
  const auto givensPerGroup = [&] {
    std::array<int, 3> shown{};
    for (std::size_t i = 0; i < 27; ++i) shown[i / 9] += !driver.text(field(i)).empty();
    return shown;
  };
  driver.click("Sudokubus");
  driver.set("Spielstufe", "schwer");
  driver.click("Eingabekontrolle");
  EXPECT_EQ(givensPerGroup(), (std::array{4, 2, 4}));
  driver.click("Schneckenrätsel");
  EXPECT_EQ(givensPerGroup(), (std::array{3, 5, 3}));
  EXPECT_EQ(driver.text("Eingabekontrolle"), "0");
  driver.click("Str8ts");
  driver.click("Sudokubus");
  EXPECT_EQ(givensPerGroup(), (std::array{4, 2, 4}));
  EXPECT_EQ(driver.text("Eingabekontrolle"), "1");
}

}  // namespace
}  // namespace puzzles
