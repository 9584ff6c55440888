#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// Up to ten congruences x ≡ a (mod p), solved as a whole and then in their leading subsystems.
class ChineseRemainderPage : public AnalysisPage {
 public:
  explicit ChineseRemainderPage(base::PageWindow& window);

 private:
  void D26Click();  ///< Solves.

  ui::SidePanel P52{*this, ui::dockLeft(254)};
  ui::Heading K11{P52, "System simultaner Kongruenzen"};
  ui::Label K12{P52, "x ≡ a mod p"};
  ui::Grid SG2{P52, {.columns = 2, .rows = 11, .fixedRows = 1}, ui::editable() | ui::name("Kongruenzen")};
  ui::Label K14{P52, "Die Module p müssen paarweise\nteilerfremd sein.", ui::textColor(ui::theme::kMutedText)};
  ui::DefaultButton D26{P52, "Berechnung", [this] { D26Click(); }, ui::width(161)};
  ui::ListBox lb14{*this, ui::dockClient() | ui::borderless() | ui::name("Lösungen")};
};

}  // namespace topics::functions
