#include "puzzles/solitaire/solitaire_window.h"

#include "base/backtracking.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kSquare{255, 236, 96};
constexpr ui::Color kOutside = ui::theme::kPanel;
constexpr ui::Color kPeg{0, 0, 255};
constexpr ui::Color kReplayedPeg{255, 0, 0};
constexpr int kAnimationSteps = 12;
constexpr long long kProgressEvery = 131072;

}  // namespace

Tsolitaire::Tsolitaire()
    : ToolWindow({.title = "Chinesisches Solitaire", .helpContext = 578, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return board_.played() && position().canMove(); });  // an ended game holds nothing
  setOutput(base::outputOf(board_.paintBox()));
  setEnterAction(replacing([this] { D3C(); }));  // a stray Enter gives no game up unasked
  onCloseQuery = [this] {
    stop_ = closing_ = true;
    return true;
  };
  board_.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawCell(canvas, cell, box); };
  board_.drawLifted = [this](ui::Canvas& canvas, base::Cell, const ui::Box& box) {
    drawPeg(canvas, box, run_ == Run::Replay ? kReplayedPeg : kPeg);
  };
  board_.canLift = [this](base::Cell cell) { return run_ == Run::Idle && position().at(cell) == Hole::Peg; };
  board_.canDrop = [this](base::Cell from, base::Cell to) { return position().jumpBetween(from, to).has_value(); };
  board_.onDrop = [this](base::Cell from, base::Cell to) { handJump(from, to); };
  board_.onPick = [this](base::Cell cell, ui::MouseButton button) {
    if (button == ui::MouseButton::Right) edit(cell);
  };
  base::selectMenuItem(RG1);
  newGame();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(RG1, [this] { RG1C(); });
}

std::vector<std::string> Tsolitaire::startNames() {
  std::vector<std::string> names;
  for (const PegStart& start : kPegStarts) names.emplace_back(start.name);
  return names;
}

void Tsolitaire::RG1C() { newGame(); }

void Tsolitaire::D1C() { newGame(); }

void Tsolitaire::D3C() {
  if (run_ != Run::Idle) {
    stop_ = true;
    return;
  }
  if (position().pegCount() <= 1) newGame();
  search();
}

void Tsolitaire::D2C() {
  if (run_ == Run::Idle && history_.size() > 1) replay();
}

void Tsolitaire::newGame() {
  board_.keepPlay();
  if (run_ != Run::Idle) {
    stop_ = newGameAfterRun_ = true;
    return;
  }
  history_.reset({PegBoard::start(std::max(RG1.index(), 0)), {}});
  testMoves_ = 0;
  P1.setVisible(false);
  showTestMoves(0);
  showPosition();
}

void Tsolitaire::handJump(base::Cell from, base::Cell to) {
  const auto jump = position().jumpBetween(from, to);
  if (run_ != Run::Idle || !jump) return;
  history_.push({position().after(*jump), jump});
  ++testMoves_;
  showPosition();
  if (!position().canMove()) ui::showMessage(endOfGameText(position()));
}

void Tsolitaire::edit(base::Cell cell) {
  if (run_ != Run::Idle) return;
  PegBoard edited = position();
  edited.cycle(cell);
  // The jumps made so far led to another board, so the edited one is a new start.
  history_.reset({edited, {}});
  P1.setVisible(false);
  showPosition();
}

void Tsolitaire::search() {
  run_ = Run::Search;
  stop_ = false;
  P1.setVisible(false);
  D3.setCaption("Stop");
  shownMoves_ = testMoves_;
  const auto found = [&] {
    const ui::WaitCursor hourglass;
    return base::countSolutions(PegSearch{position(), {}}, 1,
                                [this](long long steps) { return searchShouldStop(steps); });
  }();
  testMoves_ += found.steps;
  showTestMoves(testMoves_);
  if (found.first && !found.stopped) {
    for (const PegJump& jump : found.first->path) history_.push({position().after(jump), jump});
    showPosition();
    P1.setVisible(true);
    run_ = Run::Idle;
    if (!closing_ && !newGameAfterRun_) replay();
  } else {
    LB1.add(found.stopped ? "Die Suche wurde abgebrochen." : "Keine Lösung gefunden");
  }
  finishRun();
}

