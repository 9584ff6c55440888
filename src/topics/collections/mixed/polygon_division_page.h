#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// A regular polygon divided into a symmetric ornament of eighteen kinds in four colours, turning if wished.
class PolygonDivisionPage : public CollectionPage {
 public:
  explicit PolygonDivisionPage(base::PageWindow& window);

  void PB7Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void LB1C();  ///< Another kind: the ratio only where the kind uses it.
  void df1C();
  void D7C();
  void Timer4Timer();

  double omega_ = 0;  ///< the rotation, radians

  ui::SidePanel P7{*this, ui::dockRight(230)};
  ui::Label L25{P7, "Parameter", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::SpinEdit rx8{P7, "Polygonecken", {4, 32, 12}, [this] { PB7.invalidate(); }, ui::readOnly()};
  ui::SpinEdit Rx11{P7, "Teilungsart", {1, 18, 1}, [this] { LB1C(); }, ui::readOnly()};
  ui::RealSpinEdit rx9{P7, "Teilverhältnis", {0, 1, 0.5}, [this] { PB7.invalidate(); }, ui::readOnly()};
  ui::ColorButton df1{P7, "Farbe 1", ui::Color(255, 255, 127), [this] { df1C(); }};
  ui::ColorButton df2{P7, "Farbe 2", ui::kBlack, [this] { df1C(); }};
  ui::ColorButton df3{P7, "Farbe 3", ui::Color(0, 145, 255), [this] { df1C(); }};
  ui::ColorButton df4{P7, "Farbe 4", ui::Color(255, 128, 32), [this] { df1C(); }};
  ui::Row animation_{P7};
  ui::Button D7{animation_, "Animation", [this] { D7C(); }};
  ui::RealSpinEdit rx12{animation_,
                        "",
                        {-0.6, 0.6, 0.04},
                        [this] { PB7.invalidate(); },
                        ui::readOnly() | ui::name("Drehgeschwindigkeit")};
  ui::PaintBox PB7{*this, [this] { PB7Paintwmf(PB7.canvas(), PB7.width(), PB7.height()); },
                   ui::dockClient() | ui::name("Polygonteilung")};
  ui::Timer Timer4;
};

}  // namespace topics::collections
