#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/lattice_paths.h"

namespace topics::explanations {

/// Paths through a grid of crossings from A to Z, some of which the user blocks with the mouse.
class LatticePathsPage : public base::Page {
 public:
  explicit LatticePathsPage(base::PageWindow& window);

 private:
  struct Geometry;

  PathKind kind() const;
  void Rx5Change();                         ///< Takes the grid size.
  void PB0Paint();                          ///< Counts and draws.
  void PB0MD(const ui::MouseEvent& event);  ///< Blocks or frees the crossing under the mouse.
  void b9Click();                           ///< Frees every crossing.
  void drawEdges(ui::Canvas& canvas, const Geometry& g, const PathCounts& counts) const;
  void drawCrossings(ui::Canvas& canvas, const Geometry& g) const;
  void drawStepLegend();  ///< The steps that the chosen kind allows.

  Lattice lattice_;

  ui::SidePanel P1{*this, ui::dockRight(191)};
  ui::SpinEdit Rx5{P1, "Größe X =", {1, 26, 8}, [this] { Rx5Change(); }};
  ui::SpinEdit Rx6{P1, "Größe Y =", {1, 26, 8}, [this] { Rx5Change(); }};
  ui::Heading h1_{P1, "Mögliche Wege"};
  ui::Label L42{P1, "", ui::bold() | ui::fontSize(12) | ui::name("Mögliche Wege")};
  ui::Heading h2_{P1, "Bewegungsrichtungen"};
  ui::PaintBox I6{P1, [this] { drawStepLegend(); }, ui::size(90, 90) | ui::name("Bewegungsrichtungen")};
  ui::Label note_{P1, "Setzen und Löschen von gesperrten Kreuzungen mit linkem Mausklick"};
  ui::Button b9{P1, "Zurücksetzen", [this] { b9Click(); }};
  ui::RadioButton RB1{P1, "Delannoy-Wege", true, [this] { PB0.invalidate(); }};
  ui::RadioButton RB2{P1, "Schröder-Wege", false, [this] { PB0.invalidate(); }};
  ui::RadioButton rb3{P1, "keine Diagonalen", false, [this] { PB0.invalidate(); }};
  ui::PaintBox PB0{*this, [this] { PB0Paint(); }, ui::dockClient() | ui::name("Gitter")};
};

}  // namespace topics::explanations
