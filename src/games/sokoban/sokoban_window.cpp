#include "games/sokoban/sokoban_window.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 191;
constexpr int kSlowTick = 110;
constexpr int kFastTick = 1;
constexpr int kCellPitch = 34;  ///< pixels from cell to cell at full size, for pictures of 32 pixels
constexpr int kSectionLevels = 1000;
constexpr ui::Color kGrey{128, 128, 128};
constexpr ui::Color kBrick{168, 72, 48};
constexpr ui::Color kMortar{214, 206, 190};
constexpr ui::Color kWood{214, 160, 80};
constexpr ui::Color kWoodDark{128, 82, 30};
constexpr ui::Color kWoodOnGoal{150, 190, 90};
constexpr ui::Color kShirt{30, 90, 200};
constexpr ui::Color kSkin{250, 204, 160};

constexpr const char* kRules =
    "Steuern Sie die Figur mit den Pfeiltasten so, dass alle Kisten auf die Felder mit einem Kreuz gelangen.\n\n"
    "Eine Kiste lässt sich nur schieben, nicht ziehen, und nur dann, wenn das Feld hinter ihr frei ist. Zwei Kisten "
    "hintereinander bewegt die Figur nicht.\n\n"
    "Die letzten fünf Stellungen können zurückgenommen werden.";

/// Scales the coordinates of a picture of 34 by 34 pixels to a cell.
struct CellFrame {
  double x, y, unit;
  ui::Vec2 at(double px, double py) const { return {x + px * unit, y + py * unit}; }
  ui::Box box(double left, double top, double right, double bottom) const {
    return {x + left * unit, y + top * unit, x + right * unit, y + bottom * unit};
  }
};

void drawGoal(ui::Canvas& canvas, const CellFrame& f) {
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(kGrey);
  canvas.rectangle(f.box(2, 2, 32, 32));
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(f.box(7, 7, 28, 28));
  canvas.pen = {kGrey, std::max(1.0, 3 * f.unit)};
  canvas.line(f.at(5, 5), f.at(29, 28));
  canvas.line(f.at(29, 5), f.at(5, 28));
}

/// "sok3": a wall of bricks in four courses.
void drawWall(ui::Canvas& canvas, const CellFrame& f) {
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(kMortar);
  canvas.rectangle(f.box(0, 0, 34, 34));
  canvas.brush = ui::Brush(kBrick);
  for (int course = 0; course < 4; ++course) {
    const double top = course * 8.5, shift = course % 2 == 0 ? 0 : -8.5;
    for (double left = shift; left < 34; left += 17) {
      canvas.rectangle(f.box(std::max(0.0, left + 1), top + 1, std::min(34.0, left + 16), top + 7.5));
    }
  }
}

/// "sok1": a wooden crate with a frame and a cross brace, darker where it stands on a goal.
void drawBox(ui::Canvas& canvas, const CellFrame& f, bool onGoal) {
  canvas.pen = {kWoodDark, std::max(1.0, 2 * f.unit)};
  canvas.brush = ui::Brush(onGoal ? kWoodOnGoal : kWood);
  canvas.rectangle(f.box(2, 2, 32, 32));
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(f.box(6, 6, 28, 28));
  canvas.line(f.at(6, 6), f.at(28, 28));
  canvas.line(f.at(28, 6), f.at(6, 28));
}

/// "sok2", and on a goal "sok4": a figure seen from the front.
void drawPlayer(ui::Canvas& canvas, const CellFrame& f, bool onGoal) {
  if (onGoal) drawGoal(canvas, f);
  canvas.pen = {ui::kBlack, std::max(1.0, f.unit)};
  canvas.brush = ui::Brush(kShirt);
  canvas.polygon({f.at(9, 30), f.at(11, 14), f.at(23, 14), f.at(25, 30)});
  canvas.brush = ui::Brush(kSkin);
  canvas.ellipse(f.box(11, 2, 23, 14));
  canvas.pen = {kSkin, std::max(1.0, 3 * f.unit)};
  canvas.line(f.at(11, 16), f.at(6, 24));
  canvas.line(f.at(23, 16), f.at(28, 24));
}

}  // namespace

