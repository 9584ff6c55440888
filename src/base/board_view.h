#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/paint_box.h"

namespace base {

/// A cell of a board: column and row, counted from 0 at the top left.
struct Cell {
  int column = 0;
  int row = 0;

  friend auto operator<=>(const Cell&, const Cell&) = default;
};

/// The board of a puzzle or a board game: square cells in the middle of a paint box, picked with the mouse, a cursor
/// that the arrow keys move, and cells marked in colour. The game draws what stands in a cell; the view draws the
/// background, the marks, the grid and the cursor.
///
///   base::BoardView board_{*this, {.columns = 9, .rows = 9, .blockColumns = 3, .blockRows = 3}, ui::dockClient()};
///
///   board_.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) {
///     canvas.textRect(box, digitOf(cell));
///   };
///   board_.onPick = [this](base::Cell cell, ui::MouseButton button) { toggle(cell); };
///   board_.onType = [this](base::Cell cell, std::string_view text) { enter(cell, text); };
///
/// A game whose pieces move sets `canLift`, `canDrop` and `onDrop`: a piece pressed with the left button follows
/// the mouse until the button is released, and a release over a cell that `canDrop` accepts moves it there. While a
/// piece is lifted, `lifted()` names its cell, which `drawCell` then draws empty, and `drawLifted` draws the piece at
/// the mouse. A replay lifts a piece with `lift` and moves it in steps, waiting between them.
class BoardView {
 public:
  struct Layout {
    int columns = 8;
    int rows = 8;
    int blockColumns = 0;  ///< A thick line after every so many columns, as between the boxes of a sudoku.
    int blockRows = 0;
    int margin = 12;                      ///< Free pixels around the board, at least.
    ui::Pen line = {{160, 168, 180}, 1};  ///< The lines between cells.
    ui::Pen blockLine = {ui::kBlack, 3};  ///< The lines around the board and between blocks.
    bool cursor = true;                   ///< Clicks and arrows move a cursor, for games that take typed input.
    int labelRows = 0;  ///< Rows below the board without lines or background, such as column sums; `drawCell`
                        ///< draws them too, but they are not picked.
  };

  BoardView(ui::Container& parent, const Layout& layout, const ui::Options& options = {});

  void setLayout(const Layout& layout);
  const Layout& layout() const { return layout_; }
  bool contains(Cell cell) const;

  /// The edge of a cell in pixels, as large as the paint box allows.
  double cellSize() const;
  ui::Box cellBox(Cell cell) const;
  ui::Box boardBox() const;
  std::optional<Cell> cellAt(ui::Vec2 point) const;

  /// The cell that typed characters go to. A click puts it there; arrows move it and stop at the edges.
  std::optional<Cell> cursor() const { return cursor_; }
  void setCursor(std::optional<Cell> cell);

  /// A background colour of a cell, drawn below its contents: a highlight, a wrong entry, a last move.
  void mark(Cell cell, ui::Color color);
  void unmark(Cell cell);
  void clearMarks();

  /// Draws what stands in a cell, after its background and mark. The canvas has the board's font.
  std::function<void(ui::Canvas&, Cell, const ui::Box&)> drawCell;
  /// Draws after the cells and the grid: walls, cages, lines across several cells.
  std::function<void(ui::Canvas&)> drawOver;
  /// A click on a cell.
  std::function<void(Cell, ui::MouseButton)> onPick;
  /// A character typed at the cursor; Backspace, Delete and Space give an empty text.
  std::function<void(Cell, std::string_view)> onType;

  /// Whether the piece in a cell may be picked up, and whether it may be put down in another.
  std::function<bool(Cell)> canLift;
  std::function<bool(Cell from, Cell to)> canDrop;
  /// A lifted piece has been put down where `canDrop` allows it.
  std::function<void(Cell from, Cell to)> onDrop;
  /// Draws the lifted piece of a cell into a box of a cell's size around the point where it is carried.
  std::function<void(ui::Canvas&, Cell, const ui::Box&)> drawLifted;

  /// The cell whose piece is carried by the mouse or by a replay.
  std::optional<Cell> lifted() const { return lifted_; }
  /// Where the lifted piece is carried, in the paint box's pixels: for a game that draws a line to it.
  ui::Vec2 liftedAt() const { return liftedAt_; }
  /// Carries the piece of a cell with its middle at a point of the paint box, or sets it back down without a move.
  void lift(Cell cell, ui::Vec2 middle);
  void putDown();

  /// Whether the user has picked, typed or moved on the board since it was last kept: a game in progress or cells
  /// filled in, which closing the window would lose. A window that reports it in `holdsUnsavedWork` keeps the board
  /// (`keepPlay`) where a game begins, is loaded or saved, or has ended.
  bool played() const { return played_; }
  void keepPlay() { played_ = false; }

  /// Repaints the board from the event loop.
  void invalidate() { box_.invalidate(); }
  /// Shows a move in steps: calls `frame` with the part of the time that has passed, rising to 1, and repaints after
  /// each call while messages are handled. Paced by the clock. False, early, once the window has been closed.
  bool animate(int milliseconds, const std::function<void(double)>& frame);
  /// For output, the window's own mouse handling and its size.
  ui::PaintBox& paintBox() { return box_; }

 private:
  void paint();
  void drawGrid(ui::Canvas& canvas) const;
  void drawCursor(ui::Canvas& canvas) const;
  void press(const ui::MouseEvent& mouse);
  void carry(const ui::MouseEvent& mouse);
  void release(const ui::MouseEvent& mouse);
  void drawCarried(ui::Canvas& canvas) const;
  void key(ui::KeyEvent& event);

  Layout layout_;
  std::optional<Cell> cursor_;
  std::map<Cell, ui::Color> marks_;
  std::optional<Cell> lifted_;
  ui::Vec2 liftedAt_;
  bool dragging_ = false;
  bool played_ = false;
  ui::PaintBox box_;
};

}  // namespace base
