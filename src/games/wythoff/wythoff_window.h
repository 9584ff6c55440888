#pragma once

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/wythoff/wythoff.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/timer.h"

namespace games {

/// Wythoff's game against the computer, which knows the cold positions and moves to one whenever it can.
class Tfrmwythoff : public base::ToolWindow {
 public:
  Tfrmwythoff();

 private:
  void d1c();          ///< A new game from a random start.
  void Timer1Timer();  ///< The computer's move, when it is its turn.
  void pick(base::Cell cell);
  void moveTo(WythoffPoint point, bool byUser);
  void pointAt(const ui::MouseEvent& mouse);  ///< The hand shows where a click moves the stone.
  void drawOver(ui::Canvas& canvas) const;
  void drawGrid(ui::Canvas& canvas) const;
  void drawHistory(ui::Canvas& canvas) const;
  void drawMarks(ui::Canvas& canvas) const;
  ui::Vec2 pixelOf(WythoffPoint point) const;

  WythoffGame game_{25, {20, 3}};
  bool computersTurn_ = false;

  ui::SidePanel P1{*this, ui::dockLeft(230)};  ///< the controls beside the board
  ui::DefaultButton D1{P1, "Neues Spiel", replacing([this] { d1c(); })};
  ui::SpinEdit rx1{P1, "Spielfeld", {WythoffGame::kSmallest, WythoffGame::kLargest}, {}, ui::readOnly()};
  ui::CheckBox CB1{P1, "Computer beginnt"};
  ui::CheckBox CB2{P1, "Richtungen anzeigen", false, [this] { pb1.invalidate(); }};
  ui::CheckBox CB3{P1, "Hilfestellung", false, [this] { pb1.invalidate(); }};  ///< shows the cold positions
  ui::Heading L2{P1, "Spielregeln"};
  ui::Label Me1{P1};
  ui::Heading L3{P1, "Zugfolge"};
  ui::ListBox LB1{P1, ui::grow() | ui::name("Zugfolge")};  ///< the moves made

  base::BoardView pb1{*this,
                      {.margin = 24, .line = ui::kNoPen, .blockLine = ui::kNoPen, .cursor = false},
                      ui::dockClient() | ui::smooth() | ui::name("Brett")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace games
