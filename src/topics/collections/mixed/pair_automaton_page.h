#pragma once

#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/pair_automaton.h"

namespace topics::collections {

/// A row of cells that is cut into pairs, each pair replaced by the rule, the cut moving by one cell each generation.
class PairAutomatonPage : public CollectionPage {
 public:
  explicit PairAutomatonPage(base::PageWindow& window);

  /// The automaton from its start row, generation after generation from the top.
  void pb8Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void pb9P();
  void pb9MD(const ui::MouseEvent& event);
  void rx3C();
  void d16C();

  ui::SidePanel P8{*this, ui::dockBottom()};
  ui::Row strip_{P8, ui::spacing(24)};
  ui::Column ruleColumn_{strip_};
  ui::Label L26{ruleColumn_, "Regel", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::SpinEdit rx3{ruleColumn_, "", {0, 255, 210}, [this] { rx3C(); }, ui::readOnly() | ui::name("Regel")};
  ui::Button D8{ruleColumn_, "Zeichnen", [this] { pb8.invalidate(); }};
  ui::PaintBox pb9{strip_, [this] { pb9P(); }, ui::size(270, 97) | ui::name("Regeldiagramm")};
  ui::RadioGroup R3{strip_,
                    "Startzeile",
                    {"zufällige Zellen", "eine Zelle links", "eine Zelle in der Mitte", "Doppelzelle links",
                     "Doppelzelle in der Mitte"},
                    0,
                    [this] { pb8.invalidate(); }};
  ui::Column colours_{strip_};
  ui::ColorButton d16{colours_, "Farbe 1", ui::kBlue, [this] { d16C(); }};
  ui::ColorButton d17{colours_, "Farbe 2", ui::Color(255, 255, 160), [this] { d16C(); }};
  ui::PaintBox pb8{*this, [this] { pb8Paintwmf(pb8.canvas(), pb8.width(), pb8.height()); },
                   ui::dockClient() | ui::framed() | ui::name("Generationen")};
};

}  // namespace topics::collections
