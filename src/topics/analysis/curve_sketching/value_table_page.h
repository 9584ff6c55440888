#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"

namespace topics::analysis {

/// The value table of function 1: x, f(x), its derivatives and antiderivative, slope angle and polar coordinates.
class ValueTablePage : public base::Page {
 public:
  explicit ValueTablePage(base::PageWindow& window);

 private:
  void B2C();  ///< Computes the table.
  platform::Lines printedTable() const;

  ui::SidePanel P13{*this, ui::dockTop()};
  ui::Heading heading_{P13, "Wertetabelle der Funktion 1"};
  ui::Edit E1{P13, "Funktion 1: y =", "", {}, ui::upperCase() | ui::width(420)};
  ui::Edit E7{P13, "Parameter P =", "1", {}, ui::width(90)};
  ui::Row P20{P13};
  ui::Edit E10{P20, "x0 =", "-5", {}, ui::width(80)};
  ui::Edit E11{P20, "x1 =", "5", {}, ui::width(80)};
  ui::Edit E12{P20, "Schrittweite", "0,5", {}, ui::width(80)};
  ui::DefaultButton D2{P20, "Berechnung", [this] { B2C(); }, ui::width(113)};
  ui::ListBox LB2{*this, ui::dockClient() | ui::borderless() | ui::name("Wertetabelle")};
};

}  // namespace topics::analysis
