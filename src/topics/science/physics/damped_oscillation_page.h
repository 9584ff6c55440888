#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/science/physics/damped_oscillation.h"

namespace topics::science {

/// The differential equation of a damped spring oscillator, integrated step by step: displacement and velocity over
/// time, as curves and as a table.
class DampedOscillationPage : public base::Page {
 public:
  explicit DampedOscillationPage(base::PageWindow& window);

 private:
  void D6c();        ///< Computes, draws and lists.
  void calculate();  ///< Names a field that holds no number, or a run that leaves the doubles, then draws.
  /// The steps for the fields' values; throws platform::ConversionError for a field that holds no number.
  std::vector<OscillatorState> integrate();
  void drawFormula();
  platform::Lines textOutput() const;

  ui::SidePanel P7{*this, ui::dockRight(216)};
  ui::PaintBox I1{P7, [this] { drawFormula(); }, ui::height(60) | ui::name("Schwingungsgleichung")};
  ui::Edit F4{P7, "Auslenkung in cm", "2", ui::takesNumber(-1e6, 1e6) | ui::messageName("Auslenkung")};
  ui::Edit F5{P7, "Anfangsgeschwindigkeit im/s", "5",
              ui::takesNumber(-1e6, 1e6) | ui::messageName("Anfangsgeschwindigkeit")};
  ui::Edit F6{P7, "Federkonstante in N/cm", "5", ui::takesNumberAbove(0, 1e6) | ui::messageName("Federkonstante")};
  ui::Edit F7{P7, "Dämpfung in 1/s", "0,5", ui::takesNumber(-1e6, 1e6) | ui::messageName("Dämpfung")};
  ui::Edit F8{P7, "Masse des Körpers in g", "10", ui::takesNumberAbove(0, 1e6) | ui::messageName("Masse")};
  ui::Edit F9{P7, "Berechnungszeit in s", "10", ui::takesNumberAbove(0, 1e6) | ui::messageName("Berechnungszeit")};
  ui::Button D6{P7, "Berechnung", [this] { calculate(); }};
  ui::Column P15{*this, ui::dockClient()};
  ui::PaintBox PB6{P15, [this] { D6c(); }, ui::grow() | ui::name("Schwingung")};
  ui::Row header_{P15, ui::spacing(0) | ui::padding(4)};
  ui::Label time_{header_, "   Zeit", ui::bold() | ui::width(104)};
  ui::Label displacement_{header_, "Auslenkung", ui::bold() | ui::textColor(ui::Color{0, 0, 128}) | ui::width(100)};
  ui::Label velocity_{header_, "Geschwindigkeit", ui::bold() | ui::textColor(ui::kRed)};
  ui::ListBox LB4{P15, "", {}, {}, ui::grow() | ui::name("Wertetabelle")};
};

}  // namespace topics::science
