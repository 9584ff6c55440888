#pragma once

#include <memory>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/chainreaction/chain_reaction.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace games {

/// The chain-reaction game for two to six players, of whom the computer may play all but the first.
class Tnkette : public base::ToolWindow {
 public:
  Tnkette();
  ~Tnkette() override;

 private:
  struct ScoreRow;

  void B3c();  ///< A new game with the size and the players of the spin edits.
  void pick(base::Cell cell);
  /// One move of the player to move; false if the window was closed during its chain.
  bool move(int column, int row);
  void computerzuege();  ///< One move of each computer player, after the user's.
  void report(std::optional<int> winner);
  void zeichnen();  ///< Shows the board and the scores.
  void drawPlace(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawNextPlayer(ui::Canvas& canvas) const;

  ChainReaction game_{15, 4};
  bool busy_ = false;
  bool toldLost_ = false;
  bool over_ = false;  ///< Someone has won, or the user has lost to the computer.
  bool closed_ = false;

  ui::SidePanel kette{*this, ui::dockLeft(230)};  ///< the settings and the scores
  ui::DefaultButton D3{kette, "Neues Spiel", replacing([this] { B3c(); })};
  ui::SpinEdit rx1{kette, "Spielfeld", {ChainReaction::kSmallest, ChainReaction::kLargest}, {}, ui::readOnly()};
  ui::SpinEdit rx2{kette, "Spieler", {2, ChainReaction::kMostPlayers}, {}, ui::readOnly()};
  ui::CheckBox CB8{kette, "Animation"};
  ui::CheckBox CB9{kette, "Computergegner"};
  ui::Label Me2{kette};                        ///< the rules
  ui::Image I2{kette, ui::ImageFit::Natural};  ///< a cell that bursts
  ui::Heading P2{kette, "Spielstand"};
  ui::Table scores_{kette, 3};
  std::vector<std::unique_ptr<ScoreRow>> rows_;

  base::BoardView PB1{*this, {.margin = 36, .cursor = false}, ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
