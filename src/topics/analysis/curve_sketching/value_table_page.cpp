#include "topics/analysis/curve_sketching/value_table_page.h"

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/curve_sketching/value_table.h"

namespace topics::analysis {
namespace {

double number(const ui::Edit& field, std::string_view caption) {
  const std::optional<double> value = base::feldzahlgeprueft(field.text());
  if (!value) throw platform::Error(fmt::format("„{}“ ist für {} keine Zahl.", field.text(), caption));
  return *value;
}

}  // namespace

ValueTablePage::ValueTablePage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { B2C(); };
  LB2.setHeader(valueTableHeader());
  protocolText = [this] { return printedTable(); };
  // The function last drawn or discussed comes back; without one, a cubic with both extrema and a turning point.
  const std::string& last = terms::termspeicher.terme[1];
  E1.setText(last.empty() ? "X^3-3*X" : last);
  B2C();
}

void ValueTablePage::B2C() {
  const ValueTableRequest request{
      .term = E1.text(), .from = number(E10, "x0"), .to = number(E11, "x1"), .step = number(E12, "die Schrittweite")};
  terms::termspeicher.P = number(E7, "den Parameter P");
  LB2.setItems(valueTable(request));
}

platform::Lines ValueTablePage::printedTable() const {
  platform::Lines lines = {"Funktion f(x)",
                           E1.text(),
                           "Parameter P = " + E7.text(),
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
