#pragma once

#include <string>

#include "base/tool_window.h"
#include "games/sokoban/sokoban.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"

namespace games {

/// Sokoban: the arrow keys steer a figure that pushes boxes onto the cells with a cross. Levels come from the list
/// "soko1", their demonstrations from "soko2"; a solved level loads the next.
class Tfsokoban : public base::ToolWindow {
 public:
  Tfsokoban();

  const Sokoban& game() const { return game_; }
  int level() const { return level_; }
  int levelCount() const { return levelCount_; }
  /// A step of the user's.
  void move(SokobanStep step);

 private:
  void D1C();  ///< Loads the current level again.
  void D2C();  ///< Chooses the level typed in E1.
  void B1C();  ///< Takes back one position.
  void D3C();  ///< Starts or stops the demonstration.
  void M2C();  ///< Fast demonstration on or off.
  void T1Timer();
  /// A step of the user or the demonstration.
  void walk(SokobanStep step);
  void chooseTypedLevel();
  void startDemonstration();
  void stopDemonstration();
  /// Draws and checks whether the level is solved.
  void afterMove();
  void levelSolved();
  void P1P();

  platform::Lines levels_;
  platform::Lines solutions_;
  Sokoban game_;
  Sokoban start_;        ///< The level as it was loaded.
  bool played_ = false;  ///< The user has stepped since it was loaded.
  int level_ = 1;
  int levelCount_ = 0;
  std::string demonstration_;
  std::size_t demoPosition_ = 0;
  bool fast_ = false;
  bool demoSolved_ = false;  ///< the last move of the demonstration solved its level

  ui::SidePanel P2{*this, ui::dockLeft(230)};
  ui::Label L1{P2, "Spielstufe 1", ui::bold() | ui::fontSize(14) | ui::name("Aktuelle Stufe")};
  ui::Button D1{P2, "Zurücksetzen", replacing([this] { D1C(); })};
  ui::Button B1{P2, "Zurücknehmen", [this] { B1C(); }, ui::disabled()};
  ui::Label L3{P2, "", ui::name("Spielstufen")};
  ui::Edit E1{P2, "Spielstufe", "", ui::takesWholeNumber()};  ///< brought into the levels there are
  ui::Button D2{P2, "Spielstufe wählen", replacing([this] { D2C(); })};
  ui::Button D3{P2, "Demonstration", [this] { D3C(); }, ui::name("Demonstration")};
  ui::CheckBox CB1{P2, "Schnelldemo", false, [this] { M2C(); }};
  ui::Memo Me1{P2, "", ui::readOnly() | ui::grow() | ui::name("Regeln")};
  ui::PaintBox PB1{*this, [this] { P1P(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace games
