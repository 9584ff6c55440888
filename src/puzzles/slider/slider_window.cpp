#include "puzzles/slider/slider_window.h"

#include <algorithm>
#include <climits>

#include "base/field_reading.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 343;
constexpr ui::Color kTile{255, 255, 192};
constexpr ui::Color kUnsolvable{255, 0, 0};
constexpr int kMoveMilliseconds = 120;
/// A long solution is played faster, so that it takes no more than about this long.
constexpr int kPlayMilliseconds = 8000;

constexpr SliderSize kSizes[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {4, 2}, {4, 3}};

/// A raised edge of one pixel: light at the top and left, dark at the bottom and right.
void raisedEdge(ui::Canvas& canvas, const ui::Box& box) {
  const ui::Box b = box.inflated(-1);
  canvas.pen = {ui::kWhite, 1};
  canvas.line({b.left, b.bottom - 1}, {b.left, b.top});
  canvas.line({b.left, b.top}, {b.right - 1, b.top});
  canvas.pen = {ui::Color::gray(128), 1};
  canvas.line({b.right - 1, b.top}, {b.right - 1, b.bottom - 1});
  canvas.line({b.right - 1, b.bottom - 1}, {b.left, b.bottom - 1});
}

}  // namespace

Theu15::Theu15()
    : ToolWindow(
          {.title = "Schiebepuzzle", .helpContext = kHelpContext, .outputMenu = "Abbildung", .closeCaption = "Ende"}) {
  holdsUnsavedWork.add([this] { return board_.played() && !isSolved(); });
  setOutput(base::outputOf(board_.paintBox()));
  setEnterAction([this] { B4C(); });
  replaceOnChange(G2, [this] { g1C(); });
  onCloseQuery = [this] {
    abort_ = true;
    return true;
  };
  P1.setBackground(ui::Color::gray(240));
  G2.setColumns(3);
  board_.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawCell(canvas, cell, box); };
  board_.drawLifted = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) {
    drawTile(canvas, tiles_[static_cast<std::size_t>(fieldOf(cell))], box);
  };
  board_.canLift = [this](base::Cell cell) {
    return !busy_ && mode_ == Mode::Drag && tiles_[static_cast<std::size_t>(fieldOf(cell))] != 0;
  };
  board_.canDrop = [](base::Cell, base::Cell) { return true; };
  board_.onDrop = [this](base::Cell from, base::Cell to) { drop(from, to); };
  board_.onPick = [this](base::Cell cell, ui::MouseButton button) {
    if (busy_) return;
    if (button == ui::MouseButton::Left) {
      tileClick(cell);
    } else {
      saveStart();
    }
  };
  g1C();
  B3C();  // a shuffled board to begin with, ready to be solved
}

void Theu15::g1C() {
  board_.keepPlay();
  size_ = kSizes[std::clamp(G2.index(), 0, 5)];
  board_.setLayout({.columns = size_.columns, .rows = size_.rows, .cursor = false});
  moveCount_ = 0;
  // What was saved belongs to the board of the old size.
  startTiles_.clear();
  solution_.reset();
  P8.setVisible(false);
  reset();
  mode_ = chosenMode();
  showMoves();
  Me1.clear();
}

void Theu15::G3C() {
  mode_ = chosenMode();
  replayIndex_ = 0;
  if (mode_ == Mode::Drag) Me1.clear();
}

void Theu15::reset() {
  replayIndex_ = 0;
  tiles_ = orderedTiles(size_);
  board_.invalidate();
}

void Theu15::B3C() {
  board_.keepPlay();
  if (busy_) return;
  platform::Random& random = platform::randomSource();
  shuffleSlider(size_, tiles_, rx1.value(), random);
  moveCount_ = 0;
  replayIndex_ = 0;
  showMoves();
  saveStart();
  P8.setVisible(false);
  showReport();
  board_.invalidate();
}

