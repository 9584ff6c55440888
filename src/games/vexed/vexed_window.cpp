#include "games/vexed/vexed_window.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/high_scores.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/wait.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 591;
constexpr std::string_view kGame = "Vexed-Puzzle";
constexpr int kFullCell = 64;       ///< a cell's side when there is room enough
constexpr int kDemoInterval = 800;  ///< milliseconds between two moves of the demonstration
constexpr int kFallPause = 50;      ///< milliseconds a block takes for one row
constexpr int kVanishSteps = 32;    ///< squares drawn over a vanishing block
constexpr int kVanishPause = 5;     ///< milliseconds between two of them
constexpr int kFifthsPerRestart = 1;
constexpr int kFifthsPerDemonstration = 4;  ///< besides the restart that the demonstration begins with
constexpr int kFifthsPerLife = 5;
constexpr int kLevelsPerLife = 10;

/// The colours of the blocks "a" to "m".
constexpr std::array<ui::Color, 13> kBlockColors{{{0, 0, 255},
                                                  {255, 0, 0},
                                                  {255, 0, 255},
                                                  {255, 255, 0},
                                                  {0, 128, 0},
                                                  {0, 255, 0},
                                                  {128, 0, 128},
                                                  {0, 160, 255},
                                                  {64, 64, 64},
                                                  {204, 204, 204},
                                                  {128, 128, 128},
                                                  {0, 64, 255},
                                                  {128, 0, 0}}};

constexpr const char* kRules =
    "Entfernen Sie alle farbigen Steine. Zwei oder mehr Steine gleicher Farbe, die nebeneinander oder übereinander "
    "zu liegen kommen, verschwinden.\n\n"
    "Ziehen Sie einen Stein mit der Maus nach links oder rechts. Ist das Feld unter ihm frei, fällt er nach unten; die "
    "grauen Mauersteine bleiben, wo sie sind.\n\n"
    "Neu beginnen kostet ein Fünftel eines Lebens, eine Demonstration ein ganzes.";

/// "t44": a wall stone, raised, with a few joints.
void drawWall(ui::Canvas& canvas, const ui::Box& box) {
  const double unit = box.width() / kFullCell;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::Color{150, 140, 128});
  canvas.rectangle(box);
  canvas.brush = ui::Brush(ui::Color{200, 192, 180});
  canvas.polygon({box.topLeft(),
                  {box.right, box.top},
                  {box.right - 6 * unit, box.top + 6 * unit},
                  {box.left + 6 * unit, box.bottom - 6 * unit},
                  {box.left, box.bottom}});
  canvas.brush = ui::Brush(ui::Color{170, 160, 146});
  canvas.rectangle(box.inflated(-6 * unit));
  canvas.pen = {ui::Color{120, 110, 100}, std::max(1.0, 2 * unit)};
  const double middle = box.top + box.height() / 2;
  canvas.line(box.left + 6 * unit, middle, box.right - 6 * unit, middle);
  canvas.line(box.left + box.width() / 2, box.top + 6 * unit, box.left + box.width() / 2, middle);
}

/// "t42": a life, drawn as a small red heart.
void drawLife(ui::Canvas& canvas, const ui::Box& box) {
  const double w = box.width(), h = box.height();
  canvas.pen = {ui::Color{128, 0, 0}, 1};
  canvas.brush = ui::Brush(ui::Color{230, 30, 40});
  canvas.circle({box.left + w * 0.3, box.top + h * 0.35}, w * 0.22);
  canvas.circle({box.left + w * 0.7, box.top + h * 0.35}, w * 0.22);
  canvas.pen = ui::kNoPen;
  canvas.polygon({{box.left + w * 0.1, box.top + h * 0.45},
                  {box.left + w * 0.9, box.top + h * 0.45},
                  {box.left + w * 0.5, box.top + h * 0.92}});
}

/// How many life pictures stand for the lives: round(lives + 0.4).
int lifePictures(int fifths) { return (fifths + 2) / kFifthsPerLife + ((fifths + 2) % kFifthsPerLife >= 3 ? 1 : 0); }

}  // namespace

Tvexed::Tvexed() : ToolWindow({.title = "Vexed-Puzzle", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && !board_.solved(); });  // closing hands the score to the list
  setOutput(base::outputOf(pb1));
  setEnterAction(replacing([this] { D1C(); }));
  setCloseAction([this] { S3C(); });
  E2.setText(base::spielername);
  E2.onChange = [this] { base::spielername = E2.text(); };
  base::spielname = kGame;
  base::neuepunkte = 0;
  Me1.setText(kRules);
  pb1.onMouseDown = [this](const ui::MouseEvent& mouse) { pb1MD(mouse); };
  pb1.onMouseMove = [this](const ui::MouseEvent& mouse) { pb1MM(mouse); };
  pb1.onMouseUp = [this](const ui::MouseEvent& mouse) { pb1MU(mouse); };
  pb1.setCursor(ui::Cursor::Hand);
  board_.onFall = [this] { pause(kFallPause); };
  board_.onVanish = [this](const std::vector<VexedCell>& cells) { vanish(cells); };
  list_ = base::textlisteladen("vexed");
  D2C();
}

