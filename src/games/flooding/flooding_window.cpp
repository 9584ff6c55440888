#include "games/flooding/flooding_window.h"

#include <algorithm>
#include <array>

#include "base/globals.h"
#include "base/high_scores.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 665;
constexpr int kTick = 500;  ///< A point is lost every so many milliseconds.
constexpr int kFrame = 60;  ///< Pixels left free around the board, together.

constexpr std::array<ui::Color, FloodBoard::kMostColours + 1> kColours{ui::Color{255, 255, 255},
                                                                       {255, 255, 0},
                                                                       {0, 0, 255},
                                                                       {255, 0, 0},
                                                                       {0, 255, 0},
                                                                       {255, 0, 255},
                                                                       {0, 255, 255},
                                                                       {0, 0, 128},
                                                                       {128, 0, 128}};

constexpr std::string_view kRules =
    "Färben Sie das ganze Feld in einer Farbe. Ein Klick auf ein Feld färbt, von der linken oberen Ecke aus, alle "
    "Felder in seine Farbe um, die die Farbe der Ecke haben und mit ihr Seite an Seite zusammenhängen. Jeder Zug und "
    "jede halbe Sekunde kosten Punkte.";

}  // namespace

Tufflutungs::Tufflutungs()
    : ToolWindow({.title = "Farbflutung", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && !board_.oneColour(); });  // a flooded board is done
  rx1.setValue(20);
  rx2.setValue(colours_);
  replaceOnChange(rx1, [this] { D9C(); });
  replaceOnChange(rx2, [this] { R2C(); });
  Me9.setCaption(kRules);
  E4.setText(base::spielername);
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { M9MD(mouse); };
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D9C(); }));
  D9C();
}

void Tufflutungs::D9C() {
  played_ = false;
  Timer2.setInterval(kTick);
  Timer2.setEnabled(true);
  const int size = rx1.value();
  score_ = floodScore(size, 0, 0);
  base::spielname = floodListName(size, colours_);
  moves_ = 0;
  L4.setCaption("0");
  board_ = FloodBoard::deal(size, colours_, platform::randomSource());
  PB1.invalidate();
}

void Tufflutungs::R2C() {
  played_ = false;
  colours_ = rx2.value();
  D9C();
}

void Tufflutungs::D1C() {
  // Only a look: the running game keeps its score.
  base::showHighScores(base::spielname);
}

int Tufflutungs::cellSide() const {
  const int size = board_.size();
  return std::max(1, std::min((PB1.width() - kFrame) / size, (PB1.height() - kFrame) / size));
}

ui::Vec2 Tufflutungs::origin() const {
  const int board = board_.size() * cellSide();
  return {static_cast<double>((PB1.width() - board) / 2), static_cast<double>((PB1.height() - board) / 2)};
}

ui::Point Tufflutungs::cellOnScreen(int column, int row) const {
  const int side = cellSide();
  const ui::Vec2 corner = origin();
  return {static_cast<int>(corner.x) + column * side + side / 2, static_cast<int>(corner.y) + row * side + side / 2};
}

void Tufflutungs::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear();
  const double side = cellSide();
  const ui::Vec2 corner = origin();
  canvas.pen = {ui::kBlack, 1};
  for (int column = 0; column < board_.size(); ++column) {
    for (int row = 0; row < board_.size(); ++row) {
      canvas.brush = kColours[static_cast<std::size_t>(board_.at(column, row))];
      const ui::Vec2 from = corner + ui::Vec2{column * side + 1, row * side + 1};
      canvas.rectangle({from.x, from.y, from.x + side - 1, from.y + side - 1});
    }
  }
}

void Tufflutungs::M9MD(const ui::MouseEvent& mouse) {
  played_ = true;
  ++moves_;
  L4.setCaption(std::to_string(moves_));
  const int side = cellSide();
  const ui::Vec2 corner = origin();
  const int dx = mouse.x - static_cast<int>(corner.x);
  const int dy = mouse.y - static_cast<int>(corner.y);
  const int column = dx / side;
  const int row = dy / side;
  if (dx < 0 || dy < 0 || column >= board_.size() || row >= board_.size()) return;
  board_.flood(board_.at(column, row));
  PB1.invalidate();
  finishIfWon();
}

void Tufflutungs::finishIfWon() {
  if (!board_.oneColour() || !Timer2.running()) return;
  Timer2.setEnabled(false);
  ui::showMessage("Gratulation! Du hast das Puzzle in " + std::to_string(moves_) + " Zügen gelöst!");
  score_ -= FloodBoard::kPointsPerMove * moves_;
  if (score_ > 0) base::showHighScores(base::spielname, score_);
  score_ = 0;
}

}  // namespace games
