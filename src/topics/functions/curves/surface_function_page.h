#pragma once

#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// A function F(X,Y): the user's library of them, its partial derivatives, a table of values on five x values and a
/// range of y, and the surface window for the function or a derivative.
class SurfaceFunctionPage : public CurvesPage {
 public:
  explicit SurfaceFunctionPage(base::PageWindow& window);

 private:
  void LB4Click();  ///< Loads the chosen function of the library.
  void B8C();       ///< "Funktion einfügen"
  void B9C();       ///< "Funktion löschen"
  void derive(std::string_view caption, std::string_view variables);
  void D16C();  ///< "Berechnung" of the table
  void showSurface(const std::string& term);
  std::vector<std::string> report() const;
  /// Writes the library; it throws before anything is written where the lines could not be read back.
  void saveLibrary(const std::vector<std::string>& lines) const;

  std::vector<std::string> Lh1;  ///< the library: a name, a tab, the term

  ui::SidePanel flaeche3d{*this, ui::dockTop()};
  ui::Heading heading_{flaeche3d, "Flächenfunktion"};
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E25{flaeche3d, "F(X,Y)=", "", ui::upperCase() | ui::name("F(X,Y)") | ui::takesTerm()};
  ui::Row nameRow_{flaeche3d};
  ui::Edit E31{nameRow_, "Name", "", ui::width(220) | ui::takesText()};
  ui::Edit E76{nameRow_, "Parameter Q =", "1", ui::width(60) | kValue};
  ui::Row range_{flaeche3d};
  ui::Label rangeLabel_{range_, "Berechnung für y von"};
  ui::Edit e26{range_, "", "-5", ui::width(60) | ui::name("y von") | kValue | ui::messageName("y von")};
  ui::Edit e27{range_, "bis", "5", ui::width(60) | kValue | ui::messageName("y bis")};
  ui::Edit e28{range_, "Schrittweite", "0,05", ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::Button D16{range_, "Berechnung", [this] { D16C(); }};
  ui::DefaultButton D19{range_, "Darstellung", [this] { showSurface(E25.text()); }};
  ui::Heading derivativeHeading_{flaeche3d, "Ableitungsfunktion"};
  ui::Row derivative_{flaeche3d};
  ui::Label K16{derivative_, "df/dx =", ui::width(70)};
  ui::Edit E72{derivative_, "", "",
               ui::upperCase() | ui::grow() | ui::name("Ableitung") | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Row derivativeButtons_{flaeche3d};
  ui::Button D23{derivativeButtons_, "df/dx", [this] { derive("df/dx =", "X"); }};
  ui::Button D24{derivativeButtons_, "df/dy", [this] { derive("df/dy =", "Y"); }};
  ui::Button D26{derivativeButtons_, "d²f/dxy", [this] { derive("d²f/dxy", "XY"); }};
  ui::Button D27{derivativeButtons_, "d²f/dxx", [this] { derive("d²f/dxx", "XX"); }};
  ui::Button D28{derivativeButtons_, "d²f/dyy", [this] { derive("d²f/dyy", "YY"); }};
  ui::Button D25{derivativeButtons_, "Darstellung", [this] { showSurface(E72.text()); }};

  ui::SidePanel library_{*this, ui::dockLeft(260)};
  ui::Heading libraryHeading_{library_, "Funktionsbeispiele"};
  ui::ListBox LB4{library_, "", {}, [this] { LB4Click(); }, ui::sorted() | ui::grow() | ui::name("Funktionsbeispiele")};
  ui::Button D8{library_, "Funktion einfügen", [this] { B8C(); }};
  ui::Button D9{library_, "Funktion löschen", [this] { B9C(); }};

  ui::Panel values_{*this, ui::dockClient()};
  ui::Heading valuesHeading_{values_, "Funktionswerte"};
  ui::Row columns_{values_};
  ui::Label yLabel_{columns_, "x =", ui::width(60)};
  ui::Edit E62{columns_, "", "-1", ui::width(70) | ui::name("x1") | kValue | ui::messageName("x1")};
  ui::Edit E63{columns_, "", "0", ui::width(70) | ui::name("x2") | kValue | ui::messageName("x2")};
  ui::Edit E64{columns_, "", "1", ui::width(70) | ui::name("x3") | kValue | ui::messageName("x3")};
  ui::Edit E65{columns_, "", "2", ui::width(70) | ui::name("x4") | kValue | ui::messageName("x4")};
  ui::Edit E36{columns_, "", "PI", ui::width(70) | ui::name("x5") | kValue | ui::messageName("x5")};
  ui::ListBox LB7{values_, "", ui::grow() | ui::name("Funktionswerte")};
};

}  // namespace topics::functions
