#pragma once

#include <array>
#include <optional>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/braess.h"

namespace topics::simulations {

/// The Braess paradox: drivers spread over the routes from A to D until all take the same time, and a new road from
/// B to C makes every one of them slower.
class BraessPage : public base::Page {
 public:
  explicit BraessPage(base::PageWindow& window);

 private:
  /// One road's time a·x + b: a row of two fields.
  struct TimeRow {
    TimeRow(ui::Container& parent, std::string_view caption, std::string_view a, std::string_view b);
    ui::Row row;
    ui::Label label;
    ui::Edit a;
    ui::Label x;
    ui::Edit b;
  };

  /// The equilibria without and with the road B–C and the picture of both.
  void PB4P();
  std::optional<BraessNetwork> readNetwork();
  void drawNetwork(const BraessNetwork& network, const RouteFlows& without, const RouteFlows& with);
  void listRoutes(const BraessNetwork& network, const RouteFlows& without, const std::optional<RouteFlows>& with);

  ui::SidePanel P7{*this, ui::dockLeft(250) | ui::background(ui::Color::gray(240))};
  ui::Heading heading1_{P7, "Straßennetz"};
  ui::Label L25{P7,
                "Von A nach D fahren die Autos über B oder über C: je eine Landstraße (rot), deren Fahrzeit mit dem "
                "Verkehr stark wächst, und eine Autobahn (blau) mit langer fester Fahrzeit. Jeder wählt den "
                "schnellsten Weg, bis alle Wege gleich lange dauern: ein Nash-Gleichgewicht. Eine neue schnelle "
                "Straße von B nach C (grün) verlängert dann die Fahrzeit für alle.",
                ui::textColor(ui::theme::kMutedText)};
  ui::RadioButton R1{P7, "Straße BC benutzbar", false, [this] { PB4.invalidate(); }};
  ui::RadioButton R2{P7, "Straße BC gesperrt", true, [this] { PB4.invalidate(); }};
  ui::Heading heading2_{P7, "Zeitfunktionen in x Tausend"};
  TimeRow ab_{P7, "t(AB) =", "12", "0"};
  TimeRow ac_{P7, "t(AC) =", "1", "50"};
  TimeRow bd_{P7, "t(BD) =", "1", "50"};
  TimeRow cd_{P7, "t(CD) =", "10", "0"};
  TimeRow bc_{P7, "t(BC) =", "1", "0"};
  ui::SpinEdit Rx5{P7, "Gesamtzahl der Autofahrer", {50, 20000, 6000, 50}, [this] { PB4.invalidate(); }};
  ui::DefaultButton D5{P7, "Berechnung", [this] { PB4.invalidate(); }};
  ui::PaintBox PB4{*this, [this] { PB4P(); }, ui::dockClient() | ui::name("Straßennetz")};
};

}  // namespace topics::simulations
