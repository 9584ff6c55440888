#pragma once

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/go/go_board.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"

namespace games {

/// A Go board on which two players at one computer place their stones in turn.
class Tfgo : public base::ToolWindow {
 public:
  Tfgo();

 private:
  void D1c();   ///< A new game of the size that `G1` gives.
  void D2c();   ///< Passes.
  void D3c();   ///< Takes back the last move or pass.
  void D4c();   ///< Saves the position.
  void D5c();   ///< Loads a position.
  void CB1C();  ///< Loads an example.
  void take(const GoBoard& board);
  void pick(base::Cell cell, ui::MouseButton button);
  void show();
  void drawPoint(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawStone(ui::Canvas& canvas, const ui::Box& box, int colour) const;

  GoBoard board_;

  ui::SidePanel P1{*this, ui::dockLeft(230)};  ///< the controls beside the board
  ui::Heading L2{P1, "Go - Spielsteuerung"};
  ui::RadioGroup G1{P1, "Spielfeldgröße", {"9 X 9", "13 X 13", "19 X 19"}, 1, [this] { D1c(); }};
  ui::DefaultButton D1{P1, "Neues Spiel", replacing([this] { D1c(); })};
  ui::Table turn_{P1, 2};
  ui::PaintBox S2{turn_,
                  [this] {
                    drawStone(S2.canvas(), {1, 1, 19, 19}, board_.toMove());
                  },
                  ui::size(20, 20) | ui::smooth()};  ///< the colour to move
  ui::Label L7{turn_, "Schwarz setzt"};
  ui::Table points_{P1, 2};
  ui::Label L4{points_, "Punkte Weiß"};
  ui::Label L5{points_, "0", ui::bold()};
  ui::Label L3{points_, "Punkte Schwarz"};
  ui::Label L1{points_, "0", ui::bold()};
  ui::Button D2{P1, "Zug passen", [this] { D2c(); }};
  ui::Button D3{P1, "Zug zurücknehmen", [this] { D3c(); }};
  ui::Button D4{P1, "Spielstand speichern", [this] { D4c(); }};
  ui::Button D5{P1, "Spielstand laden", replacing([this] { D5c(); })};
  ui::ComboBox CB1{P1, "Beispiele", {"-", "1", "2"}, 0, [this] { CB1C(); }};

  base::BoardView Im1{
      *this,
      {.columns = 13, .rows = 13, .margin = 10, .line = ui::kNoPen, .blockLine = ui::kNoPen, .cursor = false},
      ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
