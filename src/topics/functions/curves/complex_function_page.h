#pragma once

#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// A complex function F(Z): examples, a table of values on five real parts and a range of imaginary parts, and the
/// surface window showing its real part, imaginary part, modulus or argument.
class ComplexFunctionPage : public CurvesPage {
 public:
  explicit ComplexFunctionPage(base::PageWindow& window);

 private:
  void LB5C();  ///< Takes the chosen example.
  /// The term of a line of the examples, after its description and a tab.
  static std::string exampleTerm(const std::string& line);
  void B11C();  ///< "Berechnung" of the table
  void D20C();  ///< "Darstellung"
  /// Throws the refusal of the term in F(Z), if it has one.
  void refuseTerm() const;
  void takeQ();
  std::vector<std::string> report() const;

  std::string tabulated_;  ///< the term of the table, which the report names

  ui::SidePanel komplexf{*this, ui::dockTop()};
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E43{komplexf, "Funktion F(Z) = ", "SIN(Z)/10", ui::upperCase() | ui::name("F(Z)") | ui::takesTerm()};
  ui::Row parameter_{komplexf};
  ui::Label qLabel_{parameter_, "Parameter Q"};
  ui::Edit E39{parameter_, "Realteil =", "1", ui::width(60) | kValue | ui::messageName("Realteil von Q")};
  ui::Edit E38{parameter_, "Imaginärteil =", "0", ui::width(60) | kValue | ui::messageName("Imaginärteil von Q")};
  ui::Row range_{komplexf};
  ui::Edit E29{range_, "Berechnung von", "-3", ui::width(60) | ui::name("y von") | kValue | ui::messageName("y von")};
  ui::Edit E30{range_, "bis", "3", ui::width(60) | kValue | ui::messageName("y bis")};
  ui::Edit E32{range_, "Auflösung", "0,02", ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::Button D11{range_, "Berechnung", [this] { B11C(); }};
  ui::DefaultButton D20{range_, "Darstellung", [this] { D20C(); }};
  ui::Row views_{komplexf};
  ui::RadioButton R3{views_, "Realteil des Funktionswertes", true};
  ui::RadioButton R5{views_, "Imaginärteil des Funktionswertes"};
  ui::RadioButton R4{views_, "Betrag des Funktionswertes"};
  ui::RadioButton R12{views_, "Phasenplot"};

  ui::SidePanel examples_{*this, ui::dockLeft(300)};
  ui::Heading examplesHeading_{examples_, "Funktionsbeispiele"};
  ui::ListBox LB5{examples_, "", {}, [this] { LB5C(); }, ui::grow() | ui::name("Funktionsbeispiele")};

  ui::Panel values_{*this, ui::dockClient()};
  ui::Heading valuesHeading_{values_, "Funktionswerte"};
  ui::Row columns_{values_};
  ui::Label yLabel_{columns_, "Y * i", ui::width(60)};
  ui::Edit E33{columns_, "", "-1", ui::width(70) | ui::name("x1") | kValue | ui::messageName("x1")};
  ui::Edit E34{columns_, "", "0", ui::width(70) | ui::name("x2") | kValue | ui::messageName("x2")};
  ui::Edit E35{columns_, "", "1", ui::width(70) | ui::name("x3") | kValue | ui::messageName("x3")};
  ui::Edit E70{columns_, "", "2", ui::width(70) | ui::name("x4") | kValue | ui::messageName("x4")};
  ui::Edit E44{columns_, "", "PI/2", ui::width(70) | ui::name("x5") | kValue | ui::messageName("x5")};
  ui::ListBox LB6{values_, "", ui::grow() | ui::name("Funktionswerte")};
};

}  // namespace topics::functions
