#include "puzzles/pentomino/pentomino_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"

namespace puzzles {
namespace {

class PentominoWindow : public testing::Test {
 protected:
  /// The centre of a cell of piece `k`, in pixels of the board, found by the even-odd rule on its outline.
  ui::Point insidePiece(std::size_t k) const {
    const PentominoPiece& piece = window.pieces()[k];
    const auto& v = piece.vertices;
    for (int cx = -3; cx < 3; ++cx) {
      for (int cy = -3; cy < 3; ++cy) {
        const double x = cx + 0.5, y = cy + 0.5;
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
          if ((v[i].y > y) != (v[j].y > y) && x < v[j].x + (y - v[j].y) * (v[i].x - v[j].x) / double(v[i].y - v[j].y))
            inside = !inside;
        }
        if (!inside) continue;
        const int cs = window.cellSize();
        return {static_cast<int>(cs * (x + piece.x + 1)), static_cast<int>(cs * (piece.y - y))};
      }
    }
    return {};
  }

  ui::Driver driver;
  Tpentoform& window = driver.open<Tpentoform>();
};

TEST_F(PentominoWindow, OpensOnTheFirstTaskWithItsCountOfSolutions) {
  EXPECT_EQ(driver.text("Lösungen"), "2339 verschiedene Lösungen");
  EXPECT_EQ(driver.text("Anzahl"), "12 Aufgaben");
  EXPECT_FALSE(window.solved());
}

TEST_F(PentominoWindow, DraggingSnapsToCellsAndAPressBesideThePiecesMovesNothing) {
  const std::vector<PentominoPiece> before = window.pieces();
  // The grid far right of the pieces holds no piece.
  driver.drag("Brett", {1000, 20}, {900, 300});
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(window.pieces()[k].x, before[k].x);
  const int cs = window.cellSize();
  const ui::Point from = insidePiece(0);
  driver.drag("Brett", from, {from.x + 5 * cs + cs / 3, from.y + 2 * cs - cs / 3});
  EXPECT_EQ(window.pieces()[0].x, before[0].x + 5);
  EXPECT_EQ(window.pieces()[0].y, before[0].y + 2);
}

TEST_F(PentominoWindow, RightClickTurnsAndCtrlRightClickMirrors) {
  PentominoPiece expected = window.pieces()[2];
  const ui::Point at = insidePiece(2);
  driver.mouse("Brett", at, {.button = ui::MouseButton::Right});
  expected.turn();
  EXPECT_EQ(window.pieces()[2].vertices, expected.vertices);
  driver.mouse("Brett", insidePiece(2), {.button = ui::MouseButton::Right, .ctrl = true});
  expected.mirror();
  EXPECT_EQ(window.pieces()[2].vertices, expected.vertices);
  driver.click("Zurücksetzen");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.pieces()[2].vertices, startPieces()[2].vertices);
}

}  // namespace
}  // namespace puzzles
