#pragma once

#include <optional>
#include <string_view>

#include "base/page_window.h"
#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/collections/coding/planet_loops.h"

namespace topics::collections {

/// The planet loops: on the left the Sun with the orbits of the Earth and of Mars or Venus on a date, on the right the
/// planet as seen from the Earth, with the trail of its earlier places. The simulation moves the date on, so that the
/// trail draws the loop.
class PlanetLoopsPage : public base::Page {
 public:
  explicit PlanetLoopsPage(base::PageWindow& window);

 private:
  void PB1P();          ///< Draws the whole picture.
  void R1C();           ///< Another planet: the trail begins anew.
  void S8C(int steps);  ///< Zooms by one step in or out, or back to the start for 0.
  void TB15Change();    ///< Another step width.
  void D10C();          ///< Starts or stops the simulation.
  void Timer1Timer();   ///< One step of the simulation.
  bool stopSimulation();
  void show();  ///< Draws anew, and names a date field that is wrong in a message.
  /// The three date fields as typed, or why they name no date.
  struct TypedDate {
    int day = 0, month = 0, year = 0;
    std::string refusal;
  };
  TypedDate typedDate() const;
  std::optional<double> date() const;  ///< The Julian day of the three fields at midnight, if they name a date.
  void drawZodiac(ui::Canvas& canvas, double radius) const;
  ui::Point drawOrbit(ui::Canvas& canvas, std::string_view name, double jd, int colour) const;
  void drawScaleBar(ui::Canvas& canvas) const;

  platform::Lines objx_;
  double massstab_ = kDefaultScale;
  PlanetTrail trail_;
  OrbitView view_;

  ui::Panel P27{*this, ui::dockBottom(100) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P27};
  ui::Column C1{R1};
  ui::Row RD{C1};
  ui::Label L4{RD, "Datum"};
  ui::Edit E17{RD, "Tag", "", ui::width(40) | ui::name("Tag") | ui::takesWholeNumber(1, 31)};
  ui::Edit E18{RD, "Monat", "", ui::width(40) | ui::name("Monat") | ui::takesWholeNumber(1, 12)};
  ui::Edit E19{RD, "Jahr", "", ui::width(56) | ui::name("Jahr") | ui::takesWholeNumber(-4000, 9999)};
  ui::Row RS{C1};
  ui::SpinEdit Rx1{RS, "Anzeige je", {.min = -7, .max = 7, .value = 1}, [this] { TB15Change(); }, ui::width(64)};
  ui::Label L29{RS, "Tag"};
  ui::Column C2{R1};
  ui::Row R3{C2};
  ui::Label L28{R3, "Maßstab"};
  base::ToolButton S8{R3, base::Glyph::ZoomIn, "Vergrößern", [this] { S8C(1); }};
  base::ToolButton S18{R3, base::Glyph::Reset, "Grundeinstellung", [this] { S8C(0); }};
  base::ToolButton S9{R3, base::Glyph::ZoomOut, "Verkleinern", [this] { S8C(-1); }};
  ui::Row R4{C2};
  ui::Label L5{R4, "Planet"};
  ui::RadioButton R1Mars{R4, "Mars", true, [this] { R1C(); }};
  ui::RadioButton r3{R4, "Venus", false, [this] { R1C(); }};
  ui::CheckBox CB1{C2, "Sehstrahl", false, [this] { PB1.invalidate(); }};
  ui::Column C3{R1};
  ui::Button D11{C3, "Darstellung", [this] { show(); }, ui::width(120)};
  ui::Button D10{C3, "Simulation", [this] { D10C(); }, ui::width(120)};
  ui::Label L10{
      R1,
      "Planetenschleifen entstehen durch\nunterschiedliche Geschwindigkeiten\nder Planeten, wenn ein innerer\n"
      "Planet die Erde oder die Erde einen\näußeren Planeten überholt.",
      ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Planetenschleife")};
  ui::Timer Timer1{window(), [this] { Timer1Timer(); }};
};

}  // namespace topics::collections
