#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace topics::science {

/// The spectra of the seven spectral classes with example stars, and above them the spectrum of a star of a chosen
/// surface temperature, blended from its two neighbouring classes.
class SpectralClassesPage : public base::Page {
 public:
  explicit SpectralClassesPage(base::PageWindow& window);

 private:
  void PB24Paint();
  void drawLineArrows(ui::Canvas& canvas, int x0, int h) const;

  std::array<ui::Bitmap, 7> si_;  ///< the class spectra

  ui::SidePanel P38{*this, ui::dockRight(230)};
  ui::Label L1{P38, "Oberflächentemperatur", ui::bold()};
  ui::Row temperature_{P38};
  ui::SpinEdit Rx5{temperature_,
                   "",
                   {.min = 3000, .max = 40000, .value = 6000},
                   [this] { PB24.invalidate(); },
                   ui::width(100) | ui::name("Oberflächentemperatur")};
  ui::Label L2{temperature_, "K"};
  ui::Memo Me1{P38, ui::readOnly() | ui::grow() | ui::name("Spektralklassen")};
  ui::PaintBox PB24{*this, [this] { PB24Paint(); }, ui::dockClient() | ui::name("Spektren")};
};

}  // namespace topics::science
