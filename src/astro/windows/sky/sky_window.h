#pragma once

#include "astro/sky/panorama.h"
#include "astro/windows/display_switches.h"
#include "base/tool_window.h"
#include "platform/ui/calendar.h"

namespace astro {

/// The current sky above the observer's horizon: standing still, simulated, or following the clock.
class TForm31h : public base::ToolWindow {
 public:
  TForm31h();

 private:
  void addDisplaySwitches();
  void addViewItems();
  void readSettings();
  void writeSettings() const;
  bool settingsRead_ = false;  ///< from the settings file, which is written back only then

  /// Paints the sky for the observer, the direction of view and the magnitude limit that the controls give.
  void malen(ui::Canvas& canvas);
  void redraw() { PB1.invalidate(); }
  void setTime(TDateTime clockTime);

  void S20C();                 ///< Starts or stops the simulation.
  void Timer1Timer();          ///< Moves the clock on by one step of the simulation.
  void M1C(int milliseconds);  ///< Lengthens or shortens the wait between two steps.
  void S34C();                 ///< Starts or stops following the clock.
  void leaveClockMode();
  void DE1C();  ///< Another date has been picked.
  void cb2C();  ///< Another time of day has been chosen.
  void S4C();   ///< Lets the user choose the observer.

  /// A press in the sky: names the object there when asked to, or begins to turn the view.
  void PB1MD(const ui::MouseEvent& mouse);
  /// Turns the direction of view with the mouse, half a turn for the width of the picture.
  void PB1MM(const ui::MouseEvent& mouse);

  Panorama& view_;
  DrawnObjects drawn_;
  int timeDirection_ = 1;
  int stepIntervalMs_ = 25;
  struct Drag {
    int x, azimuth;
  };
  std::optional<Drag> drag_;

  ui::Menu simulationMenu_{*this, "Simulation"};
  ui::Menu displayMenu_{*this, "Darstellung"};
  std::vector<ui::MenuItem*> viewItems_;
  base::Command S20{*this, simulationMenu_, base::Glyph::Animation, "Simulation", [this] { S20C(); }, "F2"};
  base::Command S29{*this, simulationMenu_, base::Glyph::Swap, "Zeitlauf umkehren", [this] { timeDirection_ *= -1; }};
  base::ToolButton S34{toolBar, base::Glyph::Clock, "Aktualisieren", [this] { S34C(); }};
  base::ToolButton S4{toolBar, base::Glyph::Location, "Beobachtungsort", [this] { S4C(); }};

  ui::SidePanel P1{*this, ui::dockBottom() | ui::padding(6)};
  ui::Row tools_{P1};
  ui::DatePicker DP1{tools_, "", [this] { DE1C(); }, ui::hint("Datum")};
  ui::ComboBox cb2{tools_, "", {}, 0, [this] { cb2C(); }, ui::hint("Uhrzeit") | ui::width(80)};
  ui::ComboBox CB1{tools_, "Schritt", {}, 0, {}, ui::width(124)};
  ui::SpinEdit rx2{tools_, "Azimut", {-180, 180, 0}, [this] { redraw(); }, ui::width(76)};
  ui::SpinEdit rx1{tools_, "bis", {1, 5, 5}, [this] { redraw(); }, ui::hint("Grenzgröße") | ui::width(80)};
  ui::Spacer beforeSwitches_{tools_};
  DisplaySwitches switches_{displayMenu_, tools_, [this] { redraw(); }};

  ui::PaintBox PB1{*this, [this] { malen(PB1.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Himmel")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
  ui::Timer Timer2{*this, {}};
};

}  // namespace astro
