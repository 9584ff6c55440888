#include "games/digger/digger_window.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/high_scores.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 190;
constexpr std::string_view kGame = "Digger";
constexpr int kSecondsForLevel1 = 180;
constexpr int kSecondsPerLevel = 5;
constexpr int kPointsPerLife = 250;
constexpr int kPhases = 27;
constexpr int kPhaseStep = 3;
constexpr double kPictureWidth = 704;  ///< the width of the picture at its natural size
constexpr double kPictureTop = 70, kPictureBottom = 600;
constexpr int kCell = 32;
constexpr ui::Color kBackground{192, 192, 192};
constexpr ui::Color kNavy{0, 0, 128};

constexpr const char* kRules =
    "Sammeln Sie mit der Figur die funkelnden Diamanten ein und finden Sie dann den Weg zum Ausgang, bevor die Zeit "
    "abläuft. Die Figur gräbt sich mit den Pfeiltasten durch die Erde.\n\n"
    "Kugeln und Diamanten fallen, sobald unter ihnen Platz ist, und rollen von runden Dingen ab. Was auf die Figur "
    "fällt, erschlägt sie. In den Höhlen lauern Ungeheuer.";

/// The cell pictures, "D4400" to "D4410", drawn into a cell of 32 by 32 pixels at (x, y).
struct Picture {
  ui::Canvas& canvas;
  double x, y;
  ui::Vec2 at(double px, double py) const { return {x + px, y + py}; }
  ui::Box box(double l, double t, double r, double b) const { return {x + l, y + t, x + r, y + b}; }
  void fill(ui::Color color, const ui::Box& area) {
    canvas.pen = ui::kNoPen;
    canvas.brush = ui::Brush(color);
    canvas.rectangle(area);
  }
};

void drawExit(Picture p) {  // 4400: a door in a frame
  p.fill({120, 80, 40}, p.box(2, 2, 30, 32));
  p.fill({40, 24, 8}, p.box(6, 6, 26, 32));
  p.fill({230, 200, 60}, p.box(20, 18, 23, 21));
}

void drawFigure(Picture p, bool dead) {  // 4401 and 4408
  if (dead) {
    p.fill({120, 120, 120}, p.box(8, 6, 24, 30));
    p.canvas.pen = {ui::kBlack, 2};
    p.canvas.line(p.at(16, 10), p.at(16, 24));
    p.canvas.line(p.at(11, 15), p.at(21, 15));
    return;
  }
  p.canvas.pen = {ui::kBlack, 1};
  p.canvas.brush = ui::Brush(ui::Color{250, 210, 160});
  p.canvas.ellipse(p.box(10, 5, 22, 16));
  p.fill({230, 200, 0}, p.box(9, 3, 23, 8));  // helmet
  p.canvas.pen = {ui::kBlack, 1};
  p.canvas.brush = ui::Brush(ui::Color{40, 100, 220});
  p.canvas.rectangle(p.box(10, 16, 22, 26));
  p.fill({60, 60, 60}, p.box(10, 26, 15, 31));
  p.fill({60, 60, 60}, p.box(17, 26, 22, 31));
}

void drawLife(Picture p) {  // 4410: the figure's head with its helmet
  p.canvas.pen = {ui::kBlack, 1};
  p.canvas.brush = ui::Brush(ui::Color{250, 210, 160});
  p.canvas.ellipse(p.box(7, 8, 25, 28));
  p.fill({230, 200, 0}, p.box(5, 4, 27, 12));
  p.fill(ui::kBlack, p.box(11, 16, 14, 19));
  p.fill(ui::kBlack, p.box(18, 16, 21, 19));
}

void drawBricks(Picture p, ui::Color brick, ui::Color joint) {  // 4402 and 4404
  p.fill(joint, p.box(0, 0, 32, 32));
  for (int course = 0; course < 4; ++course) {
    const double top = course * 8, shift = course % 2 == 0 ? 0 : -8;
    for (double left = shift; left < 32; left += 16) {
      p.fill(brick, p.box(std::max(0.0, left + 1), top + 1, std::min(32.0, left + 15), top + 7));
    }
  }
}

void drawDiamond(Picture p) {  // 4403
  p.canvas.pen = {ui::Color{0, 90, 160}, 1};
  p.canvas.brush = ui::Brush(ui::Color{80, 220, 255});
  p.canvas.polygon({p.at(16, 2), p.at(30, 16), p.at(16, 30), p.at(2, 16)});
  p.canvas.brush = ui::Brush(ui::Color{220, 250, 255});
  p.canvas.polygon({p.at(16, 6), p.at(22, 14), p.at(16, 14)});
}

