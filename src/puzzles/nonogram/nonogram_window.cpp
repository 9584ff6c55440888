#include "puzzles/nonogram/nonogram_window.h"

#include <cmath>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/list_loaders.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 523;
constexpr int kClueCells = 3;  // the clue areas are three cells wide
constexpr ui::Color kFilled{255, 192, 0};
constexpr ui::Color kFlag{255, 0, 0};
constexpr ui::Color kWrong{255, 255, 0};
constexpr int kHintPenaltyMs = 5000;
constexpr int kSolutionPenaltyMs = 10000;
constexpr int kSolutionShownMs = 2000;

}  // namespace

Tfrotor::Tfrotor() : ToolWindow({.title = "Nonogramm", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  // A solved one has stopped its clock; one whose cells clicks have emptied again holds nothing either.
  holdsUnsavedWork.add([this] { return board_.played() && running_ && nonobrett_ != decltype(nonobrett_){}; });
  setOutput(base::outputOf(board_.paintBox()));
  setEnterAction(replacing([this] { D8C(); }));
  E4.setText(base::spielername);
  base::BoardView::Layout layout = board_.layout();
  layout.line = {ui::kWhite, 1};  // the window rules its own lines
  layout.blockLine = {ui::kBlack, 2};
  board_.setLayout(layout);
  board_.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawCell(canvas, cell, box); };
  board_.drawOver = [this](ui::Canvas& canvas) { drawClues(canvas); };
  board_.onPick = [this](base::Cell cell, ui::MouseButton button) { pick(cell, button); };
  std::string error;
  nonoliste_ = readNonogramList(base::textlisteladen("nono"), error);
  base::textlisteinmemo(p7M6, "nonog");
  if (!error.empty()) ui::showMessage(error);
  D8C();
}

NonogramPicture Tfrotor::playerBoard() const {
  NonogramPicture board;
  for (int c = 0; c < kNonogramSize; ++c)
    for (int r = 0; r < kNonogramSize; ++r) board.filled[c][r] = nonobrett_[c][r] == Mark::Filled;
  return board;
}

void Tfrotor::D8C() {
  if (nonoliste_.empty()) return;
  platform::Random& random = platform::randomSource();
  if (random.real() >= 0.4) {
    start(randomNonogram(random), "Nonogramm #");
  } else {
    const int k = random.below(static_cast<int>(nonoliste_.size()));
    start(nonoliste_[static_cast<std::size_t>(k)], "Nonogramm " + std::to_string(k));
  }
}

void Tfrotor::start(const NonogramPicture& picture, std::string game) {
  board_.keepPlay();
  nonoziel_ = picture;
  game_ = std::move(game);
  nonobrett_ = {};
  nonozuege_ = 0;
  nonostart_ = platform::ticks();
  running_ = true;
  Timer1.start(800);
  T1Timer();
  showMoves();
  board_.invalidate();
}

double Tfrotor::elapsedSeconds() const { return static_cast<double>(platform::ticks() - nonostart_) / 1000; }

