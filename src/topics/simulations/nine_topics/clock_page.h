#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"

namespace topics::simulations {

/// Two clocks that divide the day into hours, minutes and seconds of one's own choice and run counter-clockwise:
/// the local time on the left, universal, sidereal or local mean time on the right.
class ClockPage : public base::Page {
 public:
  explicit ClockPage(base::PageWindow& window);

 private:
  void muhrpaint();

  bool summerTime_ = false;

  ui::SidePanel P52{*this, ui::dockBottom()};
  ui::Row settings_{P52};
  ui::SpinEdit se_G{settings_, "Grundzahl", {10, 200, 100}, [this] { PB2.invalidate(); }, ui::readOnly()};
  ui::SpinEdit se_T{settings_, "Stunden/Tag", {1, 200, 100}, [this] { PB2.invalidate(); }, ui::readOnly()};
  ui::SpinEdit se_l{settings_, "geogr.Länge", {-180, 180, 13}, [this] { PB2.invalidate(); }, ui::readOnly()};
  ui::RadioButton RB3{settings_, "Ortszeit", false, [this] { PB2.invalidate(); }};
  ui::RadioButton RB1{settings_, "Weltzeit", true, [this] { PB2.invalidate(); }};
  ui::RadioButton RB2{settings_, "Sternzeit", false, [this] { PB2.invalidate(); }};
  ui::PaintBox PB2{*this, [this] { muhrpaint(); }, ui::dockClient() | ui::name("Uhren")};
  /// The clocks move on with each tick; a tick every 50 ms keeps the second hand smooth.
  ui::Timer Timer1{window(), [this] { PB2.invalidate(); }, 50};
};

}  // namespace topics::simulations
