#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/functions/parametric/ddd_file.h"
#include "topics/functions/parametric/parametric_surface.h"

namespace topics::functions {

/// The name of the last surface file loaded or saved, kept for the next opening.
inline std::string flaechendatei;

/// Surfaces x = f(u,v,t), y = f(u,v,t,x), z = f(u,v,t,x,y) with ranges, parameters, a rotation, a projection and a
/// colouring; the time and the three angles can be animated, settings are kept in .ddd files, and the text list
/// "flaeche3" holds examples, of which `unterwahl` picks one.
class Tform3d : public base::ToolWindow {
 public:
  static constexpr int kProgram = 55;

  Tform3d();

 private:
  SurfaceSettings settings() const;
  void show(const SurfaceSettings& settings);
  void StaS();  ///< Compiles the formulas and draws, or marks the last picture when a field is refused.
  /// Takes the formulas, ranges and parameters into the surface, or says what is wrong and changes nothing.
  std::string readInput();
  void paint();
  void markRefusal();       ///< Writes why the fields hold no surface onto the picture.
  void S1C(double factor);  ///< Zooms.
  void Abspielen();         ///< One step of the time.
  void S10C();              ///< Starts or stops the time.
  void S4C();               ///< One step, stopped.
  void turn(int mode);      ///< Starts or stops turning about an axis: 1 x, 2 y, 3 z.
  void Timer2Timer();
  void stopTurning();
  void S5C();   ///< "Fläche laden"
  void S6C();   ///< "Fläche speichern"
  void CB3C();  ///< Loads the chosen example.
  bool hasTime() const;

  /// What a range or parameter field takes; beyond it the grid leaves the picture's coordinates.
  static ui::Options range(std::string_view name) { return ui::takesNumber(-1e6, 1e6) | ui::messageName(name); }

  ParametricSurface surface_;
  bool flaechebereit = false;
  std::string refusal_;  ///< Why the picture is not that of the fields; empty when it is.
  bool ladevorgang = true;
  int zeitschritt = 0;
  int drehmodus = 0;
  SurfaceExamples flaechenbeispiele;

