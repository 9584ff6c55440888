#pragma once

#include <optional>

#include "base/calculation_panel.h"
#include "calculators/frame/context.h"
#include "pages/markup.h"
#include "shell/automation.h"

namespace shell {

/// The panel beside a lexicon page with a calculator: the page's inputs, and the calculator run in the panel of base.
class CalculationPanel {
 public:
  explicit CalculationPanel(ui::Container& parent);

  /// Opens the panel for a page's calculator, or closes it. A calculation that still runs is told to stop.
  void showFor(const std::optional<pages::CalculationBlock>& block);
  /// The button: starts the calculation, or asks the running one to stop by clearing `berechnungaktiv`.
  /// Nothing happens while the panel is closed.
  void runOrStop() { panel_.runOrStop(); }

 private:
  /// Adds what a calculator needs beyond its page's header: a third input, a wide one, today's date.
  void eingabenvorbereiten();
  calculators::Inputs inputTexts() const;
  /// Shows the values that the calculator uses in the inputs that still show what it was last given; after a run has
  /// begun, those that differ from what was typed are marked as values used.
  void showInputs(const calculators::TRechenkontext& context, bool afterRun);
  void calculate(platform::Lines& results);

  int berechnungsnummer = 0;
  const calculators::TRechenkontext* running_ = nullptr;  ///< while a calculation runs, its context
  calculators::Inputs shown_;  ///< what the inputs showed when the calculator last wrote them, or was started
  base::CalculationPanel panel_;
};

}  // namespace shell