int Tvexed::cellSide() const {
  const int side = std::min((pb1.width() - 20) / Vexed::kColumns, (pb1.height() - 70) / Vexed::kRows);
  return std::clamp(side, 8, kFullCell);
}

int Tvexed::fieldLeft() const { return (pb1.width() - Vexed::kColumns * cellSide()) / 2; }

int Tvexed::fieldTop() const {
  return std::max(2, (pb1.height() - Vexed::kRows * cellSide()) / 2 - 20 * cellSide() / kFullCell);
}

void Tvexed::S3C() {
  if (!mayClose()) return;
  Timer1.stop();
  if (score_ > 0) base::showHighScores(kGame, std::exchange(score_, 0));
  close();
}

void Tvexed::D4C() { base::showHighScores(kGame, std::exchange(score_, 0)); }

void Tvexed::D2C() {
  played_ = false;
  if (busy_) return;
  stopDemonstration();
  const int typed = base::readClampedInteger(E1, 1, INT_MAX);
  level_ = typed;
  loadLevel();
  if (level_ != typed) base::showValueUsed(E1, std::to_string(level_));  // a level beyond the last is the first
}

void Tvexed::loadLevel() {
  played_ = false;  // a level begins unplayed; the points go on with it
  levelCount_ = vexedLevelCount(list_);
  L4.setCaption(fmt::format("{} Spiele", levelCount_));
  if (level_ > levelCount_) level_ = 1;
  const VexedLevel level = readVexedLevel(list_, level_);
  const auto onFall = std::move(board_.onFall);
  const auto onVanish = std::move(board_.onVanish);
  board_ = level.board;
  board_.onFall = onFall;
  board_.onVanish = onVanish;
  solution_ = level.solution;
  selected_ = {};
  dragging_ = false;
  L1.setCaption(fmt::format("Spielstufe {}", level_));
  D3.setVisible(!solution_.empty());
  L5.setCaption(solution_.empty() ? "Schrittzahl ?" : fmt::format("Schrittzahl {}", solution_.size() / 3));
  pb1.repaint();
}

void Tvexed::D1C() {
  played_ = false;
  if (busy_) return;
  fifths_ = std::max(0, fifths_ - kFifthsPerRestart);
  if (fifths_ == 0) {
    // The game is over: the points go to the list, and it starts again with eight lives.
    if (score_ > 0) base::showHighScores(kGame, score_);
    score_ = 0;
    fifths_ = kFifthsAtStart;
    level_ = 1;
    E1.setText("1");
  }
  loadLevel();
}

void Tvexed::D3C() {
  if (busy_) return;
  if (Timer1.running()) {
    stopDemonstration();
    return;
  }
  fifths_ -= kFifthsPerDemonstration;
  D1C();
  demoStep_ = 0;
  D3.setCaption("Stopp");
  for (ui::Control* control : std::initializer_list<ui::Control*>{&E1, &D2, &D1, &D4}) control->setEnabled(false);
  Timer1.start(kDemoInterval);
}

void Tvexed::stopDemonstration() {
  Timer1.stop();
  D3.setCaption("Demonstration");
  for (ui::Control* control : std::initializer_list<ui::Control*>{&E1, &D2, &D1, &D4}) control->setEnabled(true);
}

void Tvexed::Timer1Timer() {
  if (busy_) return;
  const auto moves = readVexedMoves(solution_);
  if (!moves || demoStep_ >= moves->size()) {
    stopDemonstration();
    return;
  }
  const VexedMove move = (*moves)[demoStep_++];
  VexedCell at = move.cell;
  if (!Vexed::isBlock(board_.at(at))) return;
  busy_ = true;
  const int column = at.column + (move.left ? -1 : 1);
  if (board_.pathFree(at, column)) {
    board_.slide(at, column);
    pause(kFallPause);
  }
  dragging_ = false;
  board_.dropAndTest(at);
  board_.settle();
  busy_ = false;
  pb1.repaint();
  if (!board_.solved()) return;
  stopDemonstration();
  ui::showMessage("Das Puzzle ist gelöst!");
  loadLevel();
}

VexedCell Tvexed::cellAt(const ui::MouseEvent& mouse) const {
  // Truncated towards zero, so that a point up to a cell left of or above the field counts as the first column or row.
  const int side = cellSide();
  return {(mouse.x - fieldLeft()) / side + 1, (mouse.y - fieldTop()) / side + 1};
}

