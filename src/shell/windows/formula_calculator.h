#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/panels.h"
#include "shell/windows/formulas.h"

namespace shell {

/// The small calculator that a formula link opens just below itself.
class TFo3 : public ui::Form {
 public:
  TFo3(std::string_view formelname, ui::Point formelposition);

 private:
  void calculate();

  const LexiconFormula formula_;

  ui::SidePanel P1{*this, ui::dockTop()};
  ui::Heading title_{P1, formula_.title};
  ui::SidePanel P2{*this, ui::dockBottom()};
  ui::Edit E1{*this, "", "", ui::upperCase() | ui::takesNumber()};
  ui::Edit E2{*this, "", "", ui::upperCase() | ui::takesNumber()};
  ui::Edit E3{*this, "", "", ui::upperCase() | ui::takesNumber()};
  ui::Edit E4{*this, "", "", ui::upperCase() | ui::takesNumber()};
  ui::Row result_{P2};
  ui::Label L5{result_, "Ergebnis"};
  ui::Label L6{result_, "", ui::bold() | ui::grow() | ui::alignRight() | ui::name("Wert")};
  ui::Row buttons_{P2, ui::alignRight()};
  ui::Button D1{buttons_, "Schließen", [this] { close(); }};
  ui::DefaultButton D2{buttons_, "Berechnung", [this] { calculate(); }};
};

}  // namespace shell
