#pragma once

#include "base/resources.h"
#include "platform/ui/controls.h"
#include "topics/analysis/workbench/workbench_window.h"
#include "topics/analysis/workbench/worked_antiderivatives.h"

namespace topics::analysis {

/// Worked examples of antiderivatives: the derivation typeset, and f and F plotted.
class AntiderivativesPage : public WorkbenchPage {
 public:
  explicit AntiderivativesPage(base::PageWindow& window);

 private:
  void LB5C();  ///< Shows the chosen example.
  void fillPlotList() const;
  void PB6P();                ///< f and F on the page.
  void D17C();                ///< f and F in the plot window.
  void herleitungzeichnen();  ///< The derivation of the chosen example.

  platform::Lines derivations_ = base::textlisteladen("tstammf");
  WorkedExample example_;

  ui::Panel P11{*this, ui::dockRight(460)};
  ui::SidePanel P21{P11, ui::dockTop()};
  ui::Heading heading_{P21, "Ermittlung der Stammfunktion"};
  ui::PaintBox I2{P11, [this] { herleitungzeichnen(); }, ui::dockClient() | ui::smooth() | ui::name("Herleitung")};
  ui::Panel P10{*this, ui::dockClient()};
  ui::SidePanel P28{P10, ui::dockTop()};
  ui::ListBox LB5{P28, "Ausgewählte Beispiele", {}, [this] { LB5C(); }, ui::sorted() | ui::height(190)};
  ui::Row choices_{P28};
  ui::CheckBox CB5{choices_, "Funktion f(x)", true, [this] { PB6.invalidate(); }};
  ui::CheckBox CB6{choices_, "Stammfunktion", false, [this] { PB6.invalidate(); }};
  ui::Button D17{choices_, "Darstellung", [this] { D17C(); }};
  ui::PaintBox PB6{P10, [this] { PB6P(); }, ui::dockClient() | ui::smooth() | ui::name("Graph")};
};

}  // namespace topics::analysis
