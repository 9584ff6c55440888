#pragma once

#include "base/globals.h"
#include "base/tool_window.h"
#include "games/game2048/game2048.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// 2048: the arrow keys push all tiles to one side, equal tiles merge, and a new tile comes after every push. The
/// computer suggests a push or plays by itself; the score goes to a high-score list for each board size.
class Tf2048 : public base::ToolWindow {
 public:
  Tf2048();

  const Board2048& board() const { return board_; }
  /// Plays on from a given position, as a new game; for tests.
  void continueFrom(const Board2048& board);

 private:
  void B1C();   ///< A new game.
  void Rx1C();  ///< A new board size.
  void B3C();   ///< One push of the computer's.
  void B2C();   ///< The computer plays on by itself, or stops.
  void D1C();   ///< Shows the high-score list.
  void play(Push push);
  void simulationStep();
  void stopSimulation();
  void reportEnd();
  void showScore();
  bool simulating() const { return Timer1.running(); }
  void PB1Paint();

  Board2048 board_;
  bool active_ = true;  ///< The end of the game has not been reported yet.
  int budget_ = 0;      ///< The pushes the simulation may still make.

  ui::SidePanel P1{*this, ui::dockLeft(230)};  ///< the controls beside the board
  ui::DefaultButton B1{P1, "Neues Spiel", [this] { B1C(); }};
  ui::Heading L1{P1, "Punktestand"};
  ui::Label L2{P1, "4", ui::bold() | ui::fontSize(16) | ui::name("Punkte")};
  ui::CheckBox CB1{P1, "Buchstaben", false, [this] { PB1.invalidate(); }};
  ui::CheckBox Cb2{P1, "nur 2 erzeugen"};
  ui::SpinEdit rx1{P1, "Spielfeld", {Board2048::kSmallest, Board2048::kLargest}, {}, ui::readOnly()};
  ui::Button B3{P1, "Zugvorschlag", [this] { B3C(); }};
  ui::Button B2{P1, "Simulation", [this] { B2C(); }};
  ui::Label Me1{P1};  ///< the rules
  ui::Edit E4{P1, "Spielername", "", [this] { base::spielername = E4.text(); }, ui::takesText()};
  ui::Button D1{P1, "Bestenliste", [this] { D1C(); }};

  ui::PaintBox PB1{*this, [this] { PB1Paint(); }, ui::dockClient() | ui::name("Brett")};
  ui::Timer Timer1{*this, [this] { simulationStep(); }};
};

}  // namespace games
