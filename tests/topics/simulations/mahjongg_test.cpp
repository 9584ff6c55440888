#include "topics/simulations/nine_topics/mahjongg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/mahjongg_page.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {
namespace {

using Place = Mahjongg::Place;

/// The ten lines of heights of a layout of "mahjo".
std::vector<std::string> layoutLines(int layout) {
  const std::vector<std::string> lines = base::textlisteladen("mahjo");
  const auto header = std::find(lines.begin(), lines.end(), "[T" + std::to_string(layout));
  return header == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(header + 1, header + 11);
}

/// Tiles in the order of placement whose places in `wanted` get the given codes, all others distinct kinds that
/// never pair: codes 1 to 34 in turn would, so the others are all the same season placeholders spread over kinds.
Mahjongg::Tiles tilesWith(const std::vector<std::string>& heights, const std::map<std::pair<int, int>, int>& wanted) {
  Mahjongg::Tiles tiles{};
  std::size_t next = 0;
  int filler = 0;
  for (int y = 1; y <= Mahjongg::kRows; ++y) {
    for (int x = 1; x <= Mahjongg::kColumns; ++x) {
      const int height = heights[y - 1][x - 1] - '0';
      for (int z = 1; z <= height; ++z) {
        const auto found = wanted.find({x * 100 + y, z});
        tiles.at(next++) = found != wanted.end() ? found->second : 1 + filler++ % 30;
      }
    }
  }
  return tiles;
}

TEST(Mahjongg, EqualKindsMatchAndSoDoAllFlowersAndAllSeasons) {
  EXPECT_TRUE(Mahjongg::matches(7, 7));
  EXPECT_FALSE(Mahjongg::matches(7, 8));
  EXPECT_TRUE(Mahjongg::matches(35, 38));
  EXPECT_TRUE(Mahjongg::matches(39, 42));
  EXPECT_FALSE(Mahjongg::matches(38, 39));
  EXPECT_FALSE(Mahjongg::matches(0, 0));
}

TEST(Mahjongg, EveryLayoutHoldsTheWholeSetOf144Tiles) {
  const Mahjongg::Tiles tiles = Mahjongg::shuffledTiles([](int n) { return (n * 7919 + 13) % n; });
  std::map<int, int> count;
  for (const int code : tiles) ++count[code];
  for (int code = 1; code <= 42; ++code) EXPECT_EQ(count[code], code <= 34 ? 4 : 1) << code;
  for (int layout = 0; layout < 4; ++layout) {
    Mahjongg game;
    game.start(layout, layoutLines(layout), tiles);
    EXPECT_EQ(game.tilesLeft(), 144) << layout;
    EXPECT_EQ(game.drawingOrder().size(), 144U) << layout;
  }
}

TEST(Mahjongg, ATileIsFreeWithNothingOnItAndOneSideOpen) {
  std::vector<std::string> heights(10, std::string(16, '0'));
  heights[0] = "1110200000000000";
  heights[2] = "1011100000000000";
  Mahjongg game;
  // Placed by rows: (1,1) (2,1) (3,1) (5,1) twice, then (1,3) (3,3) (4,3) (5,3).
  game.start(1, heights, {5, 6, 5, 9, 5, 11, 12, 13, 14});
  EXPECT_TRUE(game.isFree({1, 1, 1}));
  EXPECT_FALSE(game.isFree({2, 1, 1}));
  EXPECT_TRUE(game.isFree({3, 1, 1}));
  EXPECT_FALSE(game.isFree({5, 1, 1}));  // covered
  EXPECT_TRUE(game.isFree({5, 1, 2}));
  EXPECT_FALSE(game.isFree({4, 3, 1}));
  EXPECT_EQ(game.possiblePairs(), 2);  // three free 5s
  EXPECT_EQ(game.pairedFreeTiles().size(), 3U);
  // A click on the covered tile's face finds the free one on it; a non-matching second tile clears both.
  EXPECT_EQ(game.tileAt(36 * 5 + 6 + 10, 36 - 6 + 10), (Place{5, 1, 2}));
  EXPECT_FALSE(game.tileAt(36 * 2 + 10, 36 + 10));
  EXPECT_EQ(game.tileAt(36 + 10, 36 + 30), (Place{1, 1, 1}));  // the lower part of a tile of the first row
  EXPECT_FALSE(game.tileAt(36 + 10, 30));                      // above the board
  EXPECT_FALSE(game.choose({1, 1, 1}));
  EXPECT_FALSE(game.choose({1, 3, 1}));
  EXPECT_FALSE(game.first());
  EXPECT_FALSE(game.choose({1, 1, 1}));
  EXPECT_FALSE(game.choose({1, 1, 1}));  // the same tile again deselects it
  EXPECT_FALSE(game.first());
  EXPECT_FALSE(game.choose({1, 1, 1}));
  EXPECT_TRUE(game.choose({5, 1, 2}));
  EXPECT_EQ(game.tilesLeft(), 7);
  EXPECT_TRUE(game.isFree({2, 1, 1}));
  EXPECT_TRUE(game.isFree({5, 1, 1}));
  EXPECT_FALSE(game.cleared());
}

TEST(Mahjongg, TheTurtlesEndTilesBlockTwoRowsUntilTheyAreTaken) {
  const std::vector<std::string> turtle = layoutLines(0);
  Mahjongg game;
  game.start(0, turtle, tilesWith(turtle, {{{105, 1}, 36}, {{1505, 1}, 37}, {{705, 5}, 20}}));
  EXPECT_FALSE(game.isFree({2, 6, 1}));  // the blocker beside it
  EXPECT_FALSE(game.isFree({2, 5, 1}));
  EXPECT_FALSE(game.isFree({14, 5, 1}));
  // The end tiles lie half a row lower; the top tile lies between four.
  EXPECT_EQ(game.faceOf({15, 5, 1}), (std::array<int, 2>{540, 198}));
  EXPECT_EQ(game.tileAt(540 + 18, 198 + 18), (Place{15, 5, 1}));
  EXPECT_EQ(game.tileAt(36 + 18, 198 + 18), (Place{1, 5, 1}));
  EXPECT_EQ(game.tileAt(312, 192), (Place{7, 5, 5}));
  EXPECT_FALSE(game.isFree({8, 5, 4}));  // under the top tile, which lies across all four of level 4
  EXPECT_FALSE(game.tileAt(2 * 36 + 18, 5 * 36 + 18));
  EXPECT_FALSE(game.tileAt(-500, 9000));  // off the board
  EXPECT_FALSE(game.choose({1, 5, 1}));
  EXPECT_TRUE(game.choose({15, 5, 1}));  // two flowers
  EXPECT_TRUE(game.isFree({2, 5, 1}));
  EXPECT_TRUE(game.isFree({2, 6, 1}));
  EXPECT_TRUE(game.isFree({14, 5, 1}));
  EXPECT_FALSE(game.isFree({13, 6, 1}));  // the blocker of 14 is still there
}

TEST(MahjonggPage, ClicksSelectTilesAndTheScoreFallsWithTimeClicksAndHints) {
  const support::Override<int> preselection(base::seitenwahl, TFphy::kMahjongg);
  ui::Driver driver;
  TFphy& window = driver.open<TFphy>();
  const auto& page = static_cast<MahjonggPage&>(window.page());
  EXPECT_TRUE(driver.has("Drucken"));
  EXPECT_EQ(driver.text("Spielsteine"), "noch 144 Spielsteine");
  EXPECT_EQ(page.score(), 20000);
  driver.tick();
  EXPECT_EQ(page.score(), 19999);
  driver.set("Paare anzeigen", "1");
  EXPECT_EQ(page.score(), 19949);
  const ui::Point face = page.faceOnScreen({15, 5, 1});
  driver.mouse("Spielfeld", {face.x + 5, face.y + 5});
  EXPECT_EQ(page.game().first(), (Place{15, 5, 1}));
  EXPECT_EQ(page.score(), 19948);
  EXPECT_EQ(driver.text("Paare anzeigen"), "0");
  driver.set("Ausgangssituation", "Festung");
  EXPECT_EQ(page.game().layout(), 2);
  EXPECT_FALSE(page.game().first());
  EXPECT_EQ(page.score(), 20000);
}

TEST(MahjonggPage, AGameThatEndsIsReportedOnceAndTheClockStops) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder(base::nutzerordner, folder.path());
  const support::Override<int> preselection(base::seitenwahl, TFphy::kMahjongg);
  ui::Driver driver;
  TFphy& window = driver.open<TFphy>();
  const auto& page = static_cast<MahjonggPage&>(window.page());
  // Take the first pair of free tiles each time, until none is left, by clicks near the upper right corner of their
  // faces, where no higher tile covers them.
  for (int move = 0; move < 72 && page.game().possiblePairs() > 0; ++move) {
    const std::vector<Place> free = page.game().pairedFreeTiles();
    Place first = free.front(), second;
    for (const Place other : free) {
      if (other != first && Mahjongg::matches(page.game().at(first), page.game().at(other))) {
        second = other;
        break;
      }
    }
    const int left = page.game().tilesLeft();
    for (const Place place : {first, second}) {
      const ui::Point face = page.faceOnScreen(place);
      driver.mouse("Spielfeld", {face.x + 40, face.y + 8});
    }
    ASSERT_EQ(page.game().tilesLeft(), left - 2) << move;
  }
  driver.tick();
  if (page.game().cleared()) {
    EXPECT_EQ(driver.title(), "Bestenliste");
  } else {
    EXPECT_EQ(driver.message(), "Es ist kein weiterer Zug möglich.");
    driver.click("OK");
  }
  while (driver.windowCount() > 1) driver.close();
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.tick(5);
  EXPECT_TRUE(driver.takeMessageLog().size() <= 1U);
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
