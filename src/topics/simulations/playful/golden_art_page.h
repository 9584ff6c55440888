#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

namespace topics::simulations {

/// A picture, an example composition or a file of the user's, tested against the golden section: lines at the golden
/// section of its height and width, golden triangles and golden trapezoids on its edges.
class GoldenArtPage : public base::Page {
 public:
  explicit GoldenArtPage(base::PageWindow& window);

 private:
  void LB4C();  ///< Shows the example chosen.
  void D12C();  ///< Loads a picture file.
  void PB3P(ui::Canvas& canvas) const;

  ui::Bitmap picture_;  ///< the picture tested; empty before the first

  ui::SidePanel P7{*this, ui::dockRight(236)};
  ui::Button D12{P7, "Bild laden", [this] { D12C(); }};
  ui::Label L51{P7, "Goldener Schnitt ...", ui::bold()};
  ui::CheckListBox CL2{P7,
                       "",
                       {"oben", "unten", "links", "rechts"},
                       [this] { PB3.invalidate(); },
                       ui::height(44) | ui::name("Schnittlinien")};
  ui::CheckBox CB5{P7, "goldenes Dreieck", false, [this] { PB3.invalidate(); }};
  ui::CheckBox CB7{P7, "goldenes Trapez", false, [this] { PB3.invalidate(); }};
  ui::Row R1{P7};
  ui::Label L52{R1, "f", ui::font({.name = "Symbol", .size = 14})};
  ui::Label L53{R1, "= 1,61803..."};
  ui::Label L54{P7,
                "Goldener Schnitt heißt die Teilung einer Strecke, bei der sich die ganze Strecke zum größeren Teil "
                "verhält wie der größere zum kleineren Teil. Das Verhältnis ist die Zahl φ. Viele Bilder setzen "
                "Horizont, Figuren oder Kanten auf diese Teilung."};
  ui::Heading L55{P7, "Beispiele"};
  ui::ListBox LB4{P7, "", {}, [this] { LB4C(); }, ui::grow() | ui::name("Beispiele")};
  ui::PaintBox PB3{*this, [this] { PB3P(PB3.canvas()); }, ui::dockClient() | ui::name("Bild")};
};

}  // namespace topics::simulations
