#pragma once

#include "astro/earth/places.h"
#include "astro/positional/day_number.h"
#include "astro/windows/minorplanets/tool_page.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/calendar.h"

namespace astro {

/// The lines on the Sun, the Moon, twilight, distances and planets for a town in the Central European time zone.
platform::Lines townFacts(GeoPoint town, const CalendarDate& date, GeoPoint observer);

/// A town of Germany or of the Alpine countries on its map, with its times of the Sun and the Moon.
class TownPage : public ToolPage {
 public:
  enum Countries { kGermany, kAlps };

  TownPage(base::PageWindow& window, Countries countries);

 private:
  void observerChanged();  ///< Recomputes for the new observer.
  void landladen();
  void C1C();  ///< Another town or date has been chosen.
  void B1P();
  void Timer1Timer();
  platform::Lines exportText() const;

  PlaceList library_ = PlaceList::load();
  std::vector<Place> towns_;  ///< those in `C1`
  Place town_;
  ui::Bitmap I1;

  /// The map grows beyond its own size only as far as its panel grows beyond this.
  static constexpr int kSideWidth = 424;

  ui::SidePanel side_{*this, ui::dockLeft(kSideWidth)};
  ui::RadioGroup countries_{side_, "", {"Deutschland", "Österreich, Schweiz"}};
  ui::PaintBox B1{side_, [this] { B1P(); }, ui::smooth() | ui::name("Karte")};
  ui::Table observer_{side_, 2, ui::textColor(ui::theme::kMutedText) | ui::spacing(4)};
  ui::Label observerCaption_{observer_, "Beobachtungsort", ui::width(150)};
  ui::Label L27{observer_, "", ui::grow()};
  ui::Label observerLatitude_{observer_, "geografische Breite"};
  ui::Label L28{observer_};
  ui::Label observerLongitude_{observer_, "geografische Länge"};
  ui::Label L29{observer_};

  ui::Panel data_{*this, ui::dockClient()};
  ui::Row choice_{data_};
  ui::ComboBox C1{choice_, "Ort", {}, 0, [this] { C1C(); }, ui::grow()};
  ui::DatePicker DP1{choice_, "Datum", [this] { C1C(); }};
  ui::Table values_{data_, 4, ui::spacing(4)};
  ui::Label L20{values_, "geografische Breite", ui::width(140)};
  ui::Heading L16{values_, "", ui::width(100)};
  ui::Label L23{values_, "mittlere Sonnenzeit", ui::width(140)};
  ui::Heading L19{values_, "", ui::grow() | ui::name("Sonnenzeit")};
  ui::Label L21{values_, "geografische Länge"};
  ui::Heading L17{values_, ""};
  ui::Label L26{values_, "Sternzeit"};
  ui::Heading L25{values_, "", ui::name("Ortssternzeit")};
  ui::Label L22{values_, "Uhrzeit"};
  ui::Heading L18{values_, ""};
  ui::Heading L24{data_, ""};
  ui::ListBox LB4{data_, ui::fontSize(9) | ui::name("Daten")};
  ui::Timer Timer1{form(), [this] { Timer1Timer(); }, 100};
};

}  // namespace astro
