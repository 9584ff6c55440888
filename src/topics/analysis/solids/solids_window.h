#pragma once

#include <optional>

#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/analysis/solids/revolution_model.h"
#include "topics/analysis/solids/revolution_profile.h"

namespace topics::analysis {

// What the integrals window hands over before it opens the window: the interval of f and g, which stand in term
// slots 1 and 2.
inline double rotaanfang = 0;
inline double rotaende = 0;
inline bool rotaausintegral = false;

/// The solids-of-revolution window: a shaded solid whose generating curve is edited with the mouse on the right,
/// turned and moved with the mouse or turned by the clock, lit, coloured, loaded from and saved to `.ren` files or
/// taken from the examples.
class Troform : public base::ToolWindow {
 public:
  static constexpr int kProgram = 27;
  static constexpr int kHelpContext = 125;

  Troform();

  /// Shows the solid of f and g over [a, b] modally, without the controls that would change its curve.
  static void showForIntegral(double a, double b);

 private:
  void D1C();   ///< Rebuilds the solid from the curve, in its first orientation.
  void D2C();   ///< Turning by the clock on and off.
  void D3C();   ///< The body's colour from the colour dialog.
  void T1C();   ///< A new curve of so many points.
  void T2C();   ///< The light.
  void TB3C();  ///< The size of the picture, through the depth of the solid.
  void LB1C();  ///< An example.
  void CB1C();  ///< A black or white background.
  void neu();
  void S2C();  ///< Loads a `.ren` file.
  void S3C();  ///< Saves one.
  void tick();
  void useProfile(const RevolutionProfile& profile);
  void stopTurning();
  void startModel(std::span<const double> heights, std::span<const double> radii, int segments);
  base::Vec3 centre() const;
  void renderView();
  void paintEditor();
  void editorDown(const ui::MouseEvent& mouse);
  void editorMove(const ui::MouseEvent& mouse);
  void viewDown(const ui::MouseEvent& mouse);
  void viewMove(const ui::MouseEvent& mouse);
  void turn(int axis, double angle);

  RevolutionProfile profile_;
  ColorSteps steps_;
  int tiefe_ = 200;
  T3DModel modell_;
  platform::Lines beispielliste_;
  ui::Bitmap render_;
  bool turning_ = false, moving_ = false;
  ui::Point last_{};
  std::optional<int> dragged_;  ///< the profile point under the mouse

  base::Command S2{*this, base::Glyph::LoadData, "Daten laden", [this] { S2C(); }};
  base::Command S3{*this, base::Glyph::SaveData, "Daten speichern", [this] { S3C(); }};
  ui::MenuItem turnX_{outputMenu(), "um x-Achse drehen", [this] { turn(T3DModel::kAxisX, -0.02); }, "PageDown"};
  ui::MenuItem turnY_{outputMenu(), "um y-Achse drehen", [this] { turn(T3DModel::kAxisY, 0.02); }, "PageUp"};
  ui::MenuItem colour_{outputMenu(), "Körperfarbe", [this] { D3C(); }};
  ui::MenuSeparator aboveOutput_{outputMenu()};
  ui::Timer Timer1{*this, [this] { tick(); }};

  ui::SidePanel P2{*this, ui::dockRight()};
  ui::Row sides_{P2};
  ui::Column editor_{sides_};
  ui::Heading curveHeading_{editor_, "Rotationskurve"};
  ui::PaintBox PB2{editor_, [this] { paintEditor(); }, ui::size(190, 340) | ui::grow(0) | ui::name("Rotationskurve")};
  ui::Label L9{editor_, "linke Maustaste: Körper drehen\nrechte Maustaste: Körper verschieben"};
  ui::Column controls_{sides_};
  ui::Label lightCaption_{controls_, "Lichtquelle"};
  ui::Row light_{controls_};
  ui::SpinEdit Rx5{
      light_, "", {.min = -90, .max = 90, .value = 75}, [this] { T2C(); }, ui::width(64) | ui::name("Licht x")};
  ui::SpinEdit Rx6{
      light_, "", {.min = -90, .max = 90, .value = 20}, [this] { T2C(); }, ui::width(64) | ui::name("Licht y")};
  ui::Table settings_{controls_, 2};
  ui::Label tb2Caption_{settings_, "Punktzahl"};
  ui::SpinEdit tb2{
      settings_, "", {.min = 3, .max = 32, .value = 32}, [this] { T1C(); }, ui::width(64) | ui::name("Punktzahl")};
  ui::Label tb1Caption_{settings_, "Genauigkeit"};
  ui::SpinEdit tb1{
      settings_, "", {.min = 3, .max = 64, .value = 32}, [this] { D1C(); }, ui::width(64) | ui::name("Genauigkeit")};
  ui::Label Rx7Caption_{settings_, "x-Richtung"};
  ui::SpinEdit Rx7{
      settings_, "", {.min = 10, .max = 90, .value = 40}, [this] { T2C(); }, ui::width(64) | ui::name("x-Richtung")};
  ui::Label Rx4Caption_{settings_, "y-Richtung"};
  ui::SpinEdit Rx4{
      settings_, "", {.min = 10, .max = 90, .value = 35}, [this] { T2C(); }, ui::width(64) | ui::name("y-Richtung")};
  ui::Label tb3Caption_{settings_, "Bildgröße"};
  ui::SpinEdit tb3{
      settings_, "", {.min = 1, .max = 95, .value = 70}, [this] { TB3C(); }, ui::width(64) | ui::name("Bildgröße")};
  ui::CheckBox CB1{controls_, "Hintergrund schwarz", true, [this] { CB1C(); }};
  ui::Button D1{controls_, "Darstellung", [this] { D1C(); }, ui::width(150)};
  ui::Button D2{controls_, "Drehung", [this] { D2C(); }, ui::width(150)};
  ui::Button s4{controls_, "Farbauswahl", [this] { D3C(); }, ui::width(150)};
  ui::Button D3{controls_, "Neu", [this] { neu(); }, ui::width(150)};
  ui::ComboBox CB2{controls_, "Beispiele", {"-"}, 0, [this] { LB1C(); }, ui::width(150)};
  ui::PaintBox PB1{*this, [this] { renderView(); }, ui::dockClient() | ui::name("Körper")};
};

}  // namespace topics::analysis
