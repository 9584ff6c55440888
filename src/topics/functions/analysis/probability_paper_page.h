#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// Up to 202 measured values on normal probability paper, with the line that fits them and its correlation.
class ProbabilityPaperPage : public AnalysisPage {
 public:
  explicit ProbabilityPaperPage(base::PageWindow& window);

 private:
  static constexpr int kRows = 101;

  std::vector<double> values() const;
  void D25C();  ///< Checks the values and evaluates them.
  void S11a();  ///< The example.
  /// Draws the paper on any canvas of the box's size.
  void PB10Paintwmf(ui::Canvas& canvas);
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::SidePanel P51{*this, ui::dockLeft(209)};
  ui::Row heading_{P51};
  ui::Heading L155{heading_, "Rationale Werte"};
  base::ToolButton S11{heading_, base::Glyph::Example, "Beispieldaten",
                       [this] { typed_.replace(SG1, [this] { S11a(); }); }};
  ui::Grid SG1{P51,
               {.columns = 2, .rows = kRows, .fixedRows = 0},
               ui::editable() | ui::name("Messwerte") | ui::takesNumber(-1e10, 1e10) | ui::mayBeEmpty() |
                   ui::messageName("Messwerte")};
  base::TypedWork typed_{window(), {&SG1}};
  ui::Button D25{P51, "Auswertung", [this] { D25C(); }};
  ui::CheckBox CB3{P51, "Standardabweichung", false, [this] { PB10.invalidate(); }};
  ui::Row correlation_{P51};
  ui::Label K3{correlation_, "Korrelation"};
  ui::Label K4{correlation_, "-", ui::bold() | ui::name("Korrelationskoeffizient")};
  ui::PaintBox PB10{*this, [this] { PB10Paintwmf(PB10.canvas()); },
                    ui::dockClient() | ui::name("Wahrscheinlichkeitsnetz")};
};

}  // namespace topics::functions
