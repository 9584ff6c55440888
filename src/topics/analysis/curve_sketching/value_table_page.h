#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "topics/analysis/curve_sketching/drawing_options.h"
#include "topics/analysis/curve_sketching/function_equations.h"

namespace topics::analysis {

/// The value table of function 1: x, f(x), its derivatives and antiderivative, slope angle and polar coordinates.
class ValueTablePage : public base::Page {
 public:
  explicit ValueTablePage(base::PageWindow& window);

 private:
  void B2C();  ///< Computes the table.
  platform::Lines printedTable() const;

  DrawingOptions options_{*this, DrawingOptions::Points::Hidden};
  FunctionEquations P13{*this, options_};
  ui::SidePanel P20{*this, ui::dockTop()};
  ui::Heading heading_{P20, "Wertetabelle der Funktion 1"};
  ui::Row range_{P20};
  ui::Edit E10{range_, "x0 =", "-5", {}, ui::width(80) | ui::takesNumber()};
  ui::Edit E11{range_, "x1 =", "5", {}, ui::width(80) | ui::takesNumber()};
  ui::Edit E12{range_, "Schrittweite", "0,5", {}, ui::width(80) | ui::takesNumber()};
  ui::Button D2{range_, "Berechnung", [this] { B2C(); }, ui::width(113)};
  ui::ListBox LB2{*this, ui::dockClient() | ui::borderless() | ui::name("Wertetabelle")};
};

}  // namespace topics::analysis
