#include "topics/simulations/mixed_topics/rule_of_three_page.h"

#include <algorithm>
#include <array>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

RuleOfThreePage::RuleOfThreePage(base::PageWindow& window) : Page(window) {
  for (ui::Grid* grid : {&SG1, &SG3}) {
    grid->setRow(0, {"Größe A", "Größe B"});
    grid->setRowHeight(36);
  }
  SG2.setRow(0, {"A", "B", "C"});
  SG2.setRowHeight(36);
  // An example to begin with: 2 kg cost 5 €, what do 3 kg cost?
  SG1.setRow(1, {"2", "5"});
  SG1.setRow(2, {"3", ""});
  SG3.setRow(1, {"4", "6"});
  SG3.setRow(2, {"3", ""});
  SG2.setRow(1, {"5", "8", "200"});
  SG2.setRow(2, {"3", "10", ""});
  B10C();
  B11C();
  B12C();
}

std::optional<double> RuleOfThreePage::zellelesen(const ui::Grid& grid, int column, int row) {
  // A number or a term such as 2*PI; an empty cell, or one holding 0, is the size to be found.
  const std::optional<double> value = base::readOptionalCellNumber(grid, column, row);
  if (value == 0.0) return std::nullopt;
  return value;
}

template <std::size_t N>
std::string RuleOfThreePage::ergebnis(std::optional<double> (*rule)(const std::array<std::optional<double>, N>&),
                                      const std::array<std::optional<double>, N>& cells) {
  if (const std::optional<double> value = rule(cells)) return "Ergebnis = " + base::zahlzutext(*value, 1, 4);
  // Without a result the page says why: the size to be found is the one cell left empty or holding 0.
  const auto gaps = std::count(cells.begin(), cells.end(), std::nullopt);
  return gaps == 0 ? "Ergebnis = -\nEine Zelle muss leer oder 0 sein."
                   : "Ergebnis = -\nNur eine Zelle darf leer oder 0 sein.";
}

void RuleOfThreePage::B10C() {
  L101.setCaption("Ergebnis = -");  // a refused cell leaves no result of the last ones
  L101.setCaption(ergebnis<4>(
      directProportion, {zellelesen(SG1, 0, 1), zellelesen(SG1, 1, 1), zellelesen(SG1, 0, 2), zellelesen(SG1, 1, 2)}));
}

void RuleOfThreePage::B12C() {
  L106.setCaption("Ergebnis = -");
  L106.setCaption(ergebnis<4>(
      inverseProportion, {zellelesen(SG3, 0, 1), zellelesen(SG3, 1, 1), zellelesen(SG3, 0, 2), zellelesen(SG3, 1, 2)}));
}

void RuleOfThreePage::B11C() {
  L105.setCaption("Ergebnis = -");
  std::array<std::optional<double>, 6> cells;
  for (int k = 0; k < 6; ++k) cells[k] = zellelesen(SG2, k % 3, 1 + k / 3);
  L105.setCaption(ergebnis<6>(compoundProportion, cells));
}

const base::PageRegistration<RuleOfThreePage> registration({.program = Tpformx11::kProgram,
                                                            .page = Tpformx11::kRuleOfThree,
                                                            .title = "Dreisatz, Schlussrechnung",
                                                            .helpContext = 877});

}  // namespace topics::simulations
