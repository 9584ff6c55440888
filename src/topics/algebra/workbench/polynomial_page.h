#pragma once

#include <array>

#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/polynomial_equation.h"

namespace topics::algebra {

/// A polynomial equation of degree up to 6: its solutions, complex ones among them, its derivatives and its graph.
class PolynomialPage : public AlgebraPage {
 public:
  explicit PolynomialPage(base::PageWindow& window);

 private:
  Coefficients coefficients() const;  ///< throws for a coefficient that is no number
  void B14C();                        ///< Solves.
  void B15C();                        ///< Shows the ticked curves in the plot window.
  void PB6P();
  platform::Lines protocol();

  ui::SidePanel ggleichung{*this, ui::dockTop()};
  ui::Heading heading_{ggleichung, "a6·x⁶ + a5·x⁵ + a4·x⁴ + a3·x³ + a2·x² + a1·x + a0 = 0"};
  ui::Table K4{ggleichung, 7};
  std::array<ui::Label, 7> powers_{ui::Label{K4, "a6"}, ui::Label{K4, "a5"}, ui::Label{K4, "a4"}, ui::Label{K4, "a3"},
                                   ui::Label{K4, "a2"}, ui::Label{K4, "a1"}, ui::Label{K4, "a0"}};
  /// a6 first, a0 last.
  std::array<ui::Edit, 7> fields_{
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a6") | ui::messageName("a6")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a5") | ui::messageName("a5")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a4") | ui::messageName("a4")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a3") | ui::messageName("a3")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a2") | ui::messageName("a2")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a1") | ui::messageName("a1")},
      ui::Edit{K4, "", "", [this] { PB6.invalidate(); }, ui::width(80) | ui::name("a0") | ui::messageName("a0")}};
  ui::Row buttons_{ggleichung};
  ui::Button D14{buttons_, "Berechnung", [this] { B14C(); }};
  ui::Button D15{buttons_, "Darstellung", [this] { B15C(); }};

  ui::SidePanel results_{*this, ui::dockLeft(330)};
  ui::Label L89{results_, "f(x) =", ui::bold() | ui::name("Polynom")};
  ui::Heading solutions_{results_, "Lösungen"};
  std::array<ui::Label, 6> roots_{ui::Label{results_, "", ui::name("la33")}, ui::Label{results_, "", ui::name("la34")},
                                  ui::Label{results_, "", ui::name("la35")}, ui::Label{results_, "", ui::name("la36")},
                                  ui::Label{results_, "", ui::name("la37")}, ui::Label{results_, "", ui::name("la38")}};
  ui::Label L50{results_, "", ui::name("1.Ableitung")};
  ui::Label L51{results_, "", ui::name("2.Ableitung")};
  ui::CheckListBox CL2{results_,
                       "Darstellung im Zeichenfenster",
                       {"Funktion f(x)", "1.Ableitung f'(x)", "2.Ableitung f''(x)"},
                       {},
                       ui::height(72)};
  ui::PaintBox PB6{*this, [this] { PB6P(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
};

}  // namespace topics::algebra
