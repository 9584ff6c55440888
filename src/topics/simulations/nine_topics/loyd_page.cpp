#include "topics/simulations/nine_topics/loyd_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/menu_choice.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/solutions_window.h"

namespace topics::simulations {

namespace {

constexpr int kCell = 80;   // the cell of the rules, by which clicks are measured
constexpr int kFrame = 8;   // the white margin around the pieces, in pixels of such a cell
constexpr int kTitle = 44;  // the room above the board for the title

}  // namespace

LoydPage::LoydPage(base::PageWindow& window) : Page(window) {
  board_.onMouseDown = [this](const ui::MouseEvent& event) { boardMouseDown(event); };
  window.holdsUnsavedWork.add([this] { return moved_; });
  lD10Click();
  base::checkMenuButton(std::array{&lR1, &lR2, &lR3, &lR4});
}

void LoydPage::lD10Click() {
  puzzle_.reset(start_);
  moved_ = false;
  board_.invalidate();
}

void LoydPage::choose(int start) {
  if (start == start_) return;
  // Another start gives up the moves made; "Nein" ticks the start that is played again.
  if (!window().mayReplaceWork()) {
    std::array{&lR1, &lR2, &lR3, &lR4}[static_cast<std::size_t>(start_)]->setChecked(true);
    return;
  }
  start_ = start;
  lD10Click();
}

LoydPage::Layout LoydPage::layout() const {
  // The white board is 5 cells and a margin of 8 + 9 pixels wide, 4 cells and as much high, in a black frame.
  const double across = (board_.width() - 40.0) / (SlidingPuzzle::kColumns + 17.0 / kCell);
  const double down = (board_.height() - kTitle - 40.0) / (SlidingPuzzle::kRows + 17.0 / kCell);
  const int cell = std::clamp(static_cast<int>(std::min(across, down)), 24, 2 * kCell);
  const int width = SlidingPuzzle::kColumns * cell + 17 * cell / kCell;
  const int height = SlidingPuzzle::kRows * cell + 17 * cell / kCell;
  const int freeHeight = std::max(0, board_.height() - kTitle - height);
  return {std::max(0, (board_.width() - width) / 2), kTitle + freeHeight / 4, cell};
}

std::optional<ui::Box> LoydPage::pieceBox(int code) const {
  const auto corner = puzzle_.topLeft(code);
  if (!corner) return {};
  const Layout at = layout();
  const SlidingPuzzle::Piece& piece = SlidingPuzzle::piece(code);
  const double left = at.left + kFrame * at.cell / kCell + (corner->column - 1) * at.cell;
  const double top = at.top + kFrame * at.cell / kCell + (corner->row - 1) * at.cell;
  return ui::Box{left, top, left + piece.columns * at.cell, top + piece.rows * at.cell};
}

void LoydPage::paintBoard() {
  ui::Canvas& canvas = board_.canvas();
  canvas.clear(ui::kWhite);
  const Layout at = layout();
  const int width = SlidingPuzzle::kColumns * at.cell + 17 * at.cell / kCell;
  const int height = SlidingPuzzle::kRows * at.cell + 17 * at.cell / kCell;
  canvas.font = ui::Font{.name = "Verdana", .size = 16, .color = ui::Color{0, 0, 128}, .bold = true};
  canvas.textOut(at.left, at.top - kTitle + 8, std::string(SlidingPuzzle::kTitles[puzzle_.start()]));
  canvas.pen = ui::Pen{ui::kBlack, 6};
  canvas.brush = ui::kWhite;
  canvas.rectangle(at.left - 3, at.top - 3, at.left + width + 3, at.top + height + 3);
  for (int code = 1; code <= SlidingPuzzle::kPieces; ++code) {
    const std::optional<ui::Box> box = pieceBox(code);
    if (!box) continue;
    const SlidingPuzzle::Piece& piece = SlidingPuzzle::piece(code);
    canvas.pen = ui::Pen{ui::Color::gray(40)};
    canvas.brush = piece.colour;
    canvas.rectangle(*box);
    canvas.font = ui::Font{.name = "Verdana", .size = 28.0 * at.cell / kCell, .color = ui::kWhite};
    canvas.brush = ui::Brush::clear();
    canvas.textOut(box->left + 12.0 * at.cell / kCell, box->top + 9.0 * at.cell / kCell, std::string(piece.label));
  }
}

void LoydPage::boardMouseDown(const ui::MouseEvent& event) {
  const Layout at = layout();
  const int margin = kFrame * at.cell / kCell;
  const int x = event.x - at.left - margin, y = event.y - at.top - margin;
  if (x < 0 || y < 0) return;
  const int column = x / at.cell + 1, row = y / at.cell + 1;
  if (column > SlidingPuzzle::kColumns || row > SlidingPuzzle::kRows) return;
  const int code = puzzle_.at(column, row);
  const auto corner = puzzle_.topLeft(code);
  if (!corner) return;  // an empty cell
  const int inX = (x - (corner->column - 1) * at.cell) * kCell / at.cell;
  const int inY = (y - (corner->row - 1) * at.cell) * kCell / at.cell;
  if (!puzzle_.click(code, inX, inY)) return;
  moved_ = true;
  board_.repaint();
}

void LoydPage::B2C() { Tfpuzzloes().showModal(); }

const base::PageRegistration<LoydPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kLoydPuzzle, .title = "Loyds Puzzle", .helpContext = 539});

}  // namespace topics::simulations
