#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::explanations {

/// The parts of a spherical triangle from three of them, with its excess and the radii of its circles.
class SphericalTrianglePage : public base::Page {
 public:
  explicit SphericalTrianglePage(base::PageWindow& window);

 private:
  void D7C();  ///< Reads, solves and shows.
  void drawSphere();

  ui::Column main_{*this, ui::dockClient() | ui::padding(12)};
  ui::Heading h0_{main_, "Berechnungen am Eulerschen Kugeldreieck", ui::fontSize(14)};
  ui::Row row_{main_, ui::spacing(24)};
  ui::PaintBox I8{row_, [this] { drawSphere(); }, ui::size(340, 340) | ui::name("Kugeldreieck")};
  ui::Column inputs_{row_};
  ui::Heading h1_{inputs_, "Seiten in °"};
  /// What a side or angle field takes: degrees from 0 to 180, where 0 or an empty field is a part to be found.
  static ui::Options part(std::string_view name) {
    return ui::takesNumber(0, 180) | ui::filledWhenEmpty() | ui::messageName(name);
  }
  ui::Edit E1{inputs_, "a =", "90", ui::width(140) | part("Seite a")};
  ui::Edit E2{inputs_, "b =", "90", ui::width(140) | part("Seite b")};
  ui::Edit E3{inputs_, "c =", "90", ui::width(140) | part("Seite c")};
  ui::Heading h2_{inputs_, "Winkel in °"};
  ui::Edit F10{inputs_, "α =", "", ui::width(140) | part("Winkel α")};
  ui::Edit E26{inputs_, "β =", "", ui::width(140) | part("Winkel β")};
  ui::Edit E27{inputs_, "γ =", "", ui::width(140) | part("Winkel γ")};
  ui::Label L62{inputs_, "Sphärischer Exzess ="};
  ui::Label L1{inputs_, "Umkreisradius ="};
  ui::Label L2{inputs_, "Inkreisradius ="};
  ui::Button D7{inputs_, "Berechnung", [this] { D7C(); }};
  ui::Label note_{main_, "Hinweis: Für eine Berechnung müssen genau 3 Eingabezeilen ausgefüllt sein!",
                  ui::textColor(ui::kRed)};
};

}  // namespace topics::explanations
