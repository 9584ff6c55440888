#pragma once

#include <array>
#include <string>

#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/cramer.h"

namespace topics::algebra {

/// Two linear equations in X and Y solved by Cramer's rule: the three determinants between their bars, the solution
/// set, and the two lines in a picture.
class CramerPage : public AlgebraPage {
 public:
  explicit CramerPage(base::PageWindow& window);

 private:
  /// One determinant as the page shows it: its name, its two rows of two entries, and its value.
  struct Shown {
    std::string name;
    std::array<std::string, 4> entries;  ///< first row, then second row
    std::string value = "= 0";
  };

  TwoEquations system() const;  ///< throws for a coefficient that is no number
  void B16C();                  ///< Solves.
  void B17C();                  ///< Shows the two lines in the plot window.
  void PB1P();                  ///< The three determinants.
  void PB4P();                  ///< The two lines.
  void fillPlotList(bool shortened) const;
  platform::Lines protocol() const;

  std::array<Shown, 3> determinants_{Shown{"Koeffizientendeterminante"}, Shown{"Determinante D(x)"},
                                     Shown{"Determinante D(y)"}};

  ui::SidePanel cramer{*this, ui::dockTop()};
  ui::Heading heading_{cramer, "Gleichungssystem"};
  ui::Row first_{cramer};
  ui::Edit E12{first_, "", "2", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("a1") | ui::messageName("a1")};
  ui::Label x1_{first_, "·X +"};
  ui::Edit E13{first_, "", "1", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("b1") | ui::messageName("b1")};
  ui::Label y1_{first_, "·Y ="};
  ui::Edit E14{first_, "", "5", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("c1") | ui::messageName("c1")};
  ui::Row second_{cramer};
  ui::Edit E15{second_, "", "1", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("a2") | ui::messageName("a2")};
  ui::Label x2_{second_, "·X +"};
  ui::Edit E16{second_, "", "-1", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("b2") | ui::messageName("b2")};
  ui::Label y2_{second_, "·Y ="};
  ui::Edit E17{second_, "", "1", [this] { PB4.invalidate(); }, ui::width(70) | ui::name("c2") | ui::messageName("c2")};
  ui::Row buttons_{cramer};
  ui::Button D16{buttons_, "Berechnung", [this] { B16C(); }};
  ui::Button D17{buttons_, "grafische Lösung", [this] { B17C(); }};
  ui::PaintBox PB1{cramer, [this] { PB1P(); }, ui::height(120) | ui::name("Determinanten")};
  ui::Label L54{cramer, "", ui::bold() | ui::name("Lösungsmenge")};
  ui::PaintBox PB4{*this, [this] { PB4P(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
};

}  // namespace topics::algebra