void Tvexed::pb1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (busy_ || Timer1.running()) return;
  selected_ = cellAt(mouse);
  dragging_ = Vexed::inField(selected_) && Vexed::isBlock(board_.at(selected_));
}

void Tvexed::pb1MM(const ui::MouseEvent& mouse) {
  if (!dragging_ || busy_) return;
  if (!mouse.left) {  // released while a fall was being shown
    pb1MU(mouse);
    return;
  }
  const VexedCell to = cellAt(mouse);
  if (!Vexed::inField(to) || to.column == selected_.column) return;
  if (board_.at(to) == Vexed::kEmpty && board_.at({to.column, to.row + 1}) == Vexed::kEmpty) {
    pb1MU(mouse);
    return;
  }
  if (!board_.pathFree(selected_, to.column)) return;
  board_.slide(selected_, to.column);
  pb1.repaint();
  busy_ = true;
  board_.settle(selected_);  // the held block stays where it is
  busy_ = false;
}

void Tvexed::pb1MU(const ui::MouseEvent& mouse) {
  if (!dragging_ || busy_) return;
  const VexedCell to = cellAt(mouse);
  if (to.column >= 1 && to.column <= Vexed::kColumns && board_.pathFree(selected_, to.column)) {
    board_.slide(selected_, to.column);
    pb1.repaint();
  }
  dragging_ = false;
  afterRelease(selected_);
}

void Tvexed::afterRelease(VexedCell at) {
  busy_ = true;
  board_.dropAndTest(at);
  selected_ = {};
  board_.settle();
  busy_ = false;
  pb1.repaint();
  solvedTest();
}

void Tvexed::solvedTest() {
  if (!board_.solved()) return;
  stopDemonstration();
  ui::showMessage("Gratulation! Du hast das Puzzle gelöst!");
  score_ += static_cast<int>(solution_.size()) + level_;
  if (level_ % kLevelsPerLife == 0) fifths_ += kFifthsPerLife;
  level_ = level_ >= levelCount_ ? 1 : level_ + 1;
  E1.setText(std::to_string(level_));
  loadLevel();
}

void Tvexed::pause(int milliseconds) {
  pb1.repaint();
  base::warten(milliseconds);
}

void Tvexed::vanish(const std::vector<VexedCell>& cells) {
  ui::Canvas& canvas = pb1.canvas();
  const int side = cellSide();
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack, 1};
  for (int half = 1; half <= kVanishSteps; ++half) {
    const double grown = half * side / (2.0 * kVanishSteps);
    for (const VexedCell cell : cells) {
      const ui::Vec2 middle{fieldLeft() + side * (cell.column - 0.5), fieldTop() + side * (cell.row - 0.5)};
      canvas.rectangle(ui::Box::around(middle, grown, grown));
    }
    if (half % 4 == 0) base::warten(4 * kVanishPause);
  }
}

void Tvexed::paint() {
  ui::Canvas& canvas = pb1.canvas();
  canvas.clear(ui::kWhite);
  const int side = cellSide(), x0 = fieldLeft(), y0 = fieldTop();
  canvas.font.name = "Verdana";
  canvas.font.bold = true;
  canvas.font.size = 30.0 * side / kFullCell;
  for (int row = 1; row <= Vexed::kRows; ++row) {
    for (int column = 1; column <= Vexed::kColumns; ++column) {
      const char c = board_.at({column, row});
      const ui::Box box{static_cast<double>(x0 + side * (column - 1)), static_cast<double>(y0 + side * (row - 1)),
                        static_cast<double>(x0 + side * column), static_cast<double>(y0 + side * row)};
      canvas.pen = ui::kNoPen;
      canvas.brush = ui::Brush(Vexed::isBlock(c) ? kBlockColors[static_cast<std::size_t>(c - 'a')] : ui::kWhite);
      canvas.rectangle(box);
      if (c == Vexed::kWall) drawWall(canvas, box);
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
      if (!Vexed::isBlock(c)) continue;
      canvas.font.color = ui::kWhite;
      canvas.textOut({box.left + box.width() / 2, box.top + 8.0 * side / kFullCell},
                     std::string(1, static_cast<char>(c - 32)), ui::Anchor::Top);
    }
  }
  const double life = 26.0 * side / kFullCell;
  for (int k = 1; k <= lifePictures(fifths_); ++k) {
    const double x = x0 - life + life * k, y = y0 + Vexed::kRows * side + 8.0 * side / kFullCell;
    drawLife(canvas, {x, y, x + life - 2, y + life - 2});
  }
}

}  // namespace games
