#include "games/tetris/tetris_window.h"

#include <algorithm>
#include <array>

#include "base/high_scores.h"
#include "platform/ui/canvas.h"

namespace games {
namespace {

constexpr int kHelpContext = 131;
constexpr ui::Color kWellColor = ui::kBlack;
constexpr ui::Color kEntryColor{56, 56, 64};  ///< the rows above the well, where a new piece appears
constexpr ui::Color kPreviewColor{0, 255, 255};

constexpr std::array<ui::Color, Tetromino::kColors + 1> kPieceColors{
    ui::Color{0, 0, 0}, {255, 0, 0},   {255, 255, 0}, {0, 128, 128}, {0, 0, 255},    {128, 0, 128},
    {0, 255, 0},        {255, 0, 255}, {0, 255, 255}, {128, 0, 0},   {192, 192, 192}};

/// A square with a bumped edge: a raised rim outside, a sunken one inside it.
void drawSquare(ui::Canvas& canvas, const ui::Box& box, int color) {
  const ui::Color fill = kPieceColors[static_cast<std::size_t>(color)];
  const ui::Color light = ui::mix(fill, ui::kWhite, 0.6), dark = ui::mix(fill, ui::kBlack, 0.5);
  canvas.pen = ui::kNoPen;
  canvas.brush = fill;
  canvas.rectangle(box);
  const auto rim = [&](const ui::Box& edge, ui::Color topLeft, ui::Color bottomRight) {
    canvas.pen = {topLeft, 1};
    canvas.line(edge.left, edge.bottom - 1, edge.left, edge.top);
    canvas.line(edge.left, edge.top, edge.right - 1, edge.top);
    canvas.pen = {bottomRight, 1};
    canvas.line(edge.right - 1, edge.top, edge.right - 1, edge.bottom - 1);
    canvas.line(edge.right - 1, edge.bottom - 1, edge.left - 1, edge.bottom - 1);
  };
  rim(box, light, dark);
  rim(box.inflated(-1), dark, light);
}

}  // namespace

TGBoard::TGBoard()
    : ToolWindow({.title = "Tetris", .helpContext = kHelpContext, .size = {520, 660}, .closeCaption = "Ende"}),
      game_(platform::randomSource()) {
  onKeyDown = [this](ui::KeyEvent& key) { FKD(key); };
  Timer1.start(game_.interval());
}

void TGBoard::M2C() { continueFrom(Tetris(platform::randomSource())); }

void TGBoard::continueFrom(const Tetris& game) {
  game_ = game;
  L4.setVisible(false);
  showCounts();
  Timer1.start(game_.interval());
  PB1.invalidate();
  PB2.invalidate();
}

void TGBoard::FKD(ui::KeyEvent& key) {
  static constexpr std::pair<ui::Key, TetrisMove> kKeys[] = {{ui::Key::Left, TetrisMove::Left},
                                                             {ui::Key::Right, TetrisMove::Right},
                                                             {ui::Key::Down, TetrisMove::Down},
                                                             {ui::Key::Space, TetrisMove::Rotate}};
  if (key.ctrl || key.alt || key.shift) return;
  for (const auto& [name, move] : kKeys) {
    if (key.key != name) continue;
    key.handled = true;
    step(move);
  }
}

void TGBoard::step(TetrisMove move) {
  if (game_.over()) return;
  game_.move(move);
  if (game_.landed()) afterLanding();
  PB1.invalidate();
}

void TGBoard::afterLanding() {
  game_.settleLanded(platform::randomSource());
  if (game_.over()) {
    Timer1.stop();
    L4.setVisible(true);
    PB1.invalidate();
    base::showHighScores("Tetris", game_.score());
    return;
  }
  showCounts();
  if (Timer1.interval() != game_.interval()) Timer1.setInterval(game_.interval());
  PB2.invalidate();
}

void TGBoard::showCounts() {
  L9.setCaption(std::to_string(game_.score()));
  L8.setCaption(std::to_string(game_.lines()));
  L7.setCaption(std::to_string(game_.level()));
}

void TGBoard::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::theme::kPanel);
  const int rows = Tetris::kRows + Tetris::kAbove;
  const int side = std::max(2, std::min((PB1.width() - 8) / Tetris::kColumns, (PB1.height() - 8) / rows));
  const double left = (PB1.width() - side * Tetris::kColumns) / 2;
  const double top = (PB1.height() - side * rows) / 2;
  const double wellTop = top + side * Tetris::kAbove;
  const double right = left + side * Tetris::kColumns;
  canvas.pen = ui::kNoPen;
  canvas.brush = kEntryColor;
  canvas.rectangle(left, top, right, wellTop);
  canvas.brush = kWellColor;
  canvas.pen = {ui::kRed, 1};
  canvas.rectangle(left - 1, wellTop - 1, right + 1, wellTop + side * Tetris::kRows + 1);
  for (int row = -Tetris::kAbove; row < Tetris::kRows; ++row) {
    for (int column = 0; column < Tetris::kColumns; ++column) {
      const int color = game_.at(row, column);
      if (color == 0) continue;
      const double x = left + column * side, y = wellTop + row * side;
      drawSquare(canvas, {x + 1, y + 1, x + side, y + side}, color);
    }
  }
}

void TGBoard::PB2P() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear(kPreviewColor);
  canvas.pen = {ui::kRed, 1};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(0, 0, PB2.width(), PB2.height());
  const double side = (std::min(PB2.width(), PB2.height()) - 2) / Tetromino::kBox;
  for (int row = 0; row < Tetromino::kBox; ++row) {
    for (int column = 0; column < Tetromino::kBox; ++column) {
      if (!game_.next().filled(row, column)) continue;
      drawSquare(canvas, {1 + column * side + 1, 1 + row * side + 1, 1 + (column + 1) * side, 1 + (row + 1) * side},
                 game_.next().color);
    }
  }
}

}  // namespace games
