#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/wasan_figures.h"

namespace topics::collections {

/// Circles of up to five sizes packed into a square, after the tablets of Japanese temple geometry, with the radius
/// of each size for a square of side 1.
class WasanPage : public CollectionPage {
 public:
  explicit WasanPage(base::PageWindow& window);

  /// The square, the circles of the chosen problem and the legend texts.
  void PB11Paintx(ui::Canvas& canvas, int width, int height);

 private:
  /// One line of the legend: whether the circles of a colour are drawn, the colour, and their radius.
  struct LegendRow {
    LegendRow(ui::Container& parent, int colour, WasanPage& page);
    ui::Row row;
    ui::CheckBox shown;
    ui::PaintBox dot;
    ui::Label formula;
  };

  void Dc1C(int colour, const ui::ColorButton& button);
  void drawFigure(ui::Canvas& canvas, const WasanSquare& square, int problem) const;
  void circle(ui::Canvas& canvas, ui::Vec2 centre, double radius, int colour) const;
  bool colourShown(int colour) const;

  std::vector<std::string> formulas_;  ///< six lines a problem: its title, then the radii of colours 2 to 6

  ui::PaintBox PB11{*this, [this] { PB11Paintx(PB11.canvas(), PB11.width(), PB11.height()); },
                    ui::dockClient() | ui::smooth() | ui::name("Wasan-Figur")};
  ui::SidePanel P42{*this, ui::dockRight(232)};
  ui::Label L40{P42, "Muster", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::ListBox LB8{P42, "", {}, [this] { PB11.invalidate(); }, ui::grow() | ui::name("Muster")};
  ui::Button D18{P42, "Zeichnen", [this] { PB11.invalidate(); }};
  ui::Table colours_{P42, 2};
  ui::ColorButton Dc1{colours_, "Farbe 1", wasanFarben[0], [this] { Dc1C(1, Dc1); }};
  ui::ColorButton Dc2{colours_, "Farbe 2", wasanFarben[1], [this] { Dc1C(2, Dc2); }};
  ui::ColorButton Dc3{colours_, "Farbe 3", wasanFarben[2], [this] { Dc1C(3, Dc3); }};
  ui::ColorButton Dc4{colours_, "Farbe 4", wasanFarben[3], [this] { Dc1C(4, Dc4); }};
  ui::ColorButton Dc5{colours_, "Farbe 5", wasanFarben[4], [this] { Dc1C(5, Dc5); }};
  ui::ColorButton Dc6{colours_, "Farbe 6", wasanFarben[5], [this] { Dc1C(6, Dc6); }};
  ui::CheckBox CB9{P42, "Mittelpunkte", false, [this] { PB11.invalidate(); }};
  ui::Label L42{P42, "Hat das Quadrat die Seitenlänge 1,\nso gilt für die Kreisradien"};
  std::array<LegendRow, 5> legend_{LegendRow(P42, 2, *this), LegendRow(P42, 3, *this), LegendRow(P42, 4, *this),
                                   LegendRow(P42, 5, *this), LegendRow(P42, 6, *this)};
};

}  // namespace topics::collections
