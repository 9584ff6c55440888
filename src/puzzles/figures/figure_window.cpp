#include "puzzles/figures/figure_window.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/list_loaders.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kFree{192, 192, 192};
constexpr ui::Color kFilled{0, 0, 255};
constexpr ui::Color kBlocked = ui::kBlack;
constexpr ui::Color kEdge{128, 128, 128};
constexpr ui::Color kAnchor{255, 255, 0};
constexpr ui::Color kPreview{255, 0, 0};
constexpr int kSquare = 50;
constexpr std::string_view kGame = "Figuren setzen";

ui::Color colourOf(Square square) {
  switch (square) {
    case Square::Free: return kFree;
    case Square::Filled: return kFilled;
    case Square::Blocked: return kBlocked;
  }
  return kFree;
}

}  // namespace

Tffigur::Tffigur() : ToolWindow({.title = "Figuren setzen", .helpContext = 228, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && board_.placements(figure_) > 0; });  // a stuck game is over
  setOutput(base::outputOf(PB2));
  setEnterAction(replacing([this] { D0C(); }));
  PB2.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  PB2.onMouseMove = [this](const ui::MouseEvent& mouse) { hover(mouse); };
  E1.setText(base::spielername);
  base::textlisteinmemo(Me2, "figuren");
  D0C();
}

void Tffigur::D0C() {
  played_ = false;
  board_.newGame();
  L2.setCaption("Stufe 1");
  nextFigure();
  PB2.invalidate();
}

void Tffigur::D9C() {
  board_.nextLevel();
  L2.setCaption(fmt::format("Stufe {}", board_.level()));
  nextFigure();
  PB2.repaint();
  if (figurtest() > 0) return;
  base::showHighScores(kGame, board_.score());
  board_.clearScore();
}

void Tffigur::D1C() {
  figure_ = figure_.turned();
  Q.invalidate();
  figurtest();
  PB2.invalidate();
}

void Tffigur::setFigure(const Figure& figure) {
  figure_ = figure;
  Q.invalidate();
  figurtest();
}

void Tffigur::nameChanged() { base::spielername = E1.text(); }

void Tffigur::nextFigure() { setFigure(Figure::random(platform::randomSource())); }

int Tffigur::figurtest() {
  const int count = board_.placements(figure_);
  L3.setCaption(fmt::format("mögliche Züge: {}", count));
  return count;
}

void Tffigur::press(const ui::MouseEvent& mouse) {
  played_ = true;
  if (mouse.button == ui::MouseButton::Right) {
    D1C();
    return;
  }
  const std::optional<ui::Point> cell = cellAt(mouse.position());
  if (!cell || !board_.place(figure_, cell->x, cell->y)) return;
  nextFigure();
  PB2.repaint();
  if (figurtest() == 0) {
    ui::showMessage("Kein Zug in dieser Spielstufe mehr möglich!");
    D9C();
  }
}

void Tffigur::hover(const ui::MouseEvent& mouse) {
  if (!CB9.checked()) return;
  const std::optional<ui::Point> cell = cellAt(mouse.position());
  if (cell == hover_) return;
  hover_ = cell;
  PB2.invalidate();
}

// The cells take 60 … 590 of the board's coordinates; a margin of 20 keeps them off the edge.
constexpr double kFirst = Tffigur::kPitch, kLast = Tffigur::kPitch * 9 + kSquare, kRoom = kLast - kFirst + 40;

double Tffigur::scale() const {
  const ui::Size size = PB2.size();
  return std::max(0.1, std::min({1.25, size.width / kRoom, size.height / kRoom}));
}

ui::Point Tffigur::origin() const {
  const ui::Size size = PB2.size();
  const double s = scale(), middle = (kFirst + kLast) / 2;
  return {static_cast<int>(size.width / 2.0 - middle * s), static_cast<int>(size.height / 2.0 - middle * s)};
}

std::optional<ui::Point> Tffigur::cellAt(ui::Point screen) const {
  const ui::Point o = origin();
  const double s = scale();
  const int column = static_cast<int>(std::floor((screen.x - o.x) / s / kPitch));
  const int row = static_cast<int>(std::floor((screen.y - o.y) / s / kPitch));
  if (column < 1 || column > FigureBoard::kSize || row < 1 || row > FigureBoard::kSize) return std::nullopt;
  return ui::Point{column, row};
}

ui::Point Tffigur::cellMiddle(int column, int row) const {
  const ui::Point o = origin();
  const double s = scale();
  return {o.x + static_cast<int>(std::lround((kPitch * column + kSquare / 2) * s)),
          o.y + static_cast<int>(std::lround((kPitch * row + kSquare / 2) * s))};
}

void Tffigur::paintBoard() {
  ui::Canvas& canvas = PB2.canvas();
  const ui::Point o = origin();
  const double s = scale();
  const auto at = [&](double x, double y) { return ui::Vec2{o.x + x * s, o.y + y * s}; };
  for (int i = 1; i <= FigureBoard::kSize; ++i) {
    for (int j = 1; j <= FigureBoard::kSize; ++j) {
      const ui::Color colour = colourOf(board_.at(i, j));
      canvas.brush = ui::Brush(colour);
      canvas.pen = {colour, 1};
      const double x = kPitch * i, y = kPitch * j;
      canvas.rectangle({at(x, y), at(x + kSquare, y + kSquare)});
      canvas.pen = {kEdge, 1};
      canvas.line(at(x + kSquare, y), at(x + kSquare, y + kSquare));
      canvas.line(at(x, y + kSquare), at(x + kSquare, y + kSquare));
    }
  }
  if (!CB9.checked() || !hover_) return;
  // The preview shows where the cells would land, fitting or not.
  const auto [anchorColumn, anchorRow] = figure_.anchor();
  canvas.brush = ui::Brush(kPreview);
  canvas.pen = {kPreview, 1};
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) {
      if (!figure_.at(a, b)) continue;
      const double x = kPitch * (hover_->x + a - anchorColumn), y = kPitch * (hover_->y + b - anchorRow);
      canvas.ellipse({at(x + 17, y + 17), at(x + 33, y + 33)});
    }
  }
}

void Tffigur::paintFigure() {
  ui::Canvas& canvas = Q.canvas();
  const auto [anchorColumn, anchorRow] = figure_.anchor();
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) {
      const bool anchor = a == anchorColumn && b == anchorRow && figure_.at(a, b);
      canvas.brush = ui::Brush(anchor ? kAnchor : figure_.at(a, b) ? kFilled : kFree);
      canvas.pen = {ui::kWhite, 2};
      canvas.rectangle(50.0 * (a - 1), 50.0 * (b - 1), 50.0 * a, 50.0 * b);
    }
  }
}

}  // namespace puzzles
