#pragma once

#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/science/lattices/structures.h"

namespace topics::science {

/// Crystal lattices and molecules as balls in a parallel view, turned with the mouse or by a timer.
class TcForm11 : public base::ToolWindow {
 public:
  static constexpr int kProgram = 29;

  TcForm11();

  /// Draws the structure at the size of the canvas.
  void zeichnen(ui::Canvas& canvas);
  const Points& points() const { return punkte; }
  double scale() const { return massstab; }

 private:
  StructureMode mode() const { return R0.checked() ? StructureMode::Lattices : StructureMode::Molecules; }
  void FormShow();
  void R0C();
  void LB1C();
  void neuwert();
  void B1C();  ///< Loads the chosen structure anew and draws it.
  void B2C();  ///< Starts or stops the rotation.
  void T3C(ui::SpinEdit& edit);
  void zoom(double factor);
  void S1C();
  void raumgitterzeichnen(ui::Canvas& canvas);
  void molekuelzeichnen(ui::Canvas& canvas);

  ui::SidePanel P8{*this, ui::dockRight(240)};
  ui::Label darstellung_{P8, "Darstellung von ..."};
  ui::RadioButton R0{P8, "Raumgitter", true, [this] { R0C(); }};
  ui::RadioButton R1{P8, "Chemische Moleküle", false, [this] { R0C(); }};
  ui::Label parameter_{P8, "Parameter"};
  ui::Column angles_{P8};
  ui::SpinEdit t3{angles_, "x-Drehwinkel", {-15, 15}, [this] { T3C(t3); }, ui::width(60)};
  ui::SpinEdit t4{angles_, "y-Drehwinkel", {-15, 15}, [this] { T3C(t4); }, ui::width(60)};
  ui::SpinEdit t5{angles_, "z-Drehwinkel", {-15, 15}, [this] { T3C(t5); }, ui::width(60)};
  ui::Row P27{P8};
  ui::Button D1{P27, "Darstellung", [this] { B1C(); }};
  ui::Button D2{P27, "Rotation", [this] { B2C(); }};
  ui::Column P36{P8};
  ui::CheckBox CB1{P36, "", false, [this] { B1C(); }};
  ui::CheckBox CB2{P36, "", false, [this] { B1C(); }};
  ui::Heading struktur_{P8, "   Struktur"};
  ui::ListBox LB1{P8, ui::sorted() | ui::grow() | ui::name("Struktur")};
  ui::PaintBox PB1{*this, [this] { zeichnen(PB1.canvas()); }, ui::dockClient() | ui::name("Struktur im Raum")};

  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(1.1); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S1C(); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(1 / 1.1); }};
  base::Command rotation_{*this, base::Glyph::Animation, "Rotation", [this] { B2C(); }, "F2"};
  ui::Timer Timer1;

  std::vector<std::string> molek1, mgitter, molekul;
  StructureSection section_;
  int eintrag = 0;     ///< the entry number of the chosen name
  Points punkte;       ///< the balls or atoms, the lattice's cell and its neighbours
  int zellpunkte = 0;  ///< the points of one lattice cell
  std::vector<int> atomsorten;
  std::string formel;
  double massstab = 75;
  double a = 0.25, b = -0.25, c = 0.25;
  bool ziehen = false;
  ui::Point letzte;
  std::string letzteflags;
  /// While the window sets its check boxes itself.
  bool setting_ = false;
};

}  // namespace topics::science
