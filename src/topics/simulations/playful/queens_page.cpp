#include "topics/simulations/playful/queens_page.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

constexpr int kLargest = 16;

/// A queen in a field: crown, body and foot, as large as the field allows.
void drawQueen(ui::Canvas& canvas, const ui::Box& box, bool onSilver) {
  const double s = std::min(box.width(), box.height()) / 40;
  const auto at = [&](double x, double y) { return ui::Vec2(box.left + x * s, box.top + y * s); };
  canvas.pen = {ui::kBlack, std::max(1.0, s)};
  canvas.brush = ui::Brush(onSilver ? ui::Color(128, 0, 0) : ui::Color(160, 20, 20));
  canvas.polygon(
      {at(8, 14), at(13, 24), at(14, 11), at(20, 22), at(26, 11), at(27, 24), at(32, 14), at(29, 31), at(11, 31)});
  canvas.rectangle(box.left + 10 * s, box.top + 31 * s, box.left + 30 * s, box.top + 35 * s);
  // The balls of the crown are small: a thin outline looks the same and is drawn much faster than a wide one.
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(ui::Color(255, 215, 0));
  for (const double x : {8.0, 14.0, 20.0, 26.0, 32.0}) canvas.circle(at(x, x == 8 || x == 32 ? 13 : 10), 2 * s);
}

}  // namespace

QueensPage::QueensPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB1.paintBox()));
  brett_.assign(kLargest, std::vector<bool>(kLargest, false));
  attacked_ = brett_;
  PB1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawField(canvas, cell, box); };
  PB1.drawOver = [this](ui::Canvas& canvas) { drawLabels(canvas); };
  PB1.onPick = [this](base::Cell cell, ui::MouseButton) { PB1D(cell); };
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB1.invalidate(); };
  L2.setCaption(base::fixedDecimals(0, 2) + " s");
  stopComputation = [this] { return run_.stop(); };
  window.holdsUnsavedWork.add([this] { return placingUnfinished(); });
  T1C();
  // The page opens with the 92 placements of eight queens and the first of them on the board.
  const QueenCount first = searchQueens(feldbreite(), false, true, {}, {});
  L4.setCaption(std::to_string(first.count));
  LB1.setItems(first.lines);
  LB1.setIndex(0);
  LB1C();
}

void QueensPage::B1C() {
  if (!run_.stop()) search();
}

void QueensPage::search() {
  C1.setChecked(false);
  gezeigt_.clear();
  LB1.clear();
  L2.setCaption(base::fixedDecimals(0, 2) + " s");
  L4.setCaption("0");
  PB1.invalidate();
  const int n = feldbreite();
  const bool superqueens = CheckBox1.checked();
  const std::int64_t start = platform::ticks();
  QueenCount result;
  // A new size, taken while the search lets the window answer, stops it; its placements belong to the old board.
  const auto sameBoard = [&] { return feldbreite() == n; };
  run_.run([&] {
    const auto found = [&](const QueenPlacement& placement, long long count) {
      if (C2.checked() && sameBoard()) {
        gezeigt_.clear();
        for (const int c : placement) gezeigt_.push_back(c - 1);
        PB1.invalidate();
      }
      if (count % 2000 == 0) {
        L2.setCaption(base::fixedDecimals(static_cast<double>((platform::ticks() - start) / 10) / 100, 2) + " s");
        L4.setCaption(std::to_string(count));
      }
    };
    result = searchQueens(n, superqueens, C3.checked(), found, [this] { return run_.poll(); });
  });
  if (!sameBoard()) return;
  LB1.setItems(std::move(result.lines));
  L4.setCaption(std::to_string(result.count));
}

