#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/tictactoe/tictactoe.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"

namespace games {

/// Tic-tac-toe against the computer, whose skill is a percentage, and the computer against itself for a statistics.
class Tftictac : public base::ToolWindow {
 public:
  Tftictac();

 private:
  void D1C();      ///< Starts a new game, or stops the computer's games against itself.
  void d2C();      ///< Starts or stops the computer's games against itself.
  void T1Timer();  ///< Shows the time of the game, and lets the computer move when it is its turn.
  void pick(base::Cell cell);
  void place(int cell, char symbol);
  void finishIfOver();
  void count(TicTacToeResult result);
  void playAgainstItself();
  void drawSymbol(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void pb2P();  ///< The statistics: wins of the cross, draws, wins of the circle.
  bool computersTurn() const { return next_ == TicTacToe::kCircle; }

  std::vector<std::string> book_;
  TicTacToe board_;
  char next_ = TicTacToe::kCross;  ///< The symbol that is placed next.
  bool playing_ = false;           ///< A game against the user runs.
  bool selfPlay_ = false;
  bool stopRequested_ = false;
  int crossWins_ = 0;
  int circleWins_ = 0;
  int draws_ = 0;
  std::int64_t startTicks_ = 0;

  ui::SidePanel P1{*this, ui::dockLeft(220)};  ///< the controls beside the board
  ui::DefaultButton D1{P1, "Neues Spiel", replacing([this] { D1C(); })};
  ui::CheckBox CB1{P1, "Computer beginnt"};
  ui::SpinEdit rx1{P1, "Intelligenz", {0, 100}, {}, ui::readOnly()};  ///< the computer's skill in per cent
  ui::Label L1{P1, "00:00:00"};                                       ///< the time of the game
  ui::Heading L3{P1, "Ergebnisse"};
  ui::Label L2{P1};  ///< the result or whose turn it is
  ui::PaintBox pb2{P1, [this] { pb2P(); }, ui::size(185, 169) | ui::smooth()};
  ui::Label L4{P1};  ///< the rules
  ui::Button d2{P1, "Computer gegen Computer", replacing([this] { d2C(); })};

  base::BoardView pb1{
      *this,
      {.columns = 3, .rows = 3, .margin = 32, .line = {ui::kBlack, 8}, .blockLine = {ui::kBlack, 8}, .cursor = false},
      ui::dockClient() | ui::smooth() | ui::name("Brett")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace games
