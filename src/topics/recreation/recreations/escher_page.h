#pragma once

#include <array>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/escher_tiles.h"

namespace topics::recreation {

/// Tilings of the plane after Escher and Heesch: a tile of one of 32 types, whose free points the user drags while
/// their partners follow, so that copies of it still cover the plane.
class EscherPage : public base::Page {
 public:
  explicit EscherPage(base::PageWindow& window);

 private:
  void LB1C();   ///< Starts the chosen type afresh.
  void Rx12C();  ///< Another number of points a segment.
  void Rx11C();  ///< Loads an example.
  void df1C(int slot);
  void PB10P(ui::Canvas& canvas) const;
  void PB10MD(const ui::MouseEvent& event);
  void PB10MM(const ui::MouseEvent& event);
  void PB10MU();
  /// Makes the tile the current one, with the list and the spin edit showing its type and n.
  void showTile(EscherTile tile);
  ui::Vec2 tilePoint(int x, int y) const;
  double scale() const { return Rx10.value(); }

  EscherTile tile_;
  int dragIndex_ = 0;
  bool rebuilding_ = false;
  platform::Lines examples_;

  ui::SidePanel P16{*this, ui::dockLeft(233)};
  ui::Heading L47{P16, "Heesch-Typ"};
  ui::ListBox LB1{P16, "", {}, [this] { LB1C(); }, ui::sorted() | ui::grow() | ui::name("Heesch-Typ")};
  ui::CheckBox CB14{P16, "Anfangsmasche anzeigen", true, [this] { PB10.invalidate(); }};
  ui::CheckBox CB12{P16, "Hilfspunkte anzeigen", true, [this] { PB10.invalidate(); }};
  ui::RealSpinEdit Rx10{P16, "Darstellungsgröße", {0.6, 2.4}, [this] { PB10.invalidate(); }};
  ui::SpinEdit Rx12{P16, "Punkte je Strecke", {kLeastSegmentPoints, kMostSegmentPoints}, [this] { Rx12C(); }};
  ui::RadioGroup RG6{
      P16, "Färbung", {"keine Färbung", "Farbabstufung", "Einzelfarben"}, 1, [this] { PB10.invalidate(); }};
  ui::Table colours_{P16, 4};
  ui::Button df1{colours_, "Farbe 1", [this] { df1C(0); }, ui::width(66)};
  ui::PaintBox Sh1{colours_, ui::size(25, 25) | ui::name("Farbe 1 =")};
  ui::Button df2{colours_, "Farbe 2", [this] { df1C(1); }, ui::width(66)};
  ui::PaintBox sh2{colours_, ui::size(25, 25) | ui::name("Farbe 2 =")};
  ui::Button df3{colours_, "Farbe 3", [this] { df1C(2); }, ui::width(66)};
  ui::PaintBox sh3{colours_, ui::size(25, 25) | ui::name("Farbe 3 =")};
  ui::Button df4{colours_, "Farbe 4", [this] { df1C(3); }, ui::width(66)};
  ui::PaintBox sh4{colours_, ui::size(25, 25) | ui::name("Farbe 4 =")};
  ui::Label L56{P16, "Verschieben der blauen Hilfspunkte mit der Maus verändert die Maschen.",
                ui::textColor(ui::theme::kMutedText)};
  ui::SpinEdit Rx11{P16, "Beispiele", {1, 12}, [this] { Rx11C(); }};
  ui::PaintBox PB10{*this, [this] { PB10P(PB10.canvas()); }, ui::dockClient() | ui::name("Parkett")};
  std::array<ui::PaintBox*, 4> swatches_{&Sh1, &sh2, &sh3, &sh4};
};

}  // namespace topics::recreation
