#pragma once

#include "astro/earth/country_maps.h"
#include "astro/windows/workbench/clock_face.h"
#include "base/page_window.h"
#include "base/pictures.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

namespace astro {

/// The editor of the place library, where the observer is set; with a map of Germany and the place's clocks.
class PlacePage : public base::Page {
 public:
  explicit PlacePage(base::PageWindow& window);

 private:
  void LB2C();  ///< Shows the selected place.
  void B8C();   ///< Inserts the typed place.
  void B9C();   ///< Deletes the selected place.
  void B10C();  ///< Makes the typed place the observer.
  Place typed() const;
  void refresh();
  void showList(int selected);
  /// Writes the changed library, and takes it over if that has succeeded.
  void store(PlaceList places, int selected);

  /// Scales the map to the room it has.
  void fitMap();
  GeoPoint mapPointAt(const ui::MouseEvent& event) const;
  void B1Paint();
  void B1MM(const ui::MouseEvent& event);
  void B1MD(const ui::MouseEvent& event);
  void paintClocks();

  PlaceList places_ = PlaceList::load();
  Place arbeitsort = observer();  ///< the place whose clocks are shown
  ui::Bitmap I8 = base::nivratgifladen("s2");
  double mapScale_ = 1;

  static constexpr int kListWidth = 420;  ///< room for a name and its coordinates
  static constexpr int kClocksWidth = 250;

  ui::SidePanel side_{*this, ui::dockLeft(kListWidth)};
  ui::Heading L56{side_, ""};
  ui::ListBox LB2{side_, "", {}, [this] { LB2C(); }, ui::name("Beobachtungsorte")};
  ui::Edit E7{side_, "aktueller Ort"};
  ui::Edit E8{side_, "geografische Breite in °"};
  ui::Edit E9{side_, "geografische Länge in °"};
  ui::Edit E10{side_, "Zeitzone (MOZ=UT+...)"};
  ui::Row buttons_{side_};
  ui::Button D6{buttons_, "Ort einfügen", [this] { B8C(); }, ui::grow()};
  ui::Button D7{buttons_, "Ort löschen", [this] { B9C(); }, ui::grow()};
  ui::Row mainButton_{side_};
  ui::DefaultButton D5{mainButton_, "Beobachtungsort einstellen", [this] { B10C(); }, ui::grow()};

  ui::Panel clocks_{*this, ui::dockRight(kClocksWidth)};
  ui::SidePanel clockOptions_{clocks_, ui::dockBottom() | ui::padding(8)};
  ui::CheckBox C6{clockOptions_, "Zeit in Bezug auf MEZ anzeigen", true, [this] { PB6.invalidate(); }};
  ui::PaintBox PB6{clocks_, [this] { paintClocks(); }, ui::dockClient() | ui::smooth() | ui::name("Uhren")};

  ui::Panel mapArea_{*this, ui::dockClient() | ui::padding(0)};
  ui::Column map_{mapArea_, ui::centered() | ui::width(kCountryMapSize.width)};
  ui::Heading L63{map_, "", ui::alignCenter()};
  ui::PaintBox B1{map_, [this] { B1Paint(); },
                  ui::size(kCountryMapSize.width, kCountryMapSize.height) | ui::smooth() | ui::name("Karte")};
  ui::Row pointer_{map_, ui::alignCenter()};
  ui::Label longitudeCaption_{pointer_, "Länge", ui::textColor(ui::theme::kMutedText)};
  ui::Label L64{pointer_, "-", ui::width(52)};
  ui::Label latitudeCaption_{pointer_, "Breite", ui::textColor(ui::theme::kMutedText)};
  ui::Label L65{pointer_, "-", ui::width(52)};
  ui::Label mapHint_{map_, "Linker Mausklick übernimmt Koordinaten aus der Karte",
                     ui::alignCenter() | ui::textColor(ui::theme::kMutedText)};

  ui::Timer Timer2{form(), [this] { PB6.invalidate(); }, kClockFrameMs};
};

}  // namespace astro
