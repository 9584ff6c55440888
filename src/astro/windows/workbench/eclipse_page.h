#pragma once

#include "astro/earth/solar_eclipse.h"
#include "astro/windows/workbench/place_choice.h"
#include "base/page_window.h"

namespace astro {

class Globe;

/// The central solar eclipses of some years: the central line of one on a globe, and what is seen of it at a place.
class EclipsePage : public base::Page {
 public:
  explicit EclipsePage(base::PageWindow& window);

 private:
  void D1C();      ///< Lists the eclipses.
  void LB1C();     ///< Computes the selected one and turns the globe to it.
  void CB6C();     ///< Another place has been chosen.
  void S3Click();  ///< Looks for places along the central line.
  void PB3P();
  void drawCentralLine(ui::Canvas& canvas, const Globe& globe) const;
  void drawFoundPlaces(ui::Canvas& canvas, const Globe& globe) const;

  std::vector<Syzygy> eclipses_;
  std::vector<CentralPoint> centralLine_;
  std::vector<Place> foundPlaces_;

  ui::SidePanel side_{*this, ui::dockLeft(350) | ui::fontSize(9)};
  ui::Row years_{side_};
  ui::Edit E1{years_, "Von Jahr", "", ui::width(54) | ui::messageName("erstes Jahr")};
  ui::Edit E2{years_, "bis", "", ui::width(54) | ui::messageName("letztes Jahr")};
  ui::DefaultButton D1{years_, "Berechnung", [this] { D1C(); }, ui::grow()};
  ui::ListBox LB1{side_, "", {}, [this] { LB1C(); }, ui::name("Finsternisse")};
  ui::ListBox LB5{side_, "", {}, [this] { PB3.invalidate(); }, ui::name("Zentrallinie")};
  PlaceChoice CB6{side_, "Ort", observer(), [this] { CB6C(); }};
  ui::Column coordinates_{side_, ui::spacing(1) | ui::textColor(ui::theme::kMutedText)};
  ui::Label L39{coordinates_};  ///< latitude
  ui::Label L40{coordinates_};  ///< longitude
  ui::Label L41{coordinates_};  ///< zone
  ui::ListBox LB6{side_, ui::height(132) | ui::name("Örtliche Umstände")};

  ui::SidePanel bar_{*this, ui::dockBottom()};
  ui::Row view_{bar_, ui::spacing(16)};
  ui::SpinEdit T1{view_, "Breite", {-90, 90, 0}, [this] { PB3.invalidate(); }};
  ui::SpinEdit T2{view_, "Drehung", {0, 360, 180}, [this] { PB3.invalidate(); }};  ///< 180 faces Greenwich
  ui::CheckBox CB8{view_, "Hohe Auflösung", false, [this] { PB3.invalidate(); }};
  ui::Button D3{view_, "Orte suchen", [this] { S3Click(); }};
  ui::PaintBox PB3{*this, [this] { PB3P(); }, ui::dockClient() | ui::smooth() | ui::name("Globus")};
};

}  // namespace astro
