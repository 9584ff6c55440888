#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/duerer.h"

namespace topics::simulations {

/// Dürer's magic square of order 4, drawn large: colourings show groups of four cells with the magic sum 34, and five
/// symmetries change the square in place.
class DuererPage : public base::Page {
 public:
  explicit DuererPage(base::PageWindow& window);

 private:
  void apply(Symmetry symmetry);
  void PB4P(ui::Canvas& canvas) const;

  Square4 quadrat_ = kDuererSquare;

  ui::SidePanel P29{*this, ui::dockLeft(313)};
  ui::Label L80{P29, "Magisches Quadrat der Ordnung 4\naus Dürers „Melencolia I“",
                ui::textColor(ui::kNavy) | ui::bold()};
  ui::Label L81{P29, "Symmetrieoperationen"};
  ui::Row R1{P29};
  ui::Button S24{R1, "waagerecht spiegeln", [this] { apply(Symmetry::HorizontalLine); }};
  ui::Button S26{R1, "senkrecht spiegeln", [this] { apply(Symmetry::VerticalLine); }};
  ui::Button S8{R1, "Vierteldrehung", [this] { apply(Symmetry::QuarterTurn); }};
  ui::Button S9{R1, "an der Hauptdiagonale", [this] { apply(Symmetry::MainDiagonal); }};
  ui::Button S10{R1, "an der Nebendiagonale", [this] { apply(Symmetry::OtherDiagonal); }};
  ui::Label L82{P29, "Die magische Summe von 34 tritt auf, in ..."};
  ui::ListBox LB7{P29, "", {}, [this] { PB4.invalidate(); }, ui::grow() | ui::name("Färbungen")};
  ui::PaintBox PB4{*this, [this] { PB4P(PB4.canvas()); }, ui::dockClient() | ui::name("Quadrat")};
};

}  // namespace topics::simulations
