#include <gmock/gmock.h>

#include <array>
#include <string>

#include "base/backtracking.h"
#include "base/board_view.h"
#include "base/undo_stack.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace base {
namespace {

using testing::ElementsAre;

/// A 9 × 9 sudoku, rows of digits with '.' for an empty cell, filled at the cell with the fewest candidates.
struct Sudoku {
  struct Step {
    int cell;
    char digit;
  };

  explicit Sudoku(const std::array<std::string, 9>& rows) {
    for (int row = 0; row < 9; ++row) cells.replace(row * 9, 9, rows[row]);
  }

  bool complete() const { return cells.find('.') == std::string::npos; }

  std::vector<Step> nextSteps() const {
    std::vector<Step> best;
    bool first = true;
    for (int cell = 0; cell < 81; ++cell) {
      if (cells[cell] != '.') continue;
      std::vector<Step> steps;
      for (char digit = '1'; digit <= '9'; ++digit) {
        if (allows(cell, digit)) steps.push_back({cell, digit});
      }
      if (first || steps.size() < best.size()) best = std::move(steps), first = false;
      if (best.empty()) break;
    }
    return best;
  }

  void apply(const Step& step) { cells[step.cell] = step.digit; }
  void undo(const Step& step) { cells[step.cell] = '.'; }

  bool allows(int cell, char digit) const {
    const int row = cell / 9, column = cell % 9;
    for (int i = 0; i < 9; ++i) {
      const int boxCell = (row / 3 * 3 + i / 3) * 9 + column / 3 * 3 + i % 3;
      if (cells[row * 9 + i] == digit || cells[i * 9 + column] == digit || cells[boxCell] == digit) return false;
    }
    return true;
  }

  std::string cells = std::string(81, '.');
};

// The example of the puzzle's best-known description, with its one solution.
const std::array<std::string, 9> kPuzzle = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                                            "7...2...6", ".6....28.", "...419..5", "....8..79"};
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(CountSolutions, ProvesASudokuUniqueAndFindsItsSolution) {
  const Solutions found = countSolutions(Sudoku(kPuzzle));
  EXPECT_EQ(found.count, 1);
  EXPECT_TRUE(found.unique());
  EXPECT_EQ(found.first->cells, kSolution);
  EXPECT_EQ(solve(Sudoku(kPuzzle))->cells, kSolution);
}

TEST(CountSolutions, SeesTheSecondSolutionOfAnOpenRectangle) {
  // Without the 7 at the top and the 6 in the fourth row, and with the 5 beside the 8, the 6 and 7 of the first and
  // the fourth row can change places in columns four and five: two solutions and no more.
  std::array<std::string, 9> rows = kPuzzle;
  rows[0] = "53.......";
  rows[3] = "85......3";
  const Solutions two = countSolutions(Sudoku(rows), 10);
  EXPECT_EQ(two.count, 2);
  EXPECT_FALSE(two.unique());
  EXPECT_EQ(countSolutions(Sudoku(rows)).count, 2);  // the default limit stops there

  rows[3] = "8.......3";  // without the 5 there are three
  EXPECT_EQ(countSolutions(Sudoku(rows), 10).count, 3);
}

TEST(CountSolutions, ADeadEndHasNoneAndTheSearchCanBeStopped) {
  std::array<std::string, 9> blank;
  blank.fill(".........");
  std::array<std::string, 9> dead = blank;
  dead[0] = "12345678.";  // the last cell of the first row can only take the 9 that stands below it
  dead[1] = "........9";
  EXPECT_EQ(countSolutions(Sudoku(dead)).count, 0);

  const Solutions stopped = countSolutions(Sudoku(blank), 1'000'000, [] { return true; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.unique());
  EXPECT_EQ(countSolutions(Sudoku(blank), 3).count, 3);
}

TEST(UndoStack, TakesBackAndRedoesUntilANewMove) {
  UndoStack<int> history(0);
  EXPECT_FALSE(history.canUndo());
  history.push(1);
  history.push(2);
  EXPECT_EQ(history.undo(), 1);
  EXPECT_EQ(history.undo(), 0);
  EXPECT_THROW(history.undo(), std::logic_error);
  EXPECT_EQ(history.redo(), 1);
  history.push(5);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.movesMade(), 2u);
  EXPECT_EQ(history.current(), 5);
  history.reset(7);
  EXPECT_FALSE(history.canUndo());
  EXPECT_EQ(history.current(), 7);
}

