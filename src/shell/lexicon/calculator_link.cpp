#include "shell/lexicon/calculator_link.h"

#include "shell/lexicon/calculation_panel.h"

namespace shell {

void eingabenvorbereiten(int, CalculationPanel&) {}

void berechnungausfuehren(int, CalculationPanel& panel) { panel.results().add(panel.title()); }

}  // namespace shell
