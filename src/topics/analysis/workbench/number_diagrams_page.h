#pragma once

#include <array>
#include <memory>

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/number_diagrams.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// Twelve number-theoretic functions as diagrams with one value per pixel column, from a start value on.
class NumberDiagramsPage : public WorkbenchPage {
 public:
  explicit NumberDiagramsPage(base::PageWindow& window);

 private:
  DiagramType chosenType() const;
  void D2C();  ///< Draws the chosen diagram from the start value.
  void R1C();  ///< Names what the start value counts; the diagram stays until the next "Berechnung".
  void D2Cx(ui::Canvas& canvas) const;
  void drawScales(ui::Canvas& canvas, const NumberDiagram& d, double y0, double scale) const;

  ui::SidePanel P6{*this, ui::dockRight(186)};
  ui::Heading heading_{P6, "Diagrammtyp"};
  ui::Column typeColumn_{P6};  // the buttons of the types
  std::array<std::unique_ptr<ui::RadioButton>, 12> types_;
  ui::Edit E9{P6, "Startwert", "1", ui::width(80) | ui::takesWholeNumber()};
  ui::Label L37{P6, "n.Primzahl", ui::textColor(ui::theme::kMutedText)};
  ui::CheckBox CB7{P6, "Hilfslinien", true, [this] { PB2.invalidate(); }};
  ui::DefaultButton D2{P6, "Berechnung", [this] { D2C(); }};
  ui::PaintBox PB2{*this, [this] { D2Cx(PB2.canvas()); }, ui::dockClient() | ui::name("Zahlendiagramm")};

  DiagramType shownType_ = DiagramType::primeGap;
  std::int64_t shownStart_ = 1;
};

}  // namespace topics::analysis
