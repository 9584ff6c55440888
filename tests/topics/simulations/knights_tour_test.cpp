#include "topics/simulations/playful/knights_tour.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

/// Whether the numbers 1 to width x height stand on the board once each, every one a knight's move from the one before.
bool isTour(const KnightBoard& moves) {
  const int total = moves.width * moves.height;
  std::vector<std::pair<int, int>> where(total + 1, {-1, -1});
  for (int y = 0; y < moves.height; ++y) {
    for (int x = 0; x < moves.width; ++x) {
      const int k = moves.at(x, y);
      if (k < 1 || k > total || where[k].first >= 0) return false;
      where[k] = {x, y};
    }
  }
  for (int k = 2; k <= total; ++k) {
    const int dx = std::abs(where[k].first - where[k - 1].first), dy = std::abs(where[k].second - where[k - 1].second);
    if (dx * dy != 2) return false;
  }
  return true;
}

TEST(KnightsTour, HeuristicFindsToursOnCommonBoards) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{8, 8}, {5, 5}, {6, 7}, {18, 18}}) {
    const KnightTour tour = heuristicTour(w, h, 0, 0);
    EXPECT_TRUE(tour.found) << w << "x" << h;
    EXPECT_TRUE(isTour(tour.moves)) << w << "x" << h;
    EXPECT_EQ(tour.moves.at(0, 0), 1);
  }
}

TEST(KnightsTour, GapSearch) {
  const KnightTour five = gapTour(5, 5, 0, 0);
  EXPECT_TRUE(five.found);
  EXPECT_TRUE(isTour(five.moves));
  // There is no knight's tour on a board of 4 x 4, nor from the centre-adjacent field of 5 x 5.
  const KnightTour four = gapTour(4, 4, 0, 0);
  EXPECT_FALSE(four.found);
  EXPECT_EQ(four.moves.fields, std::vector<int>(16, 0));
  EXPECT_FALSE(gapTour(5, 5, 1, 0).found);
  EXPECT_FALSE(heuristicTour(4, 4, 0, 0).found);
}

TEST(KnightsTour, GapSearchStops) {
  int calls = 0;
  const KnightTour tour = gapTour(8, 8, 0, 0, [&](const KnightBoard&, int, long long) { return ++calls < 10; });
  EXPECT_TRUE(tour.stopped);
  EXPECT_FALSE(tour.found);
  EXPECT_EQ(calls, 10);
}

TEST(KnightsTour, HeuristicSearchStops) {
  int calls = 0;
  const KnightTour tour =
      heuristicTour(7, 7, 1, 0, 1000, [&](const KnightBoard&, int, long long) { return ++calls < 10; });
  EXPECT_TRUE(tour.stopped);
  EXPECT_FALSE(tour.found);
  EXPECT_EQ(calls, 10);
}

// On 5 x 5 a tour starts from each of the 13 fields of the corners' colour and from none of the other 12.
TEST(KnightsTour, ABoardOfOddSizeHasToursFromTheCornersColourOnly) {
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool cornerColour = (x + y) % 2 == 0;
      EXPECT_EQ(gapTour(5, 5, x, y).found, cornerColour) << x << ", " << y;
      EXPECT_EQ(whyNoTour(5, 5, x, y), cornerColour ? MissingTour::Unknown : MissingTour::WrongColour);
    }
  }
  EXPECT_EQ(whyNoTour(7, 7, 1, 0), MissingTour::WrongColour);
  EXPECT_EQ(whyNoTour(8, 7, 1, 0), MissingTour::Unknown);
  EXPECT_EQ(whyNoTour(4, 4, 0, 0), MissingTour::NoneOnThisBoard);
}

// 7 x 7 from b1 is of the other colour than the corners, and 4 x 4 has no tour at all: the page says so at once, with
// either search, instead of searching for a second, or for hours, and leaving "-X-" on every field.
TEST(KnightsTourPage, SaysAtOnceWhereNoTourCanBe) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, 1);
    driver.open<TForm10>();
  }
  struct Case {
    int width, height;
    std::string x, y;
    std::string reason;
  };
  const Case cases[] = {{7, 7, "2", "1", "Farbe der Eckfelder"},
                        {9, 5, "1", "4", "Farbe der Eckfelder"},
                        {4, 4, "1", "1", "4 × 4 Feldern gibt es keinen"}};
  for (const bool gapSearch : {false, true}) {
    driver.set("Lückensuche", gapSearch ? "1" : "0");
    for (const auto& [width, height, x, y, reason] : cases) {
      driver.set("Breite", width);
      driver.set("Höhe", height);
      driver.set("X =", x);
      driver.set("Y =", y);
      driver.click("Berechnung");
      EXPECT_FALSE(driver.busy());
      EXPECT_EQ(driver.text("Stand"), "Kein Springerweg möglich.") << width << " x " << height;
      EXPECT_THAT(driver.text("Erklärung"), testing::HasSubstr(reason));
      EXPECT_THAT(driver.text("Brett"), testing::HasSubstr("-X-"));
    }
  }
  driver.set("ohne Animation", "1");
  driver.set("Breite", 5);
  driver.set("Höhe", 5);
  driver.set("X =", "1");
  driver.click("Berechnung");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Stand"), testing::HasSubstr("Schritte: "));
  EXPECT_THAT(driver.text("Stand"), testing::Not(testing::HasSubstr("Springerweg")));
  EXPECT_THAT(driver.text("Erklärung"), testing::HasSubstr("Ein Springer ist so zu ziehen"));
}

