#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/constellation_chart.h"

namespace topics::recreation {

/// A chart of one of the 88 constellations: its brightest stars, sized by their brightness and coloured by their
/// spectral class, with Greek letters, figure lines and a grid, and the stars moved by their proper motion to a year.
class ConstellationPage : public base::Page {
 public:
  explicit ConstellationPage(base::PageWindow& window);

 private:
  void PB6P(ui::Canvas& canvas);
  void drawGrid(ui::Canvas& canvas, const ChartFrame& frame) const;
  void drawFigure(ui::Canvas& canvas, const ChartFrame& frame, const std::vector<ChartStar>& stars) const;
  void drawStars(ui::Canvas& canvas, const ChartFrame& frame, const std::vector<ChartStar>& stars) const;
  void D1C() { rx2.setValue(2000); }
  void repaint() { PB6.invalidate(); }

  ui::Bitmap wb_;

  ui::SidePanel P4{*this, ui::dockRight(230)};
  ui::Heading L19{P4, "88 Sternbilder"};
  ui::ListBox LB11{P4, "Sternbild", {}, [this] { repaint(); }, ui::sorted() | ui::grow()};
  ui::Label L48{P4, "... Sterne im Bild", ui::bold() | ui::name("Sterne im Bild")};
  ui::RealSpinEdit rx4{P4, "Grenzhelligkeit in mag", {-2, 23}, [this] { repaint(); }};
  ui::SpinEdit rx3{P4, "Maßstab", {1, 15}, [this] { repaint(); }};
  ui::Row row1_{P4};
  ui::CheckBox CB9{row1_, "Beschriftung", true, [this] { repaint(); }};
  ui::SpinEdit rx1{row1_, "bis Buchstabe", {1, 26}, [this] { repaint(); }};
  ui::CheckBox CB2{P4, "farbige Sterne", true, [this] { repaint(); }};
  ui::CheckBox CB3{P4, "absolute Helligkeit", false, [this] { repaint(); }};
  ui::CheckBox CB7{P4, "Koordinatennetz", true, [this] { repaint(); }};
  ui::CheckBox CB8{P4, "Hilfslinien", true, [this] { repaint(); }};
  ui::Row row2_{P4};
  ui::SpinEdit rx2{row2_, "Bild im Jahr ", {-8000, 12000}, [this] { repaint(); }};
  ui::Button D1{row2_, "Heute", [this] { D1C(); }};
  ui::PaintBox PB6{*this, [this] { PB6P(PB6.canvas()); }, ui::dockClient() | ui::name("Sternkarte")};
};

}  // namespace topics::recreation
