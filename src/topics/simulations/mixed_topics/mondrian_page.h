#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"

namespace topics::simulations {

/// Abstract pictures of coloured rectangles after Piet Mondrian: every request cuts the picture anew.
class MondrianPage : public base::Page {
 public:
  explicit MondrianPage(base::PageWindow& window);

 private:
  /// A new random picture, centred in the paint box.
  void D12C();

  ui::SidePanel P6{*this, ui::dockLeft(220)};
  ui::Label L1{P6,
               "Ein Rechteck wird immer wieder waagerecht oder senkrecht geteilt, bis es aus der gewählten Zahl von "
               "Rechtecken ausgewogener Form besteht. Jedes wird mit einer Farbe des Musters gefüllt.",
               ui::textColor(ui::theme::kMutedText)};
  ui::SpinEdit Rm1{P6, "Anzahl", {4, 100, 40}, [this] { Pb2.invalidate(); }};
  ui::SpinEdit Rm2{P6, "x-Größe", {100, 1000, 750, 50}};
  ui::SpinEdit Rm3{P6, "y-Größe", {100, 1000, 600, 50}};
  ui::SpinEdit Rx4{P6, "Weiß-%", {0, 100, 0}, [this] { Pb2.invalidate(); }};
  ui::RadioGroup RG2{P6, "Farbmuster", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, [this] { Pb2.invalidate(); }};
  ui::DefaultButton D12{P6, "Zeichnen", [this] { Pb2.invalidate(); }};
  ui::PaintBox Pb2{*this, [this] { D12C(); }, ui::dockClient() | ui::name("Mondrian-Bild")};
};

}  // namespace topics::simulations
