#include "puzzles/mazes/maze_window.h"

#include <algorithm>
#include <cstdint>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/list_loaders.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/wait.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kGrid{192, 192, 192};
constexpr ui::Color kTarget{255, 255, 0};
constexpr ui::Color kBall{255, 0, 0};
constexpr int kTiltHelp = 527, kJumpHelp = 571;

}  // namespace

Tfvier::Tfvier() : ToolWindow({.title = "Kipplabyrinth", .helpContext = kTiltHelp, .outputMenu = "Abbildung"}) {
  setOutput(base::outputOf(pb1));
  holdsUnsavedWork.add([this] { return played_ && !announced_; });
  setEnterAction(replacing([this] { d2c(); }));
  // The arrow keys reach the board even while the game number is being typed.
  addShortcut("Up", [this] { move(Direction::Up); });
  addShortcut("Right", [this] { move(Direction::Right); });
  addShortcut("Down", [this] { move(Direction::Down); });
  addShortcut("Left", [this] { move(Direction::Left); });
  RG1.setIndex(base::seitenwahl > 0 ? 1 : 0);
  RG1C();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(RG1, [this] { RG1C(); });
}

void Tfvier::RG1C() {
  Timer2.stop();
  d3.setCaption("Demonstration");
  const bool jump = jumpMode();
  base::textlisteinmemo(p4M1, jump ? "kip2" : "kip1");
  setTitle(jump ? "Sprunglabyrinth" : "Kipplabyrinth");
  setHelpContext(jump ? kJumpHelp : kTiltHelp);
  list_ = base::textlisteladen(jump ? "sprung" : "kipp");
  E1.setText("1");
  d2c();
}

void Tfvier::d2c() {
  if (rolling_) return;
  // An empty field, a number below 1 and one beyond the list are game 1, which the field then shows; text that is
  // no whole number is refused and the game in play stays.
  const std::int64_t typed = base::readWholeNumberOr(E1, 1);
  Timer2.stop();
  d3.setCaption("Demonstration");
  const int total = mazeCount(list_);
  L4.setCaption(fmt::format("{} Spiele", total));
  game_ = typed < 1 || typed > total ? 1 : static_cast<int>(typed);
  maze_ = readMaze(list_, game_, jumpMode());
  starts_ = maze_.balls;
  position_ = 0;
  landed_ = false;
  announced_ = false;
  played_ = false;
  moves_ = 0;
  d3.setVisible(!maze_.moves.empty());
  if (game_ != typed) base::showValueUsed(E1, std::to_string(game_));
  afterStep();
}

void Tfvier::move(Direction direction) {
  const int before = moves_;
  roll(direction);
  played_ = played_ || moves_ != before;
}

void Tfvier::roll(Direction direction) {
  if (rolling_) return;
  rolling_ = true;
  if (jumpMode()) {
    jump(direction);
  } else if (maze_.twoBalls) {
    tiltTwo(direction);
  } else {
    tilt(direction);
  }
  rolling_ = false;
}

void Tfvier::tilt(Direction direction) {
  ++moves_;
  afterStep();
  while (!maze_.blocked(maze_.balls[0], direction)) {
    maze_.balls[0] = step(maze_.balls[0], direction);
    afterStep();  // a ball that rolls over its target has solved the game
    if (!base::warten(15)) return;
  }
}

void Tfvier::tiltTwo(Direction direction) {
  ++moves_;
  maze_.balls = tiltBoth(maze_, maze_.balls, direction);
  afterStep();
  base::warten(15);
}

void Tfvier::jump(Direction direction) {
  landed_ = false;
  const int length = maze_.jumps[static_cast<std::size_t>(position_)];
  if (!canJump(maze_, maze_.balls[0], direction, length)) return;
  position_ = (position_ + 1) % static_cast<int>(maze_.jumps.size());
  ++moves_;
  for (int k = 1; k <= length; ++k) {
    maze_.balls[0] = step(maze_.balls[0], direction);
    landed_ = k == length;
    afterStep();
    if (!base::warten(15)) return;
  }
}

