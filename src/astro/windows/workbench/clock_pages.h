#pragma once

#include <deque>

#include "astro/windows/workbench/clock_face.h"
#include "astro/windows/workbench/place_choice.h"
#include "base/page_window.h"

namespace astro {

/// The observer's clock time and sidereal time, side by side.
class SiderealTimePage : public base::Page {
 public:
  explicit SiderealTimePage(base::PageWindow& window);

 private:
  void paint();

  ObserverChoice observer_;
  ui::SidePanel bar_{*this, ui::dockBottom()};
  ui::CheckBox CB9{bar_, "Sommerzeit berücksichtigen", true, [this] { PB1.invalidate(); }};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::smooth()};
  ui::Timer Timer2{form(), [this] { PB1.invalidate(); }, kClockFrameMs};
};

/// The zone time of four or five places, and below it their mean solar or their sidereal time.
class WorldClockPage : public base::Page {
 public:
  explicit WorldClockPage(base::PageWindow& window);

 private:
  void arrangeChoices();
  void paint();
  /// The two clocks of a place, in a column that is centred on x = 0.
  void paintColumn(ui::Canvas& canvas, const Place& place, double radius) const;

  ui::Spacer beforeOption_;
  ui::CheckBox C1;
  ui::SidePanel choiceBar_{*this, ui::dockTop(48)};
  std::deque<PlaceChoice> choices_;
  ui::PaintBox PB4{*this, [this] { paint(); }, ui::dockClient() | ui::smooth()};
  ui::Timer Timer4{form(), [this] { PB4.invalidate(); }, kClockFrameMs};
};

}  // namespace astro
