#include "topics/algebra/workbench/ode_page.h"

#include <cmath>

#include "base/number_text.h"
#include "base/plot_list.h"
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
  OdeInput input{.equations = {E26.text(), E27.text(), E28.text()},
                 .start = {fieldNumber(E29.text(), "Startwert Y1", true), fieldNumber(E30.text(), "Startwert Y2", true),
                           fieldNumber(E31.text(), "Startwert Y3", true)},
                 .from = fieldNumber(E32.text(), "Intervall von x", true),
                 .to = fieldNumber(E33.text(), "bis x", true),
                 .rows = 10};
  const double rows = std::round(fieldNumber(E34.text(), "Tabelleneinträge", true));
  if (rows > 10000) throw platform::Error("Die Tabelle hat höchstens 10000 Einträge.");
  input.rows = static_cast<int>(rows);
  auto& slots = terms::termspeicher.terme;
  for (int i = 0; i < 3; ++i) slots[i + 1] = odeTerm(input.equations[i]);
  return input;
}

void OdePage::B21C() {
  if (run_.stop()) return;
  const OdeInput given = input();
  LB4.clear();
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
