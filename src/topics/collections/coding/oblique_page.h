#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/collections/coding/oblique_drawing.h"

namespace topics::collections {

/// The oblique drawing of a cylinder or cone, built up step by step: the base circle in plan, its chords turned by 45°
/// and halved, the ellipse through their ends, then height, top and side lines.
class ObliquePage : public base::Page {
 public:
  explicit ObliquePage(base::PageWindow& window);

 private:
  void pb7Paint();
  ObliqueSolid solid() const;
  void fitSolid();  ///< Radius and height as large as the standard solid, or as large as the picture holds.
  /// Light grey for a step already done, dark grey for the step chosen.
  void schrittfarbe(ui::Canvas& canvas, int step) const;
  void drawAuxiliaries(ui::Canvas& canvas, const ObliqueSolid& solid) const;
  void drawSolid(ui::Canvas& canvas, const ObliqueSolid& solid) const;

  ui::SidePanel P3{*this, ui::dockRight(260)};
  ui::Label L115{P3, "Körper"};
  ui::Row R1{P3};
  ui::RadioButton RB6{R1, "Zylinder", true, [this] { pb7.invalidate(); }};
  ui::RadioButton rkegel{R1, "Kegel", false, [this] { pb7.invalidate(); }};
  ui::SpinEdit Rx9{P3, "Radius", {.min = 2, .max = 20, .value = 8}, [this] { pb7.invalidate(); }, ui::width(70)};
  ui::SpinEdit Rx10{P3, "Höhe", {.min = 1, .max = 40, .value = 14}, [this] { pb7.invalidate(); }, ui::width(70)};
  ui::SpinEdit Rx11{
      P3, "Hilfspunkte", {.min = 4, .max = 64, .value = 16, .step = 2}, [this] { pb7.invalidate(); }, ui::width(70)};
  ui::ListBox LB10{P3,
                   "Konstruktionsschritte",
                   {"Grundlinie zeichnen", "Grundfläche", "Hilfspunkte wählen", "Senkrechte zeichnen",
                    "Senkrechte um 45° neigen", "Strecken halbieren", "Tiefe = halbe Strecken abtragen",
                    "Ellipse zeichnen", "Höhe zeichnen", "Deckfläche/Spitze zeichnen", "Seitenlinien zeichnen",
                    "Körper zeichnen", "Hilfslinien ausblenden", "Höhe einzeichnen", "Grundfläche hervorheben"},
                   [this] { pb7.invalidate(); },
                   ui::grow()};
  ui::PaintBox pb7{*this, [this] { pb7Paint(); }, ui::dockClient() | ui::name("Schrägbild")};
};

}  // namespace topics::collections
