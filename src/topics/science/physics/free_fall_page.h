#pragma once

#include <utility>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::science {

/// A fall from rest with air resistance growing with the square of the speed: distance and speed over time, the
/// speeds reached in per cent of the largest, and the terminal speed.
class FreeFallPage : public base::Page {
 public:
  explicit FreeFallPage(base::PageWindow& window);

 private:
  void D3C();        ///< Computes, draws and lists.
  void calculate();  ///< Names a field that holds no number, then draws.
  /// The air resistance and the span to compute; throws platform::ConversionError for a field that holds no number.
  std::pair<double, double> inputs();
  void LB9C();  ///< Takes the chosen body's value.
  platform::Lines textOutput() const;

  ui::SidePanel P19{*this, ui::dockRight(225)};
  ui::Edit E4{P19, "Luftwiderstand", "0,1", ui::width(80) | ui::takesNumber(0, 3)};  // no body gains speed from the air
  ui::Edit E7{P19, "Berechnungszeit in s", "10",
              ui::width(80) | ui::takesNumberAbove(0) | ui::messageName("Berechnungszeit")};
  ui::Heading h1_{P19, "Grenzgeschwindigkeit"};
  ui::Label L40{P19, "... m/s", ui::name("Grenzgeschwindigkeit in m/s")};
  ui::Label L42{P19, "... km/h", ui::name("Grenzgeschwindigkeit in km/h")};
  ui::Button D3{P19, "Berechnung", [this] { calculate(); }};
  ui::Heading h2_{P19, "Luftwiderstandszahlen c(w)"};
  ui::ListBox LB9{P19, "", {}, [this] { LB9C(); }, ui::grow() | ui::name("Luftwiderstandszahlen")};
  ui::Column P20{*this, ui::dockClient()};
  ui::PaintBox PB10{P20, [this] { D3C(); }, ui::grow() | ui::name("Freier Fall")};
  ui::Row header_{P20, ui::spacing(0) | ui::padding(4)};
  ui::Label time_{header_, "   Zeit in s", ui::bold() | ui::width(104)};
  ui::Label distance_{header_, "Weg in m", ui::bold() | ui::textColor(ui::Color{0, 0, 128}) | ui::width(100)};
  ui::Label speed_{header_, "Geschwindigkeit in m/s", ui::bold() | ui::textColor(ui::kRed)};
  ui::ListBox LB8{P20, "", {}, {}, ui::grow() | ui::name("Wertetabelle")};
};

}  // namespace topics::science
