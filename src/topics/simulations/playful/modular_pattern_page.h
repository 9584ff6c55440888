#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/modular_pattern.h"

namespace topics::simulations {

/// Tiles of two kinds, chosen by the remainder of a term in X and Y modulo n, joined into line patterns.
class ModularPatternPage : public base::Page {
 public:
  explicit ModularPatternPage(base::PageWindow& window);

 private:
  void PB2Paint(ui::Canvas& canvas);

  ui::SidePanel P30{*this, ui::dockLeft(185)};
  ui::Label L90{P30, "Berechnungsvorschrift", ui::bold()};
  ui::Edit E56{P30, "", "X*Y", [this] { PB2.invalidate(); }, ui::name("Term") | ui::takesTerm()};
  ui::Label L91{P30, "mod n"};
  ui::SpinEdit rx4{P30, "Modul n =", {.min = 2, .max = 50, .value = 7}, [this] { PB2.invalidate(); }};
  ui::SpinEdit rx5{P30, "Breite b =", {.min = 1, .max = 10, .value = 3}, [this] { PB2.invalidate(); }};
  ui::Button D14{P30, "Darstellung", [this] { PB2.invalidate(); }};
  ui::ColorButton D21{P30, "Vordergrundfarbe", {255, 255, 127}, [this] { PB2.invalidate(); }};
  ui::ColorButton D22{P30, "Hintergrundfarbe", {0, 128, 255}, [this] { PB2.invalidate(); }};
  ui::Label L92{P30, "", ui::textColor(ui::kRed) | ui::name("Fehler")};
  ui::PaintBox PB2{*this, [this] { PB2Paint(PB2.canvas()); }, ui::dockClient() | ui::name("Muster")};
};

}  // namespace topics::simulations