void drawEarth(Picture p) {  // 4405
  p.fill({140, 90, 40}, p.box(0, 0, 32, 32));
  for (const auto& [dx, dy] : {std::pair{5, 6}, {20, 4}, {12, 14}, {26, 18}, {6, 24}, {18, 27}}) {
    p.fill({100, 60, 24}, p.box(dx, dy, dx + 3, dy + 2));
  }
}

void drawBall(Picture p) {  // 4406
  p.canvas.pen = {ui::Color{60, 60, 60}, 1};
  p.canvas.brush = ui::Brush(ui::Color{150, 150, 160});
  p.canvas.ellipse(p.box(2, 2, 30, 30));
  p.canvas.pen = ui::kNoPen;
  p.canvas.brush = ui::Brush(ui::Color{230, 230, 240});
  p.canvas.ellipse(p.box(8, 7, 14, 13));
}

void drawRoamer(Picture p) {  // 4407: a green blob with eyes
  p.canvas.pen = {ui::Color{0, 90, 0}, 1};
  p.canvas.brush = ui::Brush(ui::Color{40, 200, 60});
  p.canvas.ellipse(p.box(3, 5, 29, 30));
  p.fill(ui::kWhite, p.box(9, 11, 14, 17));
  p.fill(ui::kWhite, p.box(18, 11, 23, 17));
  p.fill(ui::kBlack, p.box(11, 13, 13, 16));
  p.fill(ui::kBlack, p.box(20, 13, 22, 16));
}

void drawLineMonster(Picture p) {  // 4409: a winged one in orange
  p.canvas.pen = {ui::Color{140, 60, 0}, 1};
  p.canvas.brush = ui::Brush(ui::Color{255, 150, 0});
  p.canvas.polygon({p.at(2, 4), p.at(16, 16), p.at(2, 28)});
  p.canvas.polygon({p.at(30, 4), p.at(16, 16), p.at(30, 28)});
  p.canvas.brush = ui::Brush(ui::Color{200, 0, 0});
  p.canvas.ellipse(p.box(12, 8, 20, 24));
}

void drawCell(Picture p, char c) {
  switch (c) {
    case DiggerWorld::kExit: drawExit(p); break;
    case DiggerWorld::kPlayer: drawFigure(p, false); break;
    case DiggerWorld::kDead: drawFigure(p, true); break;
    case DiggerWorld::kWall: drawBricks(p, {170, 80, 60}, {90, 90, 90}); break;
    case DiggerWorld::kConverter: drawBricks(p, {130, 70, 180}, {60, 40, 90}); break;
    case DiggerWorld::kDiamond: drawDiamond(p); break;
    case DiggerWorld::kEarth: drawEarth(p); break;
    case DiggerWorld::kBall: drawBall(p); break;
    case DiggerWorld::kRoamer:
    case DiggerWorld::kClimber: drawRoamer(p); break;
    case DiggerWorld::kSideways:
    case DiggerWorld::kUpDown: drawLineMonster(p); break;
    default: break;
  }
}

