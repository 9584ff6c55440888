#include <gmock/gmock.h>

#include <set>

#include "platform/ui/driver.h"
#include "puzzles/macmahon/macmahon_tiles.h"
#include "puzzles/macmahon/macmahon_window.h"

namespace puzzles {
namespace {

constexpr EdgeColour kRed = kMacMahonRed.rgb(), kYellow = kMacMahonYellow.rgb(), kBlue = kMacMahonBlue.rgb();

TileEdges turned(const TileEdges& e) { return {e[3], e[0], e[1], e[2]}; }  // a quarter turn clockwise

TEST(MacMahonTiles, AreTheTwentyFourColouringsUpToTurning) {
  const std::vector<TileEdges> tiles = macMahonTileEdges();
  ASSERT_EQ(tiles.size(), 24u);  // (3^4 + 3^2 + 3 + 3) / 4 by Burnside's lemma
  std::set<TileEdges> seen;
  for (const TileEdges& tile : tiles) {
    std::set<TileEdges> orbit;
    TileEdges t = tile;
    for (int k = 0; k < 4; ++k, t = turned(t)) orbit.insert(t);
    for (const TileEdges& e : orbit) EXPECT_TRUE(seen.insert(e).second) << "two tiles alike";
  }
  EXPECT_EQ(seen.size(), 81u);
}

TEST(MacMahonTiles, SheetHoldsEveryTileAtItsPitchAndTurnsClockwise) {
  const ui::Bitmap sheet = drawMacMahonSheet();
  const std::vector<TileEdges> tiles = macMahonTileEdges();
  for (int k = 0; k < kTileCount; ++k) {
    const ui::Bitmap tile =
        sheet.copy(ui::Rect::fromSize(kSheetPitchX * (k % 4), kSheetPitchY * (k / 4), kTileSize, kTileSize));
    EXPECT_EQ(readEdges(tile), tiles[static_cast<std::size_t>(k)]) << k;
    // After a quarter turn clockwise the old left edge is on top, the old bottom on the left.
    EXPECT_EQ(readEdges(turnClockwise(tile)), turned(tiles[static_cast<std::size_t>(k)])) << k;
  }
}

TEST(MacMahonBoard, CountsMismatchesWithNeighboursAndFrameOnly) {
  MacMahonBoard board;
  board.setFrame(kRed, kYellow, kRed, kYellow);
  EXPECT_EQ(board.errors(), 0);
  board.place(1, 1, 1, {kRed, kBlue, kBlue, kRed});  // corner: top and left on the red bars
  EXPECT_EQ(board.errors(), 0);
  board.place(2, 1, 2, {kBlue, kBlue, kBlue, kYellow});  // top against red, left against blue
  EXPECT_EQ(board.errors(), 2);
  board.place(4, 4, 3, {kBlue, kBlue, kBlue, kBlue});  // right and bottom against yellow; neighbours empty
  EXPECT_EQ(board.errors(), 4);
  board.remove(2, 1);
  EXPECT_EQ(board.errors(), 2);
  EXPECT_FALSE(board.full());
}

TEST(MacMahonBoard, SnapsDropsIntoCellsOfTheTarget) {
  constexpr int fx = 600;
  struct Case {
    int x, y;
    int left, top;
    std::optional<int> column, row;
  };
  const Case cases[] = {
      {fx + 3, 161, fx + 8, 160, 1, 1},  // the bar counts to the first column
      {fx + 8 + 75, 160 + 150, fx + 83, 310, 2, 3},
      {fx + 300, 459, fx + 233, 385, 4, 4},
      {fx + 100, 460, fx + 83, 460, 2, 5},                  // the lowest line snaps but is no cell
      {fx + 100, 159, 40, 50, std::nullopt, std::nullopt},  // above the target: where it was let go
      {fx + 301, 200, 40, 50, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Landing landed = landing(c.x, c.y, 40, 50, fx);
    EXPECT_EQ(landed.left, c.left) << c.x << "," << c.y;
    EXPECT_EQ(landed.top, c.top) << c.x << "," << c.y;
    EXPECT_EQ(landed.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(landed.row, c.row) << c.x << "," << c.y;
  }
}

struct Placement {
  int tile, turns;  ///< Tile number 1 … 24, and quarter turns clockwise from its place on the sheet.
};

/// Fills the 16 cells in reading order with distinct tiles in any turn; true when all edges agree.
bool solve(const std::vector<TileEdges>& tiles, MacMahonBoard& board, std::vector<bool>& used, int cell,
           std::vector<Placement>* placements = nullptr) {
  if (cell == 16) return board.solved();
  const int column = cell % 4 + 1, row = cell / 4 + 1;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    if (used[k]) continue;
    TileEdges edges = tiles[k];
    for (int turn = 0; turn < 4; ++turn, edges = turned(edges)) {
      board.place(column, row, static_cast<int>(k) + 1, edges);
      if (board.errors() == 0) {
        used[k] = true;
        if (placements) placements->push_back({static_cast<int>(k) + 1, turn});
        if (solve(tiles, board, used, cell + 1, placements)) return true;
        if (placements) placements->pop_back();
        used[k] = false;
      }
    }
    board.remove(column, row);
  }
  return false;
}

TEST(MacMahonBoard, EveryFrameOfTheWindowCanBeSolved) {
  const std::vector<TileEdges> tiles = macMahonTileEdges();
  const std::array<std::array<EdgeColour, 4>, 3> frames{
      {{kRed, kRed, kRed, kRed}, {kYellow, kYellow, kYellow, kYellow}, {kRed, kYellow, kRed, kYellow}}};
  for (const auto& frame : frames) {
    MacMahonBoard board;
    board.setFrame(frame[0], frame[1], frame[2], frame[3]);
    std::vector<bool> used(tiles.size(), false);
    EXPECT_TRUE(solve(tiles, board, used, 0));
  }
}

class MacMahonWindow : public testing::Test {
 protected:
  /// The middle of tile `number` (1 … 24) on the screen.
  ui::Point tileMiddle(int number) const {
    const ui::Point place = window.tiles()[static_cast<std::size_t>(number - 1)].place;
    return window.toScreen({place.x + 38, place.y + 38});
  }
  ui::Point cellMiddle(int column, int row) const {
    return window.toScreen({Tmemory::kFrameLeft + 8 + 75 * (column - 1) + 37, 160 + 75 * (row - 1) + 37});
  }
  void put(int number, int column, int row) { driver.drag("Brett", tileMiddle(number), cellMiddle(column, row)); }
  void turn(int number) { driver.mouse("Brett", tileMiddle(number), {.button = ui::MouseButton::Right}); }

  ui::Driver driver;
  Tmemory& window = driver.open<Tmemory>();
};

TEST_F(MacMahonWindow, SnapsTilesIntoTheTargetAndCountsMismatches) {
  put(1, 1, 1);  // all red: fits the red corner
  EXPECT_EQ(window.target().tileAt(1, 1), 1);
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
  put(24, 2, 1);  // all blue: against the red bar above and the red tile on the left
  EXPECT_EQ(driver.text("Fehler"), "2 Fehler");
  const ui::Point before = window.tiles()[1].place;
  put(2, 2, 1);  // onto an occupied cell: stays where it was let go, not entered
  EXPECT_EQ(window.target().tileAt(2, 1), 24);
  EXPECT_NE(window.tiles()[1].place, before);
  EXPECT_FALSE(window.tiles()[1].cell.has_value());
  EXPECT_EQ(driver.text("Fehler"), "2 Fehler");
  driver.drag("Brett", tileMiddle(2), window.toScreen({480, 100}));   // it lay on top
  driver.drag("Brett", tileMiddle(24), window.toScreen({480, 300}));  // taken out again
  EXPECT_EQ(window.target().tileAt(2, 1), 0);
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
}

TEST_F(MacMahonWindow, TurnsWithTheRightButtonAndRecountsInTheTarget) {
  put(2, 1, 1);  // red, red, red, yellow: the yellow edge on the left meets the bar
  EXPECT_EQ(driver.text("Fehler"), "1 Fehler");
  turn(2);  // yellow goes on top, still against the bar
  EXPECT_EQ(driver.text("Fehler"), "1 Fehler");
  turn(2);  // yellow on the right, where nothing lies yet
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
  driver.click("Neues Spiel");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.target().tileAt(1, 1), 0);
  EXPECT_EQ(window.tiles()[1].place, (ui::Point{158, 72}));
}

TEST_F(MacMahonWindow, CongratulatesOnceWhenTheSquareIsFilledWithoutMismatch) {
  driver.click("mehrfarbiger Rahmen");
  EXPECT_EQ(window.target().frame(Side::Left), kMacMahonRed.rgb());
  EXPECT_EQ(window.target().frame(Side::Bottom), kMacMahonYellow.rgb());
  MacMahonBoard board;
  board.setFrame(kRed, kYellow, kRed, kYellow);
  std::vector<bool> used(24, false);
  std::vector<Placement> placements;
  ASSERT_TRUE(solve(macMahonTileEdges(), board, used, 0, &placements));
  // The tiles go in in reverse, so the last drop completes the square; turning a tile outside changes no count.
  for (int cell = 15; cell >= 0; --cell) {
    const Placement& p = placements[static_cast<std::size_t>(cell)];
    for (int k = 0; k < p.turns; ++k) turn(p.tile);
    put(p.tile, cell % 4 + 1, cell / 4 + 1);
    if (cell > 0) {
      EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
    }
  }
  EXPECT_EQ(driver.message(), "Gratulation! Das Puzzle wurde gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
  EXPECT_THAT(driver.takeMessageLog(), testing::SizeIs(1));
  EXPECT_TRUE(window.target().solved());
  turn(placements[0].tile);  // breaks the corner, and turning it back announces nothing new
  for (int k = 0; k < 3; ++k) turn(placements[0].tile);
  EXPECT_TRUE(window.target().solved());
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
}

}  // namespace
}  // namespace puzzles
