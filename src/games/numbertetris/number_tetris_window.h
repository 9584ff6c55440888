#pragma once

#include "base/globals.h"
#include "base/tool_window.h"
#include "games/numbertetris/number_tetris.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// Number Tetris: single stones with numbers fall into a well; three or four stacked stones vanish when the top one
/// is the sum of those below it. The points go to the high-score list.
class Tztetris : public base::ToolWindow {
 public:
  Tztetris();

  const NumberTetris& game() const { return game_; }
  /// Plays on from a given well, as a running game; for tests.
  void continueFrom(const NumberTetris& game);

 private:
  void D1C();  ///< A new game.
  void D2C();  ///< Pauses, or closes when paused.
  void D3C();  ///< Shows the high-score list.
  void Timer1Timer();
  void takeKey(ui::KeyEvent& key);
  void showCounts();
  void PB1C();
  void drawExample(ui::Canvas& canvas, double cellWidth, double cellHeight);

  NumberTetris game_;
  bool started_ = false;  ///< Before the first game the well shows an example.

  ui::SidePanel P3{*this, ui::dockLeft(220)};  ///< the controls beside the well
  ui::DefaultButton D1{P3, "Spielstart", [this] { D1C(); }};
  ui::Button D2{P3, "Stopp", [this] { D2C(); }};
  ui::Button D3{P3, "Bestenliste", [this] { D3C(); }};
  ui::Table counts_{P3, 2};
  ui::Label L1{counts_, "Steine"};
  ui::Label L2{counts_, "0", ui::bold() | ui::name("Steinzahl")};
  ui::Label L3{counts_, "entf.Steine"};
  ui::Label L4{counts_, "0", ui::bold() | ui::name("Entfernt")};
  ui::Label L5{counts_, "Punkte"};
  ui::Label L6{counts_, "0", ui::bold() | ui::name("Punktzahl")};
  ui::Edit E1{P3, "Spielername", "", [this] { base::spielername = E1.text(); }, ui::takesText()};
  ui::CheckBox CB1{P3, "Zahlentetris plus"};
  ui::Label M1{P3, "Steuerung mit ...\nCursor-Taste links\nCursor-Taste rechts\nCursor-Taste runter"};

  ui::PaintBox PB1{*this, [this] { PB1C(); }, ui::dockClient() | ui::name("Schacht")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace games
