#pragma once

#include "astro/windows/date_fields.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"

namespace astro {

/// The ephemeris of one planet for the observer. `seitenwahl` chooses Mercury (0) to Pluto (7).
class TEForm34 : public base::ToolWindow {
 public:
  TEForm34();

 private:
  void R1C();  ///< Another planet has been chosen.
  void D1C();  ///< Computes the table.

  ui::SidePanel P10{*this, ui::dockTop()};
  ui::Row inputs_{P10, ui::spacing(20)};
  ui::Image portrait_{inputs_, ui::ImageFit::Center, ui::size(150, 108)};
  ui::RadioGroup R1{
      inputs_, "Himmelskörper", {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"}};
  ui::Column numbers_{inputs_};
  ui::Row dateRow_{numbers_};
  ui::Edit E1{dateRow_, "Anfangstag", "", ui::width(48)};
  ui::Edit E2{dateRow_, "Monat", "", ui::width(48)};
  ui::Edit E3{dateRow_, "Jahr", "", ui::width(64)};
  ui::Row stepRow_{numbers_};
  ui::Edit E4{stepRow_, "Berechnung in Schritten von", "1", ui::width(64) | ui::messageName("Schrittweite")};
  ui::Label stepUnit_{stepRow_, "Tagen"};
  ui::Row countRow_{numbers_};
  ui::Edit E5{countRow_, "Anzahl der Tabelleneinträge", "365", ui::width(64)};
  ui::DefaultButton D1{countRow_, "Berechnung", [this] { D1C(); }};
  ui::ListBox LB1{*this, ui::dockClient() | ui::borderless() | ui::name("Ephemeride")};

  DateFields start_{E1, E2, E3};
};

}  // namespace astro
