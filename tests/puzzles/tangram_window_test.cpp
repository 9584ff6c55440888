#include "puzzles/tangram/tangram_window.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/driver.h"

namespace puzzles {
namespace {

/// Two large triangles and a small one: the first large one points down, the second up, the small one lies beside.
const platform::Lines kSmallList{
    "[easy",
    "probe",
    "2",
    "Drei Teile",
    "1 0 8 4 0 0",
    "1 1 8 20 4 0",
    "1 2 20 4 0 0",
    "Zwei Teile",
    "1 0 8 4 0 0",
    "1 1 8 20 4 0",
    "0 2 0 0 0 0",
    "[probe",
    "-",
    "3",
    "groß",
    "9 1 0 0",
    "3",
    "-8 0",
    "8 0",
    "0 8",
    "groß",
    "9 11 0 0",
    "3",
    "-8 0",
    "8 0",
    "0 8",
    "klein",
    "5 21 0 0",
    "3",
    "-4 0",
    "4 0",
    "0 4",
};

class TangramWindow : public testing::Test {
 protected:
  tTangram& board() { return window.board(); }
  const tpiece& piece(int k) { return board().pieces()[static_cast<std::size_t>(k)]; }

  static ui::Point centreOf(const tpiece& piece) {
    int x = 0, y = 0;
    for (const ui::Point p : piece.pixels) {
      x += p.x;
      y += p.y;
    }
    const int n = static_cast<int>(piece.pixels.size());
    return {x / n, y / n};
  }

  void pickUp(int k, ui::MouseButton button = ui::MouseButton::Left) {
    driver.mouse("Brett", centreOf(piece(k)), {.button = button});
  }
  void turn(int steps = 1) {
    for (int s = 0; s < steps; ++s) driver.mouse("Brett", {1, 1}, {.button = ui::MouseButton::Right});
  }
  void mirror() { driver.mouse("Brett", {1, 1}, {.button = ui::MouseButton::Right, .shift = true}); }
  /// Moves the held piece so that its pivot lies on a grid point, in pixels.
  void carryTo(ui::Point pixel) {
    const int s = board().scale();
    const ui::Point from = piece(board().held()).pixelPivot;
    const auto pointer = [s](int from, int to) {
      const int d = to - from;
      return to + (d > 0 ? s / 2 : d < 0 ? -s / 2 : 0);
    };
    driver.mouseMove("Brett", {pointer(from.x, pixel.x), pointer(from.y, pixel.y)});
  }
  void carryToGrid(ui::Point grid) { carryTo({grid.x * board().scale(), grid.y * board().scale()}); }
  void drop() { driver.mouse("Brett", {1, 1}); }

