#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/ode_solvers.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// y' = F(x, y) solved by three of nine methods side by side, each listed as a table.
class OdePage : public WorkbenchPage {
 public:
  explicit OdePage(base::PageWindow& window);

 private:
  /// One column: the method chosen above its table.
  struct Column {
    Column(ui::Container& parent, std::string_view heading, int method);
    ui::Column panel;
    ui::Heading title;
    ui::ComboBox method;
    ui::ListBox table;
  };

  OdeProblem dgleingabenlesen();    ///< The inputs, or a message; a step count above 600 is brought down to it.
  void D3C();                       ///< Fills the three tables.
  void D4C();                       ///< Shows the third column's solution in the plot window.
  platform::Lines odeText() const;  ///< The equation, the inputs and the three tables.

  ui::SidePanel P12{*this, ui::dockTop()};
  ui::Heading heading_{P12, "Differenzialgleichung"};
  /// Beyond this the steps of the methods leave the doubles.
  inline static const ui::Options kValue = ui::takesNumber(-1e15, 1e15);
  ui::Edit E33{P12, " Y ' = F(X,Y) =", "Y*COS(X)", ui::upperCase() | ui::name("F(X,Y)") | ui::takesTerm()};
  ui::Row fields_{P12};
  ui::Edit E34{fields_, "Intervallanfang", "0", ui::width(80) | kValue};
  ui::Edit E1{fields_, "Y(A) =", "1", ui::width(80) | kValue};
  ui::Edit E35{fields_, "Intervallende", "5", ui::width(80) | kValue};
  ui::Edit E38{fields_, "Stützstellen", "100", ui::width(70) | ui::takesWholeNumber(1)};
  ui::DefaultButton D3{fields_, "Berechnung", [this] { D3C(); }};
  ui::Button D4{fields_, "Darstellung", [this] { D4C(); }};
  ui::Row P13{*this, ui::dockClient()};
  std::array<Column, 3> columns_{Column(P13, "Verfahren 1", 0), Column(P13, "Verfahren 2", 1),
                                 Column(P13, "Verfahren 3", 2)};
};

}  // namespace topics::analysis