void Theu15::B5C() {
  board_.keepPlay();
  if (busy_) return;
  mode_ = chosenMode();
  if (!startTiles_.empty()) placeTiles(startTiles_);
  moveCount_ = 0;
  replayIndex_ = 0;
  showMoves();
  showReport();
}

void Theu15::B2C() {
  board_.keepPlay();
  if (busy_) return;
  reset();
  P8.setVisible(false);
  mode_ = chosenMode();
  showReport();
}

void Theu15::placeTiles(const SliderTiles& tiles) {
  tiles_ = tiles;
  board_.invalidate();
}

void Theu15::B4C() {
  if (busy_) return;
  if (!sliderSolvable(size_, tiles_)) {
    ui::showMessage("Keine Lösung möglich");
    return;
  }
  const int weight = base::readInteger(Ed2, 0, INT_MAX);  // a refusal names the field and quotes it shortly
  if (weight == 0) base::showValueUsed(Ed2, "1");
  abort_ = false;
  moveCount_ = 0;
  replayIndex_ = 0;
  solution_.reset();
  setBusy(true);
  solving_ = true;
  if (tiles_ == orderedTiles(size_)) {
    ui::showMessage("Spielfeld ist schon sortiert");
  } else {
    saveStart();
    bool stopped = false;  // by "Abbruch", or by closing the window
    const SliderSolution found = [&] {
      const ui::WaitCursor hourglass;
      return solveSlider(size_, tiles_,
                         {.weight = std::max(weight, 1),
                          .keepGoing =
                              [this, &stopped] {
                                stopped = !ui::processMessages() || abort_;
                                return !stopped;
                              },
                          .onStats =
                              [this](const SliderStats& stats) {
                                stats_ = stats;
                                showReport();
                              }});
    }();
    solving_ = false;
    stats_ = found.stats;
    if (found.moves) {
      solution_ = Solution{tiles_, blankPath(size_, blankField(tiles_), *found.moves).value_or(std::vector<int>{})};
      playPath(*found.moves);
    } else if (stopped) {
      if (abort_) ui::showMessage("Die Suche wurde abgebrochen.");
    } else if (found.exhausted) {
      static_assert(kSliderMaxExpansions == 1'000'000);
      ui::showMessage(
          "Keine Lösung gefunden\n\nDie Suche endet nach 1.000.000 Suchschritten. Eine größere Suchtiefe sucht "
          "zielstrebiger, findet aber längere Lösungen.");
    } else {
      ui::showMessage("Keine Lösung gefunden");
    }
  }
  solving_ = false;
  setBusy(false);
  P8.setVisible(true);
  showReport();
}

void Theu15::setBusy(bool busy) {
  busy_ = busy;
  D1.setVisible(busy);
  if (busy) P8.setVisible(false);
  G1.setEnabled(!busy);
  B4.setEnabled(!busy);
}

void Theu15::playPath(const std::string& moves) {
  const int milliseconds =
      std::clamp(kPlayMilliseconds / std::max<int>(1, static_cast<int>(moves.size())), 25, kMoveMilliseconds);
  for (const int field : blankPath(size_, blankField(tiles_), moves).value_or(std::vector<int>{})) {
    ++moveCount_;
    showMoves();
    const ui::Vec2 from = board_.cellBox(cellOf(field)).center();
    const ui::Vec2 to = board_.cellBox(cellOf(blankField(tiles_))).center();
    if (!board_.animate(milliseconds, [&](double part) { board_.lift(cellOf(field), from + (to - from) * part); })) {
      return;
    }
    board_.putDown();
    slideTile(tiles_, field);
  }
}

bool Theu15::moveTile(int field, bool animated) {
  ++moveCount_;
  showMoves();
  if (animated) {
    const bool wasBusy = busy_;
    busy_ = true;
    const ui::Vec2 from = board_.cellBox(cellOf(field)).center();
    const ui::Vec2 to = board_.cellBox(cellOf(blankField(tiles_))).center();
    const bool open =
        board_.animate(kMoveMilliseconds, [&](double part) { board_.lift(cellOf(field), from + (to - from) * part); });
    board_.putDown();
    busy_ = wasBusy;
    if (!open) return false;
  }
  slideTile(tiles_, field);
  board_.invalidate();
  return true;
}

