#pragma once

#include <string>
#include <vector>

#include "topics/algebra/workbench/algebra_page.h"

namespace topics::algebra {

/// The truth table of a propositional expression over A to G and its disjunctive normal form.
class LogicPage : public AlgebraPage {
 public:
  explicit LogicPage(base::PageWindow& window);

 private:
  void D3xC();  ///< The table and the normal form.
  void CB4C();  ///< Takes an example.
  platform::Lines protocol() const;

  std::vector<std::string> examples_;
  ui::SidePanel P10{*this, ui::dockTop()};
  ui::Heading L15x{P10, "Aussagenlogische Verbindung"};
  ui::Row input_{P10};
  ui::Edit E9x{input_, "H = f(A,B,C,D,E,F,G) =", "", ui::width(360) | ui::upperCase() | ui::name("Ausdruck")};
  ui::Button D3x{input_, "Berechnung", [this] { D3xC(); }};
  ui::ComboBox CB4{P10, "Tautologien", {}, -1, [this] { CB4C(); }, ui::width(360) | ui::name("Tautologien")};
  ui::Label L17x{P10, "Operatoren", ui::bold() | ui::textColor({255, 0, 0})};
  ui::ListBox L3x{P10, ui::height(44) | ui::borderless() | ui::name("Operatoren")};
  ui::Label L39{P10, "Disjunktive Normalform", ui::bold()};
  ui::Memo M1{P10, "", "", ui::height(60) | ui::readOnly() | ui::wrapAnywhere() | ui::name("Normalform")};
  ui::Heading L19x{P10, "Wahrheitswertetabelle"};
  ui::ListBox LB10{*this, ui::dockClient() | ui::name("Wahrheitswerte")};
};

}  // namespace topics::algebra
