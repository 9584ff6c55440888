#pragma once

#include "astro/windows/date_fields.h"
#include "base/page_window.h"
#include "base/pictures.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

namespace astro {

/// The Moon at this moment, and its ephemeris in steps of 15 minutes.
class MoonPage : public base::Page {
 public:
  explicit MoonPage(base::PageWindow& window);

 private:
  void PB2P();  ///< Paints the Moon and its table.
  void D2C();   ///< Computes the ephemeris.
  std::vector<std::string> mondtext() const;

  ui::Bitmap I10 = base::nivratjpegladen("mond");

  ui::PaintBox PB2{*this, [this] { PB2P(); }, ui::dockTop(364) | ui::smooth() | ui::name("Mondparameter")};
  ui::SidePanel P8{*this, ui::dockTop()};
  ui::Row inputs_{P8};
  ui::Heading heading_{inputs_, "Ephemeride", ui::width(110)};
  ui::Edit E11{inputs_, "Tag", "", ui::width(48)};
  ui::Edit E12{inputs_, "Monat", "", ui::width(48)};
  ui::Edit E13{inputs_, "Jahr", "", ui::width(64)};
  ui::Edit E14{inputs_, "Anzahl der Tage", "1", ui::width(56)};
  ui::DefaultButton D2{inputs_, "Berechnung", [this] { D2C(); }};
  ui::ListBox LB3{*this, ui::dockClient() | ui::borderless() | ui::fontSize(9) | ui::name("Mondephemeride")};
  ui::Timer Timer3{form(), [this] { PB2.invalidate(); }, 100};

  DateFields start_{E11, E12, E13};
};

}  // namespace astro