struct BoardWindow : ui::Form {
  BoardWindow() : Form("Brett", {400, 300}) {
    board.drawCell = [this](ui::Canvas& canvas, Cell cell, const ui::Box&) {
      if (cell == Cell{2, 1}) drawnAt = canvas.size();
    };
    board.onPick = [this](Cell cell, ui::MouseButton) { events.push_back("pick " + text(cell)); };
    board.onType = [this](Cell cell, std::string_view typed) {
      events.push_back(text(cell) + " '" + std::string(typed) + "'");
    };
  }
  static std::string text(Cell cell) { return std::to_string(cell.column) + "," + std::to_string(cell.row); }

  BoardView board{*this, {.columns = 4, .rows = 3, .margin = 10}, ui::dockClient()};
  std::vector<std::string> events;
  ui::Size drawnAt;
};

TEST(BoardView, PlacesSquareCellsInTheMiddleAndPicksThem) {
  ui::Driver driver;
  BoardWindow& window = driver.open<BoardWindow>();
  const BoardView& board = window.board;
  const ui::Size size = window.board.paintBox().size();
  const double cell = std::min((size.width - 20) / 4, (size.height - 20) / 3);
  EXPECT_DOUBLE_EQ(board.cellSize(), cell);
  EXPECT_NEAR(board.boardBox().center().x, size.width / 2.0, 1);
  EXPECT_NEAR(board.boardBox().center().y, size.height / 2.0, 1);
  EXPECT_EQ(board.cellAt(board.cellBox({3, 2}).center()), (Cell{3, 2}));
  EXPECT_EQ(board.cellAt(board.boardBox().bottomRight()), std::nullopt);
  EXPECT_EQ(board.cellAt({0, 0}), std::nullopt);
  EXPECT_EQ(window.drawnAt, size);

  const ui::Vec2 middle = board.cellBox({1, 2}).center();
  driver.mouse(window.board.paintBox(), {static_cast<int>(middle.x), static_cast<int>(middle.y)});
  driver.key("Right");
  driver.key("Right");
  driver.key("Right");
  driver.key("Up");
  driver.key("7");
  driver.key("Delete");
  EXPECT_EQ(board.cursor(), (Cell{3, 1}));
  EXPECT_THAT(window.events, ElementsAre("pick 1,2", "3,1 '7'", "3,1 ''"));
}

TEST(BoardView, RowsOfLabelsBelowTheBoardShareTheSpaceButAreNotPicked) {
  ui::Driver driver;
  BoardWindow& window = driver.open<BoardWindow>();
  BoardView& board = window.board;
  board.setLayout({.columns = 4, .rows = 3, .margin = 10, .labelRows = 1});
  const ui::Size size = board.paintBox().size();
  EXPECT_DOUBLE_EQ(board.cellSize(), std::min((size.width - 20) / 4, (size.height - 20) / 4));
  // The board and its labels stand together in the middle; the board box holds the three rows of cells.
  EXPECT_NEAR(board.boardBox().top + 2 * board.cellSize(), size.height / 2.0, 1);
  EXPECT_DOUBLE_EQ(board.boardBox().height(), 3 * board.cellSize());
  const ui::Box label = board.cellBox({2, 3});
  EXPECT_DOUBLE_EQ(label.top, board.boardBox().bottom);
  EXPECT_EQ(board.cellAt(label.center()), std::nullopt);
}

}  // namespace
}  // namespace base
