#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"

namespace topics::simulations {

/// "Personalausweisnummer": the check digits of the serial number, the date of birth, the expiry date and the whole
/// machine-readable line of an identity card, with the first of them worked out step by step.
class Tfpersonal : public base::ToolWindow {
 public:
  static constexpr int kProgram = 124;
  static constexpr int kHelpContext = 1124;

  Tfpersonal();

 private:
  void D22C();  ///< Fills the four check digits and the calculation.

  ui::Panel P59{*this, ui::dockTop() | ui::background(ui::kWhite) | ui::padding(10)};
  ui::Table line_{P59, 11};
  // The header row, the format row, and the line itself with its fillers.
  ui::Label hBKZ_{line_, "BKZ", ui::bold()};
  ui::Label hAWN_{line_, "AWN", ui::bold()};
  ui::Label hPZ1_{line_, "PZ", ui::bold()};
  ui::Label hN_{line_, "N", ui::bold()};
  ui::Label hGeb_{line_, "GebDat", ui::bold()};
  ui::Label hPZ2_{line_, "PZ", ui::bold()};
  ui::Label hGap1_{line_};
  ui::Label hGuel_{line_, "GülDat", ui::bold()};
  ui::Label hPZ3_{line_, "PZ", ui::bold()};
  ui::Label hGap2_{line_};
  ui::Label hPZ4_{line_, "PZ", ui::bold()};
  ui::Label fBKZ_{line_, "XXXX"};
  ui::Label fAWN_{line_, "YYYYY"};
  ui::Label fPZ1_{line_};
  ui::Label fN_{line_};
  ui::Label fGeb_{line_, "JJMMTT"};
  ui::Label fPZ2_{line_};
  ui::Label fGap1_{line_};
  ui::Label fGuel_{line_, "JJMMTT"};
  ui::Label fPZ3_{line_};
  ui::Label fGap2_{line_};
  ui::Label fPZ4_{line_};
  ui::Edit eBKZ{
      line_, {}, "T122", ui::width(70) | ui::monospace() | ui::upperCase() | ui::name("BKZ") | ui::takesText()};
  ui::Edit E12{
      line_, {}, "00129", ui::width(80) | ui::monospace() | ui::upperCase() | ui::name("AWN") | ui::takesText()};
  ui::Edit ePZ1{line_, {}, {}, ui::width(36) | ui::monospace() | ui::readOnly() | ui::name("PZ AWN")};
  ui::Label filler1_{line_, "D<<", ui::monospace()};
  ui::Edit E10{
      line_, {}, "640812", ui::width(90) | ui::monospace() | ui::upperCase() | ui::name("GebDat") | ui::takesText()};
  ui::Edit ePZ2{line_, {}, {}, ui::width(36) | ui::monospace() | ui::readOnly() | ui::name("PZ GebDat")};
  ui::Label filler2_{line_, "<", ui::monospace()};
  ui::Edit E11{
      line_, {}, "171031", ui::width(90) | ui::monospace() | ui::upperCase() | ui::name("GülDat") | ui::takesText()};
  ui::Edit ePZ3{line_, {}, {}, ui::width(36) | ui::monospace() | ui::readOnly() | ui::name("PZ GülDat")};
  ui::Label filler3_{line_, "<<<<<<", ui::monospace()};
  ui::Edit ePZ4{line_, {}, {}, ui::width(36) | ui::monospace() | ui::readOnly() | ui::name("PZ gesamt")};
  ui::Button D22{P59, "Ausweisnummer berechnen", [this] { D22C(); }};

  ui::Panel lower_{*this, ui::dockClient() | ui::background(ui::kWhite) | ui::padding(10)};
  ui::Column explanation_{lower_, ui::dockLeft(390)};
  ui::Label L69{explanation_};
  ui::Memo Me4{lower_, ui::dockClient() | ui::readOnly() | ui::monospace() | ui::name("Berechnung")};
};

}  // namespace topics::simulations
