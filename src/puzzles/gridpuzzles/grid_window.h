#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/board_view.h"
#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Japanese grid puzzles in one window: a bar of kinds, the grid, and at the side the new game, the size, the time,
/// the rules, help, a check box, the player's name and the high-score list. The kinds share the timer and the score:
/// 20,000 points less 4 for every second, help and the check box moving the start back.
class Tfvier2 : public base::ToolWindow {
 public:
  Tfvier2();

  GridKind& kind() { return *kinds_[static_cast<std::size_t>(std::max(R1.index(), 0))]; }
  const base::BoardView& board() const { return board_; }

 private:
  void R1C();   ///< Another kind: its list, help, rules and controls, and a new game.
  void D2C();   ///< "Neues Spiel".
  void rx1C();  ///< Another size: a new game, for Mathrax only when the size went down.
  void D1C();   ///< "Hilfe geben": reveals one wrong cell when two or more are wrong.
  void CB1C();
  void D3C();  ///< "Bestenliste", without stopping the game.
  void T1Timer();

  void newGame();
  int size() const;
  void pick(base::Cell cell, ui::MouseButton button);
  void afterChange();
  /// Moves the start of the game back, which costs 4 points a second.
  void penalty(int seconds);
  void showTime();
  void placeBoard();
  ui::Box cellBox(int column, int row) const;

  ui::SidePanel P4{*this, ui::dockTop()};  ///< the kinds
  ui::RadioGroup R1{P4, "Rätsel", {}, 0, [this] { R1C(); }};
  ui::SidePanel P2{*this, ui::dockLeft(200)};  ///< the controls of the kind
  ui::DefaultButton D2{P2, "Neues Spiel", replacing([this] { D2C(); })};
  ui::SpinEdit rx1{P2, "Größe", {3, 8, 6}, [this] { rx1C(); }, ui::readOnly()};
  ui::RadioGroup u5R{P2, "Größe", {}, 0, [this] { newGame(); }, ui::name("Feldgröße")};  ///< sizes as buttons
  ui::Label L20{P2, "00:00:00", ui::bold() | ui::fontSize(13) | ui::name("Zeit")};
  ui::Memo M1{P2, ui::readOnly() | ui::grow() | ui::name("Regeln")};  ///< the rules of the kind
  ui::Button D1{P2, "Hilfe geben", [this] { D1C(); }};
  ui::CheckBox CB1{P2, "korrekte Einträge", false, [this] { CB1C(); }};
  ui::Edit p4E4{P2, "Spielername", "", [this] { base::spielername = p4E4.text(); }, ui::takesText()};
  ui::Button D3{P2, "Bestenliste", [this] { D3C(); }};
  base::BoardView board_{*this, {.columns = 6, .rows = 6, .cursor = false}, ui::dockClient() | ui::name("Gitter")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};

  std::vector<std::unique_ptr<GridKind>> kinds_;
  TaskList tasks_{{}};
  std::int64_t startTicks_ = 0;
  bool timing_ = false;        ///< The game runs and has not been scored.
  bool announced_ = false;     ///< This game's success has been shown.
  Grid startBoard_;            ///< The board as this game began.
  std::size_t startKind_ = 0;  ///< The kind of this game: choosing another asks about this one's board.
  bool building_ = false;      ///< A new game is being made; requests meanwhile are ignored.
  bool closing_ = false;
  int shownSize_ = 0;  ///< The size of the spin edit when it last changed.
};

}  // namespace puzzles
