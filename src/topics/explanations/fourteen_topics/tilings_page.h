#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// 25 periodic tilings of the plane, by regular polygons and their duals, in four colours and any tile size.
class TilingsPage : public TopicPage {
 public:
  explicit TilingsPage(base::PageWindow& window);

 private:
  void pazeichnen(ui::Canvas& canvas) const;

  ui::PaintBox pa1{*this, [this] { pazeichnen(pa1.canvas()); }, ui::name("Parkett")};
  ui::SidePanel P4{*this, ui::dockRight(257)};
  ui::Label caption_{P4, "Parkett-Typ"};
  ui::ListBox lip1{P4, ui::grow() | ui::name("Parkett-Typ")};
  ui::Button D6{P4, "Zeichnen", [this] { pa1.invalidate(); }};
  ui::ColorButton D2{P4, "Farbe 1", farbe1, [this] { farbe1 = D2.color(), pa1.invalidate(); }};
  ui::ColorButton D3{P4, "Farbe 2", farbe2, [this] { farbe2 = D3.color(), pa1.invalidate(); }};
  ui::ColorButton D4{P4, "Farbe 3", farbe3, [this] { farbe3 = D4.color(), pa1.invalidate(); }};
  ui::ColorButton D5{P4, "Farbe 4", farbe4, [this] { farbe4 = D5.color(), pa1.invalidate(); }};
};

}  // namespace topics::explanations
