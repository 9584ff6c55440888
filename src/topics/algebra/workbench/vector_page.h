#pragma once

#include <array>

#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/vectors.h"

namespace topics::algebra {

/// Four vectors of space: everything school vector algebra computes from them in a list, and their arrows in a
/// turnable oblique view.
class VectorPage : public AlgebraPage {
 public:
  explicit VectorPage(base::PageWindow& window);

 private:
  /// The inputs of one vector: its letter and its three components.
  struct VectorRow {
    VectorRow(ui::Container& parent, int index, const base::Vec3& start, const ui::Handler& changed);

    ui::Row row;
    ui::Label name;
    std::array<ui::Edit, 3> components;
    ui::Label close;
  };

  FourVectors vectors() const;
  void B23C();  ///< Lists the results.
  void PB7P();  ///< The arrows of the vectors.
  void vektorzeichnen(ui::Canvas& canvas, const base::Vec3& scaled, int arrowItem, int linesItem) const;
  void vektorResize();

  ui::Panel vektor{*this, ui::dockClient()};
  ui::SidePanel P22{vektor, ui::dockTop()};
  ui::Row inputs_{P22};
  ui::Column vectorColumn_{inputs_};
  ui::Heading heading_{vectorColumn_, "Vektoren (x | y | z)"};
  std::array<VectorRow, 4> rows_;
  ui::Button D23{vectorColumn_, "Berechnung", [this] { B23C(); }};
  ui::Column view_{inputs_};
  ui::Heading viewHeading_{view_, "Ansicht"};
  ui::SpinEdit Rx1{view_, "Drehung um z-Achse in °", {0, 360, 30}, [this] { PB7.invalidate(); }, ui::name("Rx1")};
  ui::SpinEdit Rx2{view_, "Drehung der x-y-Ebene in °", {0, 180, 75}, [this] { PB7.invalidate(); }, ui::name("Rx2")};
  ui::RealSpinEdit Rx3{view_,
                       "Streckungsfaktor",
                       {.min = 1, .max = 100, .value = 25, .step = 1, .decimals = 0},
                       [this] { PB7.invalidate(); },
                       ui::name("Rx3")};
  ui::CheckListBox CL1{
      inputs_, "Darstellung von ...", {}, [this] { PB7.invalidate(); }, ui::size(400, 100) | ui::name("Darstellung")};
  ui::ListBox LB5{vektor, ui::dockLeft(400) | ui::name("Ergebnisse")};
  ui::PaintBox PB7{vektor, [this] { PB7P(); }, ui::dockClient() | ui::smooth() | ui::name("Vektorbild")};
};

}  // namespace topics::algebra
