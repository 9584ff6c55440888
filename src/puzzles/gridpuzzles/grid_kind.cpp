#include "puzzles/gridpuzzles/grid_kind.h"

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
