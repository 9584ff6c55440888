#pragma once

#include <deque>

#include "numbers/calculators/complex_calculator.h"
#include "platform/ui/controls.h"

namespace numbers {

/// The window of the `ComplexCalculator`: a display for both parts, with modulus and angle, above a keypad.
class Trechko : public ui::Form {
 public:
  Trechko();

 private:
  /// The display of one part.
  struct PartDisplay {
    PartDisplay(ui::Panel& panel, int top, std::string_view name);
    void show(const EntryPart& part, bool selected);

    ui::Label marker;  ///< "Eingabe" while this part takes the typing
    ui::Label title;
    ui::Label mantissa;
    ui::Label exponent;
  };

  void addMenus();
  void addKeypad();
  /// Does what the keypad button with this caption does.
  void press(std::string_view caption);
  void onKey(ui::KeyEvent& event);
  void paste();
  void refresh();
  void showPolarForm();

  ComplexCalculator calculator_;

  ui::Panel P1{*this, ui::dockTop(177) | ui::background(ui::kWhite)};  // the display
  PartDisplay real_{P1, 12, "Realteil"};
  PartDisplay imaginary_{P1, 68, "Imaginärteil"};
  ui::Label L2{P1, {}, ui::at(376, 12, 32) | ui::alignRight() | ui::bold() | ui::name("Speicher")};
  ui::Label L5{
      P1, {}, ui::at(348, 68, 60) | ui::alignRight() | ui::bold() | ui::textColor(ui::kRed) | ui::name("Status")};
  ui::Separator abovePolarForm_{P1, ui::at(12, 124, 396)};
  ui::Label L11{P1, "Betrag", ui::at(12, 131) | ui::textColor(ui::kNavy)};
  ui::Label L12{P1, {}, ui::at(110, 131, 190) | ui::alignRight() | ui::bold() | ui::name("Betragswert")};
  ui::Label L13{P1, "Winkel in °", ui::at(12, 152) | ui::textColor(ui::kNavy)};
  ui::Label L14{P1, {}, ui::at(110, 152, 190) | ui::alignRight() | ui::bold() | ui::name("Winkelwert")};

  ui::SidePanel P8{*this, ui::dockClient()};  // the keypad
  std::deque<ui::Button> keys_;
};

}  // namespace numbers