Tfsokoban::Tfsokoban() : ToolWindow({.title = "Sokoban", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  // The user's steps in the level in play; those of a demonstration and a level solved or reset hold nothing.
  holdsUnsavedWork.add([this] { return played_ && !(game_ == start_) && !game_.solved(); });
  // The arrows reach the figure even while a level number is being typed.
  addShortcut("Up", [this] { move(SokobanStep::Up); });
  addShortcut("Right", [this] { move(SokobanStep::Right); });
  addShortcut("Down", [this] { move(SokobanStep::Down); });
  addShortcut("Left", [this] { move(SokobanStep::Left); });
  Me1.setText(kRules);
  levels_ = base::textlisteladen("soko1");
  solutions_ = base::textlisteladen("soko2");
  levelCount_ = sokobanLevelCount(levels_);
  L3.setCaption(fmt::format("{} Spielstufen", levelCount_));
  PB1.setCursor(ui::Cursor::Hand);
  D1C();
}

void Tfsokoban::D1C() {
  const bool demonstrable = level_ <= static_cast<int>(solutions_.size());
  D3.setVisible(demonstrable);
  CB1.setVisible(demonstrable);
  game_ = readSokobanLevel(levels_, level_);
  start_ = game_;
  played_ = false;
  PB1.invalidate();
  B1.setEnabled(false);
}

void Tfsokoban::chooseTypedLevel() {
  level_ = base::readClampedInteger(E1, 1, std::max(1, levelCount_));
  L1.setCaption(fmt::format("Spielstufe {}", level_));
  D1C();
}

void Tfsokoban::D2C() {
  stopDemonstration();
  chooseTypedLevel();
}

void Tfsokoban::B1C() {
  if (!game_.takeBack()) return;
  afterMove();
}

void Tfsokoban::move(SokobanStep step) {
  played_ = true;
  walk(step);
}

void Tfsokoban::walk(SokobanStep step) {
  if (game_.move(step)) afterMove();
}

void Tfsokoban::D3C() {
  const bool running = Timer1.running();
  chooseTypedLevel();
  if (running) {
    stopDemonstration();
    return;
  }
  startDemonstration();
}

void Tfsokoban::startDemonstration() {
  if (level_ > static_cast<int>(solutions_.size())) return;
  demonstration_ = solutions_[static_cast<std::size_t>(level_ - 1)];
  demoPosition_ = 0;
  D3.setCaption("Abbruch");
  Timer1.start(fast_ ? kFastTick : kSlowTick);
}

void Tfsokoban::stopDemonstration() {
  Timer1.stop();
  D3.setCaption("Demonstration");
}

void Tfsokoban::M2C() {
  fast_ = CB1.checked();
  if (Timer1.running()) Timer1.setInterval(fast_ ? kFastTick : kSlowTick);
}

void Tfsokoban::T1Timer() {
  if (demoPosition_ >= demonstration_.size()) {
    stopDemonstration();
    return;
  }
  demoSolved_ = false;
  if (const auto step = sokobanStepOf(demonstration_[demoPosition_++])) walk(*step);
  if (!demoSolved_) return;
  // The level was solved and loaded again: a fast demonstration goes on with the next one.
  if (fast_ && level_ < static_cast<int>(solutions_.size())) {
    E1.setText(std::to_string(level_ + 1));
    chooseTypedLevel();
    startDemonstration();
  }
}

void Tfsokoban::afterMove() {
  PB1.repaint();
  B1.setEnabled(game_.history() > 0);
  if (game_.solved()) levelSolved();
}

void Tfsokoban::levelSolved() {
  demoSolved_ = Timer1.running();
  if (demoSolved_) {
    stopDemonstration();
  } else {
    if (level_ == levelCount_) {
      ui::showMessage("Gratulation! Du hast alle Spielstufen erfolgreich absolviert!");
      level_ = 1;
    } else {
      ui::showMessage(level_ < kSectionLevels
                          ? fmt::format("Gratulation! Erreichte Spielstufe {}.", level_ + 1)
                          : fmt::format("Die Spielstufe wurde mit {} Schritten gelöst!", game_.steps()));
      ++level_;
    }
  }
  if (level_ >= kSectionLevels) return;
  L1.setCaption(fmt::format("Spielstufe {}", level_));
  D1C();
}

void Tfsokoban::P1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::kWhite);
  const double pitch = std::min({static_cast<double>(kCellPitch), PB1.width() / static_cast<double>(Sokoban::kWidth),
                                 PB1.height() / static_cast<double>(Sokoban::kHeight)});
  const double left = std::max(0.0, (PB1.width() - pitch * Sokoban::kWidth) / 2);
  const double top = std::max(0.0, (PB1.height() - pitch * Sokoban::kHeight) / 2);
  for (int row = 0; row < Sokoban::kHeight; ++row) {
    for (int column = 0; column < Sokoban::kWidth; ++column) {
      const CellFrame frame{left + pitch * column, top + pitch * row, pitch / kCellPitch};
      switch (game_.at(row, column)) {
        case Sokoban::kWall: drawWall(canvas, frame); break;
        case Sokoban::kBox: drawBox(canvas, frame, game_.goal(row, column)); break;
        case Sokoban::kPlayer: drawPlayer(canvas, frame, game_.goal(row, column)); break;
        case Sokoban::kGoal: drawGoal(canvas, frame); break;
        default: break;
      }
    }
  }
}

}  // namespace games
