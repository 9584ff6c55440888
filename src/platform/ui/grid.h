#pragma once

#include <optional>

#include "platform/ui/control.h"
#include "platform/ui/field_rule.h"

namespace ui {

class Canvas;

struct Cell {
  int column = -1;
  int row = -1;

  friend bool operator==(const Cell&, const Cell&) = default;
};

/// How one cell differs from the others.
struct CellStyle {
  std::optional<Color> background = {};
  std::optional<Color> textColor = {};
  std::optional<Align> align = {};
  bool bold = false;
};

/// The shape of a Grid. The counts include the fixed columns and rows: the headers, which neither scroll nor are
/// edited.
struct GridShape {
  int columns = 2;
  int rows = 2;
  int fixedColumns = 0;
  int fixedRows = 1;
};

/// A table of texts; the user can change them if it is editable(). Cells outside its size can be written and read, and
/// appear when it grows. Columns fit their content and share the spare width unless they are given a width.
///
/// What the body cells of an editable grid take is declared as for a field: ui::takesNumber() and the like among the
/// options stand for every column, setColumnRule() for one. The readers of base/field_reading.h read a cell by it.
class Grid : public Control {
 public:
  Grid(Container& parent, GridShape shape, const Options& options = {});

  /// Counts as a reading of the cell, as an Edit's text() does (see field_reads.h).
  const std::string& cell(int column, int row) const;
  /// Fires nothing.
  void setCell(int column, int row, std::string_view text);
  /// Fills a row from column 0 on.
  void setRow(int row, const std::vector<std::string>& texts);
  /// Empties all cells and forgets their styles.
  void clear();
  /// Empties all cells but the fixed ones.
  void clearBody();
  /// The cells within the grid's size: tabs between columns, a line feed after each row. It reads no cell.
  std::string text() const;

  /// What the body cells of a column take: the column's own rule, or else the grid's, without the grid's messageName,
  /// which names the grid.
  FieldRule columnRule(int column) const;
  /// A messageName in the rule names the column where its header would not do.
  void setColumnRule(int column, const FieldRule& rule);
  /// Records what a reader took from a cell of a column that declared nothing, as Control::learnFieldRule() does.
  void learnColumnRule(int column, const FieldRule& rule) const;

  int columnCount() const;
  void setColumnCount(int count);
  int rowCount() const;
  void setRowCount(int count);
  void setFixed(int columns, int rows);
  int fixedColumns() const;
  int fixedRows() const;
  int columnWidth(int column) const;
  void setColumnWidth(int column, int pixels);
  /// For all columns that have no width of their own.
  void setDefaultColumnWidth(int pixels);
  int rowHeight() const;
  void setRowHeight(int pixels);
  void setGridLines(bool visible);
  void setEditable(bool editable);
  /// Highlights the whole row of the current cell.
  void setRowSelect(bool rowSelect);
  void setCellStyle(int column, int row, const CellStyle& style);
  /// Lets the user drag a row by its cell in a fixed column, or a column by its cell in a fixed row, onto another row
  /// or column; the ones between move up by one to make room. Texts move with their row or column, styles stay.
  void setMovable(bool rows, bool columns);
  /// Moves a row or column of the body as a drag does; it fires onMoved.
  void moveRow(int from, int to);
  void moveColumn(int from, int to);

  Cell current() const;
  /// Scrolls to the cell. Fires nothing.
  void setCurrent(Cell cell);
  /// The cell at a mouse position, or {-1, -1}.
  Cell cellAt(Point position) const;
  Rect cellRect(Cell cell) const;
  /// Has the cells drawn again, after something changed that styleOf or onDrawCell depend on.
  void invalidate();

  Handler onSelect;                        ///< The user has clicked a cell or moved to it.
  std::function<void(Cell)> onEdit;        ///< The user has changed the text of a cell; fires at each keystroke.
  std::function<bool(Cell)> canEdit;       ///< Narrows down the cells that an editable grid lets the user change.
  Handler onMoved;                         ///< A row or column has been moved.
  std::function<CellStyle(Cell)> styleOf;  ///< Replaces setCellStyle(); it must do nothing but answer.
  /// Draws the cells in place of the grid. Like a paint handler it runs from the event loop.
  std::function<void(Canvas&, Cell, Rect)> onDrawCell;
};

}  // namespace ui
