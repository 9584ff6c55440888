#pragma once

#include "astro/earth/places.h"
#include "astro/positional/time_scales.h"
#include "astro/sky/sphere_map.h"
#include "astro/windows/display_switches.h"
#include "base/tool_window.h"
#include "platform/ui/calendar.h"

namespace astro {

/// The star map: a view into the celestial sphere that can be zoomed, dragged and run through time.
class TForm31 : public base::ToolWindow {
 public:
  TForm31();

 private:
  void buildMenus();
  void addDisplaySwitches();
  void fillObjectLists();

  /// Paints the map, and the date of the simulation while it runs.
  void PB1P();
  /// Paints the map for the chosen time and equinox on any canvas.
  void malen(ui::Canvas& canvas);
  void redraw() { PB1.invalidate(); }
  /// The chosen date at the time on the clock, without what the simulation has added.
  TDateTime clockTime() const;
  /// The observer, whose clock is an hour ahead in summer time.
  Place clockPlace() const;
  double julianDay() const;

  void toggleSimulation();
  void simulationStep();
  void changeSpeed(int steps);
  void toggleEquinoxAnimation();
  void equinoxStep();

  void zoomBy(double factor);
  void shift(double ra, double dec);
  /// A press on the map: names the object there when asked to, or begins to shift the map.
  void PB1MD(const ui::MouseEvent& mouse);
  /// Shifts the map a degree at a time in the direction of the mouse.
  void PB1MM(const ui::MouseEvent& mouse);
  void showObjectPosition();
  void centerOnPosition();

  void CL1C();  ///< Takes over which bodies and objects are to be drawn.
  void togglePlanets();
  void toggleSidePanel();
  void toggleFullScreen();

  SphereMap& map_;
  DrawnObjects drawn_;
  double timeOffset_ = 0;  ///< days
  std::optional<ui::Point> dragPosition_;

  ui::Menu motionMenu_{*this, "Animation"};
  ui::Menu viewMenu_{*this, "Ansicht"};
  ui::Menu displayMenu_{*this, "Darstellung"};
  base::Command S20{*this, motionMenu_, base::Glyph::Animation, "Simulation", [this] { toggleSimulation(); }, "F2"};
  base::Command S16{*this, viewMenu_, base::Glyph::ZoomIn, "Ausschnitt verkleinern", [this] { zoomBy(1.25); }};
  base::Command S17{*this, viewMenu_, base::Glyph::ZoomOut, "Ausschnitt vergrößern", [this] { zoomBy(1 / 1.25); }};
  base::ToolButton S24{toolBar, base::Glyph::Left, "nach Osten", [this] { shift(10, 0); }};
  base::ToolButton S23{toolBar, base::Glyph::Right, "nach Westen", [this] { shift(-10, 0); }};
  base::ToolButton S27{toolBar, base::Glyph::Up, "nach Norden", [this] { shift(0, 10); }};
  base::ToolButton S26{toolBar, base::Glyph::Down, "nach Süden", [this] { shift(0, -10); }};
  base::ToolButton S11{toolBar, base::Glyph::PanelClosed, "Himmelskörper", [this] { toggleSidePanel(); }};
  ui::MenuItem sidePanelItem_{viewMenu_, "Planetenliste", [this] { toggleSidePanel(); }};
  ui::MenuItem fullScreenItem_{viewMenu_, "Vollbild", [this] { toggleFullScreen(); }, "Space"};

  ui::SidePanel P4{*this, ui::dockBottom() | ui::padding(6)};
  ui::Row tools_{P4};
  ui::DatePicker DP1{tools_, "", [this] { redraw(); }, ui::hint("Datum")};
  ui::ComboBox CB1{tools_, "Zentrum"};
  ui::SpinButton Rx1{tools_, [this](int steps) { changeSpeed(steps); }, ui::hint("Geschwindigkeit")};
  ui::Label P9{tools_, "", ui::width(80) | ui::name("Zeitschritt")};
  base::ToolButton S29{tools_, base::Glyph::Swap, "Zeitlauf umkehren"};
  ui::Spacer beforeSwitches_{tools_};
  DisplaySwitches switches_{displayMenu_, tools_, [this] { redraw(); }};

  ui::SidePanel P6{*this, ui::dockRight(230) | ui::hidden()};
  ui::CheckListBox CL1{P6, "", {}, [this] { CL1C(); }, ui::grow(2) | ui::name("Auswahl")};
  ui::ListBox LB1{P6, "", {}, [this] { showObjectPosition(); }, ui::name("Objekte")};
  ui::Edit E1{P6, "Rektaszension", "", ui::takesText()};
  ui::Edit E2{P6, "Deklination", "", ui::takesText()};
  ui::Button D1{P6, "Zentrieren", [this] { centerOnPosition(); }};
  ui::Heading equinoxHeading_{P6, "Präzession"};
  ui::Row equinoxRow_{P6};
  ui::CheckBox C1{equinoxRow_, "im Jahr", false, [this] { redraw(); }};
  /// The animation turns back at 20000 and -20000.
  ui::Edit E3{equinoxRow_, "", "1600", [this] { redraw(); },
              ui::width(66) | ui::name("Jahr") | ui::takesWholeNumber(-20'005, 20'005) | ui::messageName("Jahr")};
  base::ToolButton S4{equinoxRow_, base::Glyph::Animation, "Animation", [this] { toggleEquinoxAnimation(); }};

  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::smooth() | ui::name("Sternkarte")};
  ui::Timer Timer1{*this, [this] { simulationStep(); }};
  ui::Timer Timer2{*this, [this] { equinoxStep(); }};
};

}  // namespace astro