bool Theu15::isNeighbour(int field) const {
  const int blank = blankField(tiles_);
  const int columns = std::abs(size_.column(field) - size_.column(blank));
  const int rows = std::abs(size_.row(field) - size_.row(blank));
  return columns + rows == 1;
}

void Theu15::tileClick(base::Cell cell) {
  const int field = fieldOf(cell);
  // The arrangement before the click's move is the new start.
  saveStart();
  if (mode_ != Mode::Click || tiles_[static_cast<std::size_t>(field)] == 0) return;
  if (isNeighbour(field) && !moveTile(field)) return;
  if (isSolved()) ui::showMessage("Gratulation! Korrekt gelöst!");
}

void Theu15::drop(base::Cell from, base::Cell to) {
  if (busy_ || mode_ != Mode::Drag) return;
  std::swap(tiles_[static_cast<std::size_t>(fieldOf(from))], tiles_[static_cast<std::size_t>(fieldOf(to))]);
  Me1.add("Start: " + sliderText(tiles_));
  saveStart();
  board_.invalidate();
}

void Theu15::B1C() {
  if (busy_) return;
  if (!solution_ || solution_->blankFields.empty()) {
    ui::showMessage("Es gibt noch keine Lösung, die sich wiederholen ließe.");
    return;
  }
  // The replay starts from the solution's own start, also when the board has been changed in between.
  if (replayIndex_ == 0 || tiles_ != replayTiles_) {
    placeTiles(solution_->start);
    moveCount_ = 0;
    showMoves();
    showReport();
    busy_ = true;
    const bool open = ui::processMessagesNow() && ui::wait(500);
    busy_ = false;
    if (!open) return;
    replayIndex_ = 1;
    mode_ = Mode::Replay;
  }
  if (!moveTile(solution_->blankFields[static_cast<std::size_t>(replayIndex_ - 1)])) return;
  replayTiles_ = tiles_;
  if (isSolved()) ui::showMessage("Vollständig geordnet");
  replayIndex_ = (replayIndex_ + 1) % (static_cast<int>(solution_->blankFields.size()) + 1);
  if (replayIndex_ == 0) mode_ = chosenMode();
}

void Theu15::showMoves() { E1.setText(std::to_string(moveCount_)); }

void Theu15::showReport() {
  std::vector<std::string> lines{"Spielfeldgröße:" + G2.item(std::max(G2.index(), 0)),
                                 "Startstellung: " + stats_.startText, "Endstellung:" + stats_.endText, "",
                                 fmt::format("Suchschritte: {}, Zeit in s: {}", stats_.closed, stats_.seconds())};
  if (!stats_.movedTiles.empty()) {
    std::vector<std::string> numbers;
    for (const int tile : stats_.movedTiles) numbers.push_back(std::to_string(tile));
    lines.push_back("Lösungsschritte: " + platform::join(numbers, ", "));
  }
  Me1.setLines(lines);
}

void Theu15::drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const int tile = tiles_[static_cast<std::size_t>(fieldOf(cell))];
  if (tile == 0 || board_.lifted() == cell) {
    // An arrangement that moves cannot order shows red.
    canvas.fillRect(box, ui::Brush(sliderSolvable(size_, tiles_) ? ui::kWhite : kUnsolvable));
    return;
  }
  drawTile(canvas, tile, box);
}

void Theu15::drawTile(ui::Canvas& canvas, int tile, const ui::Box& box) const {
  canvas.pen = {ui::Color::gray(96), 1};
  canvas.brush = ui::Brush(kTile);
  canvas.rectangle(box);
  raisedEdge(canvas, box);
  canvas.font = ui::Font{.name = "Verdana", .size = std::max(6.0, box.height() * 0.22)};
  canvas.brush = ui::Brush::clear();
  canvas.textRect(box, std::to_string(tile));
}

}  // namespace puzzles
