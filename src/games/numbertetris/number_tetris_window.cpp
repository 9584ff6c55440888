#include "games/numbertetris/number_tetris_window.h"

#include <algorithm>
#include <array>

#include "base/high_scores.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 540;
constexpr int kCellWidth = 39, kCellHeight = 28;  ///< at the usual size; the well grows with the window

/// The colour of a stone by its number modulo 7.
constexpr std::array<ui::Color, 7> kStoneColors{
    {{255, 255, 0}, {0, 128, 0}, {0, 255, 255}, {0, 255, 0}, {192, 192, 192}, {0, 128, 128}, {255, 0, 255}}};

void drawStone(ui::Canvas& canvas, const ui::Box& box, int number) {
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = kStoneColors[static_cast<std::size_t>(number % 7)];
  canvas.rectangle(box);
  canvas.font.name = "Verdana";
  canvas.font.bold = true;
  canvas.font.setPixelSize(box.height() * 0.6);
  canvas.font.color = ui::kBlack;
  canvas.brush = ui::Brush::clear();
  canvas.textRect(box, std::to_string(number));
}

}  // namespace

Tztetris::Tztetris() : ToolWindow({.title = "Zahlentetris", .helpContext = kHelpContext, .size = {760, 660}}) {
  E1.setText(base::spielername);
  base::spielname = "Zahlentetris";
  onKeyDown = [this](ui::KeyEvent& key) { takeKey(key); };
  setEnterAction([this] { D1C(); });
}

void Tztetris::D1C() { continueFrom(NumberTetris()); }

void Tztetris::continueFrom(const NumberTetris& game) {
  game_ = game;
  started_ = true;
  Timer1.start(game_.interval());
  showCounts();
  PB1.invalidate();
}

void Tztetris::D2C() {
  if (Timer1.running()) {
    Timer1.stop();
  } else {
    close();
  }
}

void Tztetris::D3C() {
  // Only a look: the running game keeps its points.
  base::showHighScores("Zahlentetris");
}

void Tztetris::Timer1Timer() {
  const NumberTetris::Step step = game_.step(NumberPool::shared(), platform::randomSource());
  if (Timer1.interval() != game_.interval()) Timer1.setInterval(game_.interval());
  showCounts();
  PB1.invalidate();
  if (step != NumberTetris::Step::Over) return;
  Timer1.stop();
  ui::showMessage("Spielende! Du erreichst " + std::to_string(game_.points()) + " Punkte");
  base::showHighScores("Zahlentetris", game_.points());
}

void Tztetris::takeKey(ui::KeyEvent& key) {
  // While a game runs the keys belong to the falling stone, even when the player's name has the focus.
  if (!Timer1.running() || key.ctrl || key.alt || key.shift) return;
  switch (key.key) {
    case ui::Key::Left: game_.shift(-1); break;
    case ui::Key::Right: game_.shift(1); break;
    case ui::Key::Down: game_.drop(); break;
    case ui::Key::Space:
      if (CB1.checked()) game_.raise();
      break;
    default: return;
  }
  key.handled = true;
  PB1.invalidate();
}

void Tztetris::showCounts() {
  L2.setCaption(std::to_string(game_.stones()));
  L4.setCaption(std::to_string(game_.removed()));
  L6.setCaption(std::to_string(game_.points()));
}

void Tztetris::PB1C() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::theme::kPanel);
  const double scale = std::max(0.1, std::min((PB1.width() - 16.0) / (kCellWidth * NumberTetris::kColumns),
                                              (PB1.height() - 16.0) / (kCellHeight * NumberTetris::kRows)));
  const double width = kCellWidth * scale, height = kCellHeight * scale;
  const double left = (PB1.width() - width * NumberTetris::kColumns) / 2;
  const double top = (PB1.height() - height * NumberTetris::kRows) / 2;
  const auto saved = canvas.save();
  canvas.translate({left, top});
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::kWhite;
  canvas.rectangle(-1, -1, width * NumberTetris::kColumns + 1, height * NumberTetris::kRows + 1);
  if (!started_) {
    drawExample(canvas, width, height);
    return;
  }
  for (int row = 1; row <= NumberTetris::kRows; ++row) {
    for (int column = 1; column <= NumberTetris::kColumns; ++column) {
      const int number = game_.at(column, row);
      if (number <= 0) continue;
      const double x = (column - 1) * width, y = (row - 1) * height;
      drawStone(canvas, {x, y, x + width, y + height}, number);
    }
  }
}

/// Before the first game: two columns that are about to vanish, with their sums written beside them.
void Tztetris::drawExample(ui::Canvas& canvas, double width, double height) {
  struct Column {
    int column;
    std::array<int, 4> stones;  ///< from the bottom, 0 for none
    const char* sum;
  };
  constexpr Column kColumns[] = {{2, {2, 3, 0, 0}, "5 = 2 + 3"}, {6, {4, 1, 2, 0}, "7 = 4 + 1 + 2"}};
  constexpr int kFallingRow = 10;
  for (const Column& example : kColumns) {
    const double x = (example.column - 1) * width;
    for (int i = 0; i < 4 && example.stones[static_cast<std::size_t>(i)] > 0; ++i) {
      const double y = (NumberTetris::kRows - 1 - i) * height;
      drawStone(canvas, {x, y, x + width, y + height}, example.stones[static_cast<std::size_t>(i)]);
    }
    const int sum = example.column == 2 ? 5 : 7;
    const double y = (kFallingRow - 1) * height;
    drawStone(canvas, {x, y, x + width, y + height}, sum);
    canvas.font.bold = false;
    canvas.font.setPixelSize(height * 0.55);
    canvas.textOut(x, y - height * 0.9, example.sum);
  }
  canvas.font.setPixelSize(height * 0.6);
  canvas.textRect({0, height, width * NumberTetris::kColumns, height * 4}, "„Spielstart“ oder die Eingabetaste");
}

}  // namespace games
