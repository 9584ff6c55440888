#pragma once

#include "base/tool_window.h"
#include "games/tetris/tetris.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// Tetris: pieces of four squares fall into a well of 10 by 20 cells; the arrow keys shift them and drop them a row,
/// the space bar turns them, full rows vanish. The final score goes to the high-score list.
class TGBoard : public base::ToolWindow {
 public:
  TGBoard();

  const Tetris& game() const { return game_; }
  /// Plays on from a given well; for tests.
  void continueFrom(const Tetris& game);

 private:
  void M2C();  ///< A new game.
  void FKD(ui::KeyEvent& key);
  void step(TetrisMove move);
  void afterLanding();
  void showCounts();
  void PB1P();  ///< the well
  void PB2P();  ///< the next piece

  Tetris game_;

  base::Command restart_{*this, base::Glyph::New, "Neustart", [this] { M2C(); }, "F2"};
  ui::SidePanel P2{*this, ui::dockRight(200)};  ///< the preview and the counts
  ui::Heading L1{P2, "Nächster Stein"};
  ui::PaintBox PB2{P2, [this] { PB2P(); }, ui::size(84, 84) | ui::name("Vorschau")};
  ui::Heading L2{P2, "Punkte"};
  ui::Label L9{P2, "0", ui::bold() | ui::fontSize(16) | ui::name("Punktzahl")};
  ui::Heading L5{P2, "Linien"};
  ui::Label L8{P2, "0", ui::bold() | ui::fontSize(16) | ui::name("Linienzahl")};
  ui::Heading L6{P2, "Spielstufe"};
  ui::Label L7{P2, "0", ui::bold() | ui::fontSize(16) | ui::name("Stufe")};
  ui::Label L4{P2, "Spielende", ui::bold() | ui::fontSize(14) | ui::textColor(ui::kRed) | ui::hidden()};
  ui::Label L3{P2, "Steuerung:\nPfeiltasten links, rechts, abwärts\nLeertaste dreht das Einzelteil"};

  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Schacht")};
  ui::Timer Timer1{*this, [this] { step(TetrisMove::Down); }};
};

}  // namespace games
