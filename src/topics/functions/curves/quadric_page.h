#pragma once

#include <optional>

#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"
#include "topics/functions/curves/quadric.h"

namespace topics::functions {

/// a·X² + b·Y² + c·Z² + d·Z + e = 0: the type of the surface, and a table of its heights over a grid.
class QuadricPage : public CurvesPage {
 public:
  explicit QuadricPage(base::PageWindow& window);

 private:
  /// The coefficients, or nothing after a message.
  std::optional<Quadric> quadric() const;
  bool B13C();  ///< "Berechnung": names the type.
  void D17C();  ///< "Funktionswerte"
  std::vector<std::string> report() const;
  void drawSketch();

  int type_ = 0;                      ///< the type shown, 0 for none
  QuadricOrientation orientation_;    ///< how the surface shown lies
  std::optional<Quadric> tabulated_;  ///< the quadric whose heights the table holds

  std::vector<std::string> types_;  ///< the text list "flaeche2"

  ui::SidePanel flaeche2{*this, ui::dockTop()};
  ui::Heading heading_{flaeche2, "Koeffizienten der Fläche 2.Ordnung"};
  ui::Row coefficients_{flaeche2};
  inline static const ui::Options kCoefficient = ui::takesNumber(-1e12, 1e12) | ui::mayBeEmpty();
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E45{coefficients_, "", "", ui::width(60) | ui::name("a") | kCoefficient | ui::messageName("a")};
  ui::Label x2_{coefficients_, "· X² +"};
  ui::Edit E46{coefficients_, "", "", ui::width(60) | ui::name("b") | kCoefficient | ui::messageName("b")};
  ui::Label y2_{coefficients_, "· Y² +"};
  ui::Edit E47{coefficients_, "", "", ui::width(60) | ui::name("c") | kCoefficient | ui::messageName("c")};
  ui::Label z2_{coefficients_, "· Z² +"};
  ui::Edit E48{coefficients_, "", "", ui::width(60) | ui::name("d") | kCoefficient | ui::messageName("d")};
  ui::Label z_{coefficients_, "· Z +"};
  ui::Edit E49{coefficients_, "", "", ui::width(60) | ui::name("e") | kCoefficient | ui::messageName("e")};
  ui::Label zero_{coefficients_, "= 0"};
  ui::Label note_{flaeche2, "Beachten Sie! Einer der Koeffizienten von Z² oder Z muss gleich Null sein!",
                  ui::textColor(ui::theme::kMutedText)};
  ui::Row result_{flaeche2};
  ui::Label L72{result_, "Ergebnis"};
  ui::Label L73{result_, "", ui::bold() | ui::textColor(ui::kRed) | ui::name("Typ")};
  ui::Row range_{flaeche2};
  ui::Edit E50{range_, "Berechnungsintervall für y    von", "-5", ui::width(60) | kValue | ui::messageName("y von")};
  ui::Edit E51{range_, "bis", "5", ui::width(60) | kValue | ui::messageName("y bis")};
  ui::Edit E52{range_, "Δ", "0,05", ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::DefaultButton D13{range_, "Berechnung", [this] { B13C(); }};
  ui::Button D17{range_, "Funktionswerte", [this] { D17C(); }};

  /// A sketch of the surface of the type found, beside the table.
  ui::PaintBox I2{*this, [this] { drawSketch(); }, ui::dockRight(280) | ui::smooth() | ui::name("Skizze")};
  ui::Panel valuesTop_{*this, ui::dockTop()};
  ui::Heading valuesHeading_{valuesTop_, "Funktionswerte"};
  ui::Row columns_{valuesTop_};
  ui::Label yLabel_{columns_, "y", ui::width(60)};
  ui::Edit E66{columns_, "", "-1", ui::width(112) | ui::name("x1") | kValue | ui::messageName("x1")};
  ui::Edit E67{columns_, "", "0", ui::width(112) | ui::name("x2") | kValue | ui::messageName("x2")};
  ui::Edit E68{columns_, "", "1", ui::width(112) | ui::name("x3") | kValue | ui::messageName("x3")};
  ui::Edit E69{columns_, "", "2", ui::width(112) | ui::name("x4") | kValue | ui::messageName("x4")};
  ui::Edit E77{columns_, "", "PI/2", ui::width(112) | ui::name("x5") | kValue | ui::messageName("x5")};
  ui::ListBox LB8{*this, "", ui::dockClient() | ui::name("Funktionswerte")};
};

}  // namespace topics::functions
