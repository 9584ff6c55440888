#pragma once

#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/mazes/maze_game.h"

namespace puzzles {

/// The tilt maze (the board tilts and the balls roll to the next wall) and the jump maze (the ball jumps by the
/// lengths of a cyclic sequence), on games from the lists "kipp" and "sprung".
class Tfvier : public base::ToolWindow {
 public:
  Tfvier();

  const Maze& maze() const { return maze_; }
  int moveCount() const { return moves_; }
  int gameNumber() const { return game_; }
  /// The position in the jump sequence, from 0.
  int jumpPosition() const { return position_; }
  /// Tilts or jumps as the arrow key for `direction` does: a move of the user's.
  void move(Direction direction);

 private:
  void RG1C();
  void d2c();
  void d3C();
  void T2Timer();
  /// Tilts or jumps, by the user or the demonstration.
  void roll(Direction direction);
  void tilt(Direction direction);
  void tiltTwo(Direction direction);
  void jump(Direction direction);
  /// Shows the board and the move count, and announces success once per game.
  void afterStep();
  bool jumpMode() const { return RG1.index() == 1; }
  void paint();

  ui::SidePanel p7{*this, ui::dockLeft(230)};
  ui::RadioGroup RG1{p7, "Labyrinthart", {"Kipplabyrinth", "Sprunglabyrinth"}, 0, [this] { RG1C(); }};
  ui::Button D2{p7, "Spiel starten", replacing([this] { d2c(); })};
  ui::Label L4{p7, "0 Spiele", ui::name("Spiele")};
  ui::Edit E1{p7, "Spielnummer", "1", ui::Handler{}, ui::takesWholeNumber()};
  ui::Label L7{p7, "Züge 0", ui::name("Züge")};
  ui::Button d3{p7, "Demonstration", replacing([this] { d3C(); }), ui::name("Demonstration")};
  ui::Memo p4M1{p7, "", ui::readOnly() | ui::grow() | ui::name("Regeln")};
  ui::PaintBox pb1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Labyrinth")};
  ui::Timer Timer2{*this, [this] { T2Timer(); }};

  std::vector<std::string> list_;
  Maze maze_;
  std::array<Cell, 2> starts_;
  int game_ = 1;
  int moves_ = 0;
  int position_ = 0;
  std::size_t demo_ = 0;
  bool landed_ = false;
  bool announced_ = false;
  bool played_ = false;  ///< The user has moved since the game began.
  bool rolling_ = false;
};

}  // namespace puzzles