void QueensPage::C1C() {
  spielmodus_ = C1.checked();
  if (!spielmodus_) return;
  run_.stop();
  for (auto& column : brett_) std::fill(column.begin(), column.end(), false);
  attacked_ = brett_;
  gezeigt_.clear();
  LB1.clear();
  L4.setCaption("0");  // the count is that of the list
  PB1.invalidate();
  ui::showMessage("Positionieren Sie " + std::to_string(feldbreite()) +
                  (CheckBox1.checked() ? " Superdamen auf dem Spielfeld!" : " Damen auf dem Spielfeld!"));
}

void QueensPage::LB1C() {
  if (LB1.index() < 0) return;
  C1.setChecked(false);
  gezeigt_ = queenColumns(LB1.currentItem());
  PB1.invalidate();
}

void QueensPage::T1C() {
  C1.setChecked(false);
  run_.stop();
  gezeigt_.clear();
  PB1.setLayout({.columns = feldbreite(), .rows = feldbreite(), .margin = 30, .cursor = false});
  PB1.clearMarks();
  for (int i = 0; i < feldbreite(); ++i) {
    for (int j = 0; j < feldbreite(); ++j) {
      if ((i + j + feldbreite()) % 2 == 0) PB1.mark({i, j}, ui::kSilver);
    }
  }
  PB1.invalidate();
}

bool QueensPage::placingUnfinished() const {
  if (!spielmodus_) return false;
  int queens = 0;
  bool attacked = false;
  for (int i = 0; i < feldbreite(); ++i) {
    for (int j = 0; j < feldbreite(); ++j) {
      queens += brett_[i][j] ? 1 : 0;
      attacked = attacked || attacked_[i][j];
    }
  }
  return queens > 0 && (queens < feldbreite() || attacked);
}

bool QueensPage::queenAt(base::Cell cell) const {
  if (spielmodus_) return brett_[cell.column][cell.row];
  return cell.row < static_cast<int>(gezeigt_.size()) && gezeigt_[cell.row] == cell.column;
}

void QueensPage::drawField(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  if (!queenAt(cell)) return;
  drawQueen(canvas, box, (cell.column + cell.row + feldbreite()) % 2 == 0);
  if (!spielmodus_ || !attacked_[cell.column][cell.row]) return;
  const double s = box.width() / 40;
  canvas.pen = {ui::kRed, std::max(2.0, 2 * s)};
  canvas.line(box.left + 4 * s, box.top + 4 * s, box.left + 36 * s, box.top + 36 * s);
  canvas.line(box.left + 36 * s, box.top + 4 * s, box.left + 4 * s, box.top + 36 * s);
}

void QueensPage::drawLabels(ui::Canvas& canvas) const {
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.color = ui::kBlack;
  canvas.brush = ui::Brush::clear();
  const ui::Box board = PB1.boardBox();
  const double size = PB1.cellSize();
  for (int i = 0; i < feldbreite(); ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    canvas.textOut(board.left + (i + 0.5) * size, board.bottom + 4, letter, ui::Anchor::Top);
    canvas.textOut(board.left - 6, board.top + (i + 0.5) * size, std::to_string(feldbreite() - i), ui::Anchor::Right);
  }
}

void QueensPage::PB1D(base::Cell cell) {
  if (!spielmodus_ || !PB1.contains(cell)) return;
  brett_[cell.column][cell.row] = !brett_[cell.column][cell.row];
  std::vector<std::vector<bool>> board(feldbreite(), std::vector<bool>(feldbreite(), false));
  for (int i = 0; i < feldbreite(); ++i) {
    for (int j = 0; j < feldbreite(); ++j) board[i][j] = brett_[i][j];
  }
  const auto attacked = attackedQueens(board, CheckBox1.checked());
  for (auto& column : attacked_) std::fill(column.begin(), column.end(), false);
  for (int i = 0; i < feldbreite(); ++i) {
    for (int j = 0; j < feldbreite(); ++j) attacked_[i][j] = attacked[i][j];
  }
  PB1.invalidate();
}

const base::PageRegistration<QueensPage> registration(
    {.program = TForm10::kProgram, .page = 0, .title = "Acht-Damen-Problem", .helpContext = 226});

}  // namespace topics::simulations