  ui::ScrollBox inputs_{*this, ui::dockRight(330) | ui::background(ui::theme::kPanel)};
  ui::Edit e1{inputs_, "x = f(u,v,t) =", "", [this] { StaS(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit e2{inputs_, "y = f(u,v,t,x) =", "", [this] { StaS(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit e3{inputs_, "z = f(u,v,t,x,y) =", "", [this] { StaS(); }, ui::upperCase() | ui::takesTerm()};
  ui::Heading parameter_{inputs_, "Parameter"};
  ui::Table ranges_{inputs_, 4};
  ui::Label corner_{ranges_, ""};
  ui::Label fromHead_{ranges_, "von"};
  ui::Label toHead_{ranges_, "bis"};
  ui::Label countHead_{ranges_, "Anzahl"};
  ui::Label uLabel_{ranges_, "u"};
  ui::ComboBox v1{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("u von") | range("u von")};
  ui::ComboBox v4{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("u bis") | range("u bis")};
  ui::SpinEdit r1{ranges_, "", {1, 60}, [this] { StaS(); }, ui::readOnly() | ui::name("u Anzahl")};
  ui::Label vLabel_{ranges_, "v"};
  ui::ComboBox v2{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("v von") | range("v von")};
  ui::ComboBox v5{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("v bis") | range("v bis")};
  ui::SpinEdit r2{ranges_, "", {1, 60}, [this] { StaS(); }, ui::readOnly() | ui::name("v Anzahl")};
  ui::Label tLabel_{ranges_, "Zeit"};
  ui::ComboBox v3{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("t von") | range("t von")};
  ui::ComboBox v6{
      ranges_, "", {}, 0, [this] { StaS(); }, ui::editable() | ui::width(80) | ui::name("t bis") | range("t bis")};
  ui::SpinEdit r3{ranges_, "", {1, 100}, [this] { StaS(); }, ui::readOnly() | ui::name("t Anzahl")};
  ui::Row parameters_{inputs_};
  ui::Edit e4{parameters_, "p =", "0", [this] { StaS(); }, ui::width(50) | range("p")};
  ui::Edit e5{parameters_, "q =", "0", [this] { StaS(); }, ui::width(50) | range("q")};
  ui::Edit e6{parameters_, "r =", "0", [this] { StaS(); }, ui::width(50) | range("r")};
  ui::ComboBox v7{
      inputs_, "Perspektive", {"Orthogonalprojektion", "Zentralperspektive", "Kavalierperspektive"}, 1, [this] {
        paint();
      }};
  ui::ComboBox v8{
      inputs_,
      "Gitterfärbung",
      {"nach x-Werten", "nach y-Werten", "nach z-Werten", "nach u-Werten", "nach v-Werten", "nach t-Werten"},
      0,
      [this] { paint(); }};
  ui::ComboBox CB4{inputs_,
                   "Gitterfarbe",
                   {"Rot-Gelb", "Blau-Grün", "Schwarz-Silber", "Purpur-Fuchsia", "Lime-Aqua", "Rot-Weiß", "Gelb-Blau",
                    "Schwarz-Gelb", "Blau-Hellblau"},
                   0,
                   [this] { paint(); }};
  ui::CheckBox CB5{inputs_, "Gitternetz ausschalten", false, [this] { paint(); }};
  ui::CheckBox CB2{inputs_, "dunkle Unterseite", false, [this] { paint(); }};
  ui::CheckBox CB1{inputs_, "schwarzer Hintergrund", false, [this] { paint(); }};
  ui::CheckBox CB6{inputs_, "nur Gitter", false, [this] { paint(); }};
  ui::Table angles_{inputs_, 2};
  ui::SpinEdit r4{angles_, "X - Winkel", {0, 360}, [this] { paint(); }};
  ui::SpeedButton S9{angles_, "drehen", [this] { turn(1); }, ui::name("x drehen")};
  ui::SpinEdit r5{angles_, "Y - Winkel", {0, 360}, [this] { paint(); }};
  ui::SpeedButton S8{angles_, "drehen", [this] { turn(2); }, ui::name("y drehen")};
  ui::SpinEdit r6{angles_, "Z - Winkel", {0, 360}, [this] { paint(); }};
  ui::SpeedButton S7{angles_, "drehen", [this] { turn(3); }, ui::name("z drehen")};
  ui::SpinEdit rx2{inputs_, "Geschwindigkeit", {1, 1000}, [this] {
                     if (Timer1.running()) Timer1.start(rx2.value());
                   }};
  ui::Row size_{inputs_};
  ui::Label sizeLabel_{size_, "Größe"};
  ui::Label L9{size_, "50", ui::name("Größe")};
  ui::Label L17{size_, "0", ui::hidden()};

  ui::PaintBox MalP{*this, [this] { paint(); }, ui::dockClient() | ui::name("Fläche")};

  base::ToolButton S5{toolBar, base::Glyph::LoadData, "Fläche laden", [this] { S5C(); }};
  base::ToolButton S6{toolBar, base::Glyph::SaveData, "Fläche speichern", [this] { S6C(); }};
  base::ToolButton S1{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { S1C(1.05); }};
  base::ToolButton S2{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { S1C(1 / 1.05); }};
  base::ToolButton S10{toolBar, base::Glyph::Animation, "Simulation", [this] { S10C(); }};
  base::ToolButton S4{toolBar, base::Glyph::Step, "Einzelschritt", [this] { S4C(); }};
  ui::ComboBox CB3{toolBar, "Beispiele", {}, 0, [this] { CB3C(); }, ui::width(190)};
  ui::MenuItem load_{fileMenu, "Fläche laden", [this] { S5C(); }};
  ui::MenuItem save_{fileMenu, "Fläche speichern", [this] { S6C(); }};
  ui::Menu steuerung_{*this, "Steuerung"};
  ui::MenuItem simulation_{steuerung_, "Simulation", [this] { S10C(); }};
  ui::MenuItem step_{steuerung_, "Einzelschritt", [this] { S4C(); }};
  ui::MenuItem larger_{steuerung_, "Vergrößern", [this] { S1C(1.05); }};
  ui::MenuItem smaller_{steuerung_, "Verkleinern", [this] { S1C(1 / 1.05); }};
  ui::Timer Timer1{*this, [this] { Abspielen(); }};
  ui::Timer Timer2{*this, [this] { Timer2Timer(); }};
};

}  // namespace topics::functions
