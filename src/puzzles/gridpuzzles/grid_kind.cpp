#include "puzzles/gridpuzzles/grid_kind.h"

#include <utility>

namespace puzzles {

std::vector<base::Cell> differingCells(const Grid& entries, const Grid& solution, int columns, int rows) {
  std::vector<base::Cell> cells;
  for (int c = 1; c <= columns; ++c) {
    for (int r = 1; r <= rows; ++r) {
      if (entries.at(c, r) != solution.at(c, r)) cells.push_back({c, r});
    }
  }
  return cells;
}

void dropClues(Grid& clues, std::vector<base::Cell> cells, int open, platform::Random& random,
               const std::function<bool()>& unique) {
  random.shuffle(cells);
  for (const base::Cell& cell : cells) {
    const int clue = std::exchange(clues.at(cell.column, cell.row), open);
    if (!unique()) clues.at(cell.column, cell.row) = clue;
  }
}

bool changeOneCell(Grid& grid, std::vector<base::Cell> cells, platform::Random& random,
                   const std::function<int(base::Cell)>& change, const std::function<bool()>& holds) {
  random.shuffle(cells);
  for (const base::Cell& cell : cells) {
    const int before = std::exchange(grid.at(cell.column, cell.row), change(cell));
    if (holds()) return true;
    grid.at(cell.column, cell.row) = before;
  }
  return false;
}

void SquareKind::begin(int n, const Grid& solution, const Grid& givens) {
  n_ = n;
  solution_ = solution;
  given_ = givens;
  entry_ = givens;
}

bool NumberKind::click(int column, int row, ui::MouseButton button) {
  if (n_ == 0 || given_.at(column, row)) return false;
  int& value = entry_.at(column, row);
  value = (value + (button == ui::MouseButton::Left ? 1 : high_)) % (high_ + 1);
  return true;
}

void drawCellText(ui::Canvas& canvas, const ui::Box& box, std::string_view text, ui::Color color, bool correct,
                  double fontPixels) {
  if (text.empty()) return;
  canvas.font.setPixelSize(fontPixels);
  canvas.font.color = color;
  if (correct) {
    const double width = canvas.textWidth(text) + 4, height = canvas.textHeight();
    canvas.fillRect(ui::Box::around(box.center(), width / 2, height / 2), ui::Brush(gridcolors::kCorrect));
  }
  canvas.brush = ui::Brush::clear();
  canvas.textOut(box.center(), text, ui::Anchor::Center);
}

void drawWalls(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell, const Walls& walls, int n) {
  canvas.pen = {ui::kBlack, 3};
  for (int column = 1; column <= n; ++column) {
    for (int row = 1; row <= n; ++row) {
      const ui::Box box = cell(column, row);
      if (column < n && walls.right.at(column, row)) canvas.line(box.right, box.top, box.right, box.bottom);
      if (row < n && walls.below.at(column, row)) canvas.line(box.left, box.bottom, box.right, box.bottom);
    }
  }
  canvas.pen = {ui::kBlack, 1};
}

}  // namespace puzzles
