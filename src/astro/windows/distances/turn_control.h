#pragma once

#include <cstdint>

#include "platform/ui/controls.h"

namespace astro {

/// The angle by which a map or globe is turned: typed, stepped, or run by the button "Simulation".
class TurnControl : public ui::Row {
 public:
  TurnControl(ui::Container& parent, double step, double degreesPerSecond, ui::Handler onChange);

  double angle() const { return angle_; }
  /// Any angle; the spin edit shows it between 0° and 360°.
  void setAngle(double angle);
  void setReversed(bool reversed) { reversed_ = reversed; }
  void stop();

 private:
  void toggle();
  void advance();

  double angle_ = 0;
  double degreesPerSecond_;
  bool reversed_ = false;
  std::int64_t lastTick_ = 0;
  ui::Handler onChange_;

  ui::RealSpinEdit spin_;
  ui::Button run_{*this, "Simulation", [this] { toggle(); }, ui::width(110)};
  ui::Timer timer_{form(), [this] { advance(); }};
};

}  // namespace astro
