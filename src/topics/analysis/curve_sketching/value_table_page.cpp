#include "topics/analysis/curve_sketching/value_table_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/curve_sketching/value_table.h"

namespace topics::analysis {
namespace {

/// A step of 0 or below is 0.5, which the field then shows.
constexpr double kDefaultStep = 0.5;

}  // namespace

ValueTablePage::ValueTablePage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { P13.B1C(); };  // Enter draws, as on the page of the functions
  LB2.setHeader(valueTableHeader());
  protocolText = [this] { return printedTable(); };
  // Without a function from before, a cubic with both extrema and a turning point.
  if (P13.field(1).text().empty()) P13.field(1).setText("X^3-3*X");
  B2C();
}

void ValueTablePage::B2C() {
  LB2.clear();  // a refused entry leaves no rows of the last table
  ValueTableRequest request{.term = P13.field(1).text(),
                            .from = base::readNumber(E10),
                            .to = base::readNumber(E11),
                            .step = base::readNumber(E12)};
  if (request.step <= 0) {
    request.step = kDefaultStep;
    base::showValueUsed(E12, base::zahlzutext(kDefaultStep, 1, 1));
  }
  P13.useParameters();
  LB2.setItems(valueTable(request));
}

platform::Lines ValueTablePage::printedTable() const {
  platform::Lines lines = {"Funktion f(x)",
                           P13.field(1).text(),
                           "Parameter P = " + P13.parameterP().text(),
                           fmt::format("Intervall von {} bis {}, Schrittweite {}", E10.text(), E11.text(), E12.text()),
                           " ",
                           "Wertetabelle",
                           valueTableHeader()};
  const platform::Lines table = LB2.items();
  lines.insert(lines.end(), table.begin(), table.end());
  return lines;
}

const base::PageRegistration<ValueTablePage> registration(
    {.program = TFAnalysis::kProgram, .page = 1, .title = "Wertetabelle", .helpContext = 783});

}  // namespace topics::analysis
