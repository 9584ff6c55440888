#include "games/tictactoe/tictactoe_window.h"

#include "base/resources.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/application.h"

namespace games {
namespace {

constexpr int kHelpContext = 607;
constexpr int kTimerInterval = 50;
constexpr int kMostDraws = 9999;  ///< Where the games against itself stop.
constexpr ui::Color kCrossColor{0, 0, 128};
constexpr ui::Color kCircleColor{255, 0, 0};
constexpr ui::Color kStatisticsBackground{240, 240, 240};

constexpr std::string_view kRules =
    "Sie (blaues Kreuz) und der Computer (roter Kreis) besetzen abwechselnd mit einem Linksklick ein freies Feld. "
    "Wer zuerst drei eigene Zeichen in einer Zeile, einer Spalte oder einer Diagonale hat, gewinnt.";

std::string durationText(std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / 1000;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// The cell of the board view as the game numbers it: by columns, from 1.
int cellNumber(base::Cell cell) { return 3 * cell.column + cell.row + 1; }

}  // namespace

Tftictac::Tftictac()
    : ToolWindow({.title = "Tic-Tac-Toe", .helpContext = kHelpContext, .outputMenu = "Abbildung"}),
      book_(base::textlisteladen("tictac")) {
  holdsUnsavedWork.add([this] { return pb1.played() && playing_; });  // a game won, lost or drawn holds nothing
  rx1.setValue(100);
  rx1.setSuffix(" %");
  L4.setCaption(kRules);
  pb1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawSymbol(canvas, cell, box); };
  pb1.onPick = [this](base::Cell cell, ui::MouseButton) { pick(cell); };
  setOutput(base::outputOf(pb1.paintBox()));
  setEnterAction(replacing([this] { D1C(); }));
  setCloseAction([this] {
    if (selfPlay_)
      stopRequested_ = true;
    else if (mayClose())
      close();
  });
  onCloseQuery = [this] {
    stopRequested_ = true;
    return true;
  };
  D1C();
}

void Tftictac::D1C() {
  pb1.keepPlay();
  if (selfPlay_) {
    stopRequested_ = true;
    return;
  }
  board_ = {};
  next_ = CB1.checked() ? TicTacToe::kCircle : TicTacToe::kCross;
  startTicks_ = platform::ticks();
  playing_ = true;
  L1.setCaption(durationText(0));
  L2.setCaption(computersTurn() ? "Der Computer zieht." : "Sie sind am Zug.");
  Timer1.start(kTimerInterval);
  pb1.invalidate();
}

void Tftictac::pick(base::Cell cell) {
  // The computer's circle is its own: a click counts only when the user is to move.
  if (!playing_ || selfPlay_ || computersTurn() || !board_.isFree(cellNumber(cell))) return;
  place(cellNumber(cell), TicTacToe::kCross);
  if (playing_) L2.setCaption("Der Computer zieht.");
}

void Tftictac::T1Timer() {
  if (!playing_) return;
  L1.setCaption(durationText(platform::ticks() - startTicks_));
  if (!computersTurn()) return;
  if (const std::optional<int> cell =
          computerMove(board_, TicTacToe::kCircle, rx1.value(), book_, platform::randomSource())) {
    place(*cell, TicTacToe::kCircle);
    if (playing_) L2.setCaption("Sie sind am Zug.");
  }
}

void Tftictac::place(int cell, char symbol) {
  board_ = board_.with(cell, symbol);
  next_ = opponentOf(symbol);
  pb1.invalidate();
  finishIfOver();
}

void Tftictac::finishIfOver() {
  const TicTacToeResult result = resultOf(board_);
  if (result == TicTacToeResult::Running) return;
  playing_ = false;
  Timer1.stop();
  count(result);
  switch (result) {
    case TicTacToeResult::CrossWins: L2.setCaption("Gratulation!"); break;
    case TicTacToeResult::CircleWins: L2.setCaption("Schade!"); break;
    default: L2.setCaption("Unentschieden"); break;
  }
}

void Tftictac::count(TicTacToeResult result) {
  switch (result) {
    case TicTacToeResult::CrossWins: ++crossWins_; break;
    case TicTacToeResult::CircleWins: ++circleWins_; break;
    case TicTacToeResult::Draw: ++draws_; break;
    case TicTacToeResult::Running: break;
  }
  pb2.invalidate();
}

void Tftictac::d2C() {
  if (selfPlay_) {
    stopRequested_ = true;
    return;
  }
  selfPlay_ = true;
  stopRequested_ = false;
  playing_ = false;
  Timer1.stop();
  crossWins_ = circleWins_ = draws_ = 0;
  d2.setCaption("Abbruch");
  playAgainstItself();
  d2.setCaption("Computer gegen Computer");
  selfPlay_ = false;
  stopRequested_ = false;
}

void Tftictac::playAgainstItself() {
  while (!stopRequested_ && draws_ < kMostDraws) {
    board_ = {};
    L2.setCaption({});
    char mover = TicTacToe::kCircle;
    while (resultOf(board_) == TicTacToeResult::Running) {
      const std::optional<int> cell = computerMove(board_, mover, rx1.value(), book_, platform::randomSource());
      if (!cell) break;
      board_ = board_.with(*cell, mover);
      mover = opponentOf(mover);
      pb1.invalidate();
      if (!ui::processMessages()) stopRequested_ = true;
    }
    count(resultOf(board_));
    if (!ui::processMessages()) stopRequested_ = true;
  }
}

void Tftictac::drawSymbol(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const char symbol = board_.at(cellNumber(cell));
  if (symbol == TicTacToe::kEmpty) return;
  const ui::Vec2 centre = box.center();
  const double arm = box.width() / 3;
  canvas.brush = ui::Brush::clear();
  if (symbol == TicTacToe::kCross) {
    canvas.pen = {kCrossColor, 20};
    canvas.line(centre - ui::Vec2{arm, arm}, centre + ui::Vec2{arm, arm});
    canvas.line(centre + ui::Vec2{-arm, arm}, centre + ui::Vec2{arm, -arm});
  } else {
    canvas.pen = {kCircleColor, 20};
    canvas.circle(centre, arm);
  }
}

void Tftictac::pb2P() {
  constexpr double kArm = 16;
  ui::Canvas& canvas = pb2.canvas();
  canvas.clear(kStatisticsBackground);
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kCrossColor, 6};
  canvas.line({30 - kArm, 30 - kArm}, {30 + kArm, 30 + kArm});
  canvas.line({30 - kArm, 30 + kArm}, {30 + kArm, 30 - kArm});
  canvas.pen = {ui::kBlack, 6};
  canvas.line({14, 75}, {46, 75});
  canvas.line({14, 85}, {46, 85});
  canvas.pen = {kCircleColor, 6};
  canvas.circle({30, 130}, kArm);
  canvas.font.size = 24;
  canvas.textOut(80, 10, std::to_string(crossWins_));
  canvas.textOut(80, 60, std::to_string(draws_));
  canvas.textOut(80, 110, std::to_string(circleWins_));
}

}  // namespace games
