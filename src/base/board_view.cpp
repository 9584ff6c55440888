#include "base/board_view.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/panels.h"

namespace base {
namespace {

constexpr ui::Color kCursor = ui::theme::kAccent;
constexpr ui::Color kTarget{40, 160, 72};

bool endsBlock(int index, int block, int count) {
  return index == 0 || index == count || (block > 0 && index % block == 0);
}

}  // namespace

BoardView::BoardView(ui::Container& parent, const Layout& layout, const ui::Options& options)
    : layout_(layout),
      box_(
          parent, [this] { paint(); }, options) {
  box_.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  box_.onMouseMove = [this](const ui::MouseEvent& mouse) { carry(mouse); };
  box_.onMouseUp = [this](const ui::MouseEvent& mouse) { release(mouse); };
  box_.onKeyDown = [this](ui::KeyEvent& event) { key(event); };
}

void BoardView::setLayout(const Layout& layout) {
  layout_ = layout;
  if (cursor_ && !contains(*cursor_)) cursor_.reset();
  std::erase_if(marks_, [this](const auto& entry) { return !contains(entry.first); });
  invalidate();
}

bool BoardView::contains(Cell cell) const {
  return cell.column >= 0 && cell.column < layout_.columns && cell.row >= 0 && cell.row < layout_.rows;
}

double BoardView::cellSize() const {
  if (layout_.columns <= 0 || layout_.rows <= 0) return 0;
  const double across = (box_.width() - 2.0 * layout_.margin) / layout_.columns;
  const double down = (box_.height() - 2.0 * layout_.margin) / (layout_.rows + std::max(0, layout_.labelRows));
  return std::max(0.0, std::floor(std::min(across, down)));
}

ui::Box BoardView::boardBox() const {
  const double size = cellSize();
  const ui::Vec2 extent{size * layout_.columns, size * layout_.rows};
  const double labels = size * std::max(0, layout_.labelRows);
  const ui::Vec2 topLeft{std::floor((box_.width() - extent.x) / 2),
                         std::floor((box_.height() - extent.y - labels) / 2)};
  return {topLeft, topLeft + extent};
}

ui::Box BoardView::cellBox(Cell cell) const {
  const double size = cellSize();
  const ui::Vec2 topLeft = boardBox().topLeft() + ui::Vec2{cell.column * size, cell.row * size};
  return {topLeft, topLeft + ui::Vec2{size, size}};
}

std::optional<Cell> BoardView::cellAt(ui::Vec2 point) const {
  const double size = cellSize();
  if (size <= 0 || !boardBox().contains(point)) return std::nullopt;
  const ui::Vec2 offset = point - boardBox().topLeft();
  const Cell cell{static_cast<int>(offset.x / size), static_cast<int>(offset.y / size)};
  return contains(cell) ? std::optional(cell) : std::nullopt;
}

void BoardView::setCursor(std::optional<Cell> cell) {
  cursor_ = layout_.cursor && cell && contains(*cell) ? cell : std::nullopt;
  invalidate();
}

void BoardView::mark(Cell cell, ui::Color color) {
  marks_[cell] = color;
  invalidate();
}

void BoardView::unmark(Cell cell) {
  marks_.erase(cell);
  invalidate();
}

void BoardView::clearMarks() {
  marks_.clear();
  invalidate();
}

bool BoardView::animate(int milliseconds, const std::function<void(double)>& frame) {
  constexpr int kFrameMs = 15;
  const std::int64_t start = platform::ticks();
  for (double part = 0; part < 1;) {
    part = milliseconds <= 0 ? 1 : std::min(1.0, static_cast<double>(platform::ticks() - start) / milliseconds);
    frame(part);
    invalidate();
    if (!ui::wait(kFrameMs)) return false;
  }
  return true;
}

void BoardView::paint() {
  ui::Canvas& canvas = box_.canvas();
  if (cellSize() <= 0) return;
  canvas.fillRect(boardBox(), ui::Brush(ui::kWhite));
  for (const auto& [cell, color] : marks_) canvas.fillRect(cellBox(cell), ui::Brush(color));
  if (drawCell) {
    for (int row = 0; row < layout_.rows + std::max(0, layout_.labelRows); ++row) {
      for (int column = 0; column < layout_.columns; ++column) {
        const auto saved = canvas.save();
        drawCell(canvas, {column, row}, cellBox({column, row}));
      }
    }
  }
  drawGrid(canvas);
  if (drawOver) {
    const auto saved = canvas.save();
    drawOver(canvas);
  }
  drawCursor(canvas);
  drawCarried(canvas);
}

void BoardView::drawGrid(ui::Canvas& canvas) const {
  const ui::Box board = boardBox();
  const double size = cellSize();
  // Thin lines first, so that the thick ones cover where they cross.
  for (const bool thick : {false, true}) {
    canvas.pen = thick ? layout_.blockLine : layout_.line;
    for (int column = 0; column <= layout_.columns; ++column) {
      if (endsBlock(column, layout_.blockColumns, layout_.columns) != thick) continue;
      const double x = board.left + column * size;
      canvas.line({x, board.top}, {x, board.bottom});
    }
    for (int row = 0; row <= layout_.rows; ++row) {
      if (endsBlock(row, layout_.blockRows, layout_.rows) != thick) continue;
      const double y = board.top + row * size;
      canvas.line({board.left, y}, {board.right, y});
    }
  }
}

void BoardView::drawCursor(ui::Canvas& canvas) const {
  if (!cursor_) return;
  canvas.pen = {kCursor, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(cellBox(*cursor_).inflated(-3));
}

void BoardView::lift(Cell cell, ui::Vec2 middle) {
  lifted_ = cell;
  liftedAt_ = middle;
  invalidate();
}

void BoardView::putDown() {
  lifted_.reset();
  dragging_ = false;
  invalidate();
}

void BoardView::drawCarried(ui::Canvas& canvas) const {
  if (!lifted_) return;
  const double size = cellSize();
  if (dragging_) {
    const std::optional<Cell> target = cellAt(liftedAt_);
    if (target && canDrop && canDrop(*lifted_, *target)) {
      canvas.pen = {kTarget, 3};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle(cellBox(*target).inflated(-2));
    }
  }
  if (!drawLifted) return;
  const auto saved = canvas.save();
  const ui::Vec2 half{size / 2, size / 2};
  drawLifted(canvas, *lifted_, {liftedAt_ - half, liftedAt_ + half});
}

void BoardView::press(const ui::MouseEvent& mouse) {
  box_.setFocus();
  const ui::Vec2 point{static_cast<double>(mouse.x), static_cast<double>(mouse.y)};
  const std::optional<Cell> cell = cellAt(point);
  if (!cell) return;
  setCursor(cell);
  if (mouse.button == ui::MouseButton::Left && !lifted_ && canLift && canLift(*cell)) {
    dragging_ = true;
    lift(*cell, point);
    return;
  }
  if (!onPick) return;
  played_ = true;
  onPick(*cell, mouse.button);
}

void BoardView::carry(const ui::MouseEvent& mouse) {
  if (!dragging_) return;
  liftedAt_ = {static_cast<double>(mouse.x), static_cast<double>(mouse.y)};
  invalidate();
}

void BoardView::release(const ui::MouseEvent& mouse) {
  if (!dragging_) return;
  const Cell from = *lifted_;
  const std::optional<Cell> to = cellAt({static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
  putDown();
  if (!to || !canDrop || !canDrop(from, *to) || !onDrop) return;
  played_ = true;
  onDrop(from, *to);
}

void BoardView::key(ui::KeyEvent& event) {
  const auto move = [&](int columns, int rows) {
    if (!layout_.cursor) return;
    const Cell from = cursor_.value_or(Cell{});
    setCursor(Cell{std::clamp(from.column + columns, 0, layout_.columns - 1),
                   std::clamp(from.row + rows, 0, layout_.rows - 1)});
    event.handled = true;
  };
  switch (event.key) {
    case ui::Key::Left: return move(-1, 0);
    case ui::Key::Right: return move(1, 0);
    case ui::Key::Up: return move(0, -1);
    case ui::Key::Down: return move(0, 1);
    case ui::Key::Character:
    case ui::Key::Backspace:
    case ui::Key::Delete:
    case ui::Key::Space:
      if (cursor_ && onType) {
        played_ = true;
        onType(*cursor_, event.key == ui::Key::Character ? std::string_view(event.text) : std::string_view());
        event.handled = true;
      }
      return;
    default: return;
  }
}

}  // namespace base
