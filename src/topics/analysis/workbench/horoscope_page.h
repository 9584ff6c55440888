#pragma once

#include <optional>

#include "astro/earth/places.h"
#include "platform/ui/controls.h"
#include "topics/analysis/workbench/horoscope.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// A horoscope-style chart of a birth date and place: zodiac, houses, planets, Moon and node, and oppositions.
class HoroscopePage : public WorkbenchPage {
 public:
  explicit HoroscopePage(base::PageWindow& window);

 private:
  struct Geometry;

  void CB4C();  ///< Takes the place chosen; the chart waits for "Berechnung".
  void PB3P();  ///< Computes and draws the chart of the fields.
  BirthData birthData() const;
  std::string dateLine() const;  ///< "27.12.1571; 15 Uhr 0"
  void horoszeichnen(ui::Canvas& canvas) const;
  void drawRings(ui::Canvas& canvas, const Geometry& g) const;
  void drawBodies(ui::Canvas& canvas, const Geometry& g) const;

  astro::PlaceList places_ = astro::PlaceList::load();
  std::optional<Horoscope> chart_;  ///< none while the fields hold no date

  ui::SidePanel P26{*this, ui::dockRight(217)};
  ui::Heading heading_{P26, "Geburtsdaten"};
  ui::Edit E2{P26, "Tag", "27", ui::width(70) | ui::takesWholeNumber(1, 31)};
  ui::Edit E3{P26, "Monat", "12", ui::width(70) | ui::takesWholeNumber(1, 12)};
  ui::Edit E4{P26, "Jahr", "1571", ui::width(70) | ui::takesWholeNumber(-4000, 9999)};
  ui::Row time_{P26};
  ui::Edit E5{time_, "Zeit", "15",
              ui::width(44) | ui::name("h") | ui::takesWholeNumber(0, 23) | ui::messageName("Stunde")};
  ui::Label hours_{time_, "h"};
  ui::Edit E6{time_, "", "0",
              ui::width(44) | ui::name("min") | ui::takesWholeNumber(0, 59) | ui::messageName("Minute")};
  ui::Label minutes_{time_, "min"};
  ui::ComboBox CB4{P26, "Geburtsort", {}, -1, [this] { CB4C(); }};
  ui::DefaultButton D1{P26, "Berechnung", [this] { PB3P(); }};
  ui::Row siderealRow_{P26};
  ui::Label siderealCaption_{siderealRow_, "Sternzeit"};
  ui::Label L33{siderealRow_, "", ui::name("Sternzeit")};
  ui::Memo M1{P26, ui::readOnly() | ui::borderless() | ui::name("Hinweis")};
  ui::PaintBox PB3{*this, [this] { horoszeichnen(PB3.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Horoskop")};
};

}  // namespace topics::analysis