void Tfvier::d3C() {
  if (maze_.moves.empty() || rolling_) return;
  demo_ = 0;
  if (Timer2.running()) {
    Timer2.stop();
    d3.setCaption("Demonstration");
    return;
  }
  // The demonstration starts from the beginning: the balls, the move count and the jump sequence.
  maze_.balls = starts_;
  moves_ = 0;
  position_ = 0;
  landed_ = false;
  announced_ = false;
  played_ = false;
  afterStep();
  d3.setCaption("Abbruch");
  Timer2.start(300);
}

void Tfvier::T2Timer() {
  if (demo_ >= maze_.moves.size()) {
    Timer2.stop();
    d3.setCaption("Demonstration");
    return;
  }
  bool known = false;
  const Direction direction = directionOf(maze_.moves[demo_++], known);
  if (known) roll(direction);
}

void Tfvier::afterStep() {
  pb1.repaint();
  L7.setCaption(fmt::format("Züge {}", moves_));
  const bool solved = jumpMode() ? maze_.balls[0] == maze_.targets[0] && landed_ : maze_.solved(maze_.balls);
  if (!solved || announced_) return;
  announced_ = true;
  Timer2.stop();
  d3.setCaption("Demonstration");
  landed_ = false;
  ui::showMessage("Gratulation! Du hast die Aufgabe gelöst");
  game_ = game_ % mazeCount(list_) + 1;
  E1.setText(std::to_string(game_));
}

void Tfvier::paint() {
  ui::Canvas& canvas = pb1.canvas();
  const ui::Size size = pb1.size();
  const int A = maze_.columns, B = maze_.rows;
  if (A < 1) return;
  const bool jump = jumpMode();
  const int room = jump ? B + 2 : B + 1;
  const int c = std::max(6, std::min((size.height - 60) / room, (size.width - 60) / room));
  const int x0 = (size.width - A * c) / 2, y0 = (size.height - B * c) / 2;
  canvas.clear(ui::kWhite);
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.pen = {kGrid, 1};
  for (int i = 0; i < A; ++i) {
    for (int j = 0; j < B; ++j) canvas.rectangle(x0 + i * c, y0 + j * c, x0 + i * c + c + 1, y0 + j * c + c + 1);
  }
  canvas.pen = {ui::kBlack, 4};
  for (int i = 1; i <= A; ++i) {
    for (int r = 0; r < B; ++r) {
      if (maze_.vertical[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]) {
        canvas.line(x0 + i * c, y0 + r * c, x0 + i * c, y0 + (r + 1) * c);
      }
    }
  }
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(x0, y0, x0 + A * c + 2, y0 + B * c + 2);
  for (int col = 0; col < A; ++col) {
    for (int j = 1; j <= B; ++j) {
      if (maze_.horizontal[static_cast<std::size_t>(col)][static_cast<std::size_t>(j)]) {
        canvas.line(x0 + col * c, y0 + j * c, x0 + (col + 1) * c, y0 + j * c);
      }
    }
  }
  const int count = maze_.twoBalls ? 2 : 1;
  canvas.brush = ui::Brush(kTarget);
  canvas.pen = {kBall, 2};
  for (int k = 0; k < count; ++k) {
    const Cell t = maze_.targets[static_cast<std::size_t>(k)];
    canvas.ellipse({x0 + (t.x - 1) * c + 6.0, y0 + (t.y - 1) * c + 6.0, x0 + t.x * c - 5.0, y0 + t.y * c - 5.0});
  }
  canvas.brush = ui::Brush(kBall);
  canvas.pen = {kBall, 1};
  for (int k = 0; k < count; ++k) {
    const Cell b = maze_.balls[static_cast<std::size_t>(k)];
    canvas.ellipse({x0 + (b.x - 1) * c + 10.0, y0 + (b.y - 1) * c + 10.0, x0 + b.x * c - 9.0, y0 + b.y * c - 9.0});
  }
  if (!jump) return;
  canvas.font = {.name = "Verdana", .size = 18, .bold = true, .italic = true};
  canvas.brush = ui::Brush::clear();
  const std::string now = fmt::format("Sprung {}", maze_.jumps[static_cast<std::size_t>(position_)]);
  const std::string sequence = "Sprungfolge " + maze_.jumpText;
  canvas.textOut((c * A) / 2 + x0 + 1 - canvas.textWidth(now) / 2, y0 + B * c + 10, now);
  canvas.textOut((c * A) / 2 + x0 + 1 - canvas.textWidth(sequence) / 2, y0 - 38, sequence);
}

}  // namespace puzzles
