#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/orbit.h"

namespace topics::explanations {

/// The elements of an elliptic orbit about a chosen body, completed from those the user gives, and the orbit's shape.
class OrbitPage : public base::Page {
 public:
  explicit OrbitPage(base::PageWindow& window);

 private:
  struct Body {
    std::string name;
    double mantissa, exponent;
  };

  /// Wide enough for "-1,23456789E+0004".
  static constexpr int kElementWidth = 140;
  static constexpr double kLargest = 1e30;
  /// What an element's field takes: a number, or nothing where the element is to be found. Distances, the period
  /// and the speeds of an ellipse are positive; its linear eccentricity, 0 for a circle, is not negative.
  static ui::Options element(std::string_view name) {
    return ui::takesNumberAbove(0, kLargest) | ui::filledWhenEmpty() | ui::messageName(name);
  }
  static ui::Options offset(std::string_view name) {
    return ui::takesNumber(0, kLargest) | ui::filledWhenEmpty() | ui::messageName(name);
  }
  static ui::Options ratio(std::string_view name) {
    return ui::takesNumber(-kLargest, kLargest) | ui::filledWhenEmpty() | ui::messageName(name);
  }
  std::array<ui::Edit*, kOrbitElements> fields() { return {&E30, &E31, &E32, &E33, &E34, &E35, &E36, &E37}; }
  void LB4Click();  ///< Shows the chosen body's mass, or the fields for one's own.
  void D3C();       ///< Computes, writes back and draws.
  void D4C();       ///< Empties the eight fields.
  void PB6Paint();  ///< The orbit of the last computation.

  std::vector<Body> bodies_;
  double massemantisse_ = 0, masseexponent_ = 0;
  std::optional<double> a_, e_;  ///< of the orbit drawn, in metres

  ui::SidePanel P21{*this, ui::dockLeft(320)};
  ui::Heading h1_{P21, "Bahnparameter"};
  ui::Table table_{P21, 2};
  ui::Label E30Caption_{table_, "Halbachse"};
  ui::Edit E30{table_, "", "17,834", ui::width(kElementWidth) | ui::name("Halbachse") | element("Halbachse")};
  ui::Label E31Caption_{table_, "Peri-Distanz"};
  ui::Edit E31{table_, "", "", ui::width(kElementWidth) | ui::name("Peri-Distanz") | element("Peri-Distanz")};
  ui::Label E32Caption_{table_, "Apo-Distanz"};
  ui::Edit E32{table_, "", "", ui::width(kElementWidth) | ui::name("Apo-Distanz") | element("Apo-Distanz")};
  ui::Label E33Caption_{table_, "Exzentrizität"};
  ui::Edit E33{table_, "", "", ui::width(kElementWidth) | ui::name("Exzentrizität") | offset("Exzentrizität")};
  ui::Label E34Caption_{table_, "Umlaufzeit"};
  ui::Edit E34{table_, "", "", ui::width(kElementWidth) | ui::name("Umlaufzeit") | element("Umlaufzeit")};
  ui::Label E35Caption_{table_, "Perigeschwindigkeit km/s"};
  ui::Edit E35{table_, "", "",
               ui::width(kElementWidth) | ui::name("Perigeschwindigkeit km/s") | element("Perigeschwindigkeit km/s")};
  ui::Label E36Caption_{table_, "Apogeschwindigkeit km/s"};
  ui::Edit E36{table_, "", "",
               ui::width(kElementWidth) | ui::name("Apogeschwindigkeit km/s") | element("Apogeschwindigkeit km/s")};
  ui::Label E37Caption_{table_, "Numerische Exzentrizität"};
  ui::Edit E37{table_, "", "0,96714",
               ui::width(kElementWidth) | ui::name("Numerische Exzentrizität") | ratio("Numerische Exzentrizität")};
  ui::Row units_{P21};
  ui::RadioGroup RG2{units_, "Längeneinheit", {"Kilometer", "AE"}, 1};
  ui::RadioGroup RG3{units_, "Zeiteinheit", {"Jahr", "Tag"}, 0};
  ui::Row buttons_{P21};
  ui::Button D3{buttons_, "Berechnung", [this] { D3C(); }};
  ui::Button D4{buttons_, "Löschen", [this] { D4C(); }};
  ui::Heading h2_{P21, "Zentralkörper"};
  ui::Label L48{P21, "Masse", ui::name("Masse")};
  ui::Row mass_{P21};
  ui::Edit E9{mass_, "", "1",
              ui::width(70) | ui::name("Masse Mantisse") | ui::takesNumberAbove(0, 1e6) |
                  ui::messageName("Mantisse der Masse")};
  ui::Label power_{mass_, "·10^"};
  ui::Edit E8{mass_, "", "30",
              ui::width(50) | ui::name("Masse Exponent") | ui::takesWholeNumber(-38, 38) |
                  ui::messageName("Exponent der Masse")};
  ui::Label kg_{mass_, "kg"};
  ui::ListBox LB4{P21, "", {}, [this] { LB4Click(); }, ui::grow() | ui::name("Zentralkörper")};
  ui::PaintBox PB6{*this, [this] { PB6Paint(); }, ui::dockClient() | ui::name("Bahnform")};
};

}  // namespace topics::explanations
