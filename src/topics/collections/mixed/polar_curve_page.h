#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/polar_curve.h"

namespace topics::collections {

/// A curve R = f(P; W) in polar coordinates over a range of angles in degrees, on a polar grid; curves from the
/// user's library, and a simulation that runs the parameter P between -10 and 10.
class PolarCurvePage : public CollectionPage {
 public:
  explicit PolarCurvePage(base::PageWindow& window);

  void PB6Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  /// The term in X, P and the whole degrees to draw; throws platform::Error naming the field that is wrong.
  struct Inputs {
    std::string term;
    double p = 0;
    DegreeRange range;
  };
  Inputs inputs() const;
  void show();  ///< Redraws, and names a field that is wrong in a message.
  void loadLibrary();
  void LB7Click();  ///< The chosen library curve's term into the field.
  void D20C();      ///< Simulation on and off.
  void Timer3Timer();

  ui::SidePanel P28{*this, ui::dockLeft(250)};
  ui::Label L35{P28, "Polarkoordinaten\nR = f(P;W) =", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Edit E7{
      P28, "", "", {}, ui::upperCase() | ui::name("R = f(P;W)") | ui::takesTerm() | ui::messageName("R = f(P;W)")};
  ui::Row angles_{P28};
  ui::Edit E5{angles_, "W von", "0", {}, ui::width(50) | ui::takesNumber(-1e9, 1e9) | ui::messageName("Startwinkel")};
  ui::Edit E6{angles_, "° bis", "360", {}, ui::width(50) | ui::takesNumber(-1e9, 1e9) | ui::messageName("Endwinkel")};
  ui::Label degree_{angles_, "°"};
  ui::Edit E8{P28, "Parameter P =", "1", {}, ui::width(70) | ui::takesNumber(-1e6, 1e6)};
  ui::RealSpinEdit Rx10{P28, "ΔP =", {-0.2, 0.2, 0.02}, {}, ui::readOnly()};
  ui::Row buttons_{P28};
  ui::Button D20{buttons_, "Simulation", [this] { D20C(); }};
  ui::Button d22{buttons_, "Darstellung", [this] { show(); }};
  ui::CheckBox CB6{P28, "Polarkoordinatengitter", true, [this] { PB6.invalidate(); }};
  ui::CheckBox CB7{P28, "Gitter drehen", false, [this] { PB6.invalidate(); }};
  ui::ListBox LB7{P28, "Kurvenbibliothek", {}, [this] { LB7Click(); }, ui::sorted() | ui::grow()};
  ui::Label note_{P28, "", ui::textColor(ui::theme::kMutedText) | ui::name("Hinweis")};
  ui::PaintBox PB6{*this, [this] { PB6Paintwmf(PB6.canvas(), PB6.width(), PB6.height()); },
                   ui::dockClient() | ui::smooth() | ui::name("Polarkurve")};
  ui::Timer Timer3;
};

}  // namespace topics::collections
