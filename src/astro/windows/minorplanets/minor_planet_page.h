#pragma once

#include "astro/windows/date_fields.h"
#include "astro/windows/minorplanets/tool_page.h"

namespace astro {

/// The ephemeris of a minor planet; `unterwahl` says which one at first.
class MinorPlanetPage : public ToolPage {
 public:
  explicit MinorPlanetPage(base::PageWindow& window);

 private:
  void observerChanged();  ///< Shows the observer in the caption.
  void D1C();              ///< Computes the table.

  ui::SidePanel side_{*this, ui::dockLeft(146)};
  ui::ListBox LB2{side_, "Planetoid", {}, [this] { D1C(); }, ui::fontSize(9)};
  ui::SidePanel inputs_{*this, ui::dockTop()};
  ui::Row headingRow_{inputs_};
  ui::Heading heading_{headingRow_, "Berechnung der aktuellen Ephemeride", ui::grow()};
  ui::Label L9{headingRow_, "", ui::textColor(ui::theme::kMutedText)};
  ui::Row dateRow_{inputs_};
  ui::Edit E8{dateRow_, "Anfangstag", "", ui::width(48)};
  ui::Edit E2{dateRow_, "Monat", "", ui::width(48)};
  ui::Edit E3{dateRow_, "Jahr", "", ui::width(64)};
  ui::Row stepRow_{inputs_};
  ui::Edit E4{stepRow_, "Schrittweite in Stunden", "24", ui::width(56)};
  ui::Edit E5{stepRow_, "Anzahl der Tabelleneinträge", "365", ui::width(64) | ui::takesWholeNumber(0)};
  ui::DefaultButton D1{stepRow_, "Berechnung", [this] { D1C(); }};
  ui::ListBox LB1{*this, ui::dockClient() | ui::borderless() | ui::fontSize(9) | ui::name("Ephemeride")};
  DateFields start_{E8, E2, E3};
};

}  // namespace astro
