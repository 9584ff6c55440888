#pragma once

#include "base/tool_button.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/ode_system.h"

namespace topics::algebra {

/// Up to three first-order differential equations integrated from a start point, as a table and as curves.
class OdePage : public AlgebraPage {
 public:
  explicit OdePage(base::PageWindow& window);

 private:
  OdeInput input() const;  ///< throws for a faulty number
  void B21C();             ///< Calculates, or stops the calculation.
  void B22C();             ///< Shows the curves of the last table in the plot window.
  void S15C();             ///< The example.
  void show(const OdeTable& table);
  platform::Lines protocol() const;

  // An equation after the last one given may be left empty; the numbers may be written as terms such as "2*PI".
  inline static const ui::Options kEquation = ui::takesTerm() | ui::mayBeEmpty();
  inline static const ui::Options kValue = ui::takesNumber(-1e15, 1e15);

  ui::SidePanel diffgl{*this, ui::dockTop()};
  ui::Row heading_{diffgl};
  ui::Heading K87{heading_, "dy = f(X, Y1, Y2, Y3)"};
  base::ToolButton S15{heading_, base::Glyph::Example, "Beispieldaten", [this] { S15C(); }};
  ui::Table equations_{diffgl, 2};
  ui::Edit E26{equations_,
               "Gleichung 1 : dy =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 1") | kEquation | ui::messageName("Gleichung 1")};
  ui::Edit E29{equations_, "Startwert Y1 =", "", {}, ui::width(80) | ui::name("Startwert Y1") | kValue};
  ui::Edit E27{equations_,
               "Gleichung 2 : dy =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 2") | kEquation | ui::messageName("Gleichung 2")};
  ui::Edit E30{equations_, "Startwert Y2 =", "", {}, ui::width(80) | ui::name("Startwert Y2") | kValue};
  ui::Edit E28{equations_,
               "Gleichung 3 : dy =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 3") | kEquation | ui::messageName("Gleichung 3")};
  ui::Edit E31{equations_, "Startwert Y3 =", "", {}, ui::width(80) | ui::name("Startwert Y3") | kValue};
  ui::Row range_{diffgl};
  ui::Edit E32{range_, "Intervall von x =", "1", {}, ui::width(70) | kValue | ui::messageName("Intervallanfang")};
  ui::Edit E33{range_, "bis x =", "5", {}, ui::width(70) | kValue | ui::messageName("Intervallende")};
  ui::Edit E34{range_, "Tabelleneinträge", "10", {}, ui::width(60) | ui::takesWholeNumber(1, 10000)};
  ui::Button D21{range_, "Berechnung", [this] { B21C(); }};
  ui::Button D22{range_, "Darstellung", [this] { B22C(); }};
  PageRun run_{D21, "Abbruch"};

  ui::ListBox LB4{*this, ui::dockClient() | ui::name("Tabelle")};
};

}  // namespace topics::algebra
