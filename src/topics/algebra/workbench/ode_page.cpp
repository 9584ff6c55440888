#include "topics/algebra/workbench/ode_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_field.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {

OdePage::OdePage(base::PageWindow& window) : AlgebraPage(window, {}) {
  onEnter = [this] { B21C(); };
  stopComputation = [this] { return run_.stop(); };
  protocolText = [this] { return protocol(); };
  LB4.setHeader("X\tY1\tY2\tY3\tH");
  LB4.setTabWidth(110);
  // The example at once: three substances that turn into each other, a table that settles within milliseconds.
  S15C();
  show(solveOdeSystem(input(), [] { return true; }));
}

void OdePage::S15C() {
  E26.setText("-0.04*Y1");
  E27.setText("0.04*Y1-0.03*Y2");
  E28.setText("0.03*Y2");
  E29.setText("1");
  E30.setText("2");
  E31.setText("1");
}

OdeInput OdePage::input() const {
  const std::array<const ui::Edit*, 3> equations{&E26, &E27, &E28}, starts{&E29, &E30, &E31};
  int given = 0;
  for (int i = 0; i < 3; ++i)
    if (!platform::trim(equations[i]->text()).empty()) given = i + 1;
  if (given == 0) throw platform::ConversionError("Bitte geben Sie bei Gleichung 1 eine Gleichung ein.");
  OdeInput input{.from = base::readNumber(E32), .to = base::readNumber(E33), .rows = base::readInteger(E34, 1, 10000)};
  // Every equation up to the last one given takes part, so none of them may be left empty.
  for (int i = 0; i < given; ++i) {
    const std::string name = base::fieldName(*equations[i]);
    const std::string text = platform::trim(equations[i]->text());
    const ui::FieldRule rule{.takes = ui::Takes::Term};
    const base::FieldReading reading = base::readFieldText(odeTerm(platform::toUpper(text)), rule, name);
    if (!reading.taken())
      throw platform::ConversionError(
          text.empty() ? reading.refusal : base::unreadableTerm(text, name, odeTerm(platform::toUpper(text))));
    input.equations[i] = text;
    input.start[i] = base::readNumber(*starts[i]);
  }
  auto& slots = terms::termspeicher.terme;
  for (int i = 0; i < 3; ++i) slots[i + 1] = odeTerm(input.equations[i]);
  return input;
}

void OdePage::B21C() {
  if (run_.stop()) return;
  LB4.clear();  // a refused entry leaves no table of the last one
  base::wertelisteleeren();
  const OdeInput given = input();
  run_.run([&] { show(solveOdeSystem(given, [this] { return run_.poll(); })); });
}

void OdePage::show(const OdeTable& table) {
  LB4.setItems(table.lines);
  if (table.unsettled) LB4.add("Die Näherung erreicht hier keine vier Stellen mehr; die Tabelle endet.");
  base::wertelisteleeren();
  for (const double value : table.values) base::wertelistezahl(value);
}

void OdePage::B22C() {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#d");
  base::zeichenlistetext(" ");
  plot::showPlotWindow();
}

platform::Lines OdePage::protocol() const {
  platform::Lines lines{"Differenzialgleichungssystem",
                        "dy = " + E26.text(),
                        "Startwert = " + E29.text(),
                        "dy = " + E27.text(),
                        "Startwert = " + E30.text(),
                        "dy = " + E28.text(),
                        "Startwert = " + E31.text(),
                        "Intervall von x = " + E32.text() + " bis " + E33.text(),
                        "Ergebnisse",
                        "X\tY1\tY2\tY3\tH"};
  const platform::Lines rows = LB4.items();
  lines.insert(lines.end(), rows.begin(), rows.end());
  return lines;
}

const base::PageRegistration<OdePage> registration(
    {.program = TFalgebra::kProgram, .page = 8, .title = "Differenzialgleichungssystem", .helpContext = 370});

}  // namespace topics::algebra
