#pragma once

#include <array>
#include <vector>

#include "platform/ui/paint_box.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/inequalities.h"

namespace topics::algebra {

/// Up to three linear inequalities y ≥ m x + n or y ≤ m x + n in the plane: their lines, the region where all chosen
/// ones hold, and the lattice points in it.
class InequalityPage : public AlgebraPage {
 public:
  explicit InequalityPage(base::PageWindow& window);

 private:
  /// The inputs of one inequality.
  struct InequalityRow {
    InequalityRow(ui::Container& parent, int index, const Inequality& start, const ui::Handler& changed);

    ui::SidePanel panel;
    ui::Row relation;
    ui::CheckBox active;
    ui::Label y;
    ui::Button sign;  ///< "≥" or "≤"; a click turns it over
    ui::Label rightSide;
    ui::Row coefficients;
    ui::RealSpinEdit m;
    ui::RealSpinEdit n;
  };

  std::vector<Inequality> inequalities() const;
  void S2C(int index);  ///< Turns the relation of an inequality over.
  void PB3P();          ///< The picture.
  /// Pixels per unit: 40 at the standard range.
  int scale() const;

  ui::Panel ungl{*this, ui::dockClient()};
  ui::Row P3{ungl, ui::dockTop()};
  std::array<InequalityRow, 3> rows_;
  ui::SidePanel P25{ungl, ui::dockBottom()};
  ui::Row options_{P25};
  ui::CheckBox B9{options_, "farbige Lösungsmenge", false, [this] { PB3.invalidate(); }};
  ui::CheckBox B10{options_, "natürliche Lösungspaare anzeigen", true, [this] { PB3.invalidate(); }};
  ui::Label K14{P25, "Durch Klick auf '<' oder '>' können die Ungleichungen umgeschaltet werden."};
  ui::PaintBox PB3{ungl, [this] { PB3P(); }, ui::dockClient() | ui::name("Ungleichungen")};
};

}  // namespace topics::algebra
