#include "puzzles/slider/slider_window.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/text.h"
#include "platform/ui/driver.h"

namespace puzzles {
namespace {

class SliderWindow : public testing::Test {
 protected:
  ui::Point at(int field) const {
    const ui::Vec2 middle =
        window.board().cellBox({field % window.boardSize().columns, field / window.boardSize().columns}).center();
    return {static_cast<int>(middle.x), static_cast<int>(middle.y)};
  }
  void clickField(int field) { driver.mouse("Spielfeld", at(field)); }
  std::vector<std::string> report() const { return platform::splitLines(driver.text("Auswertung")); }

  ui::Driver driver;
  Theu15& window = driver.open<Theu15>();
};

TEST_F(SliderWindow, OpensShuffledAndSolvesAndReplaysTheSolutionFromItsStart) {
  const SliderTiles start = window.tiles();
  EXPECT_NE(start, orderedTiles({4, 4}));
  EXPECT_TRUE(sliderSolvable({4, 4}, start));
  EXPECT_THAT(report(), testing::ElementsAre("Spielfeldgröße:4 x 4", "Startstellung: ", "Endstellung:", "",
                                             "Suchschritte: 0, Zeit in s: 0"));
  EXPECT_FALSE(driver.has("Zug wiederholen"));

  driver.click("Puzzle lösen");
  EXPECT_EQ(window.tiles(), orderedTiles({4, 4}));
  const int moves = std::stoi(driver.text("Züge"));
  ASSERT_GT(moves, 0);
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "Startstellung: " + sliderText(start));
  EXPECT_EQ(lines[2], "Endstellung:(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0)");
  ASSERT_TRUE(lines[5].starts_with("Lösungsschritte: "));
  EXPECT_EQ(std::count(lines[5].begin(), lines[5].end(), ',') + 1, moves);

  // The drag mode changes the board in between; the replay starts from the solution's start all the same.
  driver.set("Eingabe", 1);
  driver.drag("Spielfeld", at(0), at(1));
  EXPECT_NE(window.tiles(), orderedTiles({4, 4}));
  for (int press = 1; press <= moves; ++press) {
    driver.click("Zug wiederholen");
    if (press == 1) {
      EXPECT_EQ(driver.text("Züge"), "1");
    }
    EXPECT_EQ(driver.message(), press == moves ? "Vollständig geordnet" : "") << press;
  }
  driver.key("Enter");
  EXPECT_EQ(window.tiles(), orderedTiles({4, 4}));
  EXPECT_EQ(driver.text("Züge"), std::to_string(moves));
  // The next press starts over.
  driver.click("Zug wiederholen");
  EXPECT_EQ(driver.text("Züge"), "1");
}

TEST_F(SliderWindow, ClicksMoveOnlyNeighboursAndCongratulateOnceOrdered) {
  driver.set("Spielfeldgröße", "3 x 3");
  EXPECT_THAT(driver.text("Auswertung"), testing::IsEmpty());
  clickField(0);  // far from the blank at field 8
  EXPECT_EQ(window.tiles(), orderedTiles({3, 3}));
  EXPECT_EQ(driver.text("Züge"), "0");
  EXPECT_EQ(driver.message(), "") << "nothing is ordered by a move yet";
  clickField(7);
  EXPECT_EQ(window.tiles(), SliderTiles({1, 2, 3, 4, 5, 6, 7, 0, 8}));
  clickField(8);
  EXPECT_EQ(driver.message(), "Gratulation! Korrekt gelöst!");
  driver.key("Enter");
  clickField(0);
  EXPECT_EQ(driver.message(), "Gratulation! Korrekt gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Züge"), "2");
  // "Anfangsstellung" brings back the arrangement before the last click's move.
  driver.click("Anfangsstellung");
  EXPECT_EQ(window.tiles(), orderedTiles({3, 3}));
  EXPECT_EQ(driver.text("Züge"), "0");
}

