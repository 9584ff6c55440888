#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::science {

/// Pascal's triangle and eleven relatives, built row by row, optionally reduced modulo m and coloured by residue.
class NumberTrianglesPage : public base::Page {
 public:
  explicit NumberTrianglesPage(base::PageWindow& window);

 private:
  void PB8P();
  void s27Click();  ///< Another triangle starts at its apex.
  void Rx6C();      ///< The start diagonal cannot lie beyond the start row.

  ui::SidePanel P27{*this, ui::dockBottom()};
  ui::Row row_{P27, ui::spacing(16)};
  ui::ListBox LB3{row_,
                  "Zahlendreieck",
                  {"Pascalsches Dreieck", "Catalansches Dreieck", "Quadratzahldreieck", "Fibonacci-Zahlendreieck",
                   "Primzahlen Dreieck", "Clark-Dreieck (f=6)", "Eulerzahlen Dreieck", "Leibniz-Dreieck",
                   "Potenzendreieck", "Stirling-Dreieck", "Binomialdreieck (p;q)", "Lozanitsch-Dreieck"},
                  [this] { s27Click(); },
                  ui::size(200, 90)};
  ui::Column depth_{row_};
  ui::SpinEdit Rx1{depth_, "Rekursionstiefe", {1, 16, 16}, [this] { PB8.invalidate(); }, ui::readOnly()};
  ui::SpinEdit Rx2{depth_, "Modul m =", {2, 16, 2}, [this] { PB8.invalidate(); }, ui::readOnly()};
  ui::Column start_{row_};
  ui::SpinEdit Rx6{start_, "Startzeile", {1, 36, 1}, [this] { Rx6C(); }, ui::readOnly()};
  ui::SpinEdit Rx7{start_, "Startdiagonale", {1, 2, 1}, [this] { PB8.invalidate(); }, ui::readOnly()};
  ui::Column options_{row_};
  ui::CheckBox CB2{options_, "Zahlen mod m anzeigen", false, [this] { PB8.invalidate(); }};
  ui::CheckBox CB1{options_, "farbige Zellen mod m", false, [this] { PB8.invalidate(); }};
  ui::Row P24{options_, ui::hidden()};
  ui::Edit E5{P24, "p = ", "1", [this] { PB8.invalidate(); }, ui::width(40) | ui::takesWholeNumber()};
  ui::Edit E6{P24, "q = ", "1", [this] { PB8.invalidate(); }, ui::width(40) | ui::takesWholeNumber()};
  ui::PaintBox PB8{*this, [this] { PB8P(); }, ui::dockClient() | ui::name("Zahlendreieck")};
};

}  // namespace topics::science
