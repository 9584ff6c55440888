#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/space_curves/space_scene.h"

namespace topics::simulations {

/// "Räumliche Bézier-Kurven" and "Räumliche Lissajous-Figuren": cubic Bézier curves between corners of a solid, or a
/// Lissajous figure of three frequencies in a cube, turned by a timer or by dragging.
class Tf11bezier : public base::ToolWindow {
 public:
  static constexpr int kProgram = 78;
  static constexpr int kHelpContext = 372;
  /// About fifty turning steps a second.
  static constexpr int kStepMs = 20;
  /// More curves than this are not drawn.
  static constexpr int kMostCurves = 513;

  Tf11bezier();

 private:
  void RG1C();  ///< Bézier curves or Lissajous figure.
  void B1C();   ///< Loads the chosen solid in its standard position.
  void D2C();   ///< Starts or stops turning.
  void TimerStep();
  void stepsChanged();
  void selectAll(ui::ListBox& list, bool selected);
  void zoom(double factor);
  void zeichnenx(ui::Canvas& canvas);
  void drawFaces(ui::Canvas& canvas, ui::Vec2 centre);
  void drawBezierCurves(ui::Canvas& canvas, ui::Vec2 centre);
  void drawLissajous(ui::Canvas& canvas, ui::Vec2 centre);
  bool lissajousMode() const { return RG1.index() == 1; }

  SpaceScene scene_;
  double s1 = 0.25, s2 = 0, s3 = 0;
  bool dragging_ = false;
  ui::Point dragFrom_;

  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, [this] { zoom(1.1); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, [this] { zoom(1 / 1.1); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, [this] {
                        scene_.resetZoom();
                        PB1.invalidate();
                      }};
  ui::MenuItem animation_{fileMenu, "Animation", [this] { D2C(); }, "F2"};

  /// Scrolls in a small window.
  ui::ScrollBox controls_{*this, ui::dockRight(290) | ui::background(ui::theme::kPanel)};
  ui::RadioGroup RG1{controls_, "Kurvenart", {"Bézier-Kurven", "Lissajous-Figuren"}, 0, [this] { RG1C(); }};
  ui::Column angles_{controls_};
  ui::SpinEdit t3{angles_, "x-Drehwinkel", {-15, 15, 1}, [this] { stepsChanged(); }, ui::name("x-Drehwinkel")};
  ui::SpinEdit t4{angles_, "y-Drehwinkel", {-15, 15, 0}, [this] { stepsChanged(); }, ui::name("y-Drehwinkel")};
  ui::SpinEdit t5{angles_, "z-Drehwinkel", {-15, 15, 0}, [this] { stepsChanged(); }, ui::name("z-Drehwinkel")};
  ui::Row buttons_{controls_};
  ui::Button D1{buttons_, "Darstellung", [this] { PB1.invalidate(); }};
  ui::Button D2{buttons_, "Rotation", [this] { D2C(); }};

  ui::Panel P2{controls_, ""};
  ui::ListBox LB1{P2, "Polyeder", ui::height(110) | ui::name("Polyeder")};
  ui::CheckBox CB2{P2, "Polyeder zeichnen", true, [this] { PB1.invalidate(); }};
  ui::CheckBox CB1{P2, "Punkte hervorheben", false, [this] { PB1.invalidate(); }};
  ui::CheckBox CB3{P2, "Punkte beschriften", false, [this] { PB1.invalidate(); }};
  ui::Heading P4{P2, "Bézier-Kurven"};
  ui::Row lists_{P2};
  ui::Column ends_{lists_};
  ui::ListBox LB2{ends_, "Endpunkte", ui::multiSelect() | ui::size(125, 150) | ui::name("Endpunkte")};
  ui::Row endButtons_{ends_};
  ui::Button D3{endButtons_, "alle", [this] { selectAll(LB2, true); }, ui::width(58) | ui::name("Endpunkte alle")};
  ui::Button D5{endButtons_, "keine", [this] { selectAll(LB2, false); }, ui::width(58) | ui::name("Endpunkte keine")};
  ui::Column controlPoints_{lists_};
  ui::ListBox LB3{controlPoints_, "Steuerpunkte", ui::multiSelect() | ui::size(125, 150) | ui::name("Steuerpunkte")};
  ui::Row controlButtons_{controlPoints_};
  ui::Button d4{controlButtons_, "alle", [this] { selectAll(LB3, true); },
                ui::width(58) | ui::name("Steuerpunkte alle")};
  ui::Button d6{controlButtons_, "keine", [this] { selectAll(LB3, false); },
                ui::width(58) | ui::name("Steuerpunkte keine")};
  ui::Row parameter_{P2};
  ui::Edit E1{parameter_, "", "0", [this] { PB1.invalidate(); },
              ui::width(50) | ui::name("t von") | ui::takesNumber(-1, 2) | ui::messageName("t von")};
  ui::Label between_{parameter_, "< Parameter t <"};
  ui::Edit E2{parameter_, "", "1", [this] { PB1.invalidate(); },
              ui::width(50) | ui::name("t bis") | ui::takesNumber(-1, 2) | ui::messageName("t bis")};

  ui::Panel P5{controls_, "", ui::hidden()};
  ui::Heading parameters_{P5, "Parameter"};
  ui::SpinEdit rxx{P5, "x-Frequenz", {5, 500, 50}, [this] { PB1.invalidate(); }, ui::name("x-Frequenz")};
  ui::SpinEdit rxy{P5, "y-Frequenz", {5, 500, 100}, [this] { PB1.invalidate(); }, ui::name("y-Frequenz")};
  ui::SpinEdit rxz{P5, "z-Frequenz", {5, 500, 150}, [this] { PB1.invalidate(); }, ui::name("z-Frequenz")};
  ui::SpinEdit rxp{P5, "Phase in °", {0, 360, 0}, [this] { PB1.invalidate(); }, ui::name("Phase")};
  ui::SpinEdit rxi{P5, "Intervall", {1, 20, 2}, [this] { PB1.invalidate(); }, ui::name("Intervall")};
  ui::RealSpinEdit rxg{
      P5, "Genauigkeit", {0.01, 0.2, 0.08, 0.01, 2}, [this] { PB1.invalidate(); }, ui::name("Genauigkeit")};
  ui::CheckBox CB4{P5, "Würfel zeichnen", true, [this] { PB1.invalidate(); }};

  ui::PaintBox PB1{*this, [this] { zeichnenx(PB1.canvas()); },
                   ui::dockClient() | ui::background(ui::kWhite) | ui::name("Bild")};
  ui::Timer Timer1{*this, [this] { TimerStep(); }};
};

}  // namespace topics::simulations
