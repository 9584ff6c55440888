#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/draughts/draughts.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"

namespace games {

/// Draughts against the computer or between two players; pieces are dragged to the first square of their move.
class TTDame : public base::ToolWindow {
 public:
  TTDame();

 private:
  void D1C();   ///< A new game.
  void D2C();   ///< Ends the game as a draw.
  void D3C();   ///< Takes back the last two half-moves.
  void Rg1C();  ///< Sets who begins, or the game of two players.
  bool canLift(base::Cell cell);
  std::optional<DraughtsMove> moveThrough(base::Cell from, base::Cell to) const;
  void play(const DraughtsMove& move);
  bool showSteps(const DraughtsMove& move);
  void computerMove();
  void finish();
  std::string nameOf(int side) const;
  void drawSquare(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawPiece(ui::Canvas& canvas, const ui::Box& box, std::uint8_t piece) const;
  void drawLabels(ui::Canvas& canvas) const;

  ui::Bitmap light_;  ///< the wood of the light squares
  ui::Bitmap dark_;   ///< the wood of the dark squares
  DraughtsBoard board_ = DraughtsBoard::start();
  int moveCounter_ = 1;
  int toMove_ = DraughtsBoard::kWhite;
  int startingSide_ = DraughtsBoard::kWhite;
  bool twoPlayers_ = false;
  bool newGameNext_ = true;                             ///< the next press on the board starts a new game
  bool busy_ = false;                                   ///< a move is being shown or searched
  std::array<std::vector<DraughtsMove>, 2> histories_;  ///< white's and blue's moves
  std::vector<std::string> lines_;
  bool resultShown_ = false;  ///< the last line names the winner

  ui::SidePanel P3{*this, ui::dockLeft(240)};  ///< the controls beside the board
  ui::DefaultButton D1{P3, "Spielstart", replacing([this] { D1C(); })};
  ui::Button D2{P3, "Abbruch", [this] { D2C(); }};
  ui::Button D3{P3, "Zurück", [this] { D3C(); }};
  ui::RadioGroup RG1{
      P3, "Spiel", {"Spieler beginnt", "Computer beginnt", "Spieler gegen Spieler"}, 0, [this] { Rg1C(); }};
  ui::Label L3{P3, "Spieler A: weiße Steine"};
  ui::Label L2{P3, "Computer: blaue Steine"};
  ui::Label L4{P3, "", ui::bold()};  ///< the state of the game
  ui::SpinEdit rx1{P3, "Spielstärke", {1, 6}, {}, ui::readOnly()};
  ui::Table counter_{P3, 2};
  ui::Label St1{counter_, "Zug"};
  ui::Label L23{counter_, "1"};
  ui::Heading L17{P3, "Zugfolge"};
  ui::ListBox Lb1{P3, ui::grow() | ui::name("Zugfolge")};

  base::BoardView Dr1{
      *this, {.margin = 28, .line = ui::kNoPen, .cursor = false}, ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
