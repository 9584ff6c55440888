#pragma once

#include <string>

#include "base/surface_chart.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/functions/surface/surface_sampling.h"

namespace topics::functions {

/// What the surface window shows next: the term (in X and Y, or in Z) and the mode (0 real, 1 to 4 the real part,
/// imaginary part, modulus or argument of a complex term). A caller sets both, runs the window and sets the mode back
/// to 0; the window sets it back when it closes.
inline std::string flaechenterm;
inline int flaechenmodus = 0;
/// Whether the animation of Q goes upwards.
inline bool qrichtung = false;

/// A surface z = F(X, Y), or a real view of a complex F(Z) over the rectangle of Z = X + iY, on a 36 × 36 grid that
/// the user turns with the mouse, zooms and animates.
class Tfplot3d : public base::ToolWindow {
 public:
  static constexpr int kProgram = 89;

  Tfplot3d();

  /// The six interval fields in the order of their names e1 to e6: x, y, z from, then x, y, z to.
  std::array<ui::Edit*, 6> intervalFields() { return {&E1, &E2, &E3, &E4, &E5, &E6}; }

 private:
  bool complexMode() const { return surfaceModeOf(flaechenmodus) != SurfaceMode::Real; }
  void FormShow();  ///< Samples the term into the chart.
  void D1C();       ///< "Zeichnen": takes the term of the field.
  void E1C();       ///< Applies the intervals.
  void applyIntervals();
  std::string intervalRefusal();    ///< Why an interval field is refused; empty when all are numbers.
  std::string termRefusal() const;  ///< Why the term cannot be drawn; empty when it can.
  void Rx5C();                      ///< Takes Q.
  void S25C();                      ///< Starts or stops the animation.
  void T1Ti();                      ///< One step of it.
  void zoomFields(double factor);
  void resetFields();
  void pickColor(bool high);
  void showHeading();

  /// An interval end; beyond a million the samples of the grid no longer stay apart.
  static ui::Options interval(std::string_view name) {
    return ui::name(name) | ui::takesNumber(-1e6, 1e6) | ui::messageName(name);
  }

  base::SurfaceChart P3D1{*this, ui::dockClient() | ui::name("Fläche")};
  ui::ScrollBox P4{*this, ui::dockRight(280) | ui::background(ui::theme::kPanel)};
  ui::Heading darstellung_{P4, "Darstellung"};
  ui::Table angles_{P4, 2};
  ui::RealSpinEdit Rx1{
      angles_, "x-Winkel", {0, 360}, [this] { P3D1.change([&](auto& s) { s.tilt = Rx1.value(); }); }, ui::width(58)};
  ui::RealSpinEdit Rx2{
      angles_, "z-Winkel", {0, 360}, [this] { P3D1.change([&](auto& s) { s.turn = Rx2.value(); }); }, ui::width(58)};
  ui::RealSpinEdit Rx3{angles_,
                       "Größe",
                       {0, 2},
                       [this] { P3D1.change([&](auto& s) { s.magnification = Rx3.value(); }); },
                       ui::width(58)};
  ui::RealSpinEdit Rx4{angles_,
                       "Abstufung",
                       {0, 9.9},
                       [this] {
                         P3D1.change([&](auto& s) {
                           s.colorHigh = Rx4.value();
                           s.colorLow = Rx4.value() - 15;
                         });
                       },
                       ui::width(58)};
  ui::Heading intervalle_{P4, "Koordinatenintervalle"};
  ui::Table intervals_{P4, 3};
  ui::Edit E1{intervals_, "", "-4", [this] { E1C(); }, ui::width(60) | interval("x von")};
  ui::Label lx_{intervals_, "< x <"};
  ui::Edit E4{intervals_, "", "4", [this] { E1C(); }, ui::width(60) | interval("x bis")};
  ui::Edit E2{intervals_, "", "-4", [this] { E1C(); }, ui::width(60) | interval("y von")};
  ui::Label ly_{intervals_, "< y <"};
  ui::Edit E5{intervals_, "", "4", [this] { E1C(); }, ui::width(60) | interval("y bis")};
  ui::Edit E3{intervals_, "", "-4", [this] { E1C(); }, ui::width(60) | interval("z von")};
  ui::Label lz_{intervals_, "< z <"};
  ui::Edit E6{intervals_, "", "4", [this] { E1C(); }, ui::width(60) | interval("z bis")};
  ui::CheckBox CB4{P4, "Koordinaten zeigen", false, [this] { P3D1.change([&](auto& s) { s.axes = CB4.checked(); }); }};
  ui::CheckBox CB1{P4, "Koordinatenachsen", false, [this] { P3D1.change([&](auto& s) { s.box = CB1.checked(); }); }};
  ui::CheckBox CB3{P4, "Gitter anzeigen", true, [this] { P3D1.change([&](auto& s) { s.mesh = CB3.checked(); }); }};
  ui::RadioGroup Rg1{P4, "Simulation", {"x-Achsendrehung", "z-Achsendrehung", "Änderung von Q"}, 1};
  ui::Row simulation_{P4};
  ui::Button D2{simulation_, "Simulation", [this] { S25C(); }};
  ui::SpinEdit Rx6{simulation_, "Schritt", {1, 20}, {}, ui::readOnly()};
  ui::RealSpinEdit Rx5{P4, "Q =", {-10, 10}, [this] { Rx5C(); }};
  ui::DefaultButton D1{P4, "Zeichnen", [this] { D1C(); }};
  ui::Label Label1{P4, "Koordinaten:\nrot : x-Achse\nblau : y-Achse\ngrün : z-Achse"};
  ui::Label Label2{P4, "Koordinaten:\nrot : Realteil Argument\nblau : Imaginärteil Arg.\ngrün : Funktionswert"};
  ui::SidePanel P2{*this, ui::dockBottom()};
  ui::Row termRow_{P2};
  ui::Label L8{termRow_, "F(X,Y) ="};
  ui::Edit E7{termRow_, "", "", ui::upperCase() | ui::grow() | ui::name("Term") | ui::takesTerm()};
  /// Why the intervals or the term are refused; below the term, where the whole width holds a long entry.
  ui::Label intervalError_{P2, "", ui::textColor(ui::theme::kAlert)};

  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomFields(1 / 1.1); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { resetFields(); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomFields(1.1); }};
  ui::MenuItem simulationItem_{fileMenu, "Simulation", [this] { S25C(); }, "F2"};
  ui::Menu darstellungMenu_{*this, "Darstellung"};
  ui::MenuItem M6{darstellungMenu_, "Grundeinstellung", [this] { resetFields(); }};
  ui::MenuItem verkleinern_{darstellungMenu_, "Verkleinern", [this] { zoomFields(1.1); }};
  ui::MenuItem vergroessern_{darstellungMenu_, "Vergrößern", [this] { zoomFields(1 / 1.1); }};
  ui::MenuItem farbe1_{darstellungMenu_, "Farbe 1", [this] { pickColor(true); }};
  ui::MenuItem farbe2_{darstellungMenu_, "Farbe 2", [this] { pickColor(false); }};
  ui::Timer Timer1{*this, [this] { T1Ti(); }};

  /// False while the window is made and while the wheel changes all six fields, so that they sample once.
  bool bereit = false;
};

}  // namespace topics::functions