TEST_F(SliderWindow, SizesGiveTheirColumnsAndRowsAndForgetTheOldStart) {
  driver.set("Spielfeldgröße", "4 x 2");
  EXPECT_EQ(window.boardSize(), (SliderSize{4, 2}));
  EXPECT_EQ(window.tiles(), orderedTiles({4, 2}));
  driver.click("Anfangsstellung");
  EXPECT_EQ(window.tiles(), orderedTiles({4, 2})) << "the shuffled 4 x 4 board is no start of this one";
  driver.set("Spielfeldgröße", "5 x 5");
  EXPECT_EQ(window.tiles().size(), 25u);
  driver.set("Zufallszüge", 1);
  driver.click("Spielfeld mischen");
  int moved = 0;
  for (std::size_t f = 0; f < 25; ++f) moved += window.tiles()[f] != orderedTiles({5, 5})[f];
  EXPECT_EQ(moved, 2) << "one tile and the blank";
}

TEST_F(SliderWindow, SwappedTilesTurnTheBoardRedAndCannotBeSolved) {
  driver.click("Zurücksetzen");
  driver.set("Eingabe", 1);
  driver.drag("Spielfeld", at(0), at(1));
  EXPECT_EQ(window.tiles()[0], 2);
  EXPECT_EQ(window.tiles()[1], 1);
  EXPECT_EQ(report().back(), "Start: (2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,0)");
  EXPECT_FALSE(sliderSolvable({4, 4}, window.tiles()));
  driver.click("Puzzle lösen");
  EXPECT_EQ(driver.message(), "Keine Lösung möglich");
  driver.key("Enter");
  EXPECT_FALSE(driver.has("Zug wiederholen"));
  // Back again, and onto the blank: solvable once more.
  driver.drag("Spielfeld", at(0), at(1));
  driver.drag("Spielfeld", at(14), at(15));
  EXPECT_EQ(window.tiles()[14], 0);
  EXPECT_TRUE(sliderSolvable({4, 4}, window.tiles()));
  // A drop beside the board puts the tile back.
  const SliderTiles before = window.tiles();
  driver.drag("Spielfeld", at(0), {1, 1});
  EXPECT_EQ(window.tiles(), before);
}

TEST_F(SliderWindow, SearchWeightIsAWholeNumberAndZeroCountsAsOne) {
  const SliderTiles start = window.tiles();
  for (const char* bad : {"abc", "", "1e308", "-3", "99999999999"}) {
    driver.set("Suchtiefe", bad);
    driver.click("Puzzle lösen");
    EXPECT_THAT(driver.message(), testing::HasSubstr("Suchtiefe")) << bad;  // the refusal names the field
    driver.key("Enter");
    EXPECT_EQ(window.tiles(), start);
    EXPECT_FALSE(driver.has("Zug wiederholen"));
  }
  driver.set("Suchtiefe", "0");
  driver.click("Puzzle lösen");
  EXPECT_EQ(driver.text("Suchtiefe"), "1");
  EXPECT_EQ(window.tiles(), orderedTiles({4, 4}));
  driver.click("Puzzle lösen");
  EXPECT_EQ(driver.message(), "Spielfeld ist schon sortiert");
  driver.key("Enter");
  EXPECT_TRUE(driver.has("Zug wiederholen"));
  driver.click("Zug wiederholen");
  EXPECT_THAT(driver.message(), testing::HasSubstr("keine Lösung"));
}

TEST_F(SliderWindow, AStoppedSearchLeavesTheBoardAsItWas) {
  driver.set("Spielfeldgröße", "5 x 5");
  driver.set("Zufallszüge", 100);
  driver.click("Spielfeld mischen");
  const SliderTiles start = window.tiles();
  driver.set("Suchtiefe", "1");
  driver.start("Puzzle lösen");
  ASSERT_TRUE(driver.busy());
  EXPECT_TRUE(driver.has("Abbruch"));
  EXPECT_FALSE(driver.info("Spielfeld mischen").enabled);
  EXPECT_FALSE(driver.info("Puzzle lösen").enabled);
  driver.click("Abbruch");
  driver.finish();
  EXPECT_EQ(driver.message(), "Die Suche wurde abgebrochen.");
  driver.key("Enter");
  EXPECT_EQ(window.tiles(), start);
  EXPECT_FALSE(driver.has("Abbruch"));
  EXPECT_TRUE(driver.has("Zug wiederholen"));
}

}  // namespace
}  // namespace puzzles
