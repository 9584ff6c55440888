#pragma once

#include "base/globals.h"
#include "base/tool_window.h"
#include "games/flooding/flooding.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// Colour flooding: each click recolours the region of the top left cell with the colour clicked, until the whole
/// board has one colour. The score falls with time and moves; what is left goes to the high-score list.
class Tufflutungs : public base::ToolWindow {
 public:
  Tufflutungs();

  const FloodBoard& board() const { return board_; }
  int score() const { return score_; }
  /// The middle of a cell in the paint box, counted from 0 at the top left.
  ui::Point cellOnScreen(int column, int row) const;

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void D9C();            ///< A new game.
  void R2C();            ///< A new number of colours.
  void D1C();            ///< Shows the high-score list.
  void PB1P();
  void M9MD(const ui::MouseEvent& mouse);
  void finishIfWon();
  int cellSide() const;
  ui::Vec2 origin() const;  ///< The top left corner of the board in the paint box.

  FloodBoard board_;
  int colours_ = 6;
  int score_ = 0;
  int moves_ = 0;

  ui::SidePanel P1{*this, ui::dockLeft(230)};  ///< the controls beside the board
  ui::DefaultButton D9{P1, "Neues Spiel", replacing([this] { D9C(); })};
  ui::SpinEdit rx1{P1, "Breite", {FloodBoard::kSmallest, FloodBoard::kLargest}, {}, ui::readOnly()};
  ui::SpinEdit rx2{P1, "Farben", {FloodBoard::kFewestColours, FloodBoard::kMostColours}, {}, ui::readOnly()};
  ui::Label Me9{P1};  ///< the rules
  ui::Heading L3{P1, "Spielzüge"};
  ui::Label L4{P1, "0", ui::name("Zugzahl")};
  ui::Edit E4{P1, "Spielername", "", [this] { base::spielername = E4.text(); }, ui::takesText()};
  ui::Button D1{P1, "Bestenliste", [this] { D1C(); }};

  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Brett")};
  ui::Timer Timer2{*this, [this] { --score_; }};
};

}  // namespace games