std::string clockText(double seconds) {
  const int whole = std::max(0, platform::truncToInt(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

Tfdigger::Tfdigger() : ToolWindow({.title = "Digger", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  setOutput(base::outputOf(PB1));
  setEnterAction([this] { goOnOrRestart(); });
  holdsUnsavedWork.add([this] { return played_; });
  // The monsters and the time of the level wait while the close question is open.
  pauseWhileAsking = [this](bool asking) {
    Timer1.setEnabled(!asking);
    if (asking) {
      pausedAt_ = platform::ticks();
    } else {
      deadline_ += platform::ticks() - pausedAt_;
    }
  };
  addShortcut("Left", [this] { x3C(DiggerKey::Left); });
  addShortcut("Right", [this] { x3C(DiggerKey::Right); });
  addShortcut("Up", [this] { x3C(DiggerKey::Up); });
  addShortcut("Down", [this] { x3C(DiggerKey::Down); });
  L6.setText(kRules);
  E4.setText(base::spielername);
  E4.onChange = [this] { base::spielername = E4.text(); };
  base::spielname = kGame;
  list_ = base::textlisteladen("digger");
  D1C();
}

void Tfdigger::newGame() {
  played_ = false;
  level_ = 1;
  phase_ = 0;
  points_ = 0;
  lives_ = kLivesAtStart;
}

void Tfdigger::D1C() {
  Timer1.start(kStepInterval);
  if (lives_ == 0) {
    if (points_ > 0) endGame();
    newGame();
  }
  if (world_.finished()) {
    D1.setCaption("Zurücksetzen");
  } else {
    --lives_;
  }
  world_ = DiggerWorld(readDiggerLevel(list_, level_));
  L1.setCaption(fmt::format("Spielstufe {}", level_));
  deadline_ = platform::ticks() + 1000LL * (kSecondsForLevel1 + kSecondsPerLevel * (level_ - 1));
  PB1.invalidate();
}

void Tfdigger::goOnOrRestart() {
  if (!world_.running() || mayReplaceWork()) D1C();  // out or dead, the figure holds no progress of the level
}

void Tfdigger::D2C() {
  const int chosen = base::readClampedInteger(E1, 1, kDiggerLevels);
  newGame();
  level_ = chosen;
  world_ = DiggerWorld();  // not finished: the start costs a life
  D1.setCaption("Zurücksetzen");
  D1C();
}

void Tfdigger::D3C() { base::showHighScores(kGame); }

double Tfdigger::secondsLeft() const { return static_cast<double>(deadline_ - platform::ticks()) / 1000; }

void Tfdigger::addPoints(int added) {
  // One life more each time the points pass a multiple of 250.
  if ((points_ + added) / kPointsPerLife > points_ / kPointsPerLife) ++lives_;
  points_ += added;
}

void Tfdigger::x3C(DiggerKey key) {
  played_ = true;
  switch (world_.move(key)) {
    case DiggerWorld::Outcome::Diamond: addPoints(1); break;
    case DiggerWorld::Outcome::Exit: reachedExit(); break;
    default: break;
  }
}

void Tfdigger::reachedExit() {
  ++level_;
  addPoints(platform::roundToInt(std::max(0.0, secondsLeft()) / 2));
  // The figure is out, so the game cannot end before the next level, even on the last life.
  lives_ = std::max(lives_, 1);
  if (level_ <= kDiggerLevels) {
    D1.setCaption("Nächste Stufe");
  } else {
    ui::showMessage("Gratulation! Du hast alle Stufen erfolgreich absolviert!");
    level_ = 1;
    played_ = false;  // the points are in the list
    base::showHighScores(kGame, points_);
  }
  PB1.repaint();
}

void Tfdigger::endGame() {
  Timer1.stop();
  played_ = false;
  ui::showMessage(fmt::format("Gratulation! Du erreichst {} Punkte !", points_));
  base::showHighScores(kGame, points_);
  points_ = 0;
}

void Tfdigger::T1Timer() {
  world_.step(world_.running() && secondsLeft() <= 0);
  phase_ = (phase_ + kPhaseStep) % kPhases;
  PB1.repaint();
  if (!world_.running() && !world_.finished() && lives_ == 0) endGame();
}

void Tfdigger::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(kBackground);
  L3.setCaption(fmt::format("Punkte {}", points_));
  if (world_.running()) L4.setCaption(clockText(secondsLeft()));
  const double scale = std::min(PB1.width() / kPictureWidth, PB1.height() / (kPictureBottom - kPictureTop));
  if (scale <= 0) return;
  const auto saved = canvas.save();
  canvas.translate({(PB1.width() - kPictureWidth * scale) / 2,
                    (PB1.height() - (kPictureBottom - kPictureTop) * scale) / 2 - kPictureTop * scale});
  canvas.scale(scale);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.rectangle(29, 80, 674, 532);
  for (int row = 1; row <= DiggerWorld::kRows; ++row) {
    for (int column = 1; column <= DiggerWorld::kColumns; ++column) {
      const char c = world_.at(column, row);
      const double x = kCell * column, y = 50 + kCell * row;
      drawCell({canvas, x, y}, c);
      if (c == DiggerWorld::kDiamond) {
        // Two black bands sweep over a diamond.
        canvas.pen = ui::kNoPen;
        canvas.brush = ui::Brush(ui::kBlack);
        for (const int t : {phase_, (phase_ + 16) % kPhases}) canvas.rectangle(x, y + 27 - t, x + kCell, y + 32 - t);
      }
      if (c == DiggerWorld::kExit && world_.exitOpen()) {
        const double half = phase_ / 2;
        canvas.pen = {ui::kWhite, 3};
        canvas.brush = ui::Brush::clear();
        canvas.rectangle(x + 16 - half, y + 16 - half, x + 16 + half, y + 16 + half);
      }
    }
  }
  for (int k = 1; k <= lives_; ++k) drawLife({canvas, 70.0 + kCell * k, 535});
  canvas.font.name = "Verdana";
  canvas.font.size = 12;
  canvas.font.bold = true;
  canvas.font.italic = true;
  canvas.font.color = kNavy;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.textOut(100, 570, fmt::format("Diamanten {}", world_.needed()));
  canvas.textOut(674, 570, fmt::format("gesammelte Diamanten {}", world_.collected()), ui::Anchor::TopRight);
}

}  // namespace games
