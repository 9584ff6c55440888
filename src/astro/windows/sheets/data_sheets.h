#pragma once

#include "astro/earth/places.h"
#include "astro/positional/time_scales.h"
#include "astro/sky/sky_painter.h"
#include "platform/text.h"
#include "platform/ui/controls.h"

/// The small windows that a click on a star map opens. Their values hold for the observer of the settings at a time
/// on that observer's clock.
namespace astro {

/// A body's portrait and description on the night sky, beside its current values.
class DataSheet : public ui::Form {
 protected:
  DataSheet(std::string_view caption, SkyBody body, const platform::Lines& description, platform::Lines values);

 private:
  ui::Panel portrait_{*this, ui::dockLeft(330) | ui::padding(20) | ui::spacing(10)};
  ui::Image I1{portrait_, ui::ImageFit::Contain, ui::height(180)};
  ui::Label L1{portrait_, "", ui::bold() | ui::fontSize(17) | ui::alignCenter()};
  ui::Label Me2{portrait_, "", ui::fontSize(9)};
  ui::Panel values_{*this, ui::dockClient() | ui::padding(16)};
  ui::ListBox Me1{values_, ui::borderless() | ui::name("Werte")};
};

class Tuplanet : public DataSheet {
 public:
  Tuplanet(SkyBody infoplanet, TDateTime clockTime, const Place& place);
};

class Tumond : public DataSheet {
 public:
  Tumond(TDateTime aktzeitpunkt, const Place& place);
};

class Tusonne : public DataSheet {
 public:
  Tusonne(TDateTime aktzeitpunkt, const Place& place);
};

/// The observer of the settings, with the hours by which its clock is ahead of universal time on that day.
Place observerOnTheClock(TDateTime clockTime);

/// Opens the sheet of the body, or the facts of the star, that a click on a map has hit. Returns whether it hit one.
/// `clockTime` is on the clock of `place`.
bool showObjectAt(const ui::Control& map, ui::Point click, const DrawnObjects& drawn, TDateTime clockTime,
                  const Place& place);

}  // namespace astro
