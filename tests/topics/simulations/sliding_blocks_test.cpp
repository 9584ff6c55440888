#include "topics/simulations/nine_topics/sliding_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "base/globals.h"
#include "base/launch.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/figures.h"
#include "topics/simulations/nine_topics/loyd_page.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/solutions_window.h"

namespace topics::simulations {
namespace {

using Cell = SlidingPuzzle::Cell;

TEST(SlidingPuzzle, TheSquareMovesIntoTheFreeColumnAndBack) {
  SlidingPuzzle puzzle;
  EXPECT_EQ(puzzle.topLeft(1), (Cell{1, 3}));
  EXPECT_FALSE(puzzle.topLeft(10));  // not used in the first position
  ASSERT_TRUE(puzzle.click(1, 100, 100));
  EXPECT_EQ(puzzle.topLeft(1), (Cell{2, 3}));
  EXPECT_EQ(puzzle.at(1, 3), 0);
  ASSERT_TRUE(puzzle.click(1, 10, 10));
  EXPECT_EQ(puzzle.topLeft(1), (Cell{1, 3}));
}

TEST(SlidingPuzzle, TheSideOfAPieceThatIsClickedSaysWhereItGoes) {
  SlidingPuzzle puzzle;
  EXPECT_FALSE(puzzle.click(5, 40, 40));  // the middle of a single cell
  EXPECT_FALSE(puzzle.click(5, 40, 10));  // up is taken
  ASSERT_TRUE(puzzle.click(5, 40, 70));   // its lowest part, and the cell below is free
  EXPECT_EQ(puzzle.topLeft(5), (Cell{3, 3}));
  EXPECT_FALSE(puzzle.click(1, 80, 80));  // the free column is no longer free
  puzzle.reset(0);
  ASSERT_TRUE(puzzle.click(1, 80, 80));   // the square goes right, freeing column 1 in rows 3 and 4
  EXPECT_FALSE(puzzle.click(2, 40, 80));  // the middle of a vertical piece moves it sideways only, and cannot
  ASSERT_TRUE(puzzle.click(2, 40, 130));  // its lowest quarter moves it down
  EXPECT_EQ(puzzle.topLeft(2), (Cell{1, 2}));
  ASSERT_TRUE(puzzle.click(2, 40, 10));  // its highest quarter moves it back up
  EXPECT_EQ(puzzle.topLeft(2), (Cell{1, 1}));
}

TEST(SlidingPuzzle, RandomClicksKeepEveryPieceWholeOnTheBoard) {
  for (int start = 0; start < 4; ++start) {
    SlidingPuzzle puzzle(start);
    platform::Random random(start + 11);
    for (int click = 0; click < 3000; ++click) {
      const int code = 1 + random.below(SlidingPuzzle::kPieces);
      const SlidingPuzzle::Piece& piece = SlidingPuzzle::piece(code);
      puzzle.click(code, random.below(80 * piece.columns), random.below(80 * piece.rows));
    }
    std::map<int, int> cells;
    for (int column = 0; column <= SlidingPuzzle::kColumns + 1; ++column) {
      for (int row = 0; row <= SlidingPuzzle::kRows + 1; ++row) {
        const bool border = column == 0 || row == 0 || column > SlidingPuzzle::kColumns || row > SlidingPuzzle::kRows;
        if (border) {
          EXPECT_EQ(puzzle.at(column, row), SlidingPuzzle::kWall);
        } else {
          ++cells[puzzle.at(column, row)];
        }
      }
    }
    EXPECT_EQ(cells[0], 2) << start;
    for (const auto& [code, count] : cells) {
      if (code == 0) continue;
      const auto corner = puzzle.topLeft(code);
      ASSERT_TRUE(corner);
      const SlidingPuzzle::Piece& piece = SlidingPuzzle::piece(code);
      EXPECT_EQ(count, piece.columns * piece.rows) << code;
      for (int dc = 0; dc < piece.columns; ++dc) {
        for (int dr = 0; dr < piece.rows; ++dr) EXPECT_EQ(puzzle.at(corner->column + dc, corner->row + dr), code);
      }
    }
  }
}

/// Plays a solution on a grid of labels and returns where each block ends, failing on a move into a taken cell.
std::map<char, Cell> replay(const SampleSolution& solution) {
  std::array<std::array<char, 4>, 5> grid{};
  std::map<char, Cell> at;
  std::map<char, SolutionBlock> blocks;
  for (const SolutionBlock& block : solution.blocks) {
    blocks[block.label] = block;
    at[block.label] = {block.column, block.row};
    for (int c = 0; c < block.columns; ++c) {
      for (int r = 0; r < block.rows; ++r) grid.at(block.column - 1 + c).at(block.row - 1 + r) = block.label;
    }
  }
  for (std::size_t k = 0; k < solution.moves.size(); k += 2) {
    const char label = solution.moves[k + 1];
    const int dc = solution.moves[k] == 'r' ? 1 : solution.moves[k] == 'l' ? -1 : 0;
    const int dr = solution.moves[k] == 'd' ? 1 : solution.moves[k] == 'u' ? -1 : 0;
    const SolutionBlock& block = blocks.at(label);
    Cell& corner = at.at(label);
    for (int c = 0; c < block.columns; ++c) {
      for (int r = 0; r < block.rows; ++r) grid.at(corner.column - 1 + c).at(corner.row - 1 + r) = 0;
    }
    corner = {corner.column + dc, corner.row + dr};
    for (int c = 0; c < block.columns; ++c) {
      for (int r = 0; r < block.rows; ++r) {
        char& cell = grid.at(corner.column - 1 + c).at(corner.row - 1 + r);
        EXPECT_EQ(cell, 0) << solution.name << ", move " << k / 2 + 1;
        cell = label;
      }
    }
  }
  return at;
}

TEST(SampleSolutions, EveryMoveGoesIntoFreeCellsAndTheSquareReachesItsGoal) {
  const auto& solutions = sampleSolutions();
  EXPECT_EQ(solutions[0].moveCount(), 79);
  EXPECT_EQ(solutions[0].blocks.size(), 9U);
  EXPECT_EQ(solutions[0].moves.find('0'), std::string_view::npos);
  EXPECT_EQ(solutions[1].moveCount(), 55);
  EXPECT_EQ(solutions[2].moveCount(), 130);
  EXPECT_EQ(solutions[3].moveCount(), 179);
  // Loyd's two puzzles bring the square to the place of 8 and 9, Fleming's to the right edge.
  EXPECT_EQ(replay(solutions[0]).at('1'), (Cell{4, 3}));
  EXPECT_EQ(replay(solutions[1]).at('1'), (Cell{4, 3}));
  EXPECT_EQ(replay(solutions[2]).at('1').column, 4);
  replay(solutions[3]);
}

TEST(Figures, ABlockCoversItsCellsAndGlidesOneCellInHalfASecond) {
  ui::Bitmap picture(520, 420, ui::kWhite);
  TRechteck rectangle(1, 2, 3, 4);
  EXPECT_EQ(rectangle.farbe(), ui::kBlack);
  EXPECT_EQ(rectangle.hintergrund(), ui::kWhite);
  EXPECT_FALSE(rectangle.gefuellt());
  EXPECT_EQ(rectangle.zeichenflaeche(), nullptr);
  rectangle.setzestiftbreite(9);
  EXPECT_EQ(rectangle.stiftbreite(), 5);
  rectangle.setzestiftbreite(3);
  EXPECT_EQ(rectangle.stiftbreite(), 3);
  EXPECT_TRUE(rectangle.gleiten(50, 50, -1, 100));
  EXPECT_EQ(rectangle.xwert(), 1);

  TBlock block(1, 1, 1, 1, picture.canvas(), "4", ui::Color{0, 255, 0});
  EXPECT_EQ(picture.pixel(10, 10), ui::Color(0, 255, 0));
  EXPECT_EQ(picture.pixel(109, 109), ui::Color(0, 255, 0));
  EXPECT_EQ(picture.pixel(110, 110), ui::kWhite);
  EXPECT_EQ(picture.pixel(9, 9), ui::kWhite);
  const std::int64_t before = platform::ticks();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(block.rechts());
  EXPECT_EQ(block.xwert(), 410);
  EXPECT_EQ(platform::ticks() - before, 2000);
  EXPECT_EQ(picture.pixel(50, 50), ui::kWhite);
  EXPECT_EQ(picture.pixel(415, 105), ui::Color(0, 255, 0));
}

TEST(SampleSolutionsWindow, PlaysASolutionToTheEndOrStopsAfterTheMoveInProgress) {
  ui::Driver driver;
  Tfpuzzloes& window = driver.open<Tfpuzzloes>();
  driver.click("Flemings Puzzle");
  EXPECT_EQ(driver.text("Züge"), "130");
  EXPECT_TRUE(window.idle());
  driver.start("Super Century");
  EXPECT_EQ(driver.text("Abbruch"), "Abbruch");
  EXPECT_FALSE(driver.info("Loyds Puzzle").enabled);
  driver.click("Abbruch");
  driver.finish();
  EXPECT_TRUE(window.idle());
  EXPECT_LT(window.moves(), 179);
  EXPECT_TRUE(driver.info("Loyds Puzzle").enabled);
  EXPECT_TRUE(driver.has("Super Century"));
}

TEST(LoydPage, AClickOnTheSquareMovesItAndTheStartPositionsCanBeChosen) {
  const support::Override<int> preselection(base::seitenwahl, -1);
  ui::Driver driver;
  TFphy& window = driver.open<TFphy>();
  const auto& puzzle = static_cast<LoydPage&>(window.page()).puzzle();
  EXPECT_EQ(window.pageNumber(), TFphy::kLoydPuzzle);
  EXPECT_FALSE(driver.has("Drucken"));
  driver.click("Flemings Puzzle");
  EXPECT_EQ(puzzle.topLeft(12), (Cell{1, 1}));
  driver.click("Originalspiel");
  EXPECT_EQ(puzzle.at(3, 3), 0);
  const ui::Box square = static_cast<LoydPage&>(window.page()).pieceBox(1).value();
  const ui::Point middle{static_cast<int>(square.center().x), static_cast<int>(square.center().y)};
  driver.mouse("Spielfeld", middle);
  EXPECT_EQ(puzzle.topLeft(1), (Cell{2, 3}));
  driver.mouse("Spielfeld", middle);  // now on its left half, which goes back
  EXPECT_EQ(puzzle.topLeft(1), (Cell{1, 3}));
  driver.click("Lösungen");
  EXPECT_EQ(driver.title(), "Beispiellösungen");
  int asked = 0;
  base::setHelpViewer([&](const base::HelpRequest& request) { asked = request.context; });
  driver.key("F1");
  base::setHelpViewer({});
  EXPECT_EQ(asked, 539);
  driver.close();
  EXPECT_EQ(driver.title(), "Zorvanix");
}

}  // namespace
}  // namespace topics::simulations
