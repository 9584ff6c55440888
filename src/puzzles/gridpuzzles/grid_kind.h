#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/backtracking.h"
#include "base/board_view.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fields.h"
#include "puzzles/gridpuzzles/grid.h"

namespace puzzles {

/// What the window needs to know of a kind before a game runs: its radio caption, list, help, rules, size control,
/// check box and the seconds that help and the check box cost.
struct KindInfo {
  std::string_view caption;
  std::string_view list;  ///< The text list of its tasks; empty for a kind that makes its own.
  int helpContext = 0;
  std::string_view rules;
  ui::Range size;  ///< min = max: no size control.
  int helpPenalty = 0;
  int checkPenalty = 0;
  std::string_view checkCaption = "korrekte Einträge";  ///< Empty: no check box.
  bool checkedAtStart = false;
  bool timed = true;         ///< Keeps time and enters its score in the high-score list.
  bool enterStarts = true;   ///< Enter starts a new game.
  bool sizeUpWaits = false;  ///< A larger size waits for "Neues Spiel"; a smaller one starts a game at once.
  bool sizeButtons = false;  ///< The sizes are radio buttons "5 x 5", "7 x 7" instead of a spin edit.
  bool framed = true;        ///< A thick navy frame around the grid; else thin black lines all through.
};

/// How a cell's contents are drawn: the colours of the shared drawing.
namespace gridcolors {
inline constexpr ui::Color kOutline{128, 128, 128};
inline constexpr ui::Color kFrame{0, 0, 128};
inline constexpr ui::Color kGiven{0, 0, 255};
inline constexpr ui::Color kPanel{240, 240, 240};
inline constexpr ui::Color kCorrect{255, 255, 0};
}  // namespace gridcolors

/// Writes a cell's text in its middle, on a yellow box of the text's own size when it is marked correct.
void drawCellText(ui::Canvas& canvas, const ui::Box& box, std::string_view text, ui::Color color, bool correct,
                  double fontPixels);

/// The cells 1..columns, 1..rows where the player's entries differ from the solution, column by column.
std::vector<base::Cell> differingCells(const Grid& entries, const Grid& solution, int columns, int rows);

/// Takes the clues of `cells` away in random order, setting each to `open`, and puts back each one without which the
/// task is no longer `unique`: as few clues as leave it one solution.
void dropClues(Grid& clues, std::vector<base::Cell> cells, int open, platform::Random& random,
               const std::function<bool()>& unique);

/// Tries the cells in random order, giving each the value that `change` names for it, and keeps the first change under
/// which the task still `holds`, undoing the others; false if none does.
bool changeOneCell(Grid& grid, std::vector<base::Cell> cells, platform::Random& random,
                   const std::function<int(base::Cell)>& change, const std::function<bool()>& holds);

/// One kind of puzzle: its game state, built by `newGame`, changed by clicks and help, drawn cell by cell. Columns
/// and rows count from 1.
class GridKind {
 public:
  virtual ~GridKind() = default;

  virtual const KindInfo& info() const = 0;
  /// A new game of a size from the list. A long generation asks `stop` now and then; false if it was stopped.
  virtual bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck& stop) = 0;
  /// The section of the high-score list.
  virtual std::string gameName() const = 0;
  virtual int columns() const = 0;
  virtual int rows() const = 0;
  /// Changes the board's look where the kind differs from the rest: no frame, rows of labels below the cells.
  virtual void shapeBoard(base::BoardView::Layout&) const {}

  /// Fills the cell and writes what stands in it; `showCorrect` is the state of the check box.
  virtual void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const = 0;
  /// Draws what spans cells: walls, cage labels, circles. `cell` gives the box of a cell.
  virtual void drawOver(ui::Canvas&, const std::function<ui::Box(int, int)>&) const {}
  /// A click on a cell; true if the board changed.
  virtual bool click(int column, int row, ui::MouseButton button) = 0;
  virtual bool solved() const = 0;
  /// What the player changes: clicks that bring it back to where the game began leave nothing to lose.
  virtual const Grid& board() const = 0;
  /// The cells whose entry differs from the solution; help reveals one of them.
  virtual std::vector<base::Cell> wrongCells() const = 0;
  virtual void reveal(int column, int row) = 0;
};

/// A square board of n x n entries that the player fills towards one stored solution, beginning with its givens.
class SquareKind : public GridKind {
 public:
  std::string gameName() const override { return std::string(info().caption) + " " + std::to_string(n_); }
  int columns() const override { return n_; }
  int rows() const override { return n_; }
  bool solved() const override { return entry_ == solution_; }
  const Grid& board() const override { return entry_; }
  std::vector<base::Cell> wrongCells() const override { return differingCells(entry_, solution_, n_, n_); }
  void reveal(int column, int row) override { entry_.at(column, row) = solution_.at(column, row); }

 protected:
  /// The entries begin as the givens, which the player cannot change.
  void begin(int n, const Grid& solution, const Grid& givens);
  /// Whether the check box marks the cell's entry as correct: one the player made, that the solution holds.
  bool correct(int column, int row, bool showCorrect) const {
    return showCorrect && !given_.at(column, row) && entry_.at(column, row) == solution_.at(column, row);
  }

  TaskDraw tasks_;
  int n_ = 0;
  Grid solution_, given_, entry_;
};

/// A square board of numbers, whose cells a left click counts up from 0 to `high` and a right click down.
class NumberKind : public SquareKind {
 public:
  bool click(int column, int row, ui::MouseButton button) override;

 protected:
  void begin(int n, int high, const Grid& solution, const Grid& givens) {
    SquareKind::begin(n, solution, givens);
    high_ = high;
  }

 private:
  int high_ = 0;
};

/// The thick lines of a square grid of n cells.
void drawWalls(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell, const Walls& walls, int n);

}  // namespace puzzles
