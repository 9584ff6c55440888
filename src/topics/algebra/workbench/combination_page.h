#pragma once

#include <array>

#include "platform/ui/timer.h"
#include "topics/algebra/workbench/algebra_page.h"

namespace topics::algebra {

/// Two vectors a, b of the plane and a third c = r·a + s·b: from the factors to c, from c to the factors, and one
/// factor run to and fro so that c moves along.
class CombinationPage : public AlgebraPage {
 public:
  explicit CombinationPage(base::PageWindow& window);

 private:
  /// The inputs of one vector: its letter and its two components.
  struct VectorRow {
    VectorRow(ui::Container& parent, int index, ui::Vec2 start, const ui::Handler& changed);

    ui::Row row;
    ui::Label name;
    std::array<ui::Edit, 2> components;
    ui::Label close;
  };

  ui::Vec2 vector(int index) const;  ///< throws for a component that is no number
  bool readable() const;             ///< whether every component holds a number
  void T4Change();                   ///< c from the factors.
  bool decomposing_ = false;         ///< while the factors are set from c
  void D24C();                       ///< The factors from c, rounded to hundredths, and c from them.
  void D29C();                       ///< Starts and stops the animation.
  void Timer1Timer();
  void Rx12Change();
  bool stop();
  void PB2Paintwmf(ui::Canvas& canvas) const;

  ui::SidePanel P24{*this, ui::dockLeft()};
  ui::Heading heading_{P24, "Vektoren (x | y)"};
  std::array<VectorRow, 3> rows_;
  ui::RealSpinEdit Rx4{P24,
                       "Faktor r =",
                       {.min = -6, .max = 6, .value = 1, .step = 0.01, .decimals = 2},
                       [this] { T4Change(); },
                       ui::name("Rx4")};
  ui::RealSpinEdit Rx5{P24,
                       "Faktor s =",
                       {.min = -6, .max = 6, .value = 1.5, .step = 0.01, .decimals = 2},
                       [this] { T4Change(); },
                       ui::name("Rx5")};
  ui::Button D24{P24, "Darstellung", [this] { D24C(); }};
  ui::Heading animation_{P24, "Simulation"};
  ui::Column moved_{P24};
  ui::RadioButton R5{moved_, "Faktor r", true};
  ui::RadioButton R6{moved_, "Faktor s"};
  ui::SpinEdit Rx12{P24, "Intervall in ms", {0, 100, 20}, [this] { Rx12Change(); }, ui::name("Rx12")};
  ui::Button D29{P24, "Simulation", [this] { D29C(); }};
  ui::PaintBox PB2{*this, [this] { PB2Paintwmf(PB2.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
  ui::Timer Timer1;
  bool animating_ = false;
};

}  // namespace topics::algebra