void Tfrotor::T1Timer() {
  const auto seconds = static_cast<long long>(elapsedSeconds());
  L2.setCaption(fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void Tfrotor::showMoves() { L39.setCaption("Züge " + std::to_string(nonozuege_)); }

void Tfrotor::pick(base::Cell cell, ui::MouseButton button) {
  const int c = cell.column - kClueCells, r = cell.row - kClueCells;
  if (c < 0 || r < 0) return;
  Mark& mark = nonobrett_[c][r];
  if (mark != Mark::Empty)
    mark = Mark::Empty;
  else if (button == ui::MouseButton::Left)
    mark = Mark::Filled;
  else if (button == ui::MouseButton::Right)
    mark = Mark::Flagged;
  ++nonozuege_;
  showMoves();
  board_.invalidate();
  solvedCheck();
}

void Tfrotor::solvedCheck() {
  if (!running_ || !fitsClues(playerBoard(), nonoziel_)) return;
  running_ = false;
  Timer1.stop();
  T1Timer();
  board_.paintBox().repaint();
  nonopunkte_ = 10000 - nonozuege_ - static_cast<int>(std::lround(3 * elapsedSeconds()));
  ui::showMessage("Nonogramm gelöst! " + std::to_string(nonopunkte_) + " Punkte");
  base::showHighScores(game_, nonopunkte_);
}

void Tfrotor::D2C() {
  int wrong = 0;
  for (int c = 0; c < kNonogramSize; ++c)
    for (int r = 0; r < kNonogramSize; ++r) wrong += nonoziel_.filled[c][r] != (nonobrett_[c][r] == Mark::Filled);
  if (wrong >= 2) {
    platform::Random& random = platform::randomSource();
    for (int draw = 0; draw <= 500; ++draw) {
      const int c = random.below(kNonogramSize), r = random.below(kNonogramSize);
      Mark& mark = nonobrett_[c][r];
      if (nonoziel_.filled[c][r] == (mark == Mark::Filled)) continue;
      mark = nonoziel_.filled[c][r] ? Mark::Filled : Mark::Empty;
      break;
    }
  }
  nonostart_ -= kHintPenaltyMs;
  T1Timer();
  board_.invalidate();
  solvedCheck();
}

void Tfrotor::D3C() {
  nonostart_ -= kSolutionPenaltyMs;
  T1Timer();
  showSolution_ = true;
  board_.paintBox().repaint();
  const bool open = ui::wait(kSolutionShownMs);
  showSolution_ = false;
  if (!open) return;
  T1Timer();
  board_.invalidate();
}

void Tfrotor::D1C() { base::showHighScores(game_); }

void Tfrotor::drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const int c = cell.column - kClueCells, r = cell.row - kClueCells;
  if (c < 0 || r < 0) return;
  const double unit = box.width() / 50;
  const Mark mark = nonobrett_[c][r];
  canvas.pen = {ui::kBlack, 1};
  const bool showFilled = showSolution_ ? nonoziel_.filled[c][r] : mark == Mark::Filled;
  if (showFilled) {
    canvas.brush = ui::Brush(kFilled);
    canvas.roundRect({box.left + 3 * unit, box.top + 3 * unit, box.right - 2 * unit, box.bottom - 2 * unit}, 5 * unit);
  }
  if (showSolution_ && !nonoziel_.filled[c][r] && mark == Mark::Filled) {
    canvas.brush = ui::Brush(kWrong);
    canvas.ellipse({box.left + 17 * unit, box.top + 17 * unit, box.left + 33 * unit, box.top + 33 * unit});
  }
  if (!showSolution_ && mark == Mark::Flagged) {
    canvas.pen = {kFlag, 1};
    canvas.brush = ui::Brush(kFlag);
    canvas.circle(box.center(), 5 * unit);
  }
}

void Tfrotor::drawClues(ui::Canvas& canvas) const {
  const ui::Box all = board_.boardBox();
  const double unit = board_.cellSize() / 50;
  const double ox = all.left, oy = all.top;
  canvas.pen = {ui::kBlack, 1};
  for (int k = 0; k <= kNonogramSize; ++k) {
    const double at = 150 + 50 * k;
    canvas.line({ox, oy + at * unit}, {ox + 650 * unit, oy + at * unit});
    canvas.line({ox + at * unit, oy}, {ox + at * unit, oy + 650 * unit});
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 22 * unit, .bold = true};
  for (int c = 1; c <= kNonogramSize; ++c) {
    const std::string clue = clueText(nonoziel_.column(c - 1));
    const auto length = static_cast<double>(clue.size());
    for (std::size_t i = 0; i < clue.size(); ++i) {
      const double top = oy + (115 - (length - 1 - static_cast<double>(i)) * 29) * unit;
      canvas.textOut(ox + (150 + 50 * c - 15) * unit, top, clue.substr(i, 1), ui::Anchor::TopRight);
    }
  }
  for (int r = 1; r <= kNonogramSize; ++r) {
    const std::string clue = clueText(nonoziel_.row(r - 1));
    canvas.textOut(ox + 140 * unit, oy + (150 + 50 * (r - 1) + 8) * unit, clue, ui::Anchor::TopRight);
  }
}

}  // namespace puzzles