bool Tsolitaire::searchShouldStop(long long steps) {
  if (testMoves_ + steps - shownMoves_ >= kProgressEvery) {
    shownMoves_ = testMoves_ + steps;
    showTestMoves(shownMoves_);
  }
  return !ui::processMessages() || stop_;
}

void Tsolitaire::replay() {
  run_ = Run::Replay;
  stop_ = false;
  D3.setCaption("Stop");
  rewind();
  while (!stop_ && history_.canRedo()) {
    if (!animateNext()) break;
  }
  if (stop_) {
    while (history_.canUndo()) history_.undo();
    board_.putDown();
    showPosition();
  }
  finishRun();
}

void Tsolitaire::rewind() {
  while (history_.canUndo() && !stop_) {
    history_.undo();
    showPosition();
    if (!ui::processMessagesNow()) stop_ = true;
  }
  if (!stop_ && !ui::wait(500)) stop_ = true;
}

bool Tsolitaire::animateNext() {
  const PegJump jump = *history_.at(history_.movesMade() + 1).last;
  const ui::Vec2 from = board_.cellBox(jump.from).center(), to = board_.cellBox(jump.to).center();
  const double size = board_.cellSize();
  const bool across = jump.from.row == jump.to.row;
  // The peg rises in the first third of its way and lands in the last: over the row, or beside the column.
  for (int step = 1; step <= kAnimationSteps && !stop_; ++step) {
    const int lifted = std::min({step, 4, kAnimationSteps - step});
    const ui::Vec2 arc = across ? ui::Vec2{0, -lifted * size / 8} : ui::Vec2{lifted * size / 8, 0};
    board_.lift(jump.from, from + (to - from) * (static_cast<double>(step) / kAnimationSteps) + arc);
    if (!ui::wait(delay()) || !ui::processMessagesNow()) stop_ = true;
  }
  board_.putDown();
  if (stop_) return false;
  history_.redo();
  showPosition();
  if (!ui::wait(4 * delay())) stop_ = true;
  return !stop_;
}

void Tsolitaire::finishRun() {
  run_ = Run::Idle;
  D3.setCaption("Lösung");
  if (newGameAfterRun_ && !closing_) {
    newGameAfterRun_ = false;
    newGame();
  }
}

void Tsolitaire::showPosition() {
  std::vector<std::string> lines;
  for (std::size_t i = 1; i < history_.size(); ++i) lines.push_back(jumpText(*history_.at(i).last));
  LB1.setItems(std::move(lines));
  if (history_.movesMade() > 0) LB1.setIndex(static_cast<int>(history_.movesMade()) - 1);
  D2.setEnabled(history_.size() > 1);
  board_.invalidate();
}

void Tsolitaire::showTestMoves(long long moves) { L2.setCaption(fmt::format("{:>8} Testzüge", moves)); }

void Tsolitaire::drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const Hole hole = board_.lifted() == cell ? Hole::Empty : position().at(cell);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(hole == Hole::None ? kOutside : kSquare);
  canvas.rectangle(box);
  if (hole == Hole::Peg) drawPeg(canvas, box, kPeg);
  if (hole == Hole::Empty) {
    canvas.brush = ui::Brush(ui::kBlack);
    canvas.ellipse(box.inflated(-box.width() * 10 / 75));
  }
}

void Tsolitaire::drawPeg(ui::Canvas& canvas, const ui::Box& box, ui::Color color) const {
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(color);
  canvas.ellipse(box.inflated(-box.width() * 4 / 75));
}

}  // namespace puzzles
