#pragma once

#include "astro/windows/minorplanets/calculating_disc.h"
#include "astro/windows/minorplanets/tool_page.h"
#include "base/pictures.h"

namespace astro {

/// The calculating disc, turned with the mouse.
class DiscPage : public ToolPage {
 public:
  explicit DiscPage(base::PageWindow& window);

 private:
  /// Paints the disc and writes its task and result beside it.
  void PB1P();
  /// Takes hold of the outer disc, the inner disc or the runner under the mouse.
  void PB1MD(const ui::MouseEvent& mouse);
  /// Turns what is held with the mouse, or shows a hand above what can be turned.
  void PB1MM(const ui::MouseEvent& mouse);
  void D5C();  ///< Back to the first setting.
  double angleOf(const ui::MouseEvent& mouse) const;

  CalculatingDisc disc_;
  CalculatingDisc::Part held_ = CalculatingDisc::kNothing;
  double heldAt_ = 0;
  ui::Brush wood_ = ui::Brush::tiled(base::nivratgifladen("wb3"));

  ui::SidePanel side_{*this, ui::dockLeft(250)};
  ui::RadioButton R3{side_, "Multiplikationsscheibe", true, [this] { PB1.invalidate(); }};
  ui::RadioButton R4{side_, "Additionsscheibe", false, [this] { PB1.invalidate(); }};
  ui::CheckBox CB4{side_, "farbiger Hintergrund ", true, [this] { PB1.invalidate(); }};
  ui::Button D5{side_, "Zurücksetzen", [this] { D5C(); }};
  ui::GroupBox task_{side_, "Aufgabe"};
  ui::Label L37{task_, "", ui::fontSize(14) | ui::name("Rechnung")};
  ui::Heading L38{task_, "", ui::fontSize(18) | ui::name("Ergebnis")};
  ui::Label moving_{side_, "Die äußere und innere\nScheibe sowie den Läufer\nmit der Maus verschieben."};
  ui::Heading heading_{side_, "Multiplikation:"};
  ui::Label instruction_{side_,
                         "Die 1 der äußeren Scheibe über den ersten Faktor auf der inneren Scheibe drehen, dann den "
                         "Läufer auf den zweiten Faktor der äußeren Scheibe stellen. Auf der inneren Scheibe zeigt er "
                         "nun die Ziffern des Produkts."};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::smooth() | ui::name("Scheibe")};
};

}  // namespace astro
