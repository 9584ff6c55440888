#pragma once

#include <cstdint>

#include "base/tool_window.h"
#include "games/digger/digger.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"

namespace games {

/// The digging game: the figure digs through earth, collects the diamonds that a level asks for and leaves through
/// the exit before the time runs out, while balls and diamonds fall and monsters roam. 27 levels from the list
/// "digger"; the points go to the high-score list.
class Tfdigger : public base::ToolWindow {
 public:
  static constexpr int kLivesAtStart = 5;
  static constexpr int kStepInterval = 55;  ///< milliseconds between two world steps

  Tfdigger();

  const DiggerWorld& world() const { return world_; }
  int level() const { return level_; }
  int points() const { return points_; }
  int lives() const { return lives_; }
  /// Moves the figure as the arrow keys do.
  void x3C(DiggerKey key);

 private:
  void D1C();  ///< Starts the level, at the cost of a life unless the last one was finished.
  /// "Nächste Stufe" after the exit, or a new try after the figure has died; otherwise a restart of the level, which
  /// gives up the level's progress only if the user lets it go.
  void goOnOrRestart();
  void D2C();  ///< Starts the level typed in E1 with a new game.
  void D3C();  ///< Shows the high-score list.
  void T1Timer();
  void newGame();
  void reachedExit();
  void endGame();
  void addPoints(int added);
  double secondsLeft() const;
  void PB1P();

  platform::Lines list_;
  DiggerWorld world_;
  int level_ = 1;
  int points_ = 0;
  int lives_ = kLivesAtStart;
  int phase_ = 0;              ///< of the blinking diamonds and the pulsing exit: 0 to 24 in steps of 3
  std::int64_t deadline_ = 0;  ///< in clock ticks
  std::int64_t pausedAt_ = 0;  ///< when the close question opened
  bool played_ = false;        ///< The user has steered in this game, whose points are not yet in the list.

  ui::SidePanel P2{*this, ui::dockLeft(230)};
  ui::Label L1{P2, "Spielstufe 1", ui::bold() | ui::fontSize(14) | ui::name("Aktuelle Stufe")};
  ui::Button D1{P2, "Zurücksetzen", [this] { goOnOrRestart(); }, ui::name("Neustart")};
  ui::Label L4{P2, "Zeit", ui::fontSize(12) | ui::name("Zeit")};
  ui::Label L3{P2, "Punkte 0", ui::bold() | ui::fontSize(12) | ui::name("Punkte")};
  ui::Edit E1{P2, "Stufe", "", ui::takesWholeNumber()};  ///< a number out of 1 to 27 is brought into it
  ui::Button D2{P2, "Spielstufe wählen", replacing([this] { D2C(); })};
  ui::Edit E4{P2, "Spielername", "", ui::takesText()};
  ui::Button D3{P2, "Bestenliste", [this] { D3C(); }};
  ui::Memo L6{P2, "", ui::readOnly() | ui::grow() | ui::name("Regeln")};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace games
