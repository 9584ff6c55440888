#pragma once

#include <deque>

#include "base/tool_window.h"
#include "numbers/calculators/positional_calculator.h"
#include "platform/ui/controls.h"

namespace numbers {

/// The window of the `PositionalCalculator`: a keypad and a log.
class Tposrechner : public base::ToolWindow {
 public:
  Tposrechner();

 private:
  void addDigitButtons();
  void addOperatorButtons();
  void onKey(ui::KeyEvent& event);
  void enterDigit(char digit);
  void changeBase();
  void clear();
  /// Appends the calculator's answer to the log and brings the input line up to date.
  void showStep(const platform::Lines& lines);
  void applyOptions();

  PositionalCalculator calculator_;

  ui::SidePanel P7{*this, ui::dockRight(260)};  // the keypad
  ui::Heading inputHeading_{P7, "Eingabe"};
  ui::SpinEdit rx1{P7, "Basis", {2, 16, 10}, [this] { changeBase(); }, ui::readOnly()};
  ui::Table digitPad_{P7, 4};
  std::deque<ui::Button> digitButtons_;
  ui::Separator aboveOperators_{P7};
  ui::Table operatorPad_{P7, 2};
  std::deque<ui::Button> operatorButtons_;
  ui::Separator aboveOptions_{P7};
  ui::CheckBox C1{P7, "Stellenzahl anzeigen", true, [this] { applyOptions(); }};
  ui::CheckBox C3{P7, "Dezimalergebnis", true, [this] { applyOptions(); }};

  ui::Row P9{*this, ui::dockBottom()};  // the input line
  ui::Edit E1{P9, "Wert", {}, ui::grow() | ui::readOnly() | ui::alignRight()};
  ui::Label L2{P9, "0 Stellen", ui::width(90) | ui::alignRight()};
  ui::Panel logArea_{*this, ui::dockClient()};
  ui::Memo M1{logArea_, ui::readOnly() | ui::alignRight() | ui::monospace() | ui::fontSize(11) | ui::name("Protokoll")};
};

}  // namespace numbers
