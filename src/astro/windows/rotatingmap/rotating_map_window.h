#pragma once

#include "astro/sky/planisphere.h"
#include "astro/windows/date_fields.h"
#include "astro/windows/display_switches.h"
#include "base/confirmed_entry.h"
#include "base/tool_window.h"

namespace astro {

/// The rotating star map for Central Europe.
class TpForm8 : public base::ToolWindow {
 public:
  TpForm8();

 private:
  void buildMenus();
  /// The date and time in the fields. Throws `platform::Error` if they are none.
  TDateTime zeitholen() const;
  /// Shows the sky at that time, and the time in the fields.
  void zeitsetzen(TDateTime clockTime);
  /// Moves the time in the fields on; a time that the fields refuse leaves no sky of the last one.
  void step(int minutes);
  void PB1P();
  void S18C();  ///< Starts or stops the simulation.
  void cb1C();  ///< Starts or stops following the clock.
  void Timer1Timer();
  void changeMagnitudeLimit(int change);

  Planisphere& map_;
  std::string refusal_;  ///< why the fields show no time, which the map says in place of a sky

  ui::Menu timeMenu_{*this, "Zeit"};
  ui::Menu optionsMenu_{*this, "Einstellungen"};
  base::Command S18{*this, timeMenu_, base::Glyph::Animation, "Simulation", [this] { S18C(); }, "F2"};
  base::Command S16{*this, timeMenu_, base::Glyph::Reset, "Aktuelles Datum setzen", [this] { zeitsetzen(clockNow()); }};
  base::Command S15{*this, timeMenu_, base::Glyph::First, "1 Tag zurück", [this] { step(-24 * 60); }};
  base::Command S10{*this, timeMenu_, base::Glyph::Left, "1 Stunde zurück", [this] { step(-60); }};
  base::Command S19{*this, timeMenu_, base::Glyph::Right, "1 Stunde weiter", [this] { step(60); }};
  base::Command S12{*this, timeMenu_, base::Glyph::Last, "1 Tag weiter", [this] { step(24 * 60); }};

  ui::SidePanel P3{*this, ui::dockLeft(216)};
  ui::ScrollBox controls_{P3, ui::dockClient()};  ///< for a low window
  ui::Heading heading_{controls_, "Sichtbarer Sternhimmel"};
  ui::Label place_{controls_, "in Mitteleuropa\n15° östlicher Länge\n51° nördlicher Breite"};
  ui::Separator aboveTime_{controls_};
  ui::Edit E1{controls_, "Tag"};
  ui::Edit E2{controls_, "Monat"};
  ui::Edit E3{controls_, "Jahr"};
  ui::Edit E4{controls_, "Stunde"};
  ui::Edit E5{controls_, "Minute"};
  ui::Label L10{controls_, "", ui::alignRight() | ui::textColor(ui::theme::kMutedText) | ui::height(18)};
  ui::DefaultButton d1{controls_, "Datum übernehmen", [this] { entry_.apply(); }};
  ui::CheckBox cb1{controls_, "aktuelle Zeit anzeigen", false, [this] { cb1C(); }};
  ui::Separator aboveSwitches_{controls_};
  DisplaySwitches switches_{optionsMenu_, controls_, [this] { PB1.invalidate(); }, ui::width(184)};

  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::smooth() | ui::name("Sternkarte")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
  DateFields date_{E1, E2, E3};
  base::ConfirmedEntry entry_{{&E1, &E2, &E3, &E4, &E5}, [this] { step(0); }};
};

}  // namespace astro
