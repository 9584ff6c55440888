#include "puzzles/nonogram/nonogram_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"
#include "support/user_folder.h"

namespace puzzles {
namespace {

class NonogramWindow : public testing::Test {
 protected:
  void press(int column, int row, ui::MouseButton button = ui::MouseButton::Left) {
    const ui::Box box = window.board().cellBox({column + 3, row + 3});
    driver.mouse("Brett", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)}, {.button = button});
  }

  // Before the driver, so that the score list that closes with it still writes into this folder.
  support::UserFolder scores;
  ui::Driver driver;
  Tfrotor& window = driver.open<Tfrotor>();
};

TEST_F(NonogramWindow, FlagsNeverHarmAndAnyBoardWithTheCluesIsSolved) {
  NonogramPicture diagonal;
  diagonal.filled[0][0] = diagonal.filled[1][1] = true;
  window.start(diagonal, "Nonogramm #");
  press(5, 5, ui::MouseButton::Right);
  EXPECT_EQ(window.at(5, 5), Tfrotor::Mark::Flagged);
  press(1, 0);
  EXPECT_EQ(driver.message(), "");
  press(0, 1);
  // The other diagonal has the same clues.
  EXPECT_EQ(driver.message(), "Nonogramm gelöst! 9997 Punkte");
  driver.key("Enter");
  // The score list opens for the game of the task.
  EXPECT_EQ(driver.title(), "Bestenliste: Nonogramm #");
  driver.close();
  EXPECT_EQ(driver.text("Züge"), "Züge 3");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(NonogramWindow, AsksBeforeANewGameOnlyWhileACellIsMarked) {
  press(4, 4);
  driver.click("Neues Spiel");
  EXPECT_THAT(driver.message(), testing::HasSubstr("gehen dabei verloren"));
  driver.click("Nein");
  press(4, 4);  // empties the cell again
  driver.click("Neues Spiel");
  EXPECT_EQ(driver.message(), "");
}

TEST_F(NonogramWindow, AClickBesideTheBoardDoesNotCountAndASecondClickEmpties) {
  NonogramPicture picture;
  picture.filled[9][9] = true;
  window.start(picture, "Nonogramm 0");
  const ui::Box clue = window.board().cellBox({1, 5});
  driver.mouse("Brett", {static_cast<int>(clue.center().x), static_cast<int>(clue.center().y)});
  EXPECT_EQ(driver.text("Züge"), "Züge 0");
  press(2, 2);
  press(2, 2);
  EXPECT_EQ(window.at(2, 2), Tfrotor::Mark::Empty);
  EXPECT_EQ(driver.text("Züge"), "Züge 2");
}

TEST_F(NonogramWindow, HintCorrectsACellAndCostsTime) {
  NonogramPicture picture;
  picture.filled[3][3] = picture.filled[4][4] = picture.filled[7][1] = true;
  window.start(picture, "Nonogramm 1");
  driver.click("Hilfe");
  int right = 0;
  for (int c = 0; c < kNonogramSize; ++c)
    for (int r = 0; r < kNonogramSize; ++r) right += picture.filled[c][r] && window.at(c, r) == Tfrotor::Mark::Filled;
  EXPECT_EQ(right, 1);
  EXPECT_EQ(driver.text("Uhr"), "00:00:05");
  driver.click("Lösung");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Uhr"), "00:00:17");
}

TEST_F(NonogramWindow, StartsWithAPuzzleThatHasClues) {
  EXPECT_TRUE(driver.hasRunningTimer());
  EXPECT_NE(window.picture(), NonogramPicture{});
}

}  // namespace
}  // namespace puzzles
