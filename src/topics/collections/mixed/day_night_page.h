#pragma once

#include <optional>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/day_night.h"

namespace topics::collections {

/// The world map with the night side shaded and the point where the sun stands in the zenith, for a date and time of
/// Central European time, stepped by a simulation or following the clock.
class DayNightPage : public CollectionPage {
 public:
  explicit DayNightPage(base::PageWindow& window);

  /// The map with the shade of the night, on a canvas of the given size.
  void pb2Paint(ui::Canvas& canvas, int width, int height);
  /// The time of the fields, or nothing when they give none.
  std::optional<ClockFields> fields() const;

 private:
  struct CoastPoint {
    double latitude, longitude;
    int flag;
  };

  void drawMap(ui::Canvas& canvas, int width, int height) const;
  void drawShade(ui::Canvas& canvas, int width, int height, const SunOverEarth& sun) const;
  void pb2P();
  void d15C();
  void D21C();
  void Timer1Timer();
  void CB8C();
  void Cb13C();
  void setFields(const ClockFields& time);
  /// Reads the four fields into `time`; returns why they give no time, or nothing when they do.
  std::string readClock(ClockFields& time) const;

  std::vector<CoastPoint> kuestenpunkte_;
  std::optional<ui::Bitmap> kartenbild_;

  ui::SidePanel bar_{*this, ui::dockBottom()};
  ui::Row row_{bar_, ui::spacing(12)};
  ui::Column time_{row_};
  ui::Row date_{time_};
  ui::Edit E15{date_, "Tag", "", {}, ui::width(40) | ui::takesWholeNumber(1, 31)};
  ui::Edit E16{date_, "Monat", "", {}, ui::width(40) | ui::takesWholeNumber(1, 12)};
  ui::Row clock_{time_};
  ui::Edit E9{clock_, "Stunden", "", {}, ui::width(40) | ui::takesWholeNumber(0, 23)};
  ui::Edit E4{clock_, "Minuten", "", {}, ui::width(40) | ui::takesWholeNumber(0, 59)};
  ui::Column buttons_{row_};
  ui::Button d14{buttons_, "Darstellen", [this] { pb2P(); }};
  ui::Button D21{buttons_, "Aktuelle Zeit", [this] { D21C(); }};
  ui::Column simulation_{row_};
  ui::Button d15{simulation_, "Simulation", [this] { d15C(); }};
  ui::RadioButton RB1{simulation_, "Minuten verändern", true};
  ui::RadioButton RB2{simulation_, "Tage verändern"};
  ui::Column options_{row_};
  ui::CheckBox CB1{options_, "Sommerzeit berücksichtigen", true, [this] { pb2P(); }};
  ui::CheckBox CB2{options_, "Sonnenort", true, [this] { pb2P(); }};
  ui::CheckBox CB8{options_, "Aktualisieren", false, [this] { CB8C(); }};
  ui::CheckBox Cb13{options_, "Gradnetz", true, [this] { Cb13C(); }};
  ui::PaintBox pb2{*this, [this] { pb2Paint(pb2.canvas(), pb2.width(), pb2.height()); },
                   ui::dockClient() | ui::name("Weltkarte")};
  ui::Timer Timer1;
  ui::Timer Timer2;
};

}  // namespace topics::collections
