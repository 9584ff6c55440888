#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/ripples/ripple_tank.h"

namespace topics::simulations {

/// "Wasserwellen": a click or a drag drops a disturbance on water over a picture; the waves spread, are damped, and
/// can be stopped by a square or by a wall with a slit.
class TFRipple : public base::ToolWindow {
 public:
  static constexpr int kProgram = 86;
  static constexpr int kHelpContext = 625;
  /// About sixty steps a second.
  static constexpr int kStepMs = 16;

  TFRipple();

 private:
  void grundbildladen();  ///< Loads the background that the check box asks for.
  void B1Click();         ///< Calm water.
  void TimerTimer();      ///< One step, and the picture drawn afresh.
  void paint();
  void tropfen(ui::Point at);
  RippleObstacle obstacle() const;
  /// Where the picture stands in the paint box, and how many screen pixels a cell takes.
  ui::Rect pictureArea() const;

  RippleTank tank_;
  ui::Bitmap grundbild{RippleTank::kSide, RippleTank::kSide};
  ui::Bitmap frame_{RippleTank::kSide, RippleTank::kSide};
  bool mausgedrueckt = false;

  ui::SidePanel controls_{*this, ui::dockRight(190)};
  ui::SpinEdit Rx1{controls_, "Stärke", {1, 50, 20}, {}, ui::readOnly() | ui::name("Stärke")};
  ui::SpinEdit Rx2{controls_, "Dämpfung", {0, 100, 2}, {}, ui::readOnly() | ui::name("Dämpfung")};
  ui::CheckBox CB1{controls_, "einfarbiger Grund", false, [this] { grundbildladen(); }};
  ui::Separator aboveObstacles_{controls_};
  ui::RadioButton R1{controls_, "kein Hindernis", true};
  ui::RadioButton R2{controls_, "Quadrathindernis"};
  ui::RadioButton R3{controls_, "Spalt"};
  ui::Separator aboveHint_{controls_};
  ui::Label L3{controls_, "Mit einem Mausklick\neine Welle auslösen."};
  ui::Button B1{controls_, "Zurücksetzen", [this] { B1Click(); }};
  ui::PaintBox I2{*this, [this] { paint(); }, ui::dockClient() | ui::name("Wasser")};
  ui::Timer Timer{*this, [this] { TimerTimer(); }, kStepMs};
};

}  // namespace topics::simulations