  /// The turns and mirror that bring the held piece to the target's shape, found by trying.
  std::pair<int, bool> stepsTo(const tpiece& target) {
    const auto relative = [](const tpiece& p) {
      std::vector<ui::Point> v;
      for (const ui::Point q : p.vertices) v.push_back({q.x - p.pivot.x, q.y - p.pivot.y});
      std::ranges::sort(v, [](ui::Point a, ui::Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
      return v;
    };
    for (int m = 0; m < 2; ++m) {
      tpiece trial = piece(board().held());
      for (int steps = 0; steps < 8; ++steps) {
        tpiece t = trial;
        if (m) t.teilspiegeln();
        if (relative(t) == relative(target)) return {steps, m == 1};
        trial.teildrehen();
      }
    }
    ADD_FAILURE() << "no turn fits";
    return {0, false};
  }

  void useSmallList() {
    tangramliste = kSmallList;
    board().figurensatzladen("easy");
    board().figurwaehlen(1);
  }

  ui::Driver driver;
  Tptangram& window = driver.open<Tptangram>();
};

TEST_F(TangramWindow, EveryFigureOfEveryLevelIsLaidPieceByPieceFromTheTray) {
  for (int level = 0; level < 4; ++level) {
    driver.select("Schwierigkeit", level);
    ASSERT_GT(board().figureCount(), 0) << level;
    for (int n = 1; n <= board().figureCount(); ++n) {
      board().figurwaehlen(n);
      const std::string name = window.level() + " " + board().figureName();
      // The silhouette lies in the figure area, also on the largest board (scale 20, 38 rows).
      for (const tpiece& target : board().targets()) {
        for (const ui::Point v : target.vertices) {
          const ui::Point at{v.x + target.origin.x / board().scale(), v.y + target.origin.y / board().scale()};
          EXPECT_TRUE(at.x > 0 && at.x < board().divider() / board().scale() && at.y > 0 && at.y < 38) << name;
        }
      }
      // The targets belong to the pieces that the figure uses, in their order.
      std::vector<int> users;
      for (int k = 0; k < static_cast<int>(board().pieces().size()); ++k)
        if (piece(k).visible) users.push_back(k);
      ASSERT_EQ(users.size(), board().targets().size()) << name;
      for (std::size_t t = 0; t < users.size(); ++t) {
        const tpiece& target = board().targets()[t];
        const int k = users[t];
        pickUp(k);
        ASSERT_EQ(board().held(), k) << name;
        const auto [steps, mirrored] = stepsTo(target);
        turn(steps);
        if (mirrored) mirror();
        carryTo(target.pixelPivot);
        const int placed = board().placedCount();
        drop();
        ASSERT_EQ(board().held(), -1) << name << ": piece " << k;
        ASSERT_EQ(board().placedCount(), placed + 1) << name;
      }
      ASSERT_EQ(driver.message(), "Gratulation! Die Figur wurde richtig zusammengelegt") << name;
      driver.key("Enter");
      ASSERT_THAT(driver.takeMessageLog(), testing::SizeIs(1)) << name;
    }
  }
}

TEST_F(TangramWindow, TheSolutionLaysEveryPieceOnItsTargetWithoutScoring) {
  driver.select("Schwierigkeit", 1);
  driver.click("Zeige Lösung!");
  std::size_t t = 0;
  for (const tpiece& p : board().pieces()) {
    if (!p.visible) continue;
    EXPECT_EQ(p.pixels, board().targets()[t++].pixels);
  }
  EXPECT_EQ(t, board().targets().size());
  EXPECT_EQ(board().placedCount(), 0);
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
}

TEST_F(TangramWindow, DropsAreCheckedAgainstTheSilhouetteAndThePlacedPieces) {
  useSmallList();
  // The first large triangle onto its place.
  pickUp(0);
  carryToGrid({8, 4});
  drop();
  ASSERT_EQ(board().placedCount(), 1);
  // The second one exactly over it shares three edges: refused, with a beep, and still held.
  pickUp(1);
  carryToGrid({8, 4});
  drop();
  EXPECT_EQ(board().held(), 1);
  EXPECT_EQ(board().placedCount(), 1);
  turn(4);
  carryToGrid({8, 20});
  drop();
  EXPECT_EQ(board().placedCount(), 2);
  // The small one wholly inside the first: its corners lie on the silhouette and no edges cross, yet it covers a
  // placed piece.
  pickUp(2);
  carryToGrid({8, 5});
  drop();
  EXPECT_EQ(board().held(), 2);
  // Beside the silhouette in the figure area: refused as well; a right click still turns it.
  carryToGrid({30, 30});
  drop();
  ASSERT_EQ(board().held(), 2);
  const std::vector<ui::Point> before = piece(2).vertices;
  turn();
  EXPECT_NE(piece(2).vertices, before);
  turn(7);
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
  carryToGrid({20, 4});
  drop();
  EXPECT_EQ(board().placedCount(), 3);
  EXPECT_EQ(driver.message(), "Gratulation! Die Figur wurde richtig zusammengelegt");
  driver.key("Enter");
  EXPECT_THAT(driver.takeMessageLog(), testing::SizeIs(1));
  // Picking a placed piece up lowers the count; putting it back raises it.
  pickUp(0);
  EXPECT_EQ(board().placedCount(), 2);
  drop();
  EXPECT_EQ(board().placedCount(), 3);
  driver.key("Enter");
}

TEST_F(TangramWindow, OverTheTrayAPieceReturnsToItsStartAndHiddenPiecesStayPut) {
  useSmallList();
  const tpiece start = piece(1);
  pickUp(1, ui::MouseButton::Right);  // picked up and turned at once
  EXPECT_EQ(board().held(), 1);
  EXPECT_NE(piece(1).vertices, start.vertices);
  mirror();
  carryTo({start.pixelPivot.x + 2 * board().scale(), start.pixelPivot.y});
  drop();
  EXPECT_EQ(board().held(), -1);
  EXPECT_EQ(piece(1).pixels, start.pixels);
  // The second figure has no use for the small triangle: it is hidden and cannot be picked up.
  board().figurwaehlen(2);
  EXPECT_FALSE(piece(2).visible);
  pickUp(2);
  EXPECT_EQ(board().held(), -1);
  // Figure numbers wrap around.
  board().figurwaehlen(3);
  EXPECT_EQ(board().figure(), 1);
  board().figurwaehlen(0);
  EXPECT_EQ(board().figure(), 2);
}

TEST_F(TangramWindow, ADamagedListChangesNothing) {
  useSmallList();
  const std::vector<tpiece> before = board().pieces();
  for (const auto& [line, text] : std::vector<std::pair<std::size_t, std::string>>{
           {4, "1 0 8 x 0 0"}, {4, "1 12 8 4 0 0"}, {17, "5"}, {2, "2 7"}, {18, "-8"}}) {
    platform::Lines damaged = kSmallList;
    damaged[line] = text;
    tangramliste = damaged;
    EXPECT_THROW(board().figurensatzladen("easy"), platform::Error) << line << ": " << text;
    EXPECT_EQ(board().figure(), 1);
    EXPECT_EQ(board().pieces().size(), before.size());
  }
  tangramliste = platform::Lines(kSmallList.begin(), kSmallList.end() - 2);
  EXPECT_THROW(board().figurensatzladen("easy"), platform::Error);
  EXPECT_THROW(board().figurensatzladen("hard"), platform::Error);
  EXPECT_EQ(board().targetCount(), 3);
}

TEST_F(TangramWindow, ChoosingALevelPutsThePiecesBackAndTheBoardStaysWithinItsLimits) {
  const tpiece start = piece(2);
  pickUp(2);
  carryToGrid({10, 10});
  drop();
  driver.select("Schwierigkeit", 0);
  driver.click("Ja");  // the piece laid goes only on "Ja"
  EXPECT_EQ(piece(2).pixels, start.pixels);
  EXPECT_EQ(board().held(), -1);
  // A resize keeps a placed piece on its target and those in the tray at their start.
  driver.select("Schwierigkeit", 2);
  const tpiece& target = board().targets().front();
  pickUp(0);
  const auto [steps, mirrored] = stepsTo(target);
  turn(steps);
  if (mirrored) mirror();
  carryTo(target.pixelPivot);
  drop();
  ASSERT_EQ(board().placedCount(), 1);
  driver.resize({2400, 1400});
  EXPECT_EQ(piece(0).pixels, board().targets().front().pixels);
  EXPECT_EQ(piece(2).pixels, board().startPieces()[2].pixels);
  EXPECT_EQ(board().scale(), 20);
  EXPECT_EQ(board().box().width(), 1280 - 165 - 2);
  EXPECT_EQ(board().box().height(), 800 + 2 - 26);
}

}  // namespace
}  // namespace puzzles
