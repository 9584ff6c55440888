#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "plot/mapping.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// The function of a chosen type through one, two or three points, which the user types, drags or lets move.
class FunctionDeterminationPage : public AnalysisPage {
 public:
  explicit FunctionDeterminationPage(base::PageWindow& window);

 private:
  static constexpr std::array<std::string_view, 3> kLetters = {"A", "B", "C"};

  int type() const;
  int points() const;
  /// Point i (from 0) as its row of the table gives it; nothing for a cell that is no number.
  std::optional<ui::Vec2> point(int i) const;
  /// The point within five pixels of a mouse position, the one of the lower letter first.
  std::optional<int> pointAt(ui::Point mouse) const;
  ui::Point screenOf(ui::Vec2 world) const;
  /// Writes the coordinates of a pixel into the table as point i, to two decimals, and repaints.
  void moveTo(int i, std::optional<int> column, std::optional<int> row);
  void LB11Click();
  /// The axes, the graph with its equation and the points, on any canvas of the box's size.
  void PB2Paintwmf(ui::Canvas& canvas);
  void PB2MD(const ui::MouseEvent& event);
  void PB2MM(const ui::MouseEvent& event);
  void PB2MU(const ui::MouseEvent& event);
  void D24Click();
  void Timer2Timer();  ///< One step of the simulation: the chosen point moves by the step, turning at the edges.
  void stopSimulation();

  const std::vector<std::string> names_;  ///< the types in the order of their numbers, which the sorted list loses
  ui::SidePanel fermitt{*this, ui::dockLeft(280)};
  ui::Heading L1{fermitt, "Funktionstyp"};
  ui::ListBox LB11;
  ui::Heading L2{fermitt, "Punkte"};
  ui::Grid G7{fermitt,
              {.columns = 3, .rows = 4, .fixedColumns = 1, .fixedRows = 1},
              ui::editable() | ui::height(92) | ui::name("Punkte")};
  ui::Button D21{fermitt, "Funktion zeichnen", [this] { PB2.invalidate(); }};
  ui::RadioGroup RG5{fermitt,
                     "Simulationsrichtung",
                     {"A waagerecht", "A senkrecht", "B waagerecht", "B senkrecht", "C waagerecht", "C senkrecht"},
                     0,
                     {},
                     ui::name("Simulationsrichtung")};
  ui::Row simulation_{fermitt};
  ui::SpinEdit Rx7{simulation_, "Schritt", {.min = 1, .max = 20, .value = 1}, {}, ui::width(60)};
  ui::Button D24{simulation_, "Simulation", [this] { D24Click(); }, ui::width(100)};
  ui::PaintBox PB2{*this, [this] { PB2Paintwmf(PB2.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Funktionsgraph")};
  ui::Timer Timer2;

  plot::TZeichenbereich mapping_;  ///< of the last picture, for the mouse
  std::optional<int> dragged_;
  bool forward_ = true;  ///< the simulated point moves towards growing pixel coordinates
};

}  // namespace topics::functions