// A new height while the search runs stops it and leaves the board of the new size empty, without the numbers of the
// old board or its status.
TEST(KnightsTourPage, ANewSizeDuringASearchStopsItAndKeepsTheNewBoard) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, 1);
    driver.open<TForm10>();
  }
  driver.set("Lückensuche", "1");
  driver.set("Breite", 9);
  driver.set("Höhe", 9);
  driver.start("Berechnung");
  ASSERT_TRUE(driver.busy());
  driver.set("Höhe", 18);
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Stand"), "");
  EXPECT_EQ(driver.items("Brett").size(), 9U + 18U);  // the letters and numbers along the edges, no move
  driver.set("Höhe", 5);
  driver.set("Breite", 5);
  driver.click("Berechnung");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Brett"), testing::HasSubstr("25"));
}

// The knight changes colour with every move, so a tour of an odd number of fields starts and ends on one colour and
// covers one field more of it than of the other: on a board of odd width and height it can only start, and end, on
// the colour that has more fields. On a board of an even number of fields the colours are even, and rule out nothing.
TEST(KnightsTour, TheColourRuleRulesOutExactlyTheFieldsOfTheSmallerColour) {
  const std::pair<int, int> boards[] = {{5, 5},   {5, 7}, {7, 5}, {7, 7}, {9, 9},  {5, 17},
                                        {17, 17}, {4, 5}, {6, 7}, {8, 8}, {18, 9}, {4, 4}};
  for (const auto& [w, h] : boards) {
    int fieldsOfColour[2] = {};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) ++fieldsOfColour[(x + y) % 2];
    }
    const auto smaller = [&](int x, int y) { return fieldsOfColour[(x + y) % 2] < fieldsOfColour[(x + y + 1) % 2]; };
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(whyNoTour(w, h, x, y) == MissingTour::WrongColour, smaller(x, y))
            << w << "x" << h << ": " << x << ", " << y;
      }
    }
    if (w * h % 2 == 0) continue;
    // The tours that are found on odd boards start and end on the larger colour.
    for (const auto& [x, y] : {std::pair{0, 0}, {w / 2, h / 2}}) {
      if ((x + y) % 2 != 0) continue;
      const KnightTour tour = heuristicTour(w, h, x, y);
      ASSERT_TRUE(tour.found && isTour(tour.moves)) << w << "x" << h << " from " << x << ", " << y;
      const auto last = std::ranges::find(tour.moves.fields, w * h) - tour.moves.fields.begin();
      EXPECT_FALSE(smaller(static_cast<int>(last % w), static_cast<int>(last / w))) << w << "x" << h;
      EXPECT_FALSE(smaller(x, y));
    }
  }
}

TEST(KnightsTour, GameTakesBackMoves) {
  KnightBoard board(8, 8, -1);
  int move = 0;
  // Nine moves along a path from a1 upward.
  const std::vector<std::pair<int, int>> path = {{0, 7}, {1, 5}, {2, 7}, {3, 5}, {4, 7},
                                                 {5, 5}, {6, 7}, {7, 5}, {6, 3}};
  for (const auto& [x, y] : path) knightGameClick(board, x, y, move);
  EXPECT_EQ(move, 9);
  EXPECT_EQ(board.at(6, 3), 9);
  knightGameClick(board, 4, 7, move);  // move 5
  EXPECT_EQ(move, 4);
  EXPECT_EQ(board.at(3, 5), 4);
  EXPECT_EQ(board.at(4, 7), -1);  // free again and a target of move 4
  EXPECT_EQ(board.at(6, 3), 0);
  EXPECT_EQ(board.at(4, 3), -1);
  EXPECT_EQ(onwardMoves(board, 4, 3), 7);
  // A click on a free field that cannot be reached does nothing; one on the start clears the board.
  knightGameClick(board, 0, 0, move);
  EXPECT_EQ(move, 4);
  knightGameClick(board, 0, 7, move);
  EXPECT_EQ(move, 0);
  EXPECT_EQ(board.fields, std::vector<int>(64, -1));
}

}  // namespace
}  // namespace topics::simulations
