#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"

namespace topics::simulations {

/// "Optischer Dopplereffekt": the visible spectrum of a source that moves away, of one at rest and of one that
/// approaches at the same speed, one band above the other.
class TDoppler : public base::ToolWindow {
 public:
  static constexpr int kProgram = 137;
  static constexpr int kHelpContext = 909;

  TDoppler();

 private:
  void pbS();  ///< Draws the three spectra.
  void ck1C();

  ui::PaintBox pbSpectrum{*this, [this] { pbS(); },
                          ui::dockClient() | ui::background(ui::kBlack) | ui::name("Spektrum")};
  ui::Panel Panel1{*this, ui::dockBottom() | ui::background(ui::Color{240, 240, 240}) | ui::padding(6)};
  ui::Row speedRow_{Panel1};
  ui::SpinEdit rx1{speedRow_,
                   "Geschwindigkeit",
                   {0, 299700, 50000},
                   [this] { pbSpectrum.invalidate(); },
                   ui::width(220) | ui::name("Geschwindigkeit")};
  ui::CheckBox ck1{speedRow_, "Werte zeigen", true, [this] { ck1C(); }};
  ui::CheckBox ck2{speedRow_, "Frequenz zeigen", false, [this] { pbSpectrum.invalidate(); }};
  ui::Label Label2{Panel1,
                   "1.Spektrum: Lichtquelle entfernt sich (Rotverschiebung), 3.Spektrum: Lichtquelle nähert sich "
                   "(Blauverschiebung)"};
};

}  // namespace topics::simulations
